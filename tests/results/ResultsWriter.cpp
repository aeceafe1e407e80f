// usage: trideni_results_writer FOLDER PUPIL COUNT
// Writes COUNT records of the pupil into the folder, one at a time, and
// prints the number of each record once it is written.
#include "results/ResultScores.h"
#include "results/ResultsJournal.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: trideni_results_writer FOLDER PUPIL COUNT\n", stderr);
        return 2;
    }
    const Pupil pupil{arguments[2], QStringLiteral("7.A"), {}};
    ResultsJournal journal(arguments[1], pupil, ResultsJournal::newStartToken());
    const int count = arguments[3].toInt();
    for (int written = 1; written <= count; ++written) {
        ResultRecord record;
        record.pupil = pupil;
        record.activity = Activity::FindFault;
        record.wrongTries = written % 5;
        record.scorePercent = ResultScores::findFault(record.wrongTries);
        record.seconds = written;
        record.finished = QDateTime::currentDateTime();
        if (const auto error = journal.add(record)) {
            std::fprintf(stderr, "%s\n", qPrintable(*error));
            return 1;
        }
        std::printf("%d\n", written);
        std::fflush(stdout);
    }
    return 0;
}
