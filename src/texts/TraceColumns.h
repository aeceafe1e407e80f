#pragma once

#include "model/TraceRows.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The columns of the trace table, as the table shows them, the CSV file
// holds them and the worksheet prints them: the step, the block, the listing
// line, i, p[1] to p[n], pp, zmena, the comparisons, assignments, exchanges
// and shifts so far and the sentence of the step, in the language in force.
class TraceColumns {
    Q_DECLARE_TR_FUNCTIONS(TraceColumns)

  public:
    enum Column { Step, Block, Line, LoopIndex, FirstValue };

    static int count(int itemCount) { return FirstValue + itemCount + 7; }
    static int heldValueColumn(int itemCount) { return FirstValue + itemCount; }
    static int swapFlagColumn(int itemCount) { return FirstValue + itemCount + 1; }
    static int comparisonsColumn(int itemCount) { return FirstValue + itemCount + 2; }
    static int assignmentsColumn(int itemCount) { return FirstValue + itemCount + 3; }
    static int exchangesColumn(int itemCount) { return FirstValue + itemCount + 4; }
    static int shiftsColumn(int itemCount) { return FirstValue + itemCount + 5; }
    static int sentenceColumn(int itemCount) { return FirstValue + itemCount + 6; }

    static QStringList headers(int itemCount);
    static QStringList cells(const TraceRow& row);
    static QString cell(const TraceRow& row, int column);
    // Whether the step changed the value in the column.
    static bool changed(const TraceRow& row, int column);
    // The count the column `which` counts from the comparisons' on.
    static int countOf(const RunStatistics& statistics, int which);
    // zmena as the listing writes it.
    static QString flag(bool value);

    // The table by passes: the pass, its comparisons and exchanges, and
    // p[1] to p[n] after it.
    enum PassColumn { Pass, PassComparisons, PassExchanges, PassFirstValue };
    static int passCount(int itemCount) { return PassFirstValue + itemCount; }
    static QStringList passHeaders(int itemCount);
    static QString passCell(const PassRow& row, int column);
};
