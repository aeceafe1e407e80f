#pragma once

#include "results/ResultRecord.h"

#include <QSettings>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Everything the results folder holds: the records of every pupil and
// start, and one line for each file that could not be read whole, which the
// records it did hold are left out of, and no file stops the reading.
struct ResultsReading {
    std::vector<ResultRecord> records;
    QStringList problems;
};

namespace ResultsFolder {

// A results file holds a few records of one pupil; a file larger than this
// is not one, and is not read.
inline constexpr qint64 largestFile = 4 * 1024 * 1024;

// The default folder: "trideni/vysledky" in the user's data folder.
QString defaultFolder();
// The folder the teacher chose in the settings, or the default one.
QString chosenFolder(const QSettings& settings);
void setChosenFolder(QSettings& settings, const QString& folder);
// Whether the folder is the default one and is not there yet: the first
// record kept makes it, so until then no pupil has finished an activity on
// this computer, which is no fault.
bool isDefaultNotMadeYet(const QString& folder);

// The records in the folder's results files; none when the folder cannot be
// read, and then the one line that says so.
std::optional<ResultsReading> read(const QString& folder, QString* error = nullptr);

} // namespace ResultsFolder
