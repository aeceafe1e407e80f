/*
 * Runs the sort one step at a time on a general program interpreter, while keeping its own
 * SortRunState between steps. Each advance settles the numbers if the next block reads them,
 * converts the state for the interpreter, takes one step, converts the result back and records it
 * in the trace. Stepping back only restores a state from that trace. Numbers once drawn outlive a
 * step back, so reading them again in the same run gives the same ones.
 */
#include "model/SortRun.h"

#include "model/ProgramRun.h"
#include "model/RunNumbers.h"
#include "model/TaughtProgram.h"

#include <algorithm>

using namespace RunSteps;

namespace {

// The sort's variables in the interpreter's state, by their names.
struct SortRunVariables {
    std::size_t i;
    std::size_t pp;
    std::size_t zmena;

    explicit SortRunVariables(const Program& program)
        : i(std::size_t(program.variableIndex("i"))), pp(std::size_t(program.variableIndex("pp"))),
          zmena(std::size_t(program.variableIndex("zmena"))) {}
};

// The halt is not carried over, so a halted run would look runnable here. advance and ahead test
// it before they take a step.
ProgramRunState programStateOf(const SortRunState& state, int stepsTaken,
                               const CompiledProgram& program) {
    const SortRunVariables sort(program.program);
    ProgramRunState run;
    run.lastStep = state.lastStep;
    run.nextStep = state.runStep + 1;
    run.stepsTaken = stepsTaken;
    for (int k = 1; k <= state.values.size(); ++k) {
        run.p[std::size_t(k)] = state.values[k];
    }
    run.variables[sort.i] = state.loopIndex;
    run.variables[sort.pp] = state.heldValue;
    run.variables[sort.zmena] = state.swapFlag ? 1 : 0;
    const RunStatistics& counted = state.statistics;
    // The two sides order their counters differently: here assignments come before exchanges, in
    // RunStatistics after them.
    run.counts = {counted.pass, counted.comparisons, counted.assignments, counted.exchanges,
                  counted.shifts};
    run.shownLoopIndex = state.shownLoopIndex;
    run.heldValueShown = state.heldValueShown;
    run.blinking = state.blinking;
    run.pace = state.pace;
    return run;
}

RunHalt haltOfStop(RunStop stop) {
    switch (stop) {
    // The sort and its faults reach the pass limit long before the budget.
    case RunStop::PassLimit:
    case RunStop::StepBudget:
        return RunHalt::PassLimit;
    case RunStop::IndexOutside:
        return RunHalt::MissingElement;
    case RunStop::None:
    case RunStop::Finished:
        break;
    }
    return RunHalt::None;
}

// For a run that goes on, runStep is one less than the next step, not the step just taken. When
// block 13 sends the run back to 3, runStep becomes 2 while lastStep is 13.
SortRunState sortRunStateOf(const ProgramRunState& run, ProgramFault fault,
                            const CompiledProgram& program) {
    const SortRunVariables sort(program.program);
    SortRunState state;
    state.halt = haltOfStop(run.stop);
    // A run that stopped stays at the step that stopped it.
    state.runStep = state.halt != RunHalt::None ? run.lastStep : run.nextStep - 1;
    for (int k = 1; k <= state.values.size(); ++k) {
        state.values.set(k, run.p[std::size_t(k)]);
    }
    state.loopIndex = run.variables[sort.i];
    state.heldValue = run.variables[sort.pp];
    state.swapFlag = run.variables[sort.zmena] != 0;
    state.statistics = {run.counts.passes, run.counts.comparisons, run.counts.exchanges,
                        run.counts.assignments, run.counts.shifts};
    state.lastStep = run.lastStep;
    state.shownLoopIndex = run.shownLoopIndex;
    state.heldValueShown = run.heldValueShown;
    state.blinking = run.blinking;
    state.pace = run.pace;
    state.fault = fault;
    state.action = run.action;
    return state;
}

} // namespace

SortRun::SortRun(NumberSource drawNumber) : m_drawNumber(std::move(drawNumber)) {
    m_trace.reserve(mostStepsOfAnyProgram(RunNumbers::most));
}

// Kept leaves the flag alone, so a draw that is still pending stays pending. Last reads the stored
// numbers again and draws only when there are none. The array, i, pp and zmena keep their old
// values in the start state.
void SortRun::start(Numbers numbers) {
    switch (numbers) {
    case Numbers::Fresh:
        m_readFreshNumbers = true;
        m_runChoice = m_choice;
        break;
    case Numbers::Kept:
        break;
    case Numbers::Last:
        m_readFreshNumbers = !m_numbers;
        break;
    }
    m_stepsTaken = 0;
    m_state.runStep = 0;
    m_state.statistics = {};
    m_state.lastStep = 0;
    m_state.shownLoopIndex = 0;
    m_state.heldValueShown = false;
    m_state.blinking = {};
    m_state.pace = RunPace::Normal;
    m_state.halt = RunHalt::None;
    m_state.action = {};
    m_trace.begin(m_state);
}

bool SortRun::isOver() const {
    return m_state.lastStep == Finish || m_state.halt != RunHalt::None;
}

RunStepChange SortRun::advance(int itemCount) {
    if (m_state.halt != RunHalt::None) {
        RunStepChange change;
        change.ended = true;
        return change;
    }
    const CompiledProgram& program = TaughtProgram::compiled(m_fault);
    const int next = m_state.runStep + 1;
    // The count is tested first because the closing steps have no block to look up: the sort has
    // 17 blocks, while ClearMarks is 18 and Finish is 19.
    if (next <= program.program.blockCount() &&
        program.program.block(next).kind == BlockKind::ReadNumbers) {
        settleNumbers(itemCount);
    }
    ProgramRun run(program);
    run.resume(programStateOf(m_state, m_stepsTaken, program),
               m_numbers ? std::span<const int>(*m_numbers) : std::span<const int>());
    ++m_stepsTaken;
    const RunStepChange change = run.advance(itemCount);
    m_state = sortRunStateOf(run.state(), m_fault, program);
    m_trace.record(stepsTaken(), m_state, itemCount);
    return change;
}

void SortRun::stepBack() {
    if (canStepBack()) {
        --m_stepsTaken;
        m_state = m_trace.after(m_stepsTaken);
    }
}

void SortRun::moveTo(int steps, int itemCount) {
    while (stepsTaken() > steps && canStepBack()) {
        stepBack();
    }
    // On a halted run advance returns without counting a step, so without the isOver test this
    // loop would not end.
    while (stepsTaken() < steps && !isOver()) {
        advance(itemCount);
    }
}

// Plays at most the given number of steps on a local interpreter and leaves this run's state and
// trace alone. reached sees only the states after a step, not the starting one; with 0 steps the
// starting state comes back unchanged.
SortRunState SortRun::ahead(const SortRunState& from, int itemCount,
                            const std::function<bool(const SortRunState&)>& reached, int steps) {
    const CompiledProgram& program = TaughtProgram::compiled(from.fault);
    ProgramRun run(program);
    // The array is as long as the numbers read: n of them.
    std::vector<int> numbers;
    for (int k = 1; k <= std::min(itemCount, from.values.size()); ++k) {
        numbers.push_back(from.values[k]);
    }
    run.resume(programStateOf(from, 0, program), numbers);
    SortRunState state = from;
    for (int step = 0; step < steps && state.halt == RunHalt::None && !run.isOver(); ++step) {
        run.advance(itemCount);
        state = sortRunStateOf(run.state(), from.fault, program);
        if (reached(state)) {
            break;
        }
    }
    return state;
}

std::optional<std::vector<int>> SortRun::numbersRead() const {
    if (!m_numbers) {
        return std::nullopt;
    }
    return std::vector<int>(m_numbers->begin(), m_numbers->begin() + m_numbersItemCount);
}

std::optional<std::vector<int>> SortRun::numbersToRead() const {
    if (m_readFreshNumbers) {
        return std::nullopt;
    }
    return numbersRead();
}

std::optional<int> SortRun::itemCount() const {
    // Numbers already settled take precedence over the choice, which counts only while a draw is
    // pending or nothing has been read.
    if (const auto known = numbersToRead()) {
        return static_cast<int>(known->size());
    }
    return RunNumbers::itemCountOf(m_runChoice);
}

void SortRun::settleNumbers(int itemCount) {
    if (m_readFreshNumbers) {
        m_numbers = RunNumbers::read(m_runChoice, itemCount, m_drawNumber);
        m_numbersChoice = m_runChoice;
        // Clamped because numbersRead uses it as an offset into the ten stored numbers.
        m_numbersItemCount = std::clamp(itemCount, 0, RunNumbers::most);
        m_readFreshNumbers = false;
    }
}
