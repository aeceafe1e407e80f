/*
 * Builds two CSV tables from the same records and returns them as UTF-8 bytes. Both decide once,
 * over all the records, whether IDs are shown, and pass that flag to the header and cell helpers,
 * so that the header and the rows agree on the pupil columns. One table takes its rows and columns
 * from FirstAttempts; the other borrows only its oldest-first order.
 */
#include "results/ResultsCsv.h"

#include "results/FirstAttempts.h"
#include "results/ResultTexts.h"
#include "texts/CsvText.h"

#include <algorithm>

namespace ResultsCsv {

namespace {

// One ID anywhere gives every row the column; pupils without an ID get an empty cell there.
bool anyId(const std::vector<ResultRecord>& records) {
    return std::any_of(records.begin(), records.end(),
                       [](const ResultRecord& record) { return !record.pupil.id.isEmpty(); });
}

QStringList pupilHeaders(bool withIds) {
    QStringList headers{ResultTexts::pupilHeader(), ResultTexts::classHeader()};
    if (withIds) {
        headers << ResultTexts::idHeader();
    }
    return headers;
}

QStringList pupilCells(const Pupil& pupil, bool withIds) {
    QStringList cells{pupil.name, pupil.className};
    if (withIds) {
        cells << pupil.id;
    }
    return cells;
}

} // namespace

QByteArray perPupil(const std::vector<ResultRecord>& records) {
    const bool withIds = anyId(records);
    const FirstAttempts first(records);
    QStringList headers = pupilHeaders(withIds);
    for (const auto& column : first.columns()) {
        headers << ResultTexts::columnName(column.activity, column.algorithm);
    }
    QString text = CsvText::line(headers);
    for (const FirstAttempts::Row& row : first.rows()) {
        QStringList cells = pupilCells(row.pupil, withIds);
        // A missing score still adds an empty cell, so that later scores keep their columns and
        // the gap does not read as 0.
        for (const std::optional<int>& score : row.scores) {
            cells << (score ? QString::number(*score) : QString());
        }
        text += CsvText::line(cells);
    }
    return text.toUtf8();
}

QByteArray allRecords(const std::vector<ResultRecord>& records) {
    const bool withIds = anyId(records);
    QStringList headers = pupilHeaders(withIds);
    headers << ResultTexts::activityHeader() << ResultTexts::scoreHeader()
            << ResultTexts::wrongTriesHeader() << ResultTexts::secondsHeader()
            << ResultTexts::finishedHeader();
    QString text = CsvText::line(headers);
    for (const ResultRecord& record : FirstAttempts::oldestFirst(records)) {
        QStringList cells = pupilCells(record.pupil, withIds);
        // The finishing time has a fixed, year-first pattern, unlike the translated one in
        // ResultTexts, so it stays the same in every language.
        cells << ResultTexts::columnName(record.activity, record.algorithm)
              << QString::number(record.scorePercent) << QString::number(record.wrongTries)
              << QString::number(record.seconds)
              << record.finished.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        text += CsvText::line(cells);
    }
    return text.toUtf8();
}

} // namespace ResultsCsv
