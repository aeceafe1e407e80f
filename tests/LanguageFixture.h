#pragma once

#include "FormFixture.h"

#include "shell/LanguageSwitcher.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

// A window whose language the test switches. The choice is remembered in a
// settings file of the test's own; the program is Czech again afterwards.
class LanguageFixture : public FormFixture {
  protected:
    using Language = LanguageSwitcher::Language;

    void SetUp() override {
        FormFixture::SetUp();
        settings = std::make_unique<QSettings>(settingsFolder.filePath(QStringLiteral("test.conf")),
                                               QSettings::IniFormat);
        languages = std::make_unique<LanguageSwitcher>(*settings);
    }
    void TearDown() override {
        languages->setLanguage(Language::Czech);
        languages.reset();
        FormFixture::TearDown();
    }

    void switchTo(Language language) { languages->setLanguage(language); }

    QTemporaryDir settingsFolder;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<LanguageSwitcher> languages;
};
