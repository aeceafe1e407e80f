#include "MainWindowFixture.h"
#include "modes/BuildYourselfMode.h"
#include "modes/FaultFinding.h"
#include "modes/ModeSwitch.h"
#include "modes/PracticeMode.h"

#include <QAction>
#include <QMenu>

#include <array>

// The practice, "Najdi chybu" and the exercises each take over the chart and
// the run in their own way: one of them is on at a time, whichever order the
// teacher opens them in from the menu.
class ModeExclusionTest : public MainWindowFixture {
  protected:
    struct Mode {
        const char* name;
        const char* menuAction;
        bool (*isOn)(const MainWindow&);
    };
    static constexpr std::array<Mode, 4> modes{{
        {"practice", "practiceAction", [](const MainWindow& w) { return w.practiceMode().isOn(); }},
        {"fault", "findFaultAction", [](const MainWindow& w) { return w.faultFinding().isOn(); }},
        {"chart exercise", "buildChartAction",
         [](const MainWindow& w) { return w.buildYourself().isOn(); }},
        {"listing exercise", "buildListingAction",
         [](const MainWindow& w) { return w.buildYourself().isOn(); }},
    }};

    std::vector<const char*> modesOn() const {
        std::vector<const char*> on;
        if (window->practiceMode().isOn()) {
            on.push_back("practice");
        }
        if (window->faultFinding().isOn()) {
            on.push_back("fault");
        }
        if (window->buildYourself().isOn()) {
            on.push_back("exercise");
        }
        return on;
    }

    // The commands that move a walkthrough without its buttons: enabled
    // exactly when the walkthroughs offer them, which an exercise does not.
    struct Command {
        const char* action;
        bool (*offered)(const WalkthroughList&);
    };
    static constexpr std::array<Command, 8> heldByExercise{{
        {"stepBackAction", [](const WalkthroughList& w) { return w.canStepBack(); }},
        {"pauseAction", [](const WalkthroughList& w) { return w.canPause(); }},
        {"restartAction", [](const WalkthroughList& w) { return w.canRestart(); }},
        {"repeatAction", [](const WalkthroughList& w) { return w.canRepeatRun(); }},
        {"nextExchangeAction", nullptr},
        {"previousExchangeAction", nullptr},
        {"passEndAction", nullptr},
        {"passStartAction", nullptr},
    }};

    void expectCommandsAsTheModeAllows(const char* when) {
        SCOPED_TRACE(when);
        const bool exercise = window->buildYourself().isOn();
        const WalkthroughList& walkthroughs = form().walkthroughs();
        for (const Command& command : heldByExercise) {
            SCOPED_TRACE(command.action);
            const bool enabled = action(command.action)->isEnabled();
            if (exercise) {
                EXPECT_FALSE(enabled);
            } else if (command.offered != nullptr) {
                EXPECT_EQ(enabled, command.offered(walkthroughs));
            }
        }
        EXPECT_EQ(window->findChild<QWidget*>("traceTable")->isEnabled(),
                  walkthroughs.canMoveRun());
        // "Krok dál" leaves an exercise and steps, so every mode offers it.
        const auto active = walkthroughs.active();
        EXPECT_EQ(action("stepAction")->isEnabled(),
                  active && walkthroughs.canStepByButton(*active));
        EXPECT_EQ(action("revealFaultAction")->isEnabled(),
                  window->faultFinding().isOn() && !window->faultFinding().isSolved());
        for (const char* always :
             {"practiceSettingsAction", "chooseFaultAction", "numbersAction"}) {
            EXPECT_TRUE(action(always)->isEnabled()) << always;
        }
    }

    void startWalkthrough(int which) {
        switch (which) {
        case 0:
            break;
        case 1:
            form().Button1Click();
            break;
        case 2:
            form().Button2Click();
            break;
        default:
            form().Button3Click();
            for (int step = 0; step < 5; ++step) {
                form().Button4Click();
            }
            break;
        }
    }
};

// Whatever was going on (nothing, any of the walkthroughs, any other mode),
// entering a mode leaves exactly that one on, and the walkthroughs' commands
// in the menus are enabled exactly as that mode allows, also after the
// Program menu has been opened, which brings its entries up to date.
TEST_F(ModeExclusionTest, EveryModeFromEveryStateLeavesOneOnAndTheCommandsAsItAllows) {
    static constexpr const char* walkthroughNames[] = {"nothing", "construction", "listing", "run"};
    for (int walkthrough = 0; walkthrough < 4; ++walkthrough) {
        for (const Mode& before : modes) {
            for (const Mode& entered : modes) {
                SCOPED_TRACE(std::string(walkthroughNames[walkthrough]) + ", " + before.name +
                             ", then " + entered.name);
                openWindow();
                startWalkthrough(walkthrough);
                action(before.menuAction)->trigger();
                expectCommandsAsTheModeAllows("first mode");
                if (std::string_view(before.menuAction) != entered.menuAction) {
                    action(entered.menuAction)->trigger();
                }
                EXPECT_TRUE(entered.isOn(*window));
                EXPECT_EQ(modesOn().size(), 1u);
                ASSERT_NE(window->modes().current(), nullptr);
                EXPECT_TRUE(window->modes().current()->isOn());
                expectCommandsAsTheModeAllows("second mode");
                emit window->programMenu()->aboutToShow();
                expectCommandsAsTheModeAllows("after the Program menu opened");
                window->modes().leaveCurrent();
                EXPECT_EQ(window->modes().current(), nullptr);
                EXPECT_TRUE(modesOn().empty());
                expectCommandsAsTheModeAllows("after leaving");
            }
        }
    }
}

TEST_F(ModeExclusionTest, EnteringAnyModeFromTheMenuLeavesTheOthers) {
    for (const Mode& first : modes) {
        for (const Mode& second : modes) {
            if (std::string_view(first.menuAction) == second.menuAction) {
                continue;
            }
            SCOPED_TRACE(std::string(first.name) + " then " + second.name);
            openWindow();
            form().Button3Click();
            action(first.menuAction)->trigger();
            ASSERT_TRUE(first.isOn(*window));
            action(second.menuAction)->trigger();
            EXPECT_TRUE(second.isOn(*window));
            EXPECT_EQ(modesOn().size(), 1u);
            // Whatever was left, the run is the right program's again.
            if (!window->faultFinding().isOn()) {
                EXPECT_EQ(form().programFault(), ProgramFault::None);
            }
        }
    }
}
