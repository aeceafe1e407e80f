#pragma once

#include "results/ResultRecord.h"

#include <QAbstractTableModel>

#include <vector>

// The class's records as a table: pupil, class, activity, score, wrong
// tries, time and date. Each cell sorts by its value (numbers as numbers,
// the date as a date) under Qt::UserRole.
class ResultsTableModel : public QAbstractTableModel {
  public:
    enum Column {
        PupilColumn,
        ClassColumn,
        ActivityColumn,
        ScoreColumn,
        TriesColumn,
        SecondsColumn,
        FinishedColumn,
        ColumnCount
    };
    static constexpr int sortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setRecords(std::vector<ResultRecord> records);
    const std::vector<ResultRecord>& records() const { return m_records; }
    const ResultRecord& record(int row) const {
        return m_records.at(static_cast<std::size_t>(row));
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The headers follow the language.
    void retranslate();

  private:
    QVariant shown(const ResultRecord& record, int column) const;
    QVariant sortValue(const ResultRecord& record, int column) const;

    std::vector<ResultRecord> m_records;
};
