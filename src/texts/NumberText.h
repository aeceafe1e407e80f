#pragma once

#include <QString>

#include <vector>

// The numbers of a run as a person types them, in the numbers dialog or on
// the command line: 2 to 10 whole numbers from 0 to 99, separated by spaces,
// commas or semicolons.
namespace NumberText {

struct Reading {
    enum class Fault { None, NoNumbers, OneNumber, TooMany, NotWhole, OutOfRange };

    std::vector<int> numbers;
    Fault fault = Fault::None;
    // Why the text was refused, as the dialog says it: one sentence naming
    // the first item at fault. Empty when the numbers were read.
    QString problem;
    // The same as a clause that states the rule, for a line of the command
    // line's refusal.
    QString rule;

    bool ok() const { return fault == Fault::None; }
};

// Separators may come several together: "5,,6" and "9, 3" are two numbers.
Reading read(const QString& text);

// The numbers as the dialog shows them again: "9 3 7".
QString write(const std::vector<int>& numbers);

} // namespace NumberText
