// Opens arbitrary bytes as a rules file in one main window kept for the whole run, saves what
// it loaded and opens and saves that again, aborting when the editor breaks what loading and
// saving promise.
#include "DefaultsFile.h"
#include "FrmMain.h"
#include "MessageBox.h"
#include "_ClsChangesList.h"

#include <QApplication>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

constexpr qint16 ChangeListCapacity = 501;

void require(bool holds, const char *what)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly), "a saved file can be read");
    return file.readAll();
}

// Lines of a written file: every line, the last one included, ends in CR LF.
QByteArrayList writtenLines(const QByteArray &bytes)
{
    require(bytes.isEmpty() || bytes.endsWith("\r\n"), "every written line ends in CR LF");
    QByteArrayList lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray &line : lines) {
        require(line.endsWith('\r'), "a written line feed follows a carriage return");
        line.chop(1);
    }
    return lines;
}

bool isKept(const QByteArray &line)
{
    return line.size() > 2 && line.front() != ';' && line.front() != ' ';
}

// The general section comes first, under its fixed header, whatever the file called it.
void checkGeneralFirst(const QByteArrayList &lines)
{
    require(!lines.isEmpty() && lines.front() == "[General]", "a saved file begins with [General]");
}

// Saving again what a saved file loads as gives that file back, less the lines that reading drops.
void checkSecondRound(const QByteArrayList &first, const QByteArrayList &second)
{
    QByteArrayList kept;
    for (const QByteArray &line : first) {
        if (isKept(line))
            kept.append(line);
    }
    require(second == kept, "a saved file saves again unchanged");
}

// One main window over the sample defaults, kept for the whole run; the previous document
// is what a refused file must leave in it.
class LoadSaveHarness {
public:
    LoadSaveHarness() : m_dir(temporaryTemplate())
    {
        require(m_dir.isValid(), "temporary folder exists");
        MessageBox::setConsoleOutput(true);
        require(DefaultsFile::Load(QStringLiteral(QUORVATH_DEFAULT_RULES)).isEmpty(), "defaults load");
        m_editor = std::make_unique<FrmMain>(QFileInfo(QStringLiteral(QUORVATH_DEFAULT_RULES)).path(),
                                             QStringLiteral(QUORVATH_COMPONENTS_DIR));
        m_editor->setShowsProgress(false);
        require(m_editor->GlobalChanges() != nullptr, "the change list component is created");
    }

    void run(const QByteArray &bytes)
    {
        const QString input = m_dir.filePath(QStringLiteral("input.ini"));
        QFile file(input);
        require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "input written");
        file.close();
        if (open(input))
            checkLoaded();
        else
            checkRefused();
        // The program's event loop runs between two commands; without it the posted
        // layout and repaint requests pile up and every later input runs slower.
        QCoreApplication::processEvents();
    }

private:
    static QString temporaryTemplate()
    {
        const QString shm = QStringLiteral("/dev/shm");
        const QString base = QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
        return base + QStringLiteral("/fuzz_loadsave-XXXXXX");
    }

    bool open(const QString &path)
    {
        MessageBox::resetLastShown();
        MessageBox::setNextAnswer();
        const bool opened = m_editor->OpenRules(path) == path;
        const std::optional<MessageBox::Shown> shown = MessageBox::lastShown();
        if (opened)
            require(!shown || shown->icon == MessageBox::Information, "a loaded file shows no warning");
        else
            require(shown && shown->icon == MessageBox::Warning, "a refused file shows a warning");
        require(changeCount() <= ChangeListCapacity, "the change list holds at most 501 entries");
        return opened;
    }

    QByteArray save(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        MessageBox::resetLastShown();
        MessageBox::setNextAnswer();
        require(m_editor->SaveRules(path) == path, "a loaded document saves");
        require(!MessageBox::lastShown(), "saving shows no message");
        return contents(path);
    }

    qint16 changeCount() { return m_editor->GlobalChanges()->Count(); }

    void checkLoaded()
    {
        const QString first = QStringLiteral("first.ini");
        const QByteArrayList firstLines = writtenLines(save(first));
        checkGeneralFirst(firstLines);
        require(open(m_dir.filePath(first)), "a saved file loads again");
        const QByteArray second = save(QStringLiteral("second.ini"));
        checkSecondRound(firstLines, writtenLines(second));
        m_lastSaved = second;
        m_lastCount = changeCount();
    }

    void checkRefused()
    {
        if (!m_lastSaved)
            return;
        require(changeCount() == m_lastCount, "a refused file keeps the change list");
        require(save(QStringLiteral("kept.ini")) == *m_lastSaved, "a refused file keeps the document");
    }

    QTemporaryDir m_dir;
    std::unique_ptr<FrmMain> m_editor;
    std::optional<QByteArray> m_lastSaved;
    qint16 m_lastCount = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_loadsave";
    static char *argv[] = {name, nullptr};
    static const bool platformSet = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    static LoadSaveHarness harness;
    require(platformSet, "offscreen platform set");
    harness.run(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    return 0;
}
