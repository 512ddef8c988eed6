/*
 * Checks how the interface language is chosen and installed. ofDesktop maps the desktop's list of
 * interface languages to German or English, and fromCode and code convert between the two codes.
 * remember and remembered keep a choice in the user settings, and choose weighs a command-line
 * argument against that setting. Every test starts from cleared user settings, so nothing
 * remembered carries over between tests. The last test installs a language on a LanguageChoice
 * object and reads texts back through QCoreApplication::translate.
 */
#include "LanguageChoice.h"
#include "UserSettings.h"

#include <QCoreApplication>
#include <QtTest>

using Language = LanguageChoice::Language;

// Which language the interface speaks and what installing it does to the texts.
class TestLanguageChoice : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this before every test function; without it, a language remembered by one test
    // would make the next test's first check fail.
    void init() { userSettings().clear(); }

    // Only the first entry of the list decides. "French before German" gives English although
    // German comes second, and "dem" shows that a shared leading "de" is not enough.
    void followsTheDesktop_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<Language>("expected");
        QTest::newRow("German, Germany") << QStringList{"de-DE", "de"} << Language::German;
        QTest::newRow("German, Austria") << QStringList{"de-AT", "de"} << Language::German;
        QTest::newRow("German alone") << QStringList{"de"} << Language::German;
        QTest::newRow("English, USA") << QStringList{"en-US", "en"} << Language::English;
        QTest::newRow("C locale") << QStringList{"C"} << Language::English;
        QTest::newRow("French before German") << QStringList{"fr-FR", "de-DE"} << Language::English;
        // An empty list falls back to English, as the C locale and any unmatched first entry do.
        QTest::newRow("nothing") << QStringList{} << Language::English;
        QTest::newRow("a language starting with de but not German")
            << QStringList{"dem"} << Language::English;
    }

    void followsTheDesktop()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(Language, expected);
        QCOMPARE(LanguageChoice::ofDesktop(uiLanguages), expected);
    }

    void readsOnlyTheTwoCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("known");
        QTest::addColumn<Language>("language");
        QTest::newRow("de") << "de" << true << Language::German;
        QTest::newRow("en") << "en" << true << Language::English;
        // Codes are read as exact lower-case strings, so "DE" and "de_DE" are refused; the
        // language column of a refused row is never read.
        QTest::newRow("upper case") << "DE" << false << Language::German;
        QTest::newRow("a locale") << "de_DE" << false << Language::German;
        QTest::newRow("empty") << "" << false << Language::German;
    }

    void readsOnlyTheTwoCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, known);
        QFETCH(Language, language);
        // For a known code, code() must give back the very string that was read, so the two
        // conversions undo each other for de and en.
        const std::optional<Language> read = LanguageChoice::fromCode(code);
        QCOMPARE(read.has_value(), known);
        if (known) {
            QCOMPARE(*read, language);
            QCOMPARE(LanguageChoice::code(language), code);
        }
    }

    // The setting chosen in the window lasts, and the command line's argument wins over it.
    void theRememberedSettingLastsAndTheArgumentWins()
    {
        // Nothing is remembered yet, which holds only because init cleared the settings.
        QCOMPARE(LanguageChoice::remembered(), std::nullopt);
        LanguageChoice::remember(Language::English);
        QCOMPARE(LanguageChoice::remembered(), std::optional(Language::English));
        // An empty argument leaves the choice to the remembered English.
        QCOMPARE(LanguageChoice::choose(QString()), Language::English);
        QCOMPARE(LanguageChoice::choose(QStringLiteral("de")), Language::German);

        LanguageChoice::remember(Language::German);
        QCOMPARE(LanguageChoice::choose(QString()), Language::German);
        QCOMPARE(LanguageChoice::choose(QStringLiteral("en")), Language::English);
        // An argument that names no language leaves the choice to the setting.
        QCOMPARE(LanguageChoice::choose(QStringLiteral("fr")), Language::German);
    }

    // The program's texts and Qt's own change together; installing again replaces the language.
    void installsTheProgramsAndQtsTexts()
    {
        // The program's sources are written in German. Installing English therefore turns "Fehler"
        // into "Error", while Qt's own "Cancel" stays as it is. Installing German brings back the
        // German sources unchanged and switches Qt's text to "Abbrechen".
        LanguageChoice choice;
        choice.install(Language::English);
        QCOMPARE(choice.language(), Language::English);
        QCOMPARE(QCoreApplication::translate("RulesFinding", "Fehler"), QStringLiteral("Error"));
        QCOMPARE(QCoreApplication::translate("ChangeCategory", "Übrige"), QStringLiteral("Other"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

        choice.install(Language::German);
        QCOMPARE(QCoreApplication::translate("RulesFinding", "Fehler"), QStringLiteral("Fehler"));
        QCOMPARE(QCoreApplication::translate("ChangeCategory", "Übrige"), QStringLiteral("Übrige"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, which is enough for translators and settings
// without a display.
QTEST_GUILESS_MAIN(TestLanguageChoice)
#include "tst_languagechoice.moc"
