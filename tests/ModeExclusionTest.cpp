#include "MainWindowFixture.h"
#include "shell/BuildYourselfMode.h"
#include "shell/FaultFinding.h"
#include "shell/PracticeMode.h"

#include <QAction>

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
};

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
