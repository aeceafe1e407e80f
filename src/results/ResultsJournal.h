#pragma once

#include "results/ResultRecord.h"

#include <QByteArrayList>
#include <QString>

#include <optional>

// The records of one pupil in one start of the program, kept in a file of
// their own in the results folder, so that many programs writing into one
// shared folder never write into the same file. Each record rewrites the
// file whole through a temporary file and a rename: a reader, or a program
// killed while writing, never sees a torn file.
class ResultsJournal {
  public:
    // `startToken` tells this start of the program from every other one
    // writing into the folder (its time, process and a random number).
    ResultsJournal(QString folder, Pupil pupil, QString startToken);

    const Pupil& pupil() const { return m_pupil; }
    QString filePath() const;
    // Adds the record and writes the file; on failure, the one line to show,
    // and the record stays to be written with the next one.
    std::optional<QString> add(const ResultRecord& record);

    // The start token of a program started now: its time, process id and a
    // random number.
    static QString newStartToken();

  private:
    QString m_folder;
    Pupil m_pupil;
    QString m_fileName;
    QByteArrayList m_lines;
};
