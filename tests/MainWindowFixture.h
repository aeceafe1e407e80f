#pragma once

#include "TestLanguage.h"
#include "app/TForm1.h"
#include "platform/ManualClock.h"
#include "shell/window/MainWindow.h"

#include <QAction>

#include <gtest/gtest.h>

#include <memory>

// The main window around a picture on the virtual clock, with a fixed random
// seed and settings in a private folder, keeping no results; the program is
// Czech again after the test.
class MainWindowFixture : public ::testing::Test {
  protected:
    static constexpr std::uint32_t seed = 20261217;

    // The pupils' results are kept only where a test switches them on: the
    // name they would ask for would stand in front of every other test.
    void SetUp() override {
        settings.setValue(QStringLiteral("results/keeping"), false);
        openWindow();
    }
    void TearDown() override { window.reset(); }

    // A fresh window, as at the next start of the program.
    void openWindow() {
        window.reset();
        window = std::make_unique<MainWindow>(clock, seed, settings, languages);
    }
    QAction* action(const char* name) const { return window->findChild<QAction*>(name); }
    TForm1& form() const { return window->picture(); }
    void advance(std::int64_t ms) { clock.advance(ms); }

    ManualClock clock;
    TestLanguage testLanguage;
    QSettings& settings = testLanguage.settings();
    LanguageSwitcher& languages = testLanguage.switcher();
    std::unique_ptr<MainWindow> window;
};
