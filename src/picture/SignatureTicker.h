#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

// The signature line written one character at a time into the lower right
// corner of the window.
namespace SignatureTicker {

constexpr int length = 20;

// The 20 characters of the line: the program's motto, in the language in force.
QString text();

// Where character `position` (1..20) stands on the window's client surface,
// for the window's outer size.
QPoint characterOrigin(QSize outerSize, int position);

} // namespace SignatureTicker
