#pragma once

#include "shell/window/LanguageSwitcher.h"

#include <QSettings>
#include <QTemporaryDir>

// The program's language as a test sets it: a switcher that remembers its
// choices in a settings file of the test's own, and leaves the program Czech
// again when it goes, however the test ended.
class TestLanguage {
  public:
    using Language = LanguageSwitcher::Language;

    TestLanguage() = default;
    explicit TestLanguage(Language language) { switchTo(language); }
    ~TestLanguage() { m_switcher.setLanguage(Language::Czech); }
    TestLanguage(const TestLanguage&) = delete;
    TestLanguage& operator=(const TestLanguage&) = delete;

    void switchTo(Language language) { m_switcher.setLanguage(language); }
    QSettings& settings() { return m_settings; }
    LanguageSwitcher& switcher() { return m_switcher; }

  private:
    QTemporaryDir m_folder;
    QSettings m_settings{m_folder.filePath(QStringLiteral("test.conf")), QSettings::IniFormat};
    LanguageSwitcher m_switcher{m_settings};
};
