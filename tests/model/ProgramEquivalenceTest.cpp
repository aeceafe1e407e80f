#include "model/BlockParser.h"
#include "model/ProgramRun.h"
#include "model/SortProgram.h"
#include "model/SortRun.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

// The sort described as data and run by the interpreter against the run's
// hand-written step machine: every step must change the same things and
// leave the same state, for the right program and each planted fault.
namespace {

struct RecordedStep {
    RunStepChange change;
    SortRunState state;
};

// The machine's run of `choice` at n, step by step to its end.
std::vector<RecordedStep> machineRun(const NumberChoice& choice, ProgramFault fault, int n,
                                     unsigned seed) {
    std::mt19937 random(seed);
    SortRun run([&random] { return static_cast<int>(random() % 100); });
    run.setNumberChoice(choice);
    run.setFault(fault);
    run.start();
    std::vector<RecordedStep> steps;
    while (!run.isOver()) {
        const RunStepChange change = run.advance(n);
        steps.push_back({change, run.state()});
    }
    return steps;
}

int variable(const ProgramRun& run, const char* name) {
    return run.state().variables[std::size_t(run.program().program.variableIndex(name))];
}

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
    const bool stopped = s.stop != RunStop::None && s.stop != RunStop::Finished;
    state.runStep = stopped ? s.lastStep : s.nextStep - 1;
    for (int k = 1; k <= state.values.size(); ++k) {
        state.values.set(k, s.p[std::size_t(k)]);
    }
    state.heldValue = variable(run, "pp");
    state.loopIndex = variable(run, "i");
    state.swapFlag = variable(run, "zmena") != 0;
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

void expectSameChange(const RunStepChange& machine, const RunStepChange& interpreted) {
    EXPECT_EQ(machine.step, interpreted.step);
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
void expectFaultSixTransfer(std::vector<RecordedStep>::const_iterator step,
                            RunStepChange& interpreted) {
    if (step->change.step == 10) {
        const int i = step->state.loopIndex;
        ASSERT_TRUE(interpreted.transfer.has_value());
        EXPECT_EQ(interpreted.transfer->from, i);
        EXPECT_EQ(interpreted.transfer->to, i - 1);
        interpreted.transfer.reset();
    }
    if (step->change.step == 11) {
        EXPECT_FALSE(interpreted.stoppedArrow.has_value());
        EXPECT_FALSE(interpreted.clearArrowStrip);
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

void expectSameRun(const CompiledProgram& program, ProgramFault fault, const NumberChoice& choice,
                   int n, unsigned seed) {
    const std::vector<RecordedStep> machine = machineRun(choice, fault, n, seed);
    ASSERT_GE(machine.size(), 2U);
    std::array<int, 10> numbers{};
    for (int k = 1; k <= 10; ++k) {
        numbers[std::size_t(k - 1)] = machine[1].state.values[k];
    }
    ProgramRun run(program);
    run.start(numbers);
    for (auto step = machine.begin(); step != machine.end(); ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step - machine.begin() + 1 << " (block "
                                        << step->change.step << ")");
        ASSERT_FALSE(run.isOver());
        RunStepChange interpreted = run.advance(n);
        if (fault == ProgramFault::ExchangeWithoutHeldValue) {
            expectFaultSixTransfer(step, interpreted);
        }
        expectTransferOfArrow(interpreted, step->state.loopIndex);
        expectSameChange(step->change, interpreted);
        ASSERT_EQ(step->state, machineStateOf(run, fault));
    }
    EXPECT_TRUE(run.isOver());
}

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
    const auto compiled = BlockParser::compile(SortProgram::withFault(fault));
    ASSERT_TRUE(std::holds_alternative<CompiledProgram>(compiled));
    const CompiledProgram& program = std::get<CompiledProgram>(compiled);
    for (int n = 2; n <= 10; ++n) {
        for (unsigned seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(testing::Message() << "n " << n << " seed " << seed);
            expectSameRun(program, fault, {}, n, seed * 7919 + unsigned(n));
        }
        int caseNumber = 0;
        for (const NumberChoice& choice : edgeCases(n)) {
            SCOPED_TRACE(testing::Message() << "n " << n << " edge case " << ++caseNumber);
            expectSameRun(program, fault, choice, n, 11);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RightAndEachFault, ProgramEquivalence,
                         ::testing::Range(0, ProgramFaults::count + 1));

} // namespace
