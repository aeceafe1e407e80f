#pragma once

#include "results/ResultRecord.h"

#include <optional>
#include <vector>

// For marks, a pupil's first finished attempt of each activity counts: the
// pupils (in the order of their names) against the activities done on each
// sort (in the order of the menu), with the first attempt's score.
class FirstAttempts {
  public:
    struct Column {
        Activity activity;
        QString algorithm;
        friend bool operator==(const Column&, const Column&) = default;
    };
    struct Row {
        Pupil pupil;
        // One per column; none where the pupil has not done the activity.
        std::vector<std::optional<int>> scores;
    };

    explicit FirstAttempts(const std::vector<ResultRecord>& records);

    const std::vector<Column>& columns() const { return m_columns; }
    const std::vector<Row>& rows() const { return m_rows; }

    // The records by the time they were finished.
    static std::vector<ResultRecord> oldestFirst(std::vector<ResultRecord> records);

  private:
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
};
