/*
 * Picks the interface language and installs Qt translators for it. choose tries an explicit code
 * first, then the stored setting, then the desktop's first preferred language. install removes
 * every translator this object installed earlier, records the language both in the object and in
 * the static s_current, and loads Qt's base texts and the program's embedded ones.
 * installComponentTexts loads texts for the language last installed, so it must follow install. A
 * translation that fails to load is skipped without any report.
 */
#include "LanguageChoice.h"

#include "UserSettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// The setting holds the code "de" or "en"; any other stored text counts as no choice.
const QString SettingKey = QStringLiteral("Oberflaeche/Sprache");
// The program's and the components' translations are embedded under this prefix.
const QString EmbeddedFolder = QStringLiteral(":/i18n");
// The status bar component shows only its caller's texts.
const QStringList ComponentNames{QStringLiteral("tamblor")};

} // namespace

std::optional<LanguageChoice::Language> LanguageChoice::fromCode(const QString &code)
{
    if (code == QLatin1String("de"))
        return Language::German;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

QString LanguageChoice::code(Language language)
{
    return language == Language::German ? QStringLiteral("de") : QStringLiteral("en");
}

LanguageChoice::Language LanguageChoice::ofDesktop(const QStringList &uiLanguages)
{
    // Only the first preferred language decides: ["en-US", "de-DE"] gives English, while "de",
    // "de-AT" or "de_CH" first gives German. An empty list gives English.
    const bool german = !uiLanguages.isEmpty() && (uiLanguages.first() == QLatin1String("de") ||
                                                   uiLanguages.first().startsWith(QLatin1String("de-")) ||
                                                   uiLanguages.first().startsWith(QLatin1String("de_")));
    return german ? Language::German : Language::English;
}

LanguageChoice::Language LanguageChoice::choose(const QString &argument)
{
    // An empty or unknown argument falls through to the stored choice.
    if (const std::optional<Language> given = fromCode(argument))
        return *given;
    if (const std::optional<Language> chosen = remembered())
        return *chosen;
    return ofDesktop(QLocale::system().uiLanguages());
}

std::optional<LanguageChoice::Language> LanguageChoice::remembered()
{
    return fromCode(userSettings().value(SettingKey).toString());
}

void LanguageChoice::remember(Language language)
{
    userSettings().setValue(SettingKey, code(language));
}

void LanguageChoice::install(Language language)
{
    // The component translators are in m_translators too, so this also drops their texts;
    // installComponentTexts has to run again after each install.
    for (const std::unique_ptr<QTranslator> &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
    m_language = language;
    s_current = language;
    // m_language is set before these calls because installTranslator builds file names from it,
    // e.g. "quorvath_en" under ":/i18n".
    installTranslator(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installTranslator(QStringLiteral("quorvath"), EmbeddedFolder);
}

void LanguageChoice::installComponentTexts()
{
    for (const QString &name : ComponentNames)
        installTranslator(name, EmbeddedFolder);
}

// A translation that is not there leaves the source texts: German for the program's own.
void LanguageChoice::installTranslator(const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    // For English this looks for "qtbase_en" or "tamblor_en" in the given folder; on failure the
    // translator is discarded and nothing is installed.
    if (!translator->load(name + u'_' + code(m_language), folder))
        return;
    QCoreApplication::installTranslator(translator.get());
    m_translators.push_back(std::move(translator));
}
