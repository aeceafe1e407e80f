/*
 * Picks, installs and remembers the program's language. The constructor loads the translations
 * once, and setLanguage() then only swaps which of them the application consults. startLanguage()
 * merely works out a language and installs nothing, so its result still has to be passed on.
 * chooseLanguage() is the one path that writes the setting which startLanguage() reads back.
 */
#include "shell/window/LanguageSwitcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

namespace {

const QString settingsKey = QStringLiteral("language");

} // namespace

LanguageSwitcher::LanguageSwitcher(QSettings& settings) : m_settings(settings) {
    // Built into the program, so they are always there.
    [[maybe_unused]] const bool czech = m_czech.load(QStringLiteral(":/i18n/trideni_cs.qm"));
    [[maybe_unused]] const bool english = m_english.load(QStringLiteral(":/i18n/trideni_en.qm"));
    Q_ASSERT(czech && english);
    // Only where Debian's qt6-translations-l10n is installed.
    static_cast<void>(m_qtCzech.load(QStringLiteral("qtbase_cs"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

LanguageSwitcher::~LanguageSwitcher() {
    // Removing a translator that is not installed does nothing, so the language in force need not
    // be checked.
    QCoreApplication::removeTranslator(&m_czech);
    QCoreApplication::removeTranslator(&m_qtCzech);
    QCoreApplication::removeTranslator(&m_english);
}

void LanguageSwitcher::setLanguage(Language language) {
    // m_language is empty until the first call, so setting Czech at the start still installs its
    // translators although language() already answers Czech.
    if (language == m_language) {
        return;
    }
    m_language = language;
    if (language == Language::English) {
        QCoreApplication::removeTranslator(&m_czech);
        // Left installed, it would still supply Czech for Qt texts that the English translation
        // lacks.
        QCoreApplication::removeTranslator(&m_qtCzech);
        QCoreApplication::installTranslator(&m_english);
    } else {
        QCoreApplication::removeTranslator(&m_english);
        QCoreApplication::installTranslator(&m_qtCzech);
        // Qt asks the translator installed last first, so the program's own Czech goes before
        // Qt's.
        QCoreApplication::installTranslator(&m_czech);
    }
    // Qt posts the change to the windows; delivering it now lets the texts and
    // pictures change before anything else happens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void LanguageSwitcher::chooseLanguage(Language language) {
    setLanguage(language);
    // Written even when the language is already in force, so a language that came from the system
    // or the command line can be made the lasting choice.
    m_settings.setValue(settingsKey, code(language));
}

LanguageSwitcher::Language LanguageSwitcher::startLanguage(std::optional<Language> requested,
                                                           const QLocale& system) const {
    if (requested) {
        return *requested;
    }
    if (const auto chosen = fromCode(m_settings.value(settingsKey).toString())) {
        return *chosen;
    }
    // The first language the desktop shows its messages in.
    const QLocale messages(system.uiLanguages().value(0, system.name()));
    // A first language of "en-GB" gives English, "de-DE" gives Czech.
    return messages.language() == QLocale::English ? Language::English : Language::Czech;
}

QString LanguageSwitcher::code(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("cs");
}

std::optional<LanguageSwitcher::Language> LanguageSwitcher::fromCode(const QString& code) {
    if (code == QLatin1String("cs")) {
        return Language::Czech;
    }
    if (code == QLatin1String("en")) {
        return Language::English;
    }
    return std::nullopt;
}
