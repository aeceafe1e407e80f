#pragma once

#include "model/TraceRows.h"

#include <QAbstractTableModel>

#include <vector>

class SortRun;

// The run's trace as a table for a view: a row per step the run has taken
// (and per step taken back, which will come again), or a row per pass that
// has ended. It reads the run's own record of its steps and is told after
// every event of the run; the row of the step the run stands at is the
// current one, and the rows after it are the steps still to come again.
class TraceTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum class Rows { Steps, Passes };

    explicit TraceTableModel(const SortRun& run, QObject* parent = nullptr);

    Rows rows() const { return m_rows; }
    void setRows(Rows rows);
    // Takes in what the run has done since: rows added, taken away or
    // changed, and which steps are still to come.
    void refresh();
    // Every text again, in the language in force.
    void retranslate();
    // Out of sight, the table has no rows: what the run did before a mode
    // came on is not the mode's. Taken in at the next refresh.
    void setRunShown(bool shown) { m_runShown = shown; }

    // The row of the step the run stands at; -1 before its first step (or,
    // by passes, before the end of its first pass).
    int currentRow() const;
    // How many steps from the run's start a row stands for: its step, or the
    // last step of its pass.
    int stepOfRow(int row) const;
    // Whether a row is one of the steps still to come again.
    bool isAhead(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    int countRows() const;
    int countColumns() const;
    QVariant stepData(int row, int column, int role) const;
    QVariant passData(int row, int column, int role) const;

    const SortRun& m_run;
    Rows m_rows = Rows::Steps;
    bool m_runShown = true;
    int m_rowCount = 0;
    int m_columnCount = 0;
    // The passes whose end the trace holds, taken at the last refresh.
    std::vector<PassRow> m_passes;
};
