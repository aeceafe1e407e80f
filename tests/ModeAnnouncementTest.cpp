#include "MainWindowFixture.h"
#include "model/SortFaults.h"
#include "model/TaughtProgram.h"
#include "modes/FaultFinding.h"
#include "modes/ModeSwitch.h"
#include "shell/modes/FaultFindingControls.h"
#include "shell/trace/StepCaption.h"
#include "shell/trace/TraceDock.h"
#include "shell/trace/TraceTableModel.h"
#include "shell/trace/TraceViews.h"

#include <QListWidget>

namespace {

using Language = LanguageSwitcher::Language;

// Every mode says in the status bar and in the caption line that it is on
// and how to leave it, and nothing the run did before it came on stays in
// the caption, the status bar or the trace table.
class ModeAnnouncementTest : public MainWindowFixture {
  protected:
    StepCaption& caption() const { return *window->traceViews().caption(); }
    int tableRows() const { return window->traceViews().dock()->model().rowCount(); }
    std::string status() const { return window->walkthroughStatusText().toStdString(); }
    std::string sentence() const { return caption().sentence().toStdString(); }

    // A whole run of the program in force, by its "Krok dál".
    void runToItsEnd() {
        form().Button3Click();
        for (int guard = 0; guard < 5000 && form().Button4->isEnabled(); ++guard) {
            form().Button4Click();
        }
        ASSERT_FALSE(form().Button4->isEnabled());
    }

    // The status bar may go on with what a run the mode started says.
    void expectOnlyTheAnnouncement(const std::string& announcement, const std::string& before) {
        EXPECT_EQ(status().substr(0, announcement.size()), announcement);
        EXPECT_EQ(status().find(before), std::string::npos);
        EXPECT_EQ(sentence(), announcement);
        EXPECT_TRUE(caption().counts().isEmpty());
        EXPECT_EQ(tableRows(), 0);
    }
};

constexpr const char* faultFindingOn =
    "Režim „Najdi chybu“ je zapnutý; ukončíte jej v nabídce Program volbou Najdi chybu.";

struct Announced {
    const char* menuAction;
    const char* czech;
    const char* english;
};

const Announced everyMode[] = {
    {"practiceAction", "Procvičování „Co bude dál?“ je zapnuté; ukončíte je klávesami Ctrl+K.",
     "The practice “What comes next?” is on; press Ctrl+K to end it."},
    {"buildChartAction",
     "Cvičení „Sestav sám: diagram“ je zapnuté; ukončíte je klávesou Esc nebo tlačítkem Konec.",
     "The exercise “Build it yourself: flowchart” is on; press Esc or Close to end it."},
    {"buildListingAction",
     "Cvičení „Sestav sám: program“ je zapnuté; ukončíte je klávesou Esc nebo tlačítkem Konec.",
     "The exercise “Build it yourself: order the program” is on; press Esc or Close to end it."},
    {"findFaultAction", faultFindingOn,
     "“Find the fault” is on; choose Program › Find the fault to end it."},
};

TEST_F(ModeAnnouncementTest, EveryModeSaysItIsOnAndHowToLeaveAndHidesTheLastRun) {
    for (const Language language : {Language::Czech, Language::English}) {
        for (const Announced& mode : everyMode) {
            SCOPED_TRACE(mode.menuAction);
            openWindow();
            testLanguage.switchTo(language);
            runToItsEnd();
            ASSERT_GT(tableRows(), 0);
            ASSERT_FALSE(sentence().empty());
            const std::string ended = status();
            action(mode.menuAction)->trigger();
            const std::string announcement =
                language == Language::Czech ? mode.czech : mode.english;
            expectOnlyTheAnnouncement(announcement, ended);
            // Said again in the other language.
            testLanguage.switchTo(language == Language::Czech ? Language::English
                                                              : Language::Czech);
            testLanguage.switchTo(language);
            expectOnlyTheAnnouncement(announcement, ended);
            window->modes().leaveCurrent();
            EXPECT_EQ(status().find(announcement), std::string::npos);
            EXPECT_NE(sentence(), announcement);
        }
    }
}

// A run the mode's own shows again, after the mode's name.
TEST_F(ModeAnnouncementTest, ARunStartedInTheModeIsShownAfterItsName) {
    action("findFaultAction")->trigger();
    const std::string announcement = std::string(faultFindingOn) + " · ";
    form().Button3Click();
    form().Button4Click();
    EXPECT_EQ(status().substr(0, announcement.size()), announcement);
    EXPECT_GT(tableRows(), 0);
    EXPECT_NE(sentence().substr(0, 10), announcement.substr(0, 10));
    EXPECT_FALSE(caption().counts().isEmpty());
}

// Fault 2 repeats its passes until the run stops it; fault 6 chosen in the
// dialog afterwards starts with nothing of that run in sight.
TEST_F(ModeAnnouncementTest, ANewFaultClearsWhatTheLastFaultsRunLeft) {
    window->faultFinding().enter(*ProgramFaults::fromNumber(2));
    runToItsEnd();
    const std::string ended = status();
    ASSERT_NE(ended.find("bez konce"), std::string::npos);
    ASSERT_GT(tableRows(), 0);
    window->faultFindingControls().chooseFault();
    auto* dialog = window->findChild<FaultDialog*>(QStringLiteral("faultDialog"));
    ASSERT_NE(dialog, nullptr);
    dialog->list()->setCurrentRow(5);
    dialog->accept();
    ASSERT_EQ(window->faultFinding().fault(), *ProgramFaults::fromNumber(6));
    expectOnlyTheAnnouncement(faultFindingOn, ended);
}

// A wrong block is answered in the caption line as well as in the status
// bar, by its words, until the run moves on; the found block likewise.
TEST_F(ModeAnnouncementTest, TheCaptionAnswersThePointedBlockUntilTheRunMovesOn) {
    for (const Language language : {Language::Czech, Language::English}) {
        SCOPED_TRACE(static_cast<int>(language));
        openWindow();
        testLanguage.switchTo(language);
        FaultFinding& mode = window->faultFinding();
        mode.enter(SortFaults::swapFlagNeverSet);
        form().Button3Click();
        form().Button4Click();
        mode.answer(3);
        const std::string wrong = language == Language::Czech
                                      ? "Blok „zmena:=false“ je v pořádku, chyba je jinde."
                                      : "The block “swap:=false” is right; the fault is elsewhere.";
        EXPECT_EQ(sentence(), wrong);
        form().Button4Click();
        EXPECT_NE(sentence(), wrong);
        mode.answer(ProgramFaults::faultyBlock(SortFaults::swapFlagNeverSet));
        EXPECT_EQ(sentence(), mode.verdictText().toStdString());
    }
}

} // namespace
