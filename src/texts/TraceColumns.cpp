/*
 * Gives the texts of two tables, the trace by steps and the trace by passes, one cell at a time or
 * a whole row at once. The number of array columns varies with n, so the columns after them are
 * found by functions of n, and cell() and changed() take n from the row's own values. The order in
 * headers() has to agree with those functions, or headings and cells drift apart.
 */
#include "texts/TraceColumns.h"

#include "texts/StepSentence.h"

#include <algorithm>

namespace {

// An absent number leaves the cell blank, which keeps it apart from a real 0.
QString numberOrNothing(const std::optional<int>& number) {
    return number ? QString::number(*number) : QString();
}

} // namespace

QStringList TraceColumns::headers(int itemCount) {
    //: The trace table's column of the step's number.
    QStringList headers{tr("krok"), tr("blok"), tr("řádek"), QStringLiteral("i")};
    for (int k = 1; k <= itemCount; ++k) {
        headers << QStringLiteral("p[%1]").arg(k);
    }
    // For n = 3 the four fixed columns and three cells put pp at column 7, zmena at 8, the counts
    // at 9 to 12 and the sentence at 13, 14 columns in all.
    headers << QStringLiteral("pp") << QStringLiteral("zmena") << tr("porovnání") << tr("přiřazení")
            << tr("záměny") << tr("posuny") << tr("co krok udělal");
    return headers;
}

QStringList TraceColumns::cells(const TraceRow& row) {
    QStringList cells;
    for (int column = 0; column < count(static_cast<int>(row.values.size())); ++column) {
        cells << cell(row, column);
    }
    return cells;
}

QString TraceColumns::cell(const TraceRow& row, int column) {
    const int n = static_cast<int>(row.values.size());
    if (column == sentenceColumn(n)) {
        return StepSentence::of(row.description);
    }
    switch (column) {
    case Step:
        return QString::number(row.step);
    case Block:
        return numberOrNothing(row.block);
    case Line:
        return numberOrNothing(row.listingLine);
    case LoopIndex:
        return numberOrNothing(row.loopIndex);
    default:
        break;
    }
    // The fixed columns have returned above, so the difference is not negative here: FirstValue
    // itself gives index 0, which is p[1].
    if (column < FirstValue + n) {
        return numberOrNothing(row.values.at(static_cast<std::size_t>(column - FirstValue)));
    }
    if (column == heldValueColumn(n)) {
        return numberOrNothing(row.heldValue);
    }
    if (column == swapFlagColumn(n)) {
        return row.swapFlag ? flag(*row.swapFlag) : QString();
    }
    // Whatever column is left is taken for one of the four counts, numbered from 0 at the
    // comparisons.
    return QString::number(countOf(row.statistics, column - comparisonsColumn(n)));
}

// The counts in the order of their columns.
int TraceColumns::countOf(const RunStatistics& statistics, int which) {
    const int counts[] = {statistics.comparisons, statistics.assignments, statistics.exchanges,
                          statistics.shifts};
    // The clamp keeps the index inside the array: a number below 0 reads the comparisons, one
    // above 3 the shifts.
    return counts[std::clamp(which, 0, 3)];
}

bool TraceColumns::changed(const TraceRow& row, int column) {
    const int n = static_cast<int>(row.values.size());
    if (column == LoopIndex) {
        return row.changed.loopIndex;
    }
    // The lower bound is needed, as the step, block and line columns also come this far.
    if (column >= FirstValue && column < FirstValue + n) {
        return row.changed.values.at(static_cast<std::size_t>(column - FirstValue));
    }
    if (column == heldValueColumn(n)) {
        return row.changed.heldValue;
    }
    if (column == swapFlagColumn(n)) {
        return row.changed.swapFlag;
    }
    const bool counts[] = {row.changed.comparisons, row.changed.assignments, row.changed.exchanges,
                           row.changed.shifts};
    const int which = column - comparisonsColumn(n);
    // Columns without a change mark end as false: step, block and line give a negative number, and
    // the sentence gives 4, just past the last count.
    return which >= 0 && which < 4 && counts[which];
}

QString TraceColumns::flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QStringList TraceColumns::passHeaders(int itemCount) {
    //: The trace table by passes: the column of the pass's number.
    QStringList headers{tr("průchod"), tr("porovnání"), tr("záměny")};
    for (int k = 1; k <= itemCount; ++k) {
        headers << QStringLiteral("p[%1]").arg(k);
    }
    return headers;
}

QString TraceColumns::passCell(const PassRow& row, int column) {
    switch (column) {
    case Pass:
        return QString::number(row.pass);
    case PassComparisons:
        return QString::number(row.comparisons);
    case PassExchanges:
        return QString::number(row.exchanges);
    default:
        // Any other column is taken for an array cell, and at() throws if the row has no such
        // value.
        return QString::number(row.values.at(static_cast<std::size_t>(column - PassFirstValue)));
    }
}
