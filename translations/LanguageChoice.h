#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <optional>
#include <vector>

// Which language the interface speaks, and its texts installed: German for a German desktop,
// English for any other. "--language de|en" and the setting the user chose in the window win
// over the desktop. German is the source language, so it needs only Qt's own texts.
class LanguageChoice {
public:
    enum class Language { German, English };

    // "de" or "en"; nothing for any other text.
    static std::optional<Language> fromCode(const QString &code);
    static QString code(Language language);
    // The desktop's preferred languages, best first, as QLocale::uiLanguages() gives them.
    static Language ofDesktop(const QStringList &uiLanguages);
    // The argument of "--language" when it names a language, else the remembered setting, else the desktop.
    static Language choose(const QString &argument);

    // The setting chosen in the window; nothing when the user chose none.
    static std::optional<Language> remembered();
    static void remember(Language language);

    // Installs Qt's own texts and the program's for language. A later call replaces them.
    void install(Language language);
    // The components' texts; call once their libraries are loaded, since each carries its own.
    void installComponentTexts();
    Language language() const { return m_language; }
    // The language whose texts were installed last; German, the source, before any was.
    static Language current() { return s_current; }

private:
    void installTranslator(const QString &name, const QString &folder);

    static inline Language s_current = Language::German;
    Language m_language = Language::German;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};
