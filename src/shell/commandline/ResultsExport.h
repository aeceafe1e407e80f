#pragma once

#include <QString>

// --export-results: the records of the results folder written as CSV, every
// record or one row per pupil, without a window.
namespace ResultsExport {

// Writes the file and says on the error output which files of the folder it
// left out; the exit code: 0, or 1 with one line when the folder cannot be
// read or the file cannot be written.
int run(const QString& folder, const QString& path, bool perPupil);

} // namespace ResultsExport
