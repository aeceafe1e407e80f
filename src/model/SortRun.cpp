#include "model/SortRun.h"

#include "model/RunNumbers.h"

#include <algorithm>

using namespace RunSteps;

SortRun::SortRun(NumberSource drawNumber) : m_drawNumber(std::move(drawNumber)) {
    m_trace.reserve(mostStepsOfAnyProgram(RunNumbers::most));
}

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
    ++m_stepsTaken;
    m_state.fault = m_fault;
    const int step = ++m_state.runStep;
    m_state.lastStep = step;
    RunStepChange change;
    change.step = step;
    change.view = stepView(step);
    performStep(step, itemCount, change);
    if (change.stoppedArrow) {
        setBlinking(*change.stoppedArrow, false);
    }
    if (change.startedArrow) {
        setBlinking(*change.startedArrow, true);
    }
    if (change.pace) {
        m_state.pace = *change.pace;
    }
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
    while (stepsTaken() < steps && !isOver()) {
        advance(itemCount);
    }
}

void SortRun::setBlinking(RunStepChange::Arrow arrow, bool blinking) {
    switch (arrow) {
    case RunStepChange::Arrow::Right:
        m_state.blinking.right = blinking;
        break;
    case RunStepChange::Arrow::Down:
        m_state.blinking.down = blinking;
        break;
    case RunStepChange::Arrow::Left:
        m_state.blinking.left = blinking;
        break;
    }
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
    if (const auto known = numbersToRead()) {
        return static_cast<int>(known->size());
    }
    return RunNumbers::itemCountOf(m_runChoice);
}

void SortRun::readValues(int itemCount) {
    if (m_readFreshNumbers) {
        m_numbers = RunNumbers::read(m_runChoice, itemCount, m_drawNumber);
        m_numbersChoice = m_runChoice;
        m_numbersItemCount = std::clamp(itemCount, 0, RunNumbers::most);
        m_readFreshNumbers = false;
    }
    for (int k = 1; k <= m_state.values.size(); ++k) {
        m_state.values.set(k, (*m_numbers)[k - 1]);
    }
}

void SortRun::performStep(int step, int itemCount, RunStepChange& change) {
    SortRunState& s = m_state;
    switch (step) {
    case ReadValues:
        readValues(itemCount);
        break;
    case ClearSwapFlag:
        s.swapFlag = m_fault == ProgramFault::SwapFlagNeverCleared;
        s.loopIndex = ProgramFaults::loopFirst(m_fault, itemCount) + 1;
        ++s.statistics.pass;
        break;
    case LoopStart:
        startLoop(change);
        break;
    case Compare:
        compare(change);
        break;
    case LoopEnd:
        if (s.loopIndex > ProgramFaults::loopLast(m_fault)) {
            s.runStep = nextPairJump;
        }
        break;
    case AskSwap:
        askSwap(itemCount, change);
        break;
    case Finish:
        change.ended = true;
        break;
    default:
        performExchangeStep(step, change);
        break;
    }
}

void SortRun::startLoop(RunStepChange& change) {
    SortRunState& s = m_state;
    // A loop that starts below its last index runs no pass over the pairs,
    // as Pascal's for loop does: on to the repeat test.
    if (m_fault != ProgramFault::None && s.loopIndex - 1 < ProgramFaults::loopLast(m_fault)) {
        s.runStep = LoopEnd;
        return;
    }
    // The next pair down: the held-value cell moves beside it.
    --s.loopIndex;
    s.shownLoopIndex = s.loopIndex;
    change.loopIndex = s.loopIndex;
}

void SortRun::compare(RunStepChange& change) {
    SortRunState& s = m_state;
    const int i = s.loopIndex;
    // p[0] is none of the numbers: the program stops where it would read it,
    // as a Pascal program checking its ranges does.
    if (m_fault != ProgramFault::None && i - 1 < 1) {
        halt(RunHalt::MissingElement, change);
        return;
    }
    ++s.statistics.comparisons;
    if (!ProgramFaults::exchangesPair(m_fault, s.values[i], s.values[i - 1])) {
        s.runStep = pairInOrderJump;
    }
}

void SortRun::askSwap(int itemCount, RunStepChange& change) {
    SortRunState& s = m_state;
    if (!s.swapFlag) {
        return;
    }
    if (m_fault != ProgramFault::None && s.statistics.pass >= ProgramFaults::passLimit(itemCount)) {
        halt(RunHalt::PassLimit, change);
        return;
    }
    s.runStep = nextPassJump;
}

void SortRun::halt(RunHalt why, RunStepChange& change) {
    m_state.halt = why;
    change.ended = true;
}

// The three transfers of an exchange, each shown by its blinking arrow.
void SortRun::performExchangeStep(int step, RunStepChange& change) {
    SortRunState& s = m_state;
    const int i = s.loopIndex;
    using Arrow = RunStepChange::Arrow;
    switch (step) {
    case HoldValue:
        s.heldValue = s.values[i];
        s.heldValueShown = true;
        change.heldValue = s.heldValue;
        change.startedArrow = Arrow::Right;
        break;
    case LeaveColumn1:
        change.stoppedArrow = Arrow::Right;
        change.pace = RunPace::Short;
        change.clearArrowStrip = true;
        break;
    case MoveDown:
        s.values.set(i, s.values[i - 1]);
        change.startedArrow = Arrow::Down;
        change.pace = RunPace::Normal;
        break;
    case PutBack:
        change.stoppedArrow = Arrow::Down;
        change.eraseDownArrow = true;
        // Without the held value, p[i-1] takes the copy just made of itself,
        // and no value comes back from pp.
        if (m_fault == ProgramFault::ExchangeWithoutHeldValue) {
            s.values.set(i - 1, s.values[i]);
            break;
        }
        s.values.set(i - 1, s.heldValue);
        change.startedArrow = Arrow::Left;
        break;
    case MarkSwap:
        s.swapFlag = m_fault != ProgramFault::SwapFlagNeverSet;
        ++s.statistics.exchanges;
        change.stoppedArrow = Arrow::Left;
        change.clearArrowStrip = true;
        break;
    default:
        break;
    }
}
