#pragma once

#include <QString>

#include <optional>

class ImageView;

// What assistive technology hears of the value cells: names that carry the
// number each shows, in the language in force.
namespace CellAccessibility {

// The name of value cell 1..10 (p[1]..p[10]) or 11 (pp), with the number it
// shows, or marked empty.
QString cellName(int index, std::optional<int> value);

// Names and describes the cell with the number it shows now; runs again
// after a language switch.
void describeCell(ImageView* cell, int index);
// Call after writing a number on a value cell, so that a screen reader can
// read it; announceCellEmpty after painting the cell empty.
void announceCellValue(ImageView* cell, int index, int value);
void announceCellEmpty(ImageView* cell, int index);

} // namespace CellAccessibility
