#pragma once

#include "model/PracticeQuestions.h"

class QSettings;

// What the teacher chose for the practice "Co bude dál?": which kinds of
// question are asked (all four unless chosen otherwise), and whether the
// teacher reveals each answer at the projector instead of the pupils
// answering in the program. Remembered between runs of the program.
struct PracticeSettings {
    PracticeQuestions::Kinds kinds = PracticeQuestions::allKinds;
    bool teacherReveals = false;

    static PracticeSettings read(const QSettings& settings);
    void write(QSettings& settings) const;

    friend bool operator==(const PracticeSettings&, const PracticeSettings&) = default;
};
