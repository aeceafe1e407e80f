#pragma once

#include <QString>

#include <vector>

// The numbers of a run as a person types them, in the numbers dialog or on
// the command line: 2 to 10 whole numbers from 0 to 99, separated by spaces,
// commas or semicolons.
namespace NumberText {

struct Reading {
    std::vector<int> numbers;
    // Why the text was refused, in one sentence naming the first item at
    // fault; empty when the numbers were read.
    QString problem;

    bool ok() const { return problem.isEmpty(); }
};

Reading read(const QString& text);

// The numbers as the dialog shows them again: "9 3 7".
QString write(const std::vector<int>& numbers);

} // namespace NumberText
