/*
 * Drives three runs side by side on the same numbers and fails where they differ: the hand-written
 * machine, the interpreter and the animated run. After every step it compares what the step
 * changed, then the whole state, with the interpreter's state first translated into the machine's
 * form. One fault has a permitted difference, which is checked and then evened out before the
 * machine and the interpreter are compared. The parameter picks the fault, and the test goes
 * through the sizes, seeds and edge cases for it.
 */
#include "HandWrittenRun.h"
#include "SortFaults.h"

#include "model/BlockParser.h"
#include "model/ProgramRun.h"
#include "model/RunNumbers.h"
#include "model/SortProgram.h"
#include "model/SortRun.h"
#include "model/TaughtProgram.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

// The sort described as data and run by the interpreter against the step
// machine the animated run had before: every step must change the same
// things and leave the same state, for the right program and each planted
// fault, and the animated run must be the interpreter's.
namespace {

// Variables are kept by position, so the name is looked up in the program first. The index is used
// unchecked: the name must be one the program has.
int variable(const ProgramRun& run, const char* name) {
    return run.state().variables[std::size_t(run.program().program.variableIndex(name))];
}

// Only the two early stops named here have a counterpart. Every other value, among them None,
// Finished and StepBudget, gives None.
RunHalt haltOf(RunStop stop) {
    switch (stop) {
    case RunStop::PassLimit:
        return RunHalt::PassLimit;
    case RunStop::IndexOutside:
        return RunHalt::MissingElement;
    default:
        return RunHalt::None;
    }
}

// The interpreter's state as the machine keeps it.
SortRunState machineStateOf(const ProgramRun& run, ProgramFault fault) {
    const ProgramRunState& s = run.state();
    SortRunState state;
    // Tells an early stop from a run that is still going or ended normally. The interpreter keeps
    // the step to come and the machine the step reached, so nextStep 5 becomes runStep 4. After an
    // early stop the run stays at the step that stopped it, so lastStep is used.
    const bool stopped = s.stop != RunStop::None && s.stop != RunStop::Finished;
    state.runStep = stopped ? s.lastStep : s.nextStep - 1;
    // Cells are numbered from 1 on both sides; p[0] is not carried over.
    for (int k = 1; k <= state.values.size(); ++k) {
        state.values.set(k, s.p[std::size_t(k)]);
    }
    state.heldValue = variable(run, "pp");
    state.loopIndex = variable(run, "i");
    // The interpreter holds flags as integers, so any value but 0 counts as true.
    state.swapFlag = variable(run, "zmena") != 0;
    // Only these three counts are carried over; the assignments and shifts in s.counts are left
    // out.
    state.statistics = {s.counts.passes, s.counts.comparisons, s.counts.exchanges};
    state.lastStep = s.lastStep;
    state.shownLoopIndex = s.shownLoopIndex;
    state.heldValueShown = s.heldValueShown;
    state.blinking = s.blinking;
    state.pace = s.pace;
    state.fault = fault;
    state.halt = haltOf(s.stop);
    return state;
}

// Leaves out the transfer, which the caller checks separately because the machine does not report
// one.
void expectSameChange(const RunStepChange& machine, const RunStepChange& interpreted) {
    EXPECT_EQ(machine.step, interpreted.step);
    // Guards the dereferences below: if only one side has a view, this function returns here and
    // the remaining fields are not compared.
    ASSERT_EQ(machine.view.has_value(), interpreted.view.has_value());
    if (machine.view) {
        EXPECT_EQ(machine.view->block, interpreted.view->block);
        EXPECT_EQ(machine.view->listingLine, interpreted.view->listingLine);
    }
    EXPECT_EQ(machine.loopIndex, interpreted.loopIndex);
    EXPECT_EQ(machine.heldValue, interpreted.heldValue);
    EXPECT_EQ(machine.stoppedArrow, interpreted.stoppedArrow);
    EXPECT_EQ(machine.eraseDownArrow, interpreted.eraseDownArrow);
    EXPECT_EQ(machine.startedArrow, interpreted.startedArrow);
    EXPECT_EQ(machine.pace, interpreted.pace);
    EXPECT_EQ(machine.clearArrowStrip, interpreted.clearArrowStrip);
    EXPECT_EQ(machine.ended, interpreted.ended);
}

// The one change allowed: p[i-1]:=p[i] reports the transfer it makes, from
// p[i] to p[i-1], which the machine did not; no arrow of the picture's three
// blinks for it, so the next step has none to stop.
void expectFaultSixTransfer(const HandWrittenRun& machine, RunStepChange& interpreted) {
    // The machine has already advanced, so this is the step whose change is being looked at.
    const int step = machine.state().lastStep;
    if (step == 10) {
        const int i = machine.state().loopIndex;
        ASSERT_TRUE(interpreted.transfer.has_value());
        EXPECT_EQ(interpreted.transfer->from, i);
        EXPECT_EQ(interpreted.transfer->to, i - 1);
        // Removed once checked, because expectTransferOfArrow accepts no transfer in a step that
        // starts no arrow.
        interpreted.transfer.reset();
    }
    if (step == 11) {
        EXPECT_FALSE(interpreted.stoppedArrow.has_value());
        EXPECT_FALSE(interpreted.clearArrowStrip);
        // The machine still stops the left arrow and clears the strip here. Once the interpreter
        // is seen to do neither, both are written into its change so that the general comparison
        // can pass.
        interpreted.stoppedArrow = RunStepChange::Arrow::Left;
        interpreted.clearArrowStrip = true;
    }
}

// Every transfer with an arrow of the picture's: into pp from p[i], down the
// column, out of pp into p[i-1].
void expectTransferOfArrow(const RunStepChange& interpreted, int i) {
    using Arrow = RunStepChange::Arrow;
    using Transfer = RunStepChange::Transfer;
    if (!interpreted.startedArrow) {
        EXPECT_FALSE(interpreted.transfer.has_value());
        return;
    }
    ASSERT_TRUE(interpreted.transfer.has_value());
    // With i = 3 the right arrow must go from 3 to the held cell, the down arrow from 2 to 3 and
    // the left arrow from the held cell to 2.
    switch (*interpreted.startedArrow) {
    case Arrow::Right:
        EXPECT_EQ(*interpreted.transfer, (Transfer{i, Transfer::heldCell}));
        break;
    case Arrow::Down:
        EXPECT_EQ(*interpreted.transfer, (Transfer{i - 1, i}));
        break;
    case Arrow::Left:
        EXPECT_EQ(*interpreted.transfer, (Transfer{Transfer::heldCell, i - 1}));
        break;
    }
}

// Runs one choice of numbers to its end on all three. The machine and the interpreter get the
// array read here, while the animated run draws its own numbers.
void expectSameRun(const CompiledProgram& program, ProgramFault fault, const NumberChoice& choice,
                   int n, unsigned seed) {
    std::mt19937 random(seed);
    const auto draw = [&random] { return static_cast<int>(random() % 100); };
    const std::array<int, 10> numbers = RunNumbers::read(choice, n, draw);
    HandWrittenRun machine(numbers, fault);
    ProgramRun run(program);
    run.start(numbers);
    // A second generator with the same seed gives the animated run the same sequence from 0 to 99.
    // Sharing one generator would hand it the later draws instead.
    std::mt19937 animatedRandom(seed);
    SortRun animated([&animatedRandom] { return static_cast<int>(animatedRandom() % 100); });
    animated.setNumberChoice(choice);
    animated.setFault(fault);
    animated.start();
    // The machine decides how long the loop lasts. The interpreter must not end before it, and
    // both others must be over when it is.
    for (int step = 1; !machine.isOver(); ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        ASSERT_FALSE(run.isOver());
        const RunStepChange machineChange = machine.advance(n);
        RunStepChange interpreted = run.advance(n);
        const RunStepChange animatedChange = animated.advance(n);
        // Done before the fault's adjustment below, which alters the interpreter's change and
        // would make it differ from the animated one.
        expectSameChange(interpreted, animatedChange);
        EXPECT_EQ(interpreted.transfer, animatedChange.transfer);
        if (fault == SortFaults::exchangeWithoutHeldValue) {
            expectFaultSixTransfer(machine, interpreted);
        }
        expectTransferOfArrow(interpreted, machine.state().loopIndex);
        expectSameChange(machineChange, interpreted);
        // Gives up at the first differing state, since the steps after it would only repeat the
        // same difference.
        ASSERT_EQ(machine.state(), machineStateOf(run, fault));
        // The machine kept no account of what a step did with the values,
        // and counted no assignments (the reference walk counts them).
        SortRunState animatedState = animated.state();
        animatedState.action = {};
        animatedState.statistics.assignments = 0;
        ASSERT_EQ(machine.state(), animatedState);
    }
    EXPECT_TRUE(run.isOver());
    EXPECT_TRUE(animated.isOver());
}

// For n = 4 the given lists are 5 5 5 5, then 0 10 20 30, then 99 89 79 69, then 3 7 3 7, then 0
// 99 99 0. At n = 10 the rising list ends at 90 and the falling one at 9, so values stay within 0
// to 99. The best and worst case carry no numbers of their own.
std::vector<NumberChoice> edgeCases(int n) {
    std::vector<int> equal(std::size_t(n), 5);
    std::vector<int> ascending;
    std::vector<int> descending;
    std::vector<int> twoValues;
    std::vector<int> extremes;
    for (int k = 0; k < n; ++k) {
        ascending.push_back(k * 10);
        descending.push_back(99 - k * 10);
        twoValues.push_back(k % 2 == 0 ? 3 : 7);
        extremes.push_back(k % 3 == 0 ? 0 : 99);
    }
    using Kind = NumberChoice::Kind;
    return {{Kind::Given, equal},     {Kind::Given, ascending}, {Kind::Given, descending},
            {Kind::Given, twoValues}, {Kind::Given, extremes},  {Kind::BestCase, {}},
            {Kind::WorstCase, {}}};
}

class ProgramEquivalence : public ::testing::TestWithParam<int> {};

TEST_P(ProgramEquivalence, TheInterpreterStepsAsTheMachineForEveryNAndNumbers) {
    const ProgramFault fault = *ProgramFaults::fromNumber(GetParam());
    const CompiledProgram& program = TaughtProgram::compiled(fault);
    // Ten is the upper limit because the numbers are held in an array of ten.
    for (int n = 2; n <= 10; ++n) {
        for (unsigned seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(testing::Message() << "n " << n << " seed " << seed);
            // Each pair of n and seed gets its own generator seed, for example 7921 for n = 2 and
            // seed 1, because n is far smaller than the factor.
            expectSameRun(program, fault, {}, n, seed * 7919 + unsigned(n));
        }
        int caseNumber = 0;
        for (const NumberChoice& choice : edgeCases(n)) {
            SCOPED_TRACE(testing::Message() << "n " << n << " edge case " << ++caseNumber);
            expectSameRun(program, fault, choice, n, 11);
        }
    }
}

// The end of Range is exclusive, so 1 is added to take in the last fault; 0 is the right program.
INSTANTIATE_TEST_SUITE_P(RightAndEachFault, ProgramEquivalence,
                         ::testing::Range(0, ProgramFaults::count() + 1));

} // namespace
