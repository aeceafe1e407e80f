/*
 * Checks that a fault added purely as data works wherever the built-in ones do: in the texts, the
 * dialog, the command line, the trace, the practice questions and the fault-finding mode. Each
 * test runs while the fixture's TeachingForATest member holds the extended program. The numbers 1
 * 9 3 5 serve throughout, because the early end of the loop leaves them visibly unsorted.
 */
#include "MainWindowFixture.h"
#include "export/TraceExport.h"
#include "model/PracticeQuestions.h"
#include "model/TeachingForATest.h"
#include "model/TraceRows.h"
#include "modes/FaultFinding.h"
#include "shell/commandline/CommandLine.h"
#include "shell/modes/FaultDialog.h"
#include "shell/modes/FaultFindingControls.h"
#include "texts/FaultTexts.h"
#include "texts/StepSentence.h"

#include <QListWidget>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// The program's own sort with a seventh fault given purely as data: the loop
// stops at 3, so the pair p[2], p[1] is never compared.
Program sortWithSeventhFault() {
    // Works on a copy, so the program's own list of faults stays as it is.
    Program sort = SortProgram::program();
    sort.faults.push_back({{4, "i := n downto 3 do", 9, {5, "for i := {n} downto 3 do"}},
                           {"cyklus končí u 3", "the loop stops at 3"},
                           {"Cyklus končí u i = 3, takže dvojici p[2], p[1] nikdy neporovná.",
                            "The loop stops at i = 3, so it never compares the pair p[2], p[1]."}});
    return sort;
}

constexpr ProgramFault seventh{7};

class AddedFault : public MainWindowFixture {
  protected:
    // As a member it is built before SetUp runs and lasts until after TearDown, so the extended
    // program is in place for the whole test.
    TeachingForATest teaching{sortWithSeventhFault()};
};

TEST_F(AddedFault, IsTaughtAndNamedInBothLanguagesAndOnTheCommandLine) {
    ASSERT_FALSE(teaching.error);
    EXPECT_EQ(ProgramFaults::count(), 7);
    EXPECT_EQ(FaultTexts::name(seventh), QStringLiteral("cyklus končí u 3"));
    FaultDialog dialog(window.get());
    EXPECT_EQ(dialog.findChild<QListWidget*>()->count(), 7);
    const auto outcome = CommandLine::parse(
        {QStringLiteral("trideni"), QStringLiteral("--fault"), QStringLiteral("7")});
    EXPECT_EQ(outcome.fault, seventh);
    testLanguage.switchTo(LanguageSwitcher::Language::English);
    EXPECT_EQ(FaultTexts::name(seventh), QStringLiteral("the loop stops at 3"));
    testLanguage.switchTo(LanguageSwitcher::Language::Czech);
}

TEST_F(AddedFault, RunsItsOwnWayInTheTraceAndTheSentences) {
    // 1 9 3 5: the loop never reaches the pair p[2], p[1], so 1 stays first.
    const auto run = TraceExport::wholeRun(std::vector<int>{1, 9, 3, 5}, 1, seventh);
    ASSERT_TRUE(run->isOver());
    const TraceRow last = TraceRows::row(run->trace(), run->stepsTaken());
    // In the first pass i = 4 exchanges 3 and 5, and i = 3 leaves 9 and 5 alone. The second pass
    // exchanges nothing, so the run ends with 1 still in front of 9.
    EXPECT_EQ(last.values, (std::vector<std::optional<int>>{1, 9, 5, 3}));
    QStringList sentences;
    for (int step = 1; step <= run->stepsTaken(); ++step) {
        sentences << StepSentence::of(TraceRows::row(run->trace(), step).description);
    }
    const QString all = sentences.join(QLatin1Char('\n'));
    // The sentences must name the faulty bound: the loop goes on at i = 4 and ends at i = 3.
    EXPECT_TRUE(all.contains(QStringLiteral("Konec cyklu: i = 4 je větší než 3")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Konec cyklu: i = 3, průchod polem skončil.")));
    EXPECT_FALSE(all.contains(QStringLiteral("p[2] a p[1]")));
}

TEST_F(AddedFault, ThePracticesAnswersAreWhatTheFaultyRunDoes) {
    const auto run = TraceExport::wholeRun(std::vector<int>{1, 9, 3, 5}, 1, seventh);
    int asked = 0;
    for (int step = 0; step < run->stepsTaken(); ++step) {
        // after(step) is the state once that many steps are done, so after(0) stands before the
        // first step.
        const SortRunState& before = run->trace().after(step);
        const SortRunState& after = run->trace().after(step + 1);
        const auto question = PracticeQuestions::before(before, 4, PracticeQuestions::allKinds);
        if (!question || question->kind != PracticeQuestions::Kind::Exchange) {
            continue;
        }
        ++asked;
        // The expected answer must agree with the condition as the faulty run itself evaluated it.
        EXPECT_EQ(question->expected.yes, after.action.holds) << step;
    }
    // Two passes with comparisons at i = 4 and i = 3 make four questions; the unchanged sort would
    // also compare at i = 2.
    EXPECT_EQ(asked, 4);
}

TEST_F(AddedFault, ShowsInTheWalkthroughAndIsFoundInNajdiChybu) {
    FaultFinding& mode = window->faultFinding();
    mode.enter(seventh);
    ASSERT_TRUE(mode.isOn());
    form().Button2Click();
    EXPECT_EQ(form().ListingLines[9], QStringLiteral("     for i := 7 downto 3 do"));
    form().setNumberChoice({NumberChoice::Kind::Given, {1, 9, 3, 5}});
    form().TrackBar2->setValue(20);
    form().Button3Click();
    // At speed 20 a normal step lasts 50 ms, so each round lets about one step pass. The button is
    // disabled when the run ends, and the guard stops a run that never would.
    for (int guard = 0; guard < 5000 && form().Button4->isEnabled(); ++guard) {
        advance(50);
    }
    EXPECT_TRUE(form().sortRun().isOver());
    // The run must reach its end by itself, not be halted on the way.
    EXPECT_EQ(form().sortRun().state().halt, RunHalt::None);
    EXPECT_EQ(form().sortRun().numbersRead(), (std::vector<int>{1, 9, 3, 5}));
    EXPECT_EQ(form().ListingLines[9], QStringLiteral("     for i := 4 downto 3 do"));
    mode.answer(5);
    EXPECT_EQ(mode.wrongAnswers(), 1);
    mode.answer(4);
    EXPECT_TRUE(mode.isSolved());
    QMessageBox* told = window->faultFindingControls().explanationBox();
    ASSERT_NE(told, nullptr);
    EXPECT_TRUE(told->informativeText().contains(QStringLiteral("dvojici p[2], p[1]")))
        << told->informativeText().toStdString();
    mode.leave();
    // Leaving the mode brings back the proper bound 2, while n stays 4 from the numbers given.
    EXPECT_EQ(form().ListingLines[9], QStringLiteral("     for i := 4 downto 2 do"));
}

} // namespace
