/*
 * Turns the recorded states of a run into table rows and step descriptions: a row for a step, for
 * a finished pass or for a compared pair. Nothing is executed here; the results are derived from
 * the state after a step, the action stored in it and, for changes and pass totals, an earlier
 * state. The block found from lastStep selects the kind of a description, and its facts mark where
 * passes begin and end and which comparison decides an exchange.
 */
#include "model/TraceRows.h"

#include "model/TaughtProgram.h"

using Kind = StepDescription::Kind;

namespace {

// Copies p[1..itemCount] whether or not this run has assigned them, unlike assigned(). itemCount
// must not exceed the 10 cells a state holds; 0 gives an empty list.
std::vector<int> valuesOf(const SortRunState& state, int itemCount) {
    std::vector<int> values;
    for (int k = 1; k <= itemCount; ++k) {
        values.push_back(state.values[k]);
    }
    return values;
}

// The variables a state holds that its run has assigned. A run starts with
// the last run's values still in its variables (the picture's cells keep
// showing them), so what decides is how far the run has come: it reads p[]
// at its read block and sets zmena at the block that begins a pass, and its
// jumps never go back before them; the loop's head sets i, shown in its field;
// the exchange's first block sets pp.
struct Assigned {
    std::optional<int> loopIndex;
    std::vector<std::optional<int>> values;
    std::optional<int> heldValue;
    std::optional<bool> swapFlag;
};

// The first block that does what `does` says; past the blocks for none.
template <typename Predicate> int firstBlock(const Program& program, Predicate does) {
    for (int k = 1; k <= program.blockCount(); ++k) {
        if (does(program.block(k))) {
            return k;
        }
    }
    return program.blockCount() + 1;
}

// Leaves a variable empty until the run has set it. For p[] and the flag, the step number is
// compared with a block of the right program: were the numbers read at block 2, step 1 would give
// blanks and step 2 values.
Assigned assigned(const SortRunState& state, int itemCount) {
    const Program& program = TaughtProgram::program();
    const int reads =
        firstBlock(program, [](const ProgramBlock& b) { return b.kind == BlockKind::ReadNumbers; });
    const int setsFlag =
        firstBlock(program, [](const ProgramBlock& b) { return b.facts.beginsPass; });
    Assigned a;
    if (state.shownLoopIndex > 0) {
        a.loopIndex = state.shownLoopIndex;
    }
    // Sized even before the read, so that a row has itemCount cells from the first step and two
    // results can be compared cell by cell.
    a.values.resize(static_cast<std::size_t>(itemCount));
    if (state.lastStep >= reads) {
        for (int k = 1; k <= itemCount; ++k) {
            a.values[static_cast<std::size_t>(k - 1)] = state.values[k];
        }
    }
    if (state.heldValueShown) {
        a.heldValue = state.heldValue;
    }
    if (state.lastStep >= setsFlag) {
        a.swapFlag = state.swapFlag;
    }
    return a;
}

// Compares optionals, so a blank that gets a value counts as changed, while a 5 written over a 5
// does not. Both sides must be made for the same item count, because before.values is indexed by
// the size of after.values.
TraceRow::Changed changes(const Assigned& before, const Assigned& after,
                          const RunStatistics& countsBefore, const RunStatistics& countsAfter) {
    TraceRow::Changed changed;
    changed.loopIndex = before.loopIndex != after.loopIndex;
    for (std::size_t k = 0; k < after.values.size(); ++k) {
        changed.values.push_back(before.values[k] != after.values[k]);
    }
    changed.heldValue = before.heldValue != after.heldValue;
    changed.swapFlag = before.swapFlag != after.swapFlag;
    changed.comparisons = countsBefore.comparisons != countsAfter.comparisons;
    changed.assignments = countsBefore.assignments != countsAfter.assignments;
    changed.exchanges = countsBefore.exchanges != countsAfter.exchanges;
    changed.shifts = countsBefore.shifts != countsAfter.shifts;
    return changed;
}

// Looks in the program the step ran, with its fault, so that kind and facts are those of the
// executed version. Null before the first step and for the closing steps past the last block.
const ProgramBlock* blockOf(const SortRunState& state) {
    const Program& program = TaughtProgram::compiled(state.fault).program;
    const int step = state.lastStep;
    return step >= 1 && step <= program.blockCount() ? &program.block(step) : nullptr;
}

Kind connectorKind(const ProgramBlock& block) {
    if (block.kind == BlockKind::ConnectorOut) {
        return block.column == 1 ? Kind::LeaveColumn1 : Kind::LeaveColumn2;
    }
    return block.column == 2 ? Kind::EnterColumn2 : Kind::EnterColumn3;
}

// An assignment by what it wrote: into the held value, into p[] from a cell
// or from the held value, or into the flag.
void describeAssignment(const ProgramBlock& block, const SortRunState& after, StepDescription& d) {
    const StepAction& action = after.action;
    d.value = action.written;
    d.cell = action.writtenCell;
    d.otherCell = action.fromCell;
    if (action.writtenCell == StepAction::heldCell) {
        d.kind = Kind::HoldValue;
    } else if (action.writtenCell >= 1) {
        d.kind = action.fromCell == StepAction::heldCell ? Kind::PutBack : Kind::MoveDown;
    } else {
        // No cell was written, so the assignment went to the flag; whether its block begins a pass
        // tells clearing from marking.
        d.kind = block.facts.beginsPass ? Kind::ClearSwapFlag : Kind::MarkSwap;
        d.flag = after.swapFlag;
        d.pass = after.statistics.pass;
        // The loop's head sets i next; until then the step tells none.
        d.loopIndex = block.facts.beginsPass ? 0 : d.loopIndex;
    }
}

void describeDecision(const ProgramBlock& block, const SortRunState& after, StepDescription& d) {
    const StepAction& action = after.action;
    // A comparison of two values, or an index outside the array, concerns a pair; any other
    // decision is the round's test. Comparing p[3] = 7 with p[2] = 4 by Greater holds and gives
    // CompareSwap with value 7 and previousValue 4.
    if (action.compared || action.outsideIndex != 0) {
        d.kind = action.holds ? Kind::CompareSwap : Kind::CompareKeep;
        d.cell = action.leftCell;
        d.otherCell = action.rightCell;
        d.value = action.left;
        d.previousValue = action.right;
        d.comparison = action.comparison;
        d.decidesExchange = block.facts.decidesExchange;
    } else {
        d.kind = action.holds ? Kind::NextPass : Kind::Sorted;
        d.pass = after.statistics.pass;
    }
}

// The steps of the loop, of the assignments and of the decisions, which
// concern the loop index and the values.
void describeBlockStep(const ProgramBlock& block, const SortRunState& after, StepDescription& d) {
    const StepAction& action = after.action;
    // Set before the switch, because describeAssignment may put it back to 0.
    d.loopIndex = after.loopIndex;
    d.loopLast = action.loopLast;
    switch (block.kind) {
    case BlockKind::LoopHead:
        d.kind = Kind::LoopStart;
        d.loopSkipped = !action.holds;
        break;
    case BlockKind::LoopEnd:
        d.kind = action.holds ? Kind::NextPair : Kind::PassOver;
        break;
    case BlockKind::Assignment:
        describeAssignment(block, after, d);
        break;
    default:
        describeDecision(block, after, d);
        break;
    }
}

Kind plainKind(BlockKind kind) {
    switch (kind) {
    case BlockKind::Start:
        return Kind::Start;
    case BlockKind::ReadNumbers:
        return Kind::ReadValues;
    case BlockKind::Print:
        return Kind::Print;
    default:
        return Kind::End;
    }
}

} // namespace

namespace TraceRows {

StepDescription describe(const SortRunState& after, int itemCount) {
    StepDescription d;
    d.halt = after.halt;
    d.outsideIndex = after.action.outsideIndex;
    const ProgramBlock* block = blockOf(after);
    if (!block) {
        const Program& program = TaughtProgram::compiled(after.fault).program;
        // The steps past the last block clear the closing marks and then finish the run: with 20
        // blocks and 2 marks, steps 21 and 22 are ClearMarks and step 23 is Finish.
        const int closing = program.blockCount() + static_cast<int>(program.closingMarks.size());
        d.kind = after.lastStep <= closing ? Kind::ClearMarks : Kind::Finish;
        d.statistics = after.statistics;
        return d;
    }
    switch (block->kind) {
    case BlockKind::ConnectorOut:
    case BlockKind::ConnectorIn:
        d.kind = connectorKind(*block);
        break;
    case BlockKind::Start:
    case BlockKind::End:
    case BlockKind::ReadNumbers:
    case BlockKind::Print:
        d.kind = plainKind(block->kind);
        d.numbers = valuesOf(after, itemCount);
        break;
    default:
        describeBlockStep(*block, after, d);
        break;
    }
    return d;
}

TraceRow row(const RunTrace& trace, int step) {
    // step must be at least 1; for step 1 this is the state the run started from.
    const SortRunState& before = trace.after(step - 1);
    const SortRunState& after = trace.after(step);
    const int itemCount = trace.itemCount();
    TraceRow row;
    row.step = step;
    const Program& program = TaughtProgram::program();
    // The closing steps have no block, so both fields stay empty for them. The check also keeps
    // stepView to existing blocks before its result is dereferenced.
    if (after.lastStep >= 1 && after.lastStep <= program.blockCount()) {
        row.block = after.lastStep;
        row.listingLine = program.stepView(after.lastStep)->listingLine;
    }
    Assigned now = assigned(after, itemCount);
    // Must come before now.values is moved into the row, since changes() reads it.
    row.changed = changes(assigned(before, itemCount), now, before.statistics, after.statistics);
    row.loopIndex = now.loopIndex;
    row.values = std::move(now.values);
    row.heldValue = now.heldValue;
    row.swapFlag = now.swapFlag;
    row.statistics = after.statistics;
    row.description = describe(after, itemCount);
    return row;
}

std::vector<PassRow> passes(const RunTrace& trace) {
    std::vector<PassRow> rows;
    RunStatistics atPassStart;
    for (int step = 1; step <= trace.size(); ++step) {
        const SortRunState& after = trace.after(step);
        const ProgramBlock* block = blockOf(after);
        if (block && block->facts.beginsPass) {
            // Taken before the step that begins the pass, so that whatever this step counts
            // belongs to the pass. The counts run on through the whole run: 9 comparisons here and
            // 17 at the pass's end make 8 for the row.
            atPassStart = trace.after(step - 1).statistics;
        } else if (block && block->facts.endsPass) {
            rows.push_back({after.statistics.pass,
                            after.statistics.comparisons - atPassStart.comparisons,
                            after.statistics.exchanges - atPassStart.exchanges,
                            valuesOf(after, trace.itemCount()), step});
        }
    }
    return rows;
}

// A pair is dealt with at the loop's end that follows the comparison that
// decides its exchange.
std::vector<ComparisonRow> comparisons(const RunTrace& trace) {
    std::vector<ComparisonRow> rows;
    std::optional<ComparisonRow> open;
    for (int step = 1; step <= trace.size(); ++step) {
        const SortRunState& after = trace.after(step);
        const ProgramBlock* block = blockOf(after);
        const StepAction& action = after.action;
        if (block && block->facts.decidesExchange && action.compared) {
            // The pair's values are kept as compared, while the array and the flag are filled in
            // at the loop's end. If the trace stops in between, the row stays open and is not
            // returned.
            open = ComparisonRow{after.statistics.pass,
                                 after.loopIndex,
                                 action.left,
                                 action.right,
                                 action.holds,
                                 {},
                                 false};
        } else if (block && block->kind == BlockKind::LoopEnd && open) {
            open->values = valuesOf(after, trace.itemCount());
            open->swapFlag = after.swapFlag;
            rows.push_back(*open);
            // Without this, a later loop end with no new deciding comparison would add the same
            // pair again.
            open.reset();
        }
    }
    return rows;
}

} // namespace TraceRows
