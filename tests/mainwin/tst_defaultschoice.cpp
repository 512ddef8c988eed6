// Choosing the default rules with the toolbar's "Standardwerte...": the defaults in use,
// the comparison of the open document with them and the remembered choice.
#include "ChangeEntries.h"
#include "CtlValueGrid.h"
#include "DefaultsFile.h"
#include "DefaultsLookup.h"
#include "EditorWindow.h"
#include "FileDialog.h"
#include "FrmMain.h"
#include "GeneralPage.h"
#include "MdlRulesINI.h"
#include "MessageBox.h"
#include "RulesFixture.h"
#include "TestFiles.h"
#include "TestWidgets.h"
#include "_ClsChangesList.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace MdlRulesINI;

namespace {

using TestWidgets::valueBoxOf;

using TestFiles::sample;

using TestFiles::contents;

// Reports success only when the file opened and every byte was written; a short write counts as
// failure.
bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// rules with the value of key in section replaced; the key's line must exist.
QByteArray withValue(QByteArray rules, const QByteArray &section, const QByteArray &key,
                     const QByteArray &value)
{
    // Both searches include the CRLF around the names, so the rules text must use CRLF line ends.
    // The key is searched from the header onward, and the first match after it is taken.
    const qsizetype header = rules.indexOf("[" + section + "]\r\n");
    const qsizetype line = rules.indexOf("\r\n" + key + "=", header);
    if (header < 0 || line < 0)
        qFatal("no %s in [%s]", key.constData(), section.constData());
    // start skips the CRLF, the key and the '='. For example, with key Cost found at line = 100,
    // start is 100 + 2 + 4 + 1 = 107.
    const qsizetype start = line + 2 + key.size() + 1;
    qsizetype end = start;
    // The value ends at the line end or at the first space, so anything after a space stays. In
    // Cost=300 ;note only 300 is replaced.
    while (end < rules.size() && rules[end] != '\r' && rules[end] != ' ')
        ++end;
    return rules.replace(start, end - start, value);
}

// The sample defaults with one value changed on each kind of page.
QByteArray otherDefaults()
{
    // Each replacement works on the result of the previous one, so all four changed values end up
    // in the returned text.
    QByteArray rules = contents(sample("Defrules.ini"));
    rules = withValue(rules, "General", "VeteranRatio", "2.5");
    rules = withValue(rules, "GAPOWR", "Cost", "350");
    rules = withValue(rules, "Riparius", "Value", "30");
    rules = withValue(rules, "Clear", "Foot", "90%");
    return rules;
}

QStringList changesOf(FrmMain &window)
{
    // Flattens the window's global change list into described text lines, so two states of the
    // overview compare as plain string lists.
    return ChangeEntries::described(ChangeEntries::all(*window.GlobalChanges()));
}

// A program folder with the sample defaults and template, and a window over it that uses
// the program's own defaults.
struct Editor : EditorWindow {
    // Every Editor starts with the sample Defrules.ini from its own folder as the defaults, so a
    // test gets other defaults only by choosing them.
    Editor() { useDefaults(dir.filePath(QStringLiteral("Defrules.ini"))); }

    void useDefaults(const QString &path) const
    {
        // QCOMPARE returns from this helper on failure, so SetDefaultsInUse is reached only when
        // Load gave an empty error text.
        QCOMPARE(DefaultsFile::Load(path, RulesFixture::defaults()), QString());
        window->SetDefaultsInUse(path);
    }

    void saveAs(const QString &path) const
    {
        // The name is set before the click, because the Save As command asks for the file while
        // the click runs.
        FileDialog::setNextFileName(path);
        QVERIFY(click(FrmMain::SaveAs));
    }
    void chooseDefaults(const QString &path) const
    {
        // An empty path acts as a cancelled dialog, as cancelledDialogChangesNothing relies on.
        FileDialog::setNextFileName(path);
        QVERIFY(click(FrmMain::Defaults));
    }
    QString defaultsTooltip() const { return window->Toolbar1Button(FrmMain::Defaults)->toolTip(); }
};

QLabel *overviewNote()
{
    // The overview is found as a visible top-level window by its title. The function returns null
    // when none is shown, and callers check that with QVERIFY.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == QStringLiteral("Übersicht der Veränderungen"))
            return window->findChild<QLabel *>(QStringLiteral("DefaultsNote"));
    }
    return nullptr;
}

} // namespace

class TestDefaultsChoice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QTemporaryDir can fail to create its folder; without it the settings path set below
        // would lead nowhere.
        QVERIFY(m_settings.isValid());
        // The remembered choice goes here, never into the user's settings.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
        // Spiel.ini, the alternative defaults, is written once into m_other and shared by all
        // tests.
        QVERIFY(writeFile(m_other.filePath(QStringLiteral("Spiel.ini")), otherDefaults()));
    }

    void init()
    {
        // Each test starts with no recorded message box and an empty settings store, so a choice
        // remembered in one test cannot leak into the next.
        MessageBox::resetLastShown();
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quorvath"),
                  QStringLiteral("quorvath"))
            .clear();
    }

    void buttonFollowsTheExistingOnes()
    {
        Editor editor;
        // Toolbar1Button takes a 1-based position: slot 9 is a separator, and Defaults sits at
        // Defaults - 1 in the toolbar's 0-based action list.
        QAction *separator = editor.window->Toolbar1Button(9);
        QVERIFY(separator->isSeparator());
        QAction *button = editor.window->Toolbar1Button(FrmMain::Defaults);
        QCOMPARE(button->text(), QStringLiteral("Standardwerte..."));
        QVERIFY(button->isEnabled());
        auto *toolbar = TestWidgets::child<QToolBar>(*editor.window, QStringLiteral("Toolbar1"));
        QCOMPARE(toolbar->actions().indexOf(button), FrmMain::Defaults - 1);
        // The check and, after a separator, the history's buttons follow it.
        QCOMPARE(editor.window->Toolbar1Button(FrmMain::Check)->text(), QStringLiteral("Prüfen"));
        QVERIFY(editor.window->Toolbar1Button(12)->isSeparator());
        QCOMPARE(editor.window->Toolbar1Button(FrmMain::Undo)->text(), QStringLiteral("Rückgängig"));
        // The button must be laid out to the right of Close and be 23 by 22 pixels.
        QVERIFY(toolbar->widgetForAction(button)->x() >
                toolbar->widgetForAction(editor.window->Toolbar1Button(FrmMain::Close))->x());
        QCOMPARE(toolbar->widgetForAction(button)->size(), QSize(23, 22));
    }

    void choosingComparesLikeAFreshOpen_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("as opened") << false;
        QTest::newRow("with an edit") << true;
    }

    // Choosing new defaults may change only the comparison. The overview must differ from before,
    // the saved bytes must stay the same, and the overview must equal that of a fresh window
    // opening the saved file with the chosen defaults. The edited row repeats this with an unsaved
    // edit in place.
    void choosingComparesLikeAFreshOpen()
    {
        QFETCH(bool, edited);
        const QString chosen = m_other.filePath(QStringLiteral("Spiel.ini"));
        Editor editor;
        editor.open(editor.workFile);
        QVERIFY(!MessageBox::lastShown());
        if (edited) {
            GeneralPage *page = TestWidgets::child<GeneralPage>(*editor.window, QStringLiteral("AlgGrid"));
            QLineEdit *box = valueBoxOf(page->VGrid(0), QStringLiteral("VeteranRatio"));
            QVERIFY(box);
            box->selectAll();
            // Typing after selectAll replaces the old value, so VeteranRatio holds 2.0 before the
            // save below.
            QTest::keyClicks(box, QStringLiteral("2.0"));
        }
        const QString savedBefore = editor.dir.filePath(QStringLiteral("vorher.ini"));
        // savedBefore holds the document as it stood, including the edit, before the defaults
        // change.
        editor.saveAs(savedBefore);
        const QStringList before = changesOf(*editor.window);

        editor.chooseDefaults(chosen);
        QVERIFY(!MessageBox::lastShown());
        QCOMPARE(editor.window->DefaultRules().Lines(), ReadRulesFile(chosen));
        QCOMPARE(editor.window->DefaultsInUse(), chosen);
        const QStringList after = changesOf(*editor.window);
        // Spiel.ini differs from the sample on four pages, so the overview must change.
        QVERIFY(after != before);

        // What the document holds is unchanged: saving writes what it wrote before.
        const QString savedAfter = editor.dir.filePath(QStringLiteral("nachher.ini"));
        editor.saveAs(savedAfter);
        QCOMPARE(contents(savedAfter), contents(savedBefore));

        // A fresh window that opens what was saved, with the chosen defaults.
        Editor fresh;
        fresh.useDefaults(chosen);
        fresh.open(savedBefore);
        QCOMPARE(after, changesOf(*fresh.window));
    }

    void choiceIsRememberedAndShown()
    {
        const QString chosen = m_other.filePath(QStringLiteral("Spiel.ini"));
        Editor editor;
        // The tooltip and the note show the path with native separators, so the expected text is
        // converted the same way.
        const QString sampleDefaults =
            QDir::toNativeSeparators(editor.dir.filePath(QStringLiteral("Defrules.ini")));
        QVERIFY2(
            editor.defaultsTooltip().contains(sampleDefaults + QStringLiteral(" (mitgeliefertes Beispiel)")),
            qPrintable(editor.defaultsTooltip()));
        editor.open(editor.workFile);
        QVERIFY(editor.click(FrmMain::Overview));
        QLabel *note = overviewNote();
        QVERIFY(note);
        QCOMPARE(note->text(),
                 QStringLiteral("Standardwerte: %1 (mitgeliefertes Beispiel)").arg(sampleDefaults));

        editor.chooseDefaults(chosen);
        // The choice is written to the temporary settings file set up in initTestCase. After that
        // the tooltip and the note show the path without the sample's remark.
        QCOMPARE(DefaultsLookup::Remembered(), chosen);
        QVERIFY2(contents(settingsFile()).contains(chosen.toUtf8()), contents(settingsFile()));
        QCOMPARE(editor.defaultsTooltip(),
                 QStringLiteral("Standardwerte...\nStandardwerte: %1").arg(QDir::toNativeSeparators(chosen)));
        QVERIFY(editor.click(FrmMain::Overview));
        note = overviewNote();
        QVERIFY(note);
        QCOMPARE(note->text(), QStringLiteral("Standardwerte: %1").arg(QDir::toNativeSeparators(chosen)));
        // The overview window is closed so it does not stay open after this test.
        note->window()->close();
    }

    void refusedFileKeepsTheDefaults_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "fehlt.ini" << QByteArray() << "Die Datei gibt es nicht.";
        QTest::newRow("empty") << "leer.ini" << QByteArray("") << "Die Datei enthält keine Zeile mit Werten.";
        QTest::newRow("comments and blanks only")
            << "kommentare.ini" << QByteArray("; Standardwerte\r\n\r\n   [General]\r\nab\r\n")
            << "Die Datei enthält keine Zeile mit Werten.";
        QTest::newRow("folder") << "ordner.ini" << QByteArray() << "Das ist ein Ordner.";
    }

    void refusedFileKeepsTheDefaults()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        QTemporaryDir files;
        const QString path = files.filePath(name);
        // A null text means no file is written; an empty but non-null text writes a zero-byte
        // file. The folder row is told apart by its name.
        if (name == QLatin1String("ordner.ini"))
            QVERIFY(QDir(files.path()).mkdir(name));
        else if (!text.isNull())
            QVERIFY(writeFile(path, text));
        Editor editor;
        editor.open(editor.workFile);
        const OptionalLines defaults = editor.window->DefaultRules().Lines();
        const QStringList changes = changesOf(*editor.window);
        const QString tooltip = editor.defaultsTooltip();

        // The warning is answered ahead, so the choice does not wait on the box.
        MessageBox::setNextAnswer();
        editor.chooseDefaults(path);
        QVERIFY(MessageBox::lastShown());
        QCOMPARE(MessageBox::lastShown()->icon, MessageBox::Warning);
        const QString message = MessageBox::lastShown()->text;
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        // After the refusal, the defaults, the overview, the tooltip and the remembered choice
        // must all be as they were before.
        QCOMPARE(editor.window->DefaultRules().Lines(), defaults);
        QCOMPARE(changesOf(*editor.window), changes);
        QCOMPARE(editor.defaultsTooltip(), tooltip);
        QCOMPARE(DefaultsLookup::Remembered(), QString());
    }

    // "Neu": the default rules in use, untitled, without a difference; saved byte for byte.
    void newStartsFromTheDefaultsInUse_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("the program's defaults") << false;
        QTest::newRow("chosen defaults") << true;
    }

    void newStartsFromTheDefaultsInUse()
    {
        QFETCH(bool, chosen);
        Editor editor;
        const QString defaults = chosen ? m_other.filePath(QStringLiteral("Spiel.ini"))
                                        : editor.dir.filePath(QStringLiteral("Defrules.ini"));
        if (chosen)
            editor.chooseDefaults(defaults);
        editor.open(editor.workFile);
        const auto differences = [&editor] {
            QStringList shown = changesOf(*editor.window);
            // Entries ending in '|' are left out, so only the remaining entries must vanish after
            // New.
            shown.removeIf([](const QString &entry) { return entry.endsWith(u'|'); });
            return shown;
        };
        // The opened work file must show differences first, otherwise the empty result after New
        // would prove nothing.
        QVERIFY(!differences().isEmpty());

        QVERIFY(editor.click(FrmMain::New));
        QVERIFY(!MessageBox::lastShown());
        QCOMPARE(editor.window->CurrentFile(), QString());
        QVERIFY(editor.window->windowTitle().contains(QStringLiteral("Unbenannt")));
        QCOMPARE(differences(), QStringList());
        auto *page = TestWidgets::child<GeneralPage>(*editor.window, QStringLiteral("AlgGrid"));
        // VeteranRatio shows 2.5 from Spiel.ini when defaults were chosen, and 3.0 from the sample
        // defaults otherwise.
        QCOMPARE(valueBoxOf(page->VGrid(0), QStringLiteral("VeteranRatio"))->text(),
                 chosen ? QStringLiteral("2.5") : QStringLiteral("3.0"));

        const QString saved = editor.dir.filePath(QStringLiteral("neu.ini"));
        FileDialog::setNextFileName(saved);
        // Save on an untitled document asks for a name, which is taken from the one set just
        // above.
        QVERIFY(editor.click(FrmMain::Save));
        QCOMPARE(editor.window->CurrentFile(), saved);
        // The new document was saved without edits, so its bytes must equal the defaults file it
        // came from.
        QCOMPARE(contents(saved), contents(defaults));
    }

    void cancelledDialogChangesNothing()
    {
        Editor editor;
        const OptionalLines defaults = editor.window->DefaultRules().Lines();
        // An empty name acts as a cancelled dialog: no warning, the defaults unchanged, and
        // nothing remembered.
        editor.chooseDefaults(QString());
        QVERIFY(!MessageBox::lastShown());
        QCOMPARE(editor.window->DefaultRules().Lines(), defaults);
        QCOMPARE(DefaultsLookup::Remembered(), QString());
    }

private:
    // The path matches the organisation and application names used when the settings are cleared
    // in init.
    QString settingsFile() const { return m_settings.filePath(QStringLiteral("quorvath/quorvath.ini")); }

    QTemporaryDir m_settings;
    QTemporaryDir m_other;
};

// QTEST_MAIN creates a QApplication, which the window tests need.
QTEST_MAIN(TestDefaultsChoice)
#include "tst_defaultschoice.moc"
