/*
 * Serves a run's trace to a Qt view, by steps or by passes, reading the steps from the run when a
 * cell is asked for. The row and column counts and the passes are kept here and change only in
 * setRows and refresh, which tell the views; until then the table keeps its old shape even if the
 * run has moved on. data checks an index against those counts and hands it to stepData or
 * passData. Rows count from 0 and steps from 1, and stepOfRow leads from one to the other.
 */
#include "shell/trace/TraceTableModel.h"

#include "model/SortRun.h"
#include "texts/TraceColumns.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

TraceTableModel::TraceTableModel(const SortRun& run, QObject* parent)
    : QAbstractTableModel(parent), m_run(run) {
    refresh();
}

void TraceTableModel::setRows(Rows rows) {
    if (rows == m_rows) {
        return;
    }
    beginResetModel();
    m_rows = rows;
    // Taken afresh, because refresh leaves the passes alone while the rows are steps. It must come
    // before countRows, which takes their number.
    m_passes = TraceRows::passes(m_run.trace());
    m_rowCount = countRows();
    m_columnCount = countColumns();
    endResetModel();
}

int TraceTableModel::countRows() const {
    if (!m_runShown) {
        return 0;
    }
    return m_rows == Rows::Steps ? m_run.trace().size() : static_cast<int>(m_passes.size());
}

int TraceTableModel::countColumns() const {
    const int n = m_run.trace().itemCount();
    // A hidden run or an empty trace has no columns either, so hiding, showing or starting a run
    // changes the column count and takes refresh through its full reset.
    if (!m_runShown || m_run.trace().size() == 0) {
        return 0;
    }
    return m_rows == Rows::Steps ? TraceColumns::count(n) : TraceColumns::passCount(n);
}

// Rows are added and taken away at the end; a run started again, or taken
// on otherwise after a step back, may change any of them.
void TraceTableModel::refresh() {
    if (m_rows == Rows::Passes) {
        m_passes = TraceRows::passes(m_run.trace());
    }
    const int rows = countRows();
    // Inserting or removing rows cannot tell a view of new columns, so a changed column count
    // resets the whole table.
    if (countColumns() != m_columnCount) {
        beginResetModel();
        m_rowCount = rows;
        m_columnCount = countColumns();
        endResetModel();
        return;
    }
    if (rows < m_rowCount) {
        // Both ends of the range are included: going from 10 rows to 7 removes rows 7 to 9, and
        // going back inserts 7 to 9. The count changes between the begin and end calls, as Qt
        // requires.
        beginRemoveRows({}, rows, m_rowCount - 1);
        m_rowCount = rows;
        endRemoveRows();
    } else if (rows > m_rowCount) {
        beginInsertRows({}, m_rowCount, rows - 1);
        m_rowCount = rows;
        endInsertRows();
    }
    // Needed even when the count is unchanged: a move of the run within its trace changes which
    // rows are greyed. An empty table has no last cell to name.
    if (m_rowCount > 0) {
        emit dataChanged(index(0, 0), index(m_rowCount - 1, m_columnCount - 1));
    }
}

void TraceTableModel::retranslate() {
    if (m_columnCount > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, m_columnCount - 1);
    }
    if (m_rowCount > 0) {
        emit dataChanged(index(0, 0), index(m_rowCount - 1, m_columnCount - 1));
    }
}

int TraceTableModel::currentRow() const {
    const int taken = m_run.stepsTaken();
    if (m_rows == Rows::Steps) {
        // With 5 steps taken this is row 4, and with none it is -1. The smaller number keeps the
        // row inside the table when it holds fewer rows than the steps taken, as when the run is
        // hidden.
        return std::min(taken, m_rowCount) - 1;
    }
    int current = -1;
    // Finds the last pass that ended by now: with ends at steps 4, 7 and 9 and 8 steps taken, row
    // 1. It stops at the first later end, so it counts on the passes standing in order of their
    // ends.
    for (int row = 0; row < m_rowCount && stepOfRow(row) <= taken; ++row) {
        current = row;
    }
    return current;
}

int TraceTableModel::stepOfRow(int row) const {
    if (m_rows == Rows::Steps) {
        return row + 1;
    }
    return m_passes.at(static_cast<std::size_t>(row)).endStep;
}

bool TraceTableModel::isAhead(int row) const {
    // The row the run stands at is not ahead: with 5 steps taken, row 4 is step 5 and row 5 is the
    // first one ahead.
    return stepOfRow(row) > m_run.stepsTaken();
}

int TraceTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rowCount;
}

int TraceTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant TraceTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rowCount || index.column() >= m_columnCount) {
        return {};
    }
    // The steps still to come again stand greyed, as disabled text does.
    if (role == Qt::ForegroundRole && isAhead(index.row())) {
        return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    }
    return m_rows == Rows::Steps ? stepData(index.row(), index.column(), role)
                                 : passData(index.row(), index.column(), role);
}

QVariant TraceTableModel::stepData(int row, int column, int role) const {
    // The row is put together again for every role of every cell, so work added here is repeated
    // for each cell drawn.
    const TraceRow trace = TraceRows::row(m_run.trace(), row + 1);
    const bool sentence = column == TraceColumns::sentenceColumn(int(trace.values.size()));
    switch (role) {
    case Qt::DisplayRole:
        return TraceColumns::cell(trace, column);
    case Qt::ToolTipRole:
        // The sentence column stands beyond the dock's right edge as the
        // teacher sized it: every cell of the row tells it.
        return TraceColumns::cell(trace, TraceColumns::sentenceColumn(int(trace.values.size())));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(sentence ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    case Qt::FontRole:
        // A value the step changed stands out by its weight, not by colour.
        if (TraceColumns::changed(trace, column)) {
            // Only the weight is set, so Qt's standard delegate takes the family and size from the
            // view's own font.
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant TraceTableModel::passData(int row, int column, int role) const {
    switch (role) {
    case Qt::DisplayRole:
        // The row is in range because data has checked it against m_rowCount, which was counted
        // from these same passes.
        return TraceColumns::passCell(m_passes.at(static_cast<std::size_t>(row)), column);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant TraceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= m_columnCount) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const int n = m_run.trace().itemCount();
    const QStringList headers =
        m_rows == Rows::Steps ? TraceColumns::headers(n) : TraceColumns::passHeaders(n);
    // value() gives an empty string for a section outside the list, where at() would assert.
    return headers.value(section);
}
