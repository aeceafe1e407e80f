/*
 * Reads the results folder, turns its records into CSV bytes and writes them to a single path,
 * with the flag choosing which of the two CSV shapes is made. Messages go to the error output, so
 * they never mix with the exported data.
 */
#include "shell/commandline/ResultsExport.h"

#include "results/ResultsCsv.h"
#include "results/ResultsFolder.h"
#include "shell/commandline/CommandLine.h"
#include "texts/WholeFile.h"

#include <cstdio>

namespace ResultsExport {

namespace {

void printError(const QString& line) {
    std::fputs(CommandLine::errorLine(line).toUtf8().constData(), stderr);
}

} // namespace

int run(const QString& folder, const QString& path, bool perPupil) {
    // In the default-folder case read is not called: the reading is present but empty, and the
    // file is still written, from zero records.
    QString error;
    // Before any pupil has finished anything, the default folder holds no
    // records yet: that is an empty export, not an error.
    const auto reading = ResultsFolder::isDefaultNotMadeYet(folder)
                             ? std::optional<ResultsReading>(ResultsReading{})
                             : ResultsFolder::read(folder, &error);
    if (!reading) {
        printError(error);
        return CommandLine::writeFailure;
    }
    // Problems leave the exit code alone: two of them print two lines, and the export still
    // returns 0 once the file is written.
    for (const QString& problem : reading->problems) {
        printError(problem);
    }
    const QByteArray bytes = perPupil ? ResultsCsv::perPupil(reading->records)
                                      : ResultsCsv::allRecords(reading->records);
    if (!WholeFile::write(path, bytes)) {
        std::fputs(CommandLine::exportFailureText(CommandLine::Action::ExportResults, path)
                       .toUtf8()
                       .constData(),
                   stderr);
        return CommandLine::writeFailure;
    }
    return 0;
}

} // namespace ResultsExport
