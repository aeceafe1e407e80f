#pragma once

#include "SortFaults.h"
#include "model/RunStepChange.h"
#include "model/RunSteps.h"
#include "model/SortProgram.h"
#include "model/SortRunState.h"

#include <array>

// The step machine the animated run had before the sort was described as
// data and run by the interpreter, kept word for word as the tests' account
// of every step's change record: the block, the listing line, the loop index,
// the held value, the arrows, the pace and the end.
class HandWrittenRun {
  public:
    HandWrittenRun(const std::array<int, 10>& numbers, ProgramFault fault)
        : m_numbers(numbers), m_fault(fault) {}

    bool isOver() const {
        return m_state.lastStep == RunSteps::Finish || m_state.halt != RunHalt::None;
    }
    const SortRunState& state() const { return m_state; }

    RunStepChange advance(int itemCount) {
        if (m_state.halt != RunHalt::None) {
            RunStepChange change;
            change.ended = true;
            return change;
        }
        m_state.fault = m_fault;
        const int step = ++m_state.runStep;
        m_state.lastStep = step;
        RunStepChange change;
        change.step = step;
        change.view = SortProgram::program().stepView(step);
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
        return change;
    }

  private:
    // Jumps set the step counter to the step before the one that is to come.
    // The pair is in order: skip the exchange and go to the loop end.
    static constexpr int pairInOrderJump = RunSteps::MarkSwap;
    // More pairs to compare: back to the loop start.
    static constexpr int nextPairJump = RunSteps::ClearSwapFlag;
    // The pass exchanged something: another pass.
    static constexpr int nextPassJump = RunSteps::ReadValues;

    // The first loop index of a pass over n numbers.
    int loopFirst(int itemCount) const {
        return m_fault == SortFaults::loopStartsBelowN ? itemCount - 1 : itemCount;
    }
    // The right program never needs more than n passes; a faulty one that
    // asks for another pass after n + 1 of them would never end.
    static int passLimit(int itemCount) { return itemCount + 1; }

    void setBlinking(RunStepChange::Arrow arrow, bool blinking) {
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

    void performStep(int step, int itemCount, RunStepChange& change) {
        SortRunState& s = m_state;
        switch (step) {
        case RunSteps::ReadValues:
            for (int k = 1; k <= m_state.values.size(); ++k) {
                m_state.values.set(k, m_numbers[std::size_t(k - 1)]);
            }
            break;
        case RunSteps::ClearSwapFlag:
            s.swapFlag = m_fault == SortFaults::swapFlagNeverCleared;
            s.loopIndex = loopFirst(itemCount) + 1;
            ++s.statistics.pass;
            break;
        case RunSteps::LoopStart:
            startLoop(change);
            break;
        case RunSteps::Compare:
            compare(change);
            break;
        case RunSteps::LoopEnd:
            if (s.loopIndex > loopLast()) {
                s.runStep = nextPairJump;
            }
            break;
        case RunSteps::AskSwap:
            askSwap(itemCount, change);
            break;
        case RunSteps::Finish:
            change.ended = true;
            break;
        default:
            performExchangeStep(step, change);
            break;
        }
    }

    // The last loop index of a pass, and whether the comparison sends the
    // pair to the exchange, as the machine knew them of each fault.
    int loopLast() const { return m_fault == SortFaults::loopDownToOne ? 1 : 2; }
    bool exchangesPair(int value, int previousValue) const {
        return m_fault == SortFaults::reversedComparison ? value < previousValue
                                                         : value > previousValue;
    }

    void startLoop(RunStepChange& change) {
        SortRunState& s = m_state;
        // A loop that starts below its last index runs no pass over the pairs,
        // as Pascal's for loop does: on to the repeat test.
        if (m_fault != ProgramFault::None && s.loopIndex - 1 < loopLast()) {
            s.runStep = RunSteps::LoopEnd;
            return;
        }
        // The next pair down: the held-value cell moves beside it.
        --s.loopIndex;
        s.shownLoopIndex = s.loopIndex;
        change.loopIndex = s.loopIndex;
    }

    void compare(RunStepChange& change) {
        SortRunState& s = m_state;
        const int i = s.loopIndex;
        // p[0] is none of the numbers: the program stops where it would read it,
        // as a Pascal program checking its ranges does.
        if (m_fault != ProgramFault::None && i - 1 < 1) {
            halt(RunHalt::MissingElement, change);
            return;
        }
        ++s.statistics.comparisons;
        if (!exchangesPair(s.values[i], s.values[i - 1])) {
            s.runStep = pairInOrderJump;
        }
    }

    void askSwap(int itemCount, RunStepChange& change) {
        SortRunState& s = m_state;
        if (!s.swapFlag) {
            return;
        }
        if (m_fault != ProgramFault::None && s.statistics.pass >= passLimit(itemCount)) {
            halt(RunHalt::PassLimit, change);
            return;
        }
        s.runStep = nextPassJump;
    }

    void halt(RunHalt why, RunStepChange& change) {
        m_state.halt = why;
        change.ended = true;
    }

    // The three transfers of an exchange, each shown by its blinking arrow.
    void performExchangeStep(int step, RunStepChange& change) {
        SortRunState& s = m_state;
        const int i = s.loopIndex;
        using Arrow = RunStepChange::Arrow;
        switch (step) {
        case RunSteps::HoldValue:
            s.heldValue = s.values[i];
            s.heldValueShown = true;
            change.heldValue = s.heldValue;
            change.startedArrow = Arrow::Right;
            break;
        case RunSteps::LeaveColumn1:
            change.stoppedArrow = Arrow::Right;
            change.pace = RunPace::Short;
            change.clearArrowStrip = true;
            break;
        case RunSteps::MoveDown:
            s.values.set(i, s.values[i - 1]);
            change.startedArrow = Arrow::Down;
            change.pace = RunPace::Normal;
            break;
        case RunSteps::PutBack:
            change.stoppedArrow = Arrow::Down;
            change.eraseDownArrow = true;
            // Without the held value, p[i-1] takes the copy just made of itself,
            // and no value comes back from pp.
            if (m_fault == SortFaults::exchangeWithoutHeldValue) {
                s.values.set(i - 1, s.values[i]);
                break;
            }
            s.values.set(i - 1, s.heldValue);
            change.startedArrow = Arrow::Left;
            break;
        case RunSteps::MarkSwap:
            s.swapFlag = m_fault != SortFaults::swapFlagNeverSet;
            ++s.statistics.exchanges;
            change.stoppedArrow = Arrow::Left;
            change.clearArrowStrip = true;
            break;
        default:
            break;
        }
    }

    std::array<int, 10> m_numbers;
    ProgramFault m_fault;
    SortRunState m_state;
};
