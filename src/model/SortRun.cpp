#include "model/SortRun.h"

#include "model/RunNumbers.h"

#include <algorithm>

using namespace RunSteps;

SortRun::SortRun(NumberSource drawNumber) : m_drawNumber(std::move(drawNumber)) {
    m_trace.reserve(mostSteps(RunNumbers::most));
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
    m_trace.begin(m_state);
}

RunStepChange SortRun::advance(int itemCount) {
    ++m_stepsTaken;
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
    while (stepsTaken() < steps && m_state.lastStep != Finish) {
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
        s.swapFlag = false;
        s.loopIndex = itemCount + 1;
        ++s.statistics.pass;
        break;
    case LoopStart:
        // The next pair down: the held-value cell moves beside it.
        --s.loopIndex;
        s.shownLoopIndex = s.loopIndex;
        change.loopIndex = s.loopIndex;
        break;
    case Compare:
        ++s.statistics.comparisons;
        if (!(s.values[s.loopIndex] > s.values[s.loopIndex - 1])) {
            s.runStep = pairInOrderJump;
        }
        break;
    case LoopEnd:
        if (s.loopIndex > 2) {
            s.runStep = nextPairJump;
        }
        break;
    case AskSwap:
        if (s.swapFlag) {
            s.runStep = nextPassJump;
        }
        break;
    case Finish:
        change.ended = true;
        break;
    default:
        performExchangeStep(step, change);
        break;
    }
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
        s.values.set(i - 1, s.heldValue);
        change.stoppedArrow = Arrow::Down;
        change.eraseDownArrow = true;
        change.startedArrow = Arrow::Left;
        break;
    case MarkSwap:
        s.swapFlag = true;
        ++s.statistics.exchanges;
        change.stoppedArrow = Arrow::Left;
        change.clearArrowStrip = true;
        break;
    default:
        break;
    }
}
