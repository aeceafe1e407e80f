#include "model/TraceRows.h"

#include "model/RunSteps.h"
#include "model/SortProgram.h"

using namespace RunSteps;
using Kind = StepDescription::Kind;

namespace {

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
// at its second step and sets zmena at its third, and its jumps never go back
// before that; the loop's head sets i, shown in its field; the exchange's
// first block sets pp.
struct Assigned {
    std::optional<int> loopIndex;
    std::vector<std::optional<int>> values;
    std::optional<int> heldValue;
    std::optional<bool> swapFlag;
};

Assigned assigned(const SortRunState& state, int itemCount) {
    Assigned a;
    if (state.shownLoopIndex > 0) {
        a.loopIndex = state.shownLoopIndex;
    }
    a.values.resize(static_cast<std::size_t>(itemCount));
    if (state.lastStep >= ReadValues) {
        for (int k = 1; k <= itemCount; ++k) {
            a.values[static_cast<std::size_t>(k - 1)] = state.values[k];
        }
    }
    if (state.heldValueShown) {
        a.heldValue = state.heldValue;
    }
    if (state.lastStep >= ClearSwapFlag) {
        a.swapFlag = state.swapFlag;
    }
    return a;
}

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
    changed.exchanges = countsBefore.exchanges != countsAfter.exchanges;
    return changed;
}

// The steps that only pass on, with no number to tell.
std::optional<Kind> plainKind(int step) {
    switch (step) {
    case Start:
        return Kind::Start;
    case LeaveColumn1:
        return Kind::LeaveColumn1;
    case EnterColumn2:
        return Kind::EnterColumn2;
    case MarkSwap:
        return Kind::MarkSwap;
    case LeaveColumn2:
        return Kind::LeaveColumn2;
    case EnterColumn3:
        return Kind::EnterColumn3;
    case End:
        return Kind::End;
    case ClearMarks:
        return Kind::ClearMarks;
    default:
        return std::nullopt;
    }
}

// The steps of a pass, which concern the loop index and the pair below it.
StepDescription describePassStep(const SortRunState& after) {
    StepDescription d;
    const int i = after.loopIndex;
    d.loopIndex = i;
    d.fault = after.fault;
    d.halt = after.halt;
    switch (after.lastStep) {
    case ClearSwapFlag:
        d.kind = Kind::ClearSwapFlag;
        d.pass = after.statistics.pass;
        // The loop's head sets i next; until then the step tells none.
        d.loopIndex = 0;
        break;
    case LoopStart:
        d.kind = Kind::LoopStart;
        d.loopSkipped = after.runStep == LoopEnd;
        break;
    case Compare:
        d.value = after.values[i];
        d.previousValue = after.values[i - 1];
        d.kind = ProgramFaults::exchangesPair(after.fault, d.value, d.previousValue)
                     ? Kind::CompareSwap
                     : Kind::CompareKeep;
        break;
    case HoldValue:
        d.kind = Kind::HoldValue;
        d.value = after.heldValue;
        break;
    case MoveDown:
        d.kind = Kind::MoveDown;
        d.value = after.values[i];
        break;
    case PutBack:
        d.kind = Kind::PutBack;
        d.value = after.values[i - 1];
        break;
    case LoopEnd:
        d.kind = i > ProgramFaults::loopLast(after.fault) ? Kind::NextPair : Kind::PassOver;
        break;
    default:
        d.kind = after.swapFlag ? Kind::NextPass : Kind::Sorted;
        d.pass = after.statistics.pass;
        break;
    }
    return d;
}

} // namespace

namespace TraceRows {

StepDescription describe(const SortRunState& after, int itemCount) {
    StepDescription d;
    d.fault = after.fault;
    d.halt = after.halt;
    if (const std::optional<Kind> kind = plainKind(after.lastStep)) {
        d.kind = *kind;
        return d;
    }
    switch (after.lastStep) {
    case ReadValues:
    case Print:
        d.kind = after.lastStep == Print ? Kind::Print : Kind::ReadValues;
        d.numbers = valuesOf(after, itemCount);
        return d;
    case Finish:
        d.kind = Kind::Finish;
        d.statistics = after.statistics;
        return d;
    default:
        return describePassStep(after);
    }
}

TraceRow row(const RunTrace& trace, int step) {
    const SortRunState& before = trace.after(step - 1);
    const SortRunState& after = trace.after(step);
    const int itemCount = trace.itemCount();
    TraceRow row;
    row.step = step;
    if (after.lastStep <= End) {
        row.block = after.lastStep;
        row.listingLine = SortProgram::program().stepView(after.lastStep)->listingLine;
    }
    Assigned now = assigned(after, itemCount);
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
        if (after.lastStep == ClearSwapFlag) {
            atPassStart = trace.after(step - 1).statistics;
        } else if (after.lastStep == AskSwap) {
            rows.push_back({after.statistics.pass,
                            after.statistics.comparisons - atPassStart.comparisons,
                            after.statistics.exchanges - atPassStart.exchanges,
                            valuesOf(after, trace.itemCount()), step});
        }
    }
    return rows;
}

// A pair is dealt with at the loop's end that follows its comparison.
std::vector<ComparisonRow> comparisons(const RunTrace& trace) {
    std::vector<ComparisonRow> rows;
    std::optional<ComparisonRow> open;
    for (int step = 1; step <= trace.size(); ++step) {
        const SortRunState& after = trace.after(step);
        if (after.lastStep == Compare) {
            const int i = after.loopIndex;
            open = ComparisonRow{
                after.statistics.pass,
                i,
                after.values[i],
                after.values[i - 1],
                ProgramFaults::exchangesPair(after.fault, after.values[i], after.values[i - 1]),
                {},
                false};
        } else if (after.lastStep == LoopEnd && open) {
            open->values = valuesOf(after, trace.itemCount());
            open->swapFlag = after.swapFlag;
            rows.push_back(*open);
            open.reset();
        }
    }
    return rows;
}

} // namespace TraceRows
