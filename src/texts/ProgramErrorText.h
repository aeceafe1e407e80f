#pragma once

#include "model/ProgramError.h"

#include <QCoreApplication>
#include <QString>

// What the window says of a block whose text is not a statement of the
// chart's language: the block, its text, the place in it and what is wrong.
class ProgramErrorText {
    Q_DECLARE_TR_FUNCTIONS(ProgramErrorText)

  public:
    static QString message(const ProgramError& error);

  private:
    static QString fault(const ProgramError& error);
};
