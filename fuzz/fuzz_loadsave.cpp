// Opens arbitrary bytes as a rules file in one main window kept for the whole run, saves what
// it loaded without an edit and opens and saves that again, aborting when the editor breaks
// what loading and saving promise: a save without an edit gives the input back byte for byte.
#include "DefaultsFile.h"
#include "FrmMain.h"
#include "MessageBox.h"
#include "_ClsChangesList.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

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

// One main window over the sample defaults, kept for the whole run; the previous document
// is what a refused file must leave in it.
class LoadSaveHarness {
public:
    LoadSaveHarness() : m_dir(temporaryTemplate())
    {
        require(m_dir.isValid(), "temporary folder exists");
        MessageBox::setConsoleOutput(true);
        require(DefaultsFile::Load(QStringLiteral(QUORVATH_DEFAULT_RULES), m_defaults).isEmpty(),
                "defaults load");
        m_editor = std::make_unique<FrmMain>(QFileInfo(QStringLiteral(QUORVATH_DEFAULT_RULES)).path(),
                                             QStringLiteral(QUORVATH_COMPONENTS_DIR), m_defaults);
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
            checkLoaded(bytes);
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

    void checkLoaded(const QByteArray &input)
    {
        const QString first = QStringLiteral("first.ini");
        require(save(first) == input, "a save without an edit gives the input back");
        require(save(QStringLiteral("again.ini")) == input, "saving again writes the same bytes");
        require(open(m_dir.filePath(first)), "a saved file loads again");
        require(save(QStringLiteral("second.ini")) == input, "a reopened file saves unchanged");
        m_lastSaved = input;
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
    RulesDocument m_defaults;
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
