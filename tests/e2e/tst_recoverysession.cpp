// The real program in a window on a virtual display, driven with xdotool as a user drives it:
// unsaved edits survive a killed process, and two processes keep out of each other's way.
#include "ProgramLanguage.h"
#include "ProgramRun.h"
#include "RecoveryFile.h"
#include "RecoveryStore.h"
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

namespace {

constexpr int WindowTimeoutMs = 30000;
constexpr int WriteTimeoutMs = 15000;
// The editor writes its recovery file two seconds after the last edit; this is well past that.
constexpr int PastWriteDelayMs = 4500;

// A value of the general page, a building's and a vehicle's price: the first field of each page.
const QStringList EditKeys{
    // "Allgemein": Ctrl+F, then the first value box of the category shown.
    QStringLiteral("ctrl+f Tab 7"),
    // Over the tab strip to "Gebäude", then its unit's price.
    QStringLiteral("ctrl+f shift+Tab shift+Tab Right Right ctrl+f Tab Tab Tab Tab 9"),
    // One tab on to "Einheiten".
    QStringLiteral("ctrl+f shift+Tab shift+Tab Right ctrl+f Tab Tab Tab Tab 8"),
};

// What xdotool printed; nothing when it failed.
std::optional<QByteArray> xdotool(const QStringList &arguments)
{
    const ProgramRun run = ProgramRun::of(QStringLiteral("xdotool"), arguments, QDir::currentPath(),
                                          QProcessEnvironment::systemEnvironment(), 10000);
    return run.succeeded() ? std::optional(run.out.trimmed()) : std::nullopt;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// How many lines differ between two files of as many lines.
int changedLines(const QByteArray &before, const QByteArray &after)
{
    const QList<QByteArray> beforeLines = before.split('\n');
    const QList<QByteArray> afterLines = after.split('\n');
    if (beforeLines.size() != afterLines.size())
        return -1;
    int changed = 0;
    for (qsizetype i = 0; i < beforeLines.size(); ++i)
        changed += beforeLines.at(i) != afterLines.at(i) ? 1 : 0;
    return changed;
}

// The text that a recovery file holds; empty while there is none that can be read.
QByteArray recoveredText(const QString &recoveryFile, const QString &rulesPath)
{
    const RecoveryFile::Reading reading = RecoveryFile::read(recoveryFile, rulesPath);
    return reading.contents ? reading.contents->text : QByteArray();
}

// The editor as a process of its own, started on one file.
class Editor {
public:
    Editor(const QString &file, const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(QUORVATH_PROGRAM), ProgramLanguage::german({file}));
        m_fileName = QRegularExpression::escape(QFileInfo(file).fileName());
    }
    ~Editor()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    bool started() { return m_process.waitForStarted(); }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    // The process's visible window whose title matches pattern; empty when none shows in time.
    QByteArray waitForWindow(const QString &pattern)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < WindowTimeoutMs) {
            const QByteArray found =
                xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--pid"), QString::number(m_process.processId()),
                         QStringLiteral("--name"), pattern})
                    .value_or(QByteArray());
            if (!found.isEmpty())
                return found.split('\n').constFirst();
            QTest::qWait(100);
        }
        // Why, when the program has ended.
        qWarning() << "no window" << pattern << m_process.state() << m_process.exitCode()
                   << m_process.readAllStandardError();
        return {};
    }
    // The main window with the file open, with unsaved edits or without.
    QByteArray waitForMainWindow(bool modified)
    {
        return waitForWindow(QStringLiteral("Zindelkor - %1%2$").arg(m_fileName, modified ? "\\*" : ""));
    }
    // The question or message, titled with the program's name.
    QByteArray waitForQuestion() { return waitForWindow(QStringLiteral("^Quorvath$")); }

    // Types keys (xdotool's names, separated by spaces) into window.
    static bool type(const QByteArray &window, const QString &keys)
    {
        return xdotool(
                   {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(window)}) &&
               xdotool(QStringList{QStringLiteral("key")} + keys.split(u' '));
    }

private:
    QProcess m_process;
    QString m_fileName;
};

} // namespace

class TestRecoverySession : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QProcessEnvironment m_environment;
    QString m_rules;
    QByteArray m_original;

    QString recoveryFolder() const { return m_dir->filePath(QStringLiteral("data/Quorvath/recovery")); }
    QString recoveryFileOf(const QString &rules) const
    {
        return RecoveryStore(recoveryFolder()).FilePathOf(rules);
    }
    QString recoveryFile() const { return recoveryFileOf(m_rules); }

    // Opens the mod, makes the edits on three pages; the open window.
    void startEditing(Editor &editor, QByteArray *window) const
    {
        QVERIFY(editor.started());
        *window = editor.waitForMainWindow(false);
        QVERIFY2(!window->isEmpty(), "the editor's window did not show");
        for (const QString &keys : EditKeys)
            QVERIFY(Editor::type(*window, keys));
        QVERIFY(!editor.waitForMainWindow(true).isEmpty());
    }

    // What saving the three edits writes, from a session that saves instead of being killed.
    QByteArray savedInstead() const
    {
        Editor editor(m_rules, m_environment);
        QByteArray window;
        startEditing(editor, &window);
        if (QTest::currentTestFailed())
            return {};
        Editor::type(window, QStringLiteral("ctrl+s"));
        if (editor.waitForMainWindow(false).isEmpty())
            return {};
        return TestFiles::contents(m_rules);
    }

    // Leaves the recovery file of a session with the three edits, killed once it was written.
    void killedWhileEditing(const QByteArray &saved) const
    {
        Editor editor(m_rules, m_environment);
        QByteArray window;
        startEditing(editor, &window);
        QTRY_COMPARE_WITH_TIMEOUT(recoveredText(recoveryFile(), m_rules), saved, WriteTimeoutMs);
        editor.kill();
        QCOMPARE(TestFiles::contents(m_rules), m_original);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                 "xdotool is missing: tools/install-deps.sh installs it");
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "no display: the test runs under xvfb-run");
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The user's settings and data stay out of reach.
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("HOME"), m_dir->filePath(QStringLiteral("home")));
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir->filePath(QStringLiteral("data")));
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_rules = m_dir->filePath(QStringLiteral("mod/rules.ini"));
        QVERIFY(QDir().mkpath(QFileInfo(m_rules).path()));
        m_original = TestFiles::contents(TestFiles::sample("Newrules.ini"));
        QVERIFY(writeFile(m_rules, m_original));
    }

    void killedSessionIsRestoredAndSavedAsItWouldHaveBeen()
    {
        const QByteArray saved = savedInstead();
        QCOMPARE(changedLines(m_original, saved), 3);
        QVERIFY(!QFile::exists(recoveryFile()));
        QVERIFY(writeFile(m_rules, m_original));

        killedWhileEditing(saved);
        if (QTest::currentTestFailed())
            return;

        Editor editor(m_rules, m_environment);
        QVERIFY(editor.started());
        const QByteArray question = editor.waitForQuestion();
        QVERIFY2(!question.isEmpty(), "no question about the unsaved edits");
        QVERIFY(Editor::type(question, QStringLiteral("Return")));
        const QByteArray window = editor.waitForMainWindow(true);
        QVERIFY2(!window.isEmpty(), "the restored edits are not shown as unsaved");
        QCOMPARE(TestFiles::contents(m_rules), m_original);
        QVERIFY(Editor::type(window, QStringLiteral("ctrl+s")));
        QVERIFY(!editor.waitForMainWindow(false).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(TestFiles::contents(m_rules), saved, WriteTimeoutMs);
        QVERIFY(!QFile::exists(recoveryFile()));
    }

    void discardedSessionLeavesTheFileAsItWas()
    {
        const QByteArray saved = savedInstead();
        QVERIFY(writeFile(m_rules, m_original));
        killedWhileEditing(saved);
        if (QTest::currentTestFailed())
            return;

        Editor editor(m_rules, m_environment);
        QVERIFY(editor.started());
        const QByteArray question = editor.waitForQuestion();
        QVERIFY(!question.isEmpty());
        // From "Wiederherstellen" on to "Verwerfen".
        QVERIFY(Editor::type(question, QStringLiteral("Tab Return")));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(recoveryFile()), WriteTimeoutMs);
        QVERIFY(!editor.waitForMainWindow(false).isEmpty());
        QCOMPARE(TestFiles::contents(m_rules), m_original);
    }

    void secondProcessKeepsOutOfTheFirstOnesRecoveryFile()
    {
        Editor first(m_rules, m_environment);
        QByteArray firstWindow;
        startEditing(first, &firstWindow);
        QTRY_VERIFY_WITH_TIMEOUT(!recoveredText(recoveryFile(), m_rules).isEmpty(), WriteTimeoutMs);
        const QByteArray firstRecovery = TestFiles::contents(recoveryFile());

        // Another file in another process: a recovery file of its own.
        const QString other = m_dir->filePath(QStringLiteral("mod/anders.ini"));
        QVERIFY(writeFile(other, m_original));
        Editor third(other, m_environment);
        QByteArray thirdWindow;
        startEditing(third, &thirdWindow);
        QTRY_VERIFY_WITH_TIMEOUT(!recoveredText(recoveryFileOf(other), other).isEmpty(), WriteTimeoutMs);
        QVERIFY(recoveryFileOf(other) != recoveryFile());

        // The same file in a second process: no question (it would take the keys), and its edits are
        // not written over the first one's.
        Editor second(m_rules, m_environment);
        QVERIFY(second.started());
        const QByteArray secondWindow = second.waitForMainWindow(false);
        QVERIFY(!secondWindow.isEmpty());
        QVERIFY(Editor::type(secondWindow, QStringLiteral("ctrl+f Tab 5")));
        QVERIFY(!second.waitForMainWindow(true).isEmpty());
        QTest::qWait(PastWriteDelayMs);
        QCOMPARE(TestFiles::contents(recoveryFile()), firstRecovery);
    }
};

QTEST_GUILESS_MAIN(TestRecoverySession)
#include "tst_recoverysession.moc"
