/*
 * Lays out the trace table by column number: headings, cell texts and the marks of changed cells.
 * headers() and cells() append in the same order, first step, block, listing line and loop index,
 * then the values, then five closing columns, and changed() maps a column number back to those
 * places. A column moved or added in one must be moved or added in the others.
 */
#include "shell/TraceColumns.h"

#include "shell/StepSentence.h"

namespace {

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
    headers << QStringLiteral("pp") << QStringLiteral("zmena") << tr("porovnání") << tr("záměny")
            << tr("co krok udělal");
    return headers;
}

QStringList TraceColumns::cells(const TraceRow& row) {
    QStringList cells{QString::number(row.step), numberOrNothing(row.block),
                      numberOrNothing(row.listingLine), QString::number(row.loopIndex)};
    for (const int value : row.values) {
        cells << QString::number(value);
    }
    cells << QString::number(row.heldValue) << flag(row.swapFlag)
          << QString::number(row.statistics.comparisons)
          << QString::number(row.statistics.exchanges) << StepSentence::of(row.description);
    return cells;
}

bool TraceColumns::changed(const TraceRow& row, int column) {
    // The closing columns shift with the number of values: with 3 values, columns 4 to 6 hold them
    // and pp stands at 7.
    const int n = static_cast<int>(row.values.size());
    if (column == LoopIndex) {
        return row.changed.loopIndex;
    }
    if (column >= FirstValue && column < FirstValue + n) {
        return row.changed.values.at(static_cast<std::size_t>(column - FirstValue));
    }
    if (column == heldValueColumn(n)) {
        return row.changed.heldValue;
    }
    if (column == swapFlagColumn(n)) {
        return row.changed.swapFlag;
    }
    if (column == comparisonsColumn(n)) {
        return row.changed.comparisons;
    }
    // The step, block, line and sentence columns match no test and give false.
    return column == exchangesColumn(n) && row.changed.exchanges;
}

QString TraceColumns::flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
