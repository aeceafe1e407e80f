#pragma once

#include <QString>

class QSettings;

// What the teacher set for the pupils' results on this computer: whether
// they are kept, in which folder, and whether pupils give an ID number.
// Results are kept by default, in the default folder in the user's data
// folder, without IDs.
struct ResultsSettings {
    bool keeping = true;
    QString folder;
    bool ids = false;

    static ResultsSettings read(const QSettings& settings);
    void write(QSettings& settings) const;

    friend bool operator==(const ResultsSettings&, const ResultsSettings&) = default;
};
