#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QFontMetrics;

// The signature line written one character at a time into the lower right
// corner of the window.
namespace SignatureTicker {

constexpr int length = 20;
// Characters stand this many pixels apart, whatever their own width.
constexpr int pitch = 8;

// The 20 characters of the line: the program's motto, in the language in force.
QString text();

// Where character `position` (1..20) stands on the window's client surface,
// for the window's outer size.
QPoint characterOrigin(QSize outerSize, int position);

// The part of a client surface of clientHeight rows that the line's 20
// character cells of cellHeight rows cover.
QRect lineBox(QSize outerSize, int clientHeight, int cellHeight);

// How many pixels higher than the font sets it a character stands in its
// cell, so that its tail ends on the last of the `rows` rows left for it: a
// Courier cell is taller than the room below the line's top, and the tails of
// g and y would fall off the surface. The accents of č and í fill the cell's
// top row, so only the letters with a tail stand higher, and never so high
// that their own top is cut.
int letterLift(const QFontMetrics& metrics, const QString& character, int rows);

} // namespace SignatureTicker
