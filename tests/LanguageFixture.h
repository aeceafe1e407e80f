#pragma once

#include "FormFixture.h"
#include "TestLanguage.h"

// A window whose language the test switches; the program is Czech again
// afterwards.
class LanguageFixture : public FormFixture {
  protected:
    using Language = LanguageSwitcher::Language;

    void switchTo(Language language) { testLanguage.switchTo(language); }

    TestLanguage testLanguage;
};
