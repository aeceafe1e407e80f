/*
 * Checks that the texts of the main window, its menus, its status bar, the help window and the
 * command line follow the language, Czech or English. The window tests switch through the shared
 * LanguageSwitcher, by a menu entry or by setLanguage, and then read the same open window again,
 * so a text that was set once and not renewed shows up. A construction in progress or a pause has
 * to outlast the switch. Tests that read a Czech text before switching rely on Czech being in
 * force at their start.
 */
#include "MainWindowFixture.h"

#include "shell/commandline/CommandLine.h"
#include "shell/window/HelpWindow.h"
#include "texts/WalkthroughStatus.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <map>

namespace {

using Language = LanguageSwitcher::Language;

// Menus are compared as lists of texts, with - for a separator, so the order, the grouping and the
// underlined letters marked by & are checked together.
class MainWindowLanguageTest : public MainWindowFixture {
  protected:
    QStringList texts(const QList<QAction*>& actions) const {
        QStringList list;
        for (const QAction* action : actions) {
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        return list;
    }
    QMenu* languageMenu() const { return window->findChild<QMenu*>("languageMenu"); }
};

// The entry reads the same in both languages, each language named in itself.
TEST_F(MainWindowLanguageTest, TheViewMenuSwitchesTheLanguageAndRemembersIt) {
    ASSERT_NE(languageMenu(), nullptr);
    EXPECT_EQ(languageMenu()->title(), QStringLiteral("&Jazyk / Language"));
    EXPECT_EQ(texts(languageMenu()->actions()), QStringList({"&Česky", "&English"}));
    EXPECT_TRUE(action("czechAction")->isChecked());

    // trigger() acts as a click on the entry would, so the switch, the check marks and the stored
    // setting are tested together.
    action("englishAction")->trigger();
    EXPECT_EQ(languages.language(), Language::English);
    EXPECT_TRUE(action("englishAction")->isChecked());
    EXPECT_FALSE(action("czechAction")->isChecked());
    EXPECT_EQ(settings.value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    EXPECT_EQ(languageMenu()->title(), QStringLiteral("&Jazyk / Language"));

    action("czechAction")->trigger();
    EXPECT_EQ(settings.value(QStringLiteral("language")).toString(), QStringLiteral("cs"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Třídění čísel podle velikosti"));
}

TEST_F(MainWindowLanguageTest, MenusStatusBarAndHintsFollowTheSwitchAtOnce) {
    // Button1 starts the construction and two clicks on Button6 bring it to step 2. The switch
    // falls in the middle, so the status has to be translated without losing that number.
    form().Button1->click();
    form().Button6->click();
    form().Button6->click();
    languages.setLanguage(Language::English);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sorting Numbers by Size"));
    EXPECT_EQ(texts(window->menuBar()->actions()), QStringList({"&Program", "&View", "&Help"}));
    // Entries without &, such as Teacher, have no underlined letter; the letter test below skips
    // them.
    EXPECT_EQ(texts(window->programMenu()->actions()), QStringList({"&Build the chart",
                                                                    "&Program in Delphi",
                                                                    "&Animated run",
                                                                    "Build it yourself",
                                                                    "-",
                                                                    "&Next step",
                                                                    "Step bac&k",
                                                                    "Pa&use",
                                                                    "&Restart from the beginning",
                                                                    "To the ne&xt swap",
                                                                    "To the pre&vious swap",
                                                                    "To the en&d of the pass",
                                                                    "To the s&tart of the pass",
                                                                    "-",
                                                                    "What &comes next?",
                                                                    "Practice s&ettings…",
                                                                    "-",
                                                                    "Nu&mbers…",
                                                                    "Repeat &with the same numbers",
                                                                    "-",
                                                                    "&Save picture…",
                                                                    "Pr&int…",
                                                                    "Save the tab&le…",
                                                                    "W&orksheet…",
                                                                    "-",
                                                                    "&Find the fault",
                                                                    "C&hoose the fault…",
                                                                    "Displa&y the fault",
                                                                    "-",
                                                                    "Pupil…",
                                                                    "Teacher",
                                                                    "-",
                                                                    "&Quit"}));
    EXPECT_EQ(texts(window->viewMenu()->actions()),
              QStringList({"&Menu and status bar", "-", "&Trace table", "Step &captions",
                           "Mark the com&pared pair", "-", "Zoom &in", "Zoom &out",
                           "&Actual size (100 %)", "-", "&Full screen", "-", "&Jazyk / Language"}));
    EXPECT_EQ(texts(window->helpMenu()->actions()),
              QStringList({"&Help on the program", "&Keyboard shortcuts", "&About the program"}));
    EXPECT_EQ(window->walkthroughStatusText(), QStringLiteral("Build the chart, step 2"));
    EXPECT_EQ(action("constructionAction")->statusTip(),
              QStringLiteral("Builds the flowchart block by block"));
    EXPECT_EQ(form().Button1->statusTip(), QStringLiteral("Builds the flowchart block by block"));
    EXPECT_EQ(form().Button6->statusTip(), QStringLiteral("Adds the next block to the flowchart"));
    // This hint contains the current speed, so the switch has to put the number into the new
    // sentence as well as change the words.
    EXPECT_EQ(form().TrackBar2->toolTip(),
              QStringLiteral("Speed of the animated run: 22.05 s per step"));

    // The construction goes on where it stood.
    form().Button6->click();
    EXPECT_EQ(window->walkthroughStatusText(), QStringLiteral("Build the chart, step 3"));
}

// Alt with a letter, or the letter inside an open menu, leads to exactly one
// entry: no two entries of a menu share their underlined letter.
TEST_F(MainWindowLanguageTest, EveryMenuLetterLeadsToOneEntryInEitherLanguage) {
    for (const Language language : {Language::Czech, Language::English}) {
        languages.setLanguage(language);
        for (const QWidget* menu :
             {static_cast<QWidget*>(window->menuBar()),
              static_cast<QWidget*>(window->programMenu()),
              static_cast<QWidget*>(window->viewMenu()), static_cast<QWidget*>(window->helpMenu()),
              static_cast<QWidget*>(languageMenu())}) {
            // A new map for each menu: the same letter may serve in two different menus, but not
            // twice in one.
            std::map<QChar, QString> entryOf;
            for (const QAction* entry : menu->actions()) {
                // mnemonic() turns Step bac&k into Alt+K, whose last character, in lower case,
                // becomes the map key. A text without & gives an empty sequence.
                const QString key = QKeySequence::mnemonic(entry->text()).toString();
                if (entry->isSeparator() || key.isEmpty()) {
                    continue;
                }
                // emplace leaves an existing entry alone and returns it with added false, so the
                // message can name both entries that share the letter.
                const auto [where, added] = entryOf.emplace(key.back().toLower(), entry->text());
                EXPECT_TRUE(added) << entry->text().toStdString() << " and "
                                   << where->second.toStdString() << " share " << key.toStdString();
            }
        }
    }
}

// With the menu bar hidden, Alt with a menu's letter opens it by the letter
// of the language in force.
TEST_F(MainWindowLanguageTest, TheHiddenMenuBarOpensByTheLettersOfTheLanguage) {
    window->show();
    // Shortcuts need an active window, so the test waits for the window system before it sends a
    // key.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The bars are hidden before the language changes, so the letters have to be renewed while the
    // menu bar is out of sight.
    window->setBarsShown(false);
    languages.setLanguage(Language::English);
    const struct {
        Qt::Key letter;
        QMenu* opened;
    } rows[] = {
        {Qt::Key_P, window->programMenu()},
        {Qt::Key_V, window->viewMenu()},
        {Qt::Key_H, window->helpMenu()},
        {Qt::Key_Z, nullptr},
        {Qt::Key_N, nullptr},
    };
    // Z and N begin no title in the English menu bar. Their rows hold nullptr, which matches no
    // menu, so all three have to stay closed.
    for (const auto& row : rows) {
        QTest::keyClick(window.get(), row.letter, Qt::AltModifier);
        QApplication::processEvents();
        const QString key = QKeySequence(row.letter | Qt::AltModifier).toString();
        for (QMenu* menu : {window->programMenu(), window->viewMenu(), window->helpMenu()}) {
            EXPECT_EQ(menu->isVisible(), menu == row.opened)
                << key.toStdString() << " " << menu->title().toStdString();
            // An open menu would take the next key press, so it is closed before the next row.
            menu->close();
        }
    }
}

TEST_F(MainWindowLanguageTest, APausedWalkthroughSaysSoInTheNewLanguage) {
    form().Button3->click();
    action("pauseAction")->trigger();
    const auto pauseShown = [this](const char* text) {
        for (const QLabel* label : window->statusBar()->findChildren<QLabel*>()) {
            if (label->text() == QString::fromUtf8(text)) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(pauseShown("pozastaveno"));
    languages.setLanguage(Language::English);
    EXPECT_TRUE(pauseShown("paused"));
    // While paused, the same entry offers to go on, so its text depends on the state as well as on
    // the language.
    EXPECT_EQ(action("pauseAction")->text(), QStringLiteral("C&ontinue"));
    EXPECT_TRUE(form().walkthroughs().isPaused());
}

// The status bar counts the steps with the plural forms of each language.
TEST_F(MainWindowLanguageTest, TheEndOfAWalkthroughCountsItsStepsInEitherLanguage) {
    // Czech has separate plural forms for 1, for 2 to 4 and for 5 and more; the rows 1, 3 and 21
    // cover one of each, though the last two read the same in this sentence. English needs just 1
    // and a larger number.
    const struct {
        Language language;
        int steps;
        const char* text;
    } rows[] = {
        {Language::Czech, 1, "Program v Delphi skončil po 1 kroku"},
        {Language::Czech, 3, "Program v Delphi skončil po 3 krocích"},
        {Language::Czech, 21, "Program v Delphi skončil po 21 krocích"},
        {Language::English, 1, "Program in Delphi ended after 1 step"},
        {Language::English, 21, "Program in Delphi ended after 21 steps"},
    };
    // The status counts the events it is told of; a walkthrough that ends
    // after a few steps is told as such.
    for (const auto& row : rows) {
        languages.setLanguage(row.language);
        WalkthroughStatus status;
        status.started(Walkthrough::Listing);
        for (int k = 1; k <= row.steps; ++k) {
            // The second argument is true at the last step and marks the end; with steps = 1 the
            // first step is also the last.
            status.stepped(Walkthrough::Listing, k == row.steps);
        }
        EXPECT_EQ(status.text(), QString::fromUtf8(row.text));
    }
    // The whole walk, as the window tells it.
    form().Button2->click();
    for (int k = 0; k < 21; ++k) {
        form().Button5->click();
    }
    EXPECT_EQ(window->walkthroughStatusText(),
              QStringLiteral("Program in Delphi ended after 21 steps"));
}

TEST_F(MainWindowLanguageTest, TheHelpWindowShowsThePageOfTheLanguage) {
    window->showHelp();
    HelpWindow* help = window->helpWindow();
    ASSERT_NE(help, nullptr);
    // Opened in Czech. The same pointer is read again after the switch, so the open window has to
    // change its own page and title.
    EXPECT_TRUE(help->plainText().contains(QStringLiteral("Co program učí")));
    languages.setLanguage(Language::English);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Help – Sorting Numbers by Size"));
    EXPECT_TRUE(help->plainText().contains(QStringLiteral("What the program teaches")));
    EXPECT_TRUE(help->plainText().contains(QStringLiteral("View → Jazyk / Language")));
    EXPECT_FALSE(help->plainText().contains(QStringLiteral("Co program učí")));
}

TEST_F(MainWindowLanguageTest, TheCommandLineAnswersInTheLanguage) {
    languages.setLanguage(Language::English);
    const QStringList help{QStringLiteral("trideni"), QStringLiteral("--help")};
    // parse() is handed no language here, so its texts come from the one in force. The first
    // argument is the program's name, as in main.
    EXPECT_TRUE(CommandLine::parse(help).standardOutput.startsWith(
        QStringLiteral("Usage: trideni [options]\n\nSorting Numbers by Size: a teaching")));
    const QStringList wrong{QStringLiteral("trideni"), QStringLiteral("--lang"),
                            QStringLiteral("de")};
    // The unknown code de cannot choose a language, so the message stays in the one in force,
    // English.
    EXPECT_EQ(CommandLine::parse(wrong).standardError,
              QStringLiteral("trideni: unknown language \"de\", option \"--lang\" takes cs or en; "
                             "\"trideni --help\" prints the help\n"));
}

// Runs without the window fixture, so the Czech messages expected below rest on Czech being in
// force when the test starts.
TEST(CommandLineLanguageTest, LangChoosesTheLanguageForThisStartOnly) {
    const auto parse = [](std::initializer_list<const char*> options) {
        QStringList arguments{QStringLiteral("trideni")};
        for (const char* option : options) {
            arguments << QString::fromUtf8(option);
        }
        return CommandLine::parse(arguments);
    };
    // Without --lang the result is empty, which differs from asking for Czech.
    EXPECT_EQ(parse({}).language, std::nullopt);
    EXPECT_EQ(parse({"--lang", "en"}).language, Language::English);
    EXPECT_EQ(parse({"--lang=cs"}).language, Language::Czech);
    EXPECT_EQ(parse({"--lang", "en"}).action, CommandLine::Action::OpenWindow);
    // A --help after it does not discard the chosen language.
    EXPECT_EQ(parse({"--lang", "en", "--help"}).language, Language::English);
    // de is unknown, EN fails because the codes are matched by case, and a --lang at the end of
    // the line has no value, which gives a message of its own.
    const struct {
        std::initializer_list<const char*> options;
        const char* problem;
    } refused[] = {
        {{"--lang", "de"}, "neznámý jazyk „de“, volba „--lang“ přijímá cs nebo en"},
        {{"--lang", "EN"}, "neznámý jazyk „EN“, volba „--lang“ přijímá cs nebo en"},
        {{"--lang"}, "volba „--lang“ potřebuje hodnotu cs nebo en"},
    };
    for (const auto& row : refused) {
        const CommandLine::Outcome outcome = parse(row.options);
        EXPECT_EQ(outcome.action, CommandLine::Action::Exit);
        EXPECT_EQ(outcome.exitCode, CommandLine::usageError);
        // The row's problem takes the place of %1; the frame around it, from the program name to
        // the final newline, is the same for the three rows.
        EXPECT_EQ(outcome.standardError,
                  QStringLiteral("trideni: %1; nápovědu vypíše „trideni --help“\n")
                      .arg(QString::fromUtf8(row.problem)));
    }
}

} // namespace
