#pragma once

#include <QString>
#include <QTranslator>

#include <optional>

class QLocale;
class QSettings;

// The language of the whole program. Czech is the language the program is
// written in, and its translation gives only the plural forms; English comes
// from the translation built into the program. Qt's own texts (the context
// menus of the text fields, the buttons of the dialogs) are English; in
// Czech they come from Qt's Czech translation where it is installed.
// Switching installs or removes the translation and delivers the language
// change to every window at once, so each writes its texts again and draws
// its pictures again in the state they are in.
class LanguageSwitcher {
  public:
    enum class Language { Czech, English };

    // Remembers choices in `settings`, which must outlive the switcher.
    explicit LanguageSwitcher(QSettings& settings);
    ~LanguageSwitcher();
    LanguageSwitcher(const LanguageSwitcher&) = delete;
    LanguageSwitcher& operator=(const LanguageSwitcher&) = delete;

    // Czech until a language is set.
    Language language() const { return m_language.value_or(Language::Czech); }
    void setLanguage(Language language);
    // A choice the user made: it is also the language of the next start.
    void chooseLanguage(Language language);

    // The language to start in: the one asked for on the command line, else
    // the one chosen last time, else English on an English system and Czech
    // anywhere else.
    Language startLanguage(std::optional<Language> requested, const QLocale& system) const;

    // "cs" and "en", as the command line and the settings write them.
    static QString code(Language language);
    static std::optional<Language> fromCode(const QString& code);

  private:
    QSettings& m_settings;
    QTranslator m_czech;
    QTranslator m_qtCzech;
    QTranslator m_english;
    std::optional<Language> m_language;
};
