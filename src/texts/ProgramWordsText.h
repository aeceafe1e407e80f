#pragma once

#include "model/Program.h"

#include <QCoreApplication>
#include <QString>

// A program's own words (its name, its faults' names and explanations) in
// the language the window shows: a program brings them in both languages.
class ProgramWordsText {
  public:
    static QString shown(const ProgramWords& words);
};
