/*
 * Turns the class's result records into cells for a Qt view. setRecords replaces the whole list
 * inside a model reset, and the views then read it row by row through data. The role decides the
 * path: display text goes through shown, which words only the finish time and the activity and
 * leaves the other columns to sortValue, so those are shown and sorted by the same value. Header
 * texts are fetched at every call, so retranslate has nothing to store and only announces the
 * change.
 */
#include "shell/results/ResultsTableModel.h"

#include "results/ResultTexts.h"

void ResultsTableModel::setRecords(std::vector<ResultRecord> records) {
    beginResetModel();
    m_records = std::move(records);
    endResetModel();
}

int ResultsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

int ResultsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultsTableModel::data(const QModelIndex& index, int role) const {
    // record() uses at(), which throws past the end, so a row beyond the records is turned away
    // here first.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const ResultRecord& shownRecord = record(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return shown(shownRecord, index.column());
    case sortRole:
        return sortValue(shownRecord, index.column());
    case Qt::TextAlignmentRole:
        // Relies on the order of the Column enum: score, tries and seconds stand together as 3, 4
        // and 5. A column put between them would be right-aligned too.
        return index.column() >= ScoreColumn && index.column() <= SecondsColumn
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant();
    default:
        return {};
    }
}

QVariant ResultsTableModel::shown(const ResultRecord& shownRecord, int column) const {
    switch (column) {
    case FinishedColumn:
        return ResultTexts::dayAndTime(shownRecord.finished);
    case ActivityColumn:
        return ResultTexts::columnName(shownRecord.activity, shownRecord.algorithm);
    default:
        return sortValue(shownRecord, column);
    }
}

QVariant ResultsTableModel::sortValue(const ResultRecord& shownRecord, int column) const {
    switch (column) {
    case PupilColumn:
        return shownRecord.pupil.name;
    case ClassColumn:
        return shownRecord.pupil.className;
    case ActivityColumn:
        // Sorts by the activity's number in its enum, not by the name shown. The algorithm, which
        // is part of that name, does not count: two algorithms of one activity compare as equal.
        return static_cast<int>(shownRecord.activity);
    case ScoreColumn:
        return shownRecord.scorePercent;
    case TriesColumn:
        return shownRecord.wrongTries;
    case SecondsColumn:
        return shownRecord.seconds;
    case FinishedColumn:
        return shownRecord.finished;
    default:
        return {};
    }
}

QVariant ResultsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case PupilColumn:
        return ResultTexts::pupilHeader();
    case ClassColumn:
        return ResultTexts::classHeader();
    case ActivityColumn:
        return ResultTexts::activityHeader();
    case ScoreColumn:
        return ResultTexts::scoreHeader();
    case TriesColumn:
        return ResultTexts::wrongTriesHeader();
    case SecondsColumn:
        return ResultTexts::secondsHeader();
    case FinishedColumn:
        return ResultTexts::finishedHeader();
    default:
        return {};
    }
}

void ResultsTableModel::retranslate() {
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // Without records the last row would be -1, which gives no valid index for the corner of the
    // range.
    if (!m_records.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    }
}
