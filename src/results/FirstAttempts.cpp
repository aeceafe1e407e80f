/*
 * Builds a table of pupils against activity and algorithm pairs from a list of results. The
 * columns are collected and sorted first, because each score is stored by its column's position.
 * The records are then walked from oldest to newest, so the first score to reach a cell is the one
 * that counts, and the rows are sorted last.
 */
#include "results/FirstAttempts.h"

#include <QCollator>

#include <algorithm>

namespace {

// Puts "exchange" before the other algorithms, which follow in string order; within one algorithm
// the activities follow their enum order.
bool columnBefore(const FirstAttempts::Column& one, const FirstAttempts::Column& other) {
    if (one.algorithm != other.algorithm) {
        // The program's own sort first.
        if (one.algorithm == QLatin1String("exchange") ||
            other.algorithm == QLatin1String("exchange")) {
            return one.algorithm == QLatin1String("exchange");
        }
        return one.algorithm < other.algorithm;
    }
    return one.activity < other.activity;
}

} // namespace

std::vector<ResultRecord> FirstAttempts::oldestFirst(std::vector<ResultRecord> records) {
    // A stable sort keeps records with the same finishing time in their given order, which decides
    // which of them counts as the first attempt.
    std::stable_sort(records.begin(), records.end(),
                     [](const ResultRecord& one, const ResultRecord& other) {
                         return one.finished < other.finished;
                     });
    return records;
}

FirstAttempts::FirstAttempts(const std::vector<ResultRecord>& records) {
    for (const ResultRecord& record : records) {
        const Column column{record.activity, record.algorithm};
        if (std::find(m_columns.begin(), m_columns.end(), column) == m_columns.end()) {
            m_columns.push_back(column);
        }
    }
    std::sort(m_columns.begin(), m_columns.end(), columnBefore);
    for (const ResultRecord& record : oldestFirst(records)) {
        auto row = std::find_if(m_rows.begin(), m_rows.end(),
                                [&](const Row& known) { return known.pupil == record.pupil; });
        if (row == m_rows.end()) {
            // A new row starts with an empty score for every column, so the index below is valid.
            m_rows.push_back({record.pupil, std::vector<std::optional<int>>(m_columns.size())});
            row = std::prev(m_rows.end());
        }
        const auto column = std::find(m_columns.begin(), m_columns.end(),
                                      Column{record.activity, record.algorithm});
        std::optional<int>& score = row->scores[column - m_columns.begin()];
        // Scores of 80 and then 95 leave 80 in the cell. A first score of 0 also stays, as the
        // test is for presence, not value.
        if (!score) {
            score = record.scorePercent;
        }
    }
    QCollator collator;
    // Digits compare as numbers, so "Pupil 2" comes before "Pupil 10".
    collator.setNumericMode(true);
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& one, const Row& other) {
        const int byName = collator.compare(one.pupil.name, other.pupil.name);
        // Pupils with equal names are ordered by class; if that ties too, the one with the older
        // first record stays ahead.
        return byName != 0 ? byName < 0
                           : collator.compare(one.pupil.className, other.pupil.className) < 0;
    });
}
