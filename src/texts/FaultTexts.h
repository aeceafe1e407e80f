#pragma once

#include "model/ProgramFault.h"

#include <QCoreApplication>
#include <QString>

// What the window says of the planted faults, in the words the program
// brings: a short name for the teacher's choice and the command line's help,
// and the explanation a pupil reads once the faulty block is found.
class FaultTexts {
    Q_DECLARE_TR_FUNCTIONS(FaultTexts)

  public:
    static QString name(ProgramFault fault);
    static QString explanation(ProgramFault fault);
};
