#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

// Who did an activity: a pupil is told apart from another of the same name
// by the class and, where the teacher uses them, the ID number.
struct Pupil {
    QString name;
    QString className;
    QString id;

    bool isNamed() const { return !name.trimmed().isEmpty(); }
    friend bool operator==(const Pupil&, const Pupil&) = default;
};

// The scored activities of the program.
enum class Activity { Practice, FindFault, BuildChart, OrderListing };

// How a pupil did in one kind of question of the practice.
struct KindScore {
    QString kind;
    int right = 0;
    int asked = 0;

    friend bool operator==(const KindScore&, const KindScore&) = default;
};

// One finished activity, as it is kept in the results folder.
struct ResultRecord {
    Pupil pupil;
    Activity activity = Activity::Practice;
    // The sort the activity was done on.
    QString algorithm = QStringLiteral("exchange");
    int scorePercent = 0;
    // Wrong blocks before the fault was found; checks of an exercise after
    // the first.
    int wrongTries = 0;
    int seconds = 0;
    QDateTime finished;
    // The practice's questions by kind.
    std::vector<KindScore> kinds;

    friend bool operator==(const ResultRecord&, const ResultRecord&) = default;
};
