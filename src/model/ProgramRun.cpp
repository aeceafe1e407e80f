/*
 * Executes a compiled chart one step per call. start or resume loads the numbers and the state,
 * then advance picks the step, and runBlock hands it to the routine for its block kind and applies
 * the block's facts. Those routines get their values from evaluate, which also leaves behind the
 * last cell read and whether an index fell outside the array. What carries over between steps sits
 * in m_state, while the RunStepChange describes a single step for the views.
 */
#include "model/ProgramRun.h"

#include "model/RunSteps.h"

#include <algorithm>

ProgramRun::ProgramRun(const CompiledProgram& program) : m_program(&program) {}

void ProgramRun::takeNumbers(std::span<const int> numbers) {
    // Numbers beyond the buffer's size are dropped. The count kept here is the upper bound for
    // every later index check, whatever n the slider gives.
    m_numberCount = static_cast<int>(std::min(numbers.size(), m_numbers.size()));
    std::copy_n(numbers.begin(), m_numberCount, m_numbers.begin());
}

void ProgramRun::resume(const ProgramRunState& state, std::span<const int> numbers) {
    takeNumbers(numbers);
    // The whole state is taken over, including its stop reason, so a state that had already ended
    // stays ended.
    m_state = state;
}

void ProgramRun::start(std::span<const int> numbers) {
    takeNumbers(numbers);
    m_state.lastStep = 0;
    m_state.nextStep = 1;
    m_state.stepsTaken = 0;
    m_state.counts = {};
    m_state.shownLoopIndex = 0;
    m_state.heldValueShown = false;
    m_state.blinking = {};
    m_state.pace = RunPace::Normal;
    m_state.stop = RunStop::None;
}

RunStepChange ProgramRun::advance(int itemCount) {
    RunStepChange change;
    // A run that is over changes nothing more; the caller gets just the ended flag.
    if (isOver()) {
        change.ended = true;
        return change;
    }
    m_itemCount = std::clamp(itemCount, 0, ProgramRunState::mostItems);
    // The n variable is rewritten before each step, so a slider change reaches the very next
    // expression. A negative itemCount index means the program has no such variable.
    if (m_program->itemCount >= 0) {
        m_state.variables[std::size_t(m_program->itemCount)] = m_itemCount;
    }
    const int step = m_state.nextStep;
    m_state.action = {};
    m_state.lastStep = step;
    // This default serves the closing steps, which simply follow one another; runBlock replaces it
    // for a block.
    m_state.nextStep = step + 1;
    ++m_state.stepsTaken;
    change.step = step;
    // This has to come before the block runs, because the block may start a new arrow that would
    // otherwise be cleared at once.
    stopBlinkingArrow(change);
    const Program& program = m_program->program;
    change.view = program.stepView(step);
    // Closing steps have a view but run no block; the first step without a view finishes the run.
    // With 14 blocks and 3 closing marks, steps 15 to 17 mark lines and step 18 ends it.
    if (step <= program.blockCount()) {
        runBlock(step, change);
    } else if (!change.view) {
        stopRun(RunStop::Finished, change);
    }
    if (change.pace) {
        m_state.pace = *change.pace;
    }
    // The isOver test keeps an earlier stop reason from being overwritten by the budget's.
    if (!isOver() && m_state.stepsTaken >= 10 * RunSteps::mostSteps(m_itemCount)) {
        stopRun(RunStop::StepBudget, change);
    }
    return change;
}

void ProgramRun::runBlock(int number, RunStepChange& change) {
    const ProgramBlock& block = m_program->program.block(number);
    const CompiledBlock& code = m_program->blocks[std::size_t(number - 1)];
    m_indexOutside = false;
    m_lastCellRead = StepAction::noCell;
    // The end block leads to the first closing step. For other kinds next is a starting value that
    // decisions and loop blocks replace once their expressions are evaluated.
    m_state.nextStep =
        block.kind == BlockKind::End ? m_program->program.blockCount() + 1 : block.next;
    switch (block.kind) {
    case BlockKind::ReadNumbers:
        // The shift by one fills p from index 1. Reading the numbers is not counted as
        // assignments, and cells past the count keep what they held.
        std::copy_n(m_numbers.begin(), m_numberCount, m_state.p.begin() + 1);
        break;
    case BlockKind::Assignment:
        assign(code, change);
        break;
    case BlockKind::Decision:
        decide(block, code);
        break;
    case BlockKind::LoopHead:
        stepLoop(block, code, change);
        break;
    case BlockKind::LoopEnd:
        endLoop(block);
        break;
    default:
        break;
    }
    // The run stays at the failing block, and returning here skips its facts, so no pass, exchange
    // or shift is counted for it.
    if (m_indexOutside) {
        m_state.nextStep = number;
        stopRun(RunStop::IndexOutside, change);
        return;
    }
    applyFacts(block.facts, change);
    const int passStart = m_program->passStart;
    // With n = 5, six rounds may begin; a step leading to the pass start for the seventh stops
    // here. The facts must be applied first, so that a round begun at this block is already in the
    // count.
    if (passStart != 0 && m_state.nextStep == passStart &&
        m_state.counts.passes >= m_itemCount + 1) {
        m_state.nextStep = number;
        stopRun(RunStop::PassLimit, change);
    }
}

void ProgramRun::assign(const CompiledBlock& code, RunStepChange& change) {
    const ProgramVariable::Kind kind =
        m_program->program.variables[std::size_t(code.variable)].kind;
    const bool toArray = kind == ProgramVariable::Kind::Array;
    int target = RunStepChange::Transfer::heldCell;
    // The target index is evaluated before the value, so that m_lastCellRead afterwards names the
    // cell the value came from and not one read inside the index.
    if (toArray && !evaluate(code.index, target)) {
        return;
    }
    if (toArray && (target < 1 || target > m_numberCount)) {
        noteOutside(target);
        return;
    }
    int value = 0;
    if (!evaluate(code.value, value)) {
        return;
    }
    if (toArray) {
        m_state.p[std::size_t(target)] = value;
    } else {
        m_state.variables[std::size_t(code.variable)] = value;
    }
    // Writes to indexes, counters and flags end here: the assignment count and the picture concern
    // p and the held value.
    if (!toArray && kind != ProgramVariable::Kind::Held) {
        return;
    }
    ++m_state.counts.assignments;
    StepAction& action = m_state.action;
    action.writtenCell = target;
    action.written = value;
    if (code.movesCell) {
        action.fromCell = m_lastCellRead;
    }
    if (kind == ProgramVariable::Kind::Held) {
        m_state.heldValueShown = true;
        change.heldValue = value;
    }
    if (code.movesCell) {
        startArrowFor({m_lastCellRead, target}, change);
    }
}

void ProgramRun::decide(const ProgramBlock& block, const CompiledBlock& code) {
    int holds = 0;
    // If evaluation fails, the action and next step stay as they are, and runBlock stops the run
    // on the flag that evaluate has set.
    if (evaluate(code.value, holds)) {
        m_state.action.holds = holds != 0;
        m_state.nextStep = holds != 0 ? block.next : block.branch;
    }
}

// A downward loop head steps its index down while the next index is not below
// the last; on the way in, the block before it has set the index one above
// the first (the `preparesLoop` fact). An upward one mirrors it.
void ProgramRun::stepLoop(const ProgramBlock& block, const CompiledBlock& code,
                          RunStepChange& change) {
    // The bound is worked out again at each visit, so a change of n during the loop takes effect.
    int last = 0;
    if (!evaluate(code.last, last)) {
        return;
    }
    m_state.action.loopLast = last;
    int& index = m_state.variables[std::size_t(code.variable)];
    const int step = code.downward ? -1 : 1;
    // For 5 downto 2 the index enters as 6 and the visits give 5, 4, 3 and 2. A further visit
    // would find 1 below 2 and leave by the branch with the index still 2.
    const bool beyond = code.downward ? index + step < last : index + step > last;
    if (beyond) {
        m_state.nextStep = block.branch;
        return;
    }
    m_state.action.holds = true;
    index += step;
    m_state.nextStep = block.next;
    if (block.facts.showsLoopIndex) {
        m_state.shownLoopIndex = index;
        change.loopIndex = index;
    }
}

void ProgramRun::endLoop(const ProgramBlock& block) {
    const CompiledBlock& head = m_program->blocks[std::size_t(block.branch - 1)];
    int last = 0;
    if (!evaluate(head.last, last)) {
        return;
    }
    // The index is only compared here; the head does the stepping. Going down to 2, index 3
    // returns to the head, which makes it 2, and the next loop end leaves by next. An unchanged
    // bound thus brings the head's own exit into play just when the loop has no values at entry.
    const int index = m_state.variables[std::size_t(head.variable)];
    const bool more = head.downward ? index > last : index < last;
    m_state.action.holds = more;
    m_state.action.loopLast = last;
    m_state.nextStep = more ? block.branch : block.next;
}

void ProgramRun::applyFacts(const BlockFacts& facts, RunStepChange& change) {
    if (facts.preparesLoop != 0) {
        const CompiledBlock& head = m_program->blocks[std::size_t(facts.preparesLoop - 1)];
        int first = 0;
        if (evaluate(head.value, first)) {
            // The index is set one step before the first value because the head steps before the
            // body runs: a loop down from 5 gets 6, one up from 1 gets 0.
            m_state.variables[std::size_t(head.variable)] = first + (head.downward ? 1 : -1);
        }
    }
    m_state.counts.passes += facts.beginsPass ? 1 : 0;
    m_state.counts.exchanges += facts.countsExchange ? 1 : 0;
    m_state.counts.shifts += facts.countsShift ? 1 : 0;
    if (facts.pace) {
        change.pace = facts.pace;
    }
}

// An arrow blinks for the one step after its transfer.
void ProgramRun::stopBlinkingArrow(RunStepChange& change) {
    using Arrow = RunStepChange::Arrow;
    BlinkingArrows& blinking = m_state.blinking;
    // The right and left arrows share one strip to clear, while the down arrow is erased
    // separately.
    if (blinking.right || blinking.left) {
        change.stoppedArrow = blinking.right ? Arrow::Right : Arrow::Left;
        change.clearArrowStrip = true;
    } else if (blinking.down) {
        change.stoppedArrow = Arrow::Down;
        change.eraseDownArrow = true;
    }
    blinking = {};
}

// The picture has arrows for three transfers: into the held cell, out of it,
// and one cell down the column.
void ProgramRun::startArrowFor(RunStepChange::Transfer transfer, RunStepChange& change) {
    using Arrow = RunStepChange::Arrow;
    constexpr int held = RunStepChange::Transfer::heldCell;
    change.transfer = transfer;
    // Moving cell 3 to the held cell starts the right arrow, held to cell 2 the left one, and cell
    // 2 to cell 3 the down one. A move from cell 3 up to cell 2 is reported as a transfer but has
    // no arrow.
    if (transfer.to == held && transfer.from != held) {
        change.startedArrow = Arrow::Right;
        m_state.blinking.right = true;
    } else if (transfer.from == held && transfer.to != held) {
        change.startedArrow = Arrow::Left;
        m_state.blinking.left = true;
    } else if (transfer.from != held && transfer.to == transfer.from + 1) {
        change.startedArrow = Arrow::Down;
        m_state.blinking.down = true;
    }
}

// Each value on the stack remembers the cell it was read from, so that a
// comparison of two values can say which cells it compared.
bool ProgramRun::evaluate(const BlockExpression& expression, int& result) {
    constexpr int noCell = StepAction::noCell;
    // Fixed arrays keep a step free of allocation. The expression must never need more than
    // stackDepth values at once, as push does not test for it.
    std::array<int, BlockExpression::stackDepth> stack{};
    std::array<int, BlockExpression::stackDepth> cells{};
    int top = 0;
    const auto push = [&](int value, int cell) {
        stack[std::size_t(top)] = value;
        cells[std::size_t(top++)] = cell;
    };
    // The ops are in postfix order. For p[i] > p[i-1] with i = 3, p[3] = 9 and p[2] = 4, the stack
    // gets 3, which becomes 9 from cell 3, then 3 and 1, which become 2 and then 4 from cell 2;
    // the comparison leaves 1.
    for (const BlockOp& op : expression.ops) {
        switch (op.code) {
        case OpCode::Constant:
            push(op.operand, noCell);
            break;
        case OpCode::Variable: {
            const bool held = op.operand == m_program->held;
            push(m_state.variables[std::size_t(op.operand)], held ? StepAction::heldCell : noCell);
            if (held) {
                m_lastCellRead = RunStepChange::Transfer::heldCell;
            }
            break;
        }
        case OpCode::Element: {
            const int index = stack[std::size_t(--top)];
            // The bound is the count of numbers read, not n. Failing here leaves result untouched,
            // so callers must test the return value before using it.
            if (index < 1 || index > m_numberCount) {
                noteOutside(index);
                return false;
            }
            push(m_state.p[std::size_t(index)], index);
            m_lastCellRead = index;
            break;
        }
        case OpCode::Not:
            stack[std::size_t(top - 1)] = stack[std::size_t(top - 1)] == 0 ? 1 : 0;
            cells[std::size_t(top - 1)] = noCell;
            break;
        default: {
            // The left operand now lies at top and the right one above it. Both stay readable
            // until push overwrites the left with the result, which belongs to no cell.
            top -= 2;
            const auto at = std::size_t(top);
            if (op.countsComparison) {
                ++m_state.counts.comparisons;
                noteComparison(op.code, {cells[at], stack[at]}, {cells[at + 1], stack[at + 1]});
            }
            push(combined(op.code, stack[at], stack[at + 1]), noCell);
            break;
        }
        }
    }
    // An expression without ops yields 0 and still succeeds.
    result = top > 0 ? stack[0] : 0;
    return true;
}

int ProgramRun::combined(OpCode code, int left, int right) {
    switch (code) {
    case OpCode::Add:
        return left + right;
    case OpCode::Subtract:
        return left - right;
    case OpCode::Greater:
        return left > right;
    case OpCode::Less:
        return left < right;
    case OpCode::GreaterOrEqual:
        return left >= right;
    case OpCode::LessOrEqual:
        return left <= right;
    case OpCode::Equal:
        return left == right;
    case OpCode::NotEqual:
        return left != right;
    default:
        // The remaining code joins two conditions. Both sides were evaluated before this point, so
        // an index outside the array on the right stops the run even when the left is false.
        return left != 0 && right != 0;
    }
}

void ProgramRun::noteComparison(OpCode code, CellValue left, CellValue right) {
    StepAction& action = m_state.action;
    // The step shows its first comparison; later ones in the same condition are still counted by
    // evaluate.
    if (action.compared) {
        return;
    }
    action.compared = true;
    action.comparison = code;
    action.leftCell = left.cell;
    action.left = left.value;
    action.rightCell = right.cell;
    action.right = right.value;
}

// The cell read last before the index outside is the one it was to be
// compared with or moved to.
void ProgramRun::noteOutside(int index) {
    m_indexOutside = true;
    StepAction& action = m_state.action;
    action.outsideIndex = index;
    action.leftCell = m_lastCellRead;
    // Numbers from 1 are cells of p, whereas the held value lives among the variables. If no cell
    // was read yet, left keeps its cleared value.
    if (m_lastCellRead >= 1) {
        action.left = m_state.p[std::size_t(m_lastCellRead)];
    } else if (m_lastCellRead == StepAction::heldCell) {
        action.left = m_state.variables[std::size_t(m_program->held)];
    }
}

void ProgramRun::stopRun(RunStop why, RunStepChange& change) {
    // Setting the reason is what makes isOver true, so later calls of advance do nothing.
    m_state.stop = why;
    change.ended = true;
}
