#pragma once

#include "results/ResultRecord.h"

#include <QByteArray>

#include <vector>

// The class's results as CSV (RFC 4180, UTF-8, a header row), in the
// language in force.
namespace ResultsCsv {

// One row per pupil, one column per activity and sort with the score in per
// cent of the pupil's first finished attempt, as a school's gradebook
// imports marks; the ID column only where some pupil has an ID.
QByteArray perPupil(const std::vector<ResultRecord>& records);
// One row per record, oldest first.
QByteArray allRecords(const std::vector<ResultRecord>& records);

} // namespace ResultsCsv
