#pragma once

#include <QString>

#include <optional>

class ImageView;
class TForm1;

// What assistive technology hears about the window: names and descriptions,
// in the language in force, for every control and drawing surface, and value
// cells whose names carry the number they show.
namespace Accessibility {

// Names and describes every control, the flowchart surface, the value cells
// (with the number each shows, empty at start) and the runner figure, and
// lets Tab leave the notes panel. Runs again after a language switch.
void describeWindow(TForm1& form);

// The name of value cell 1..10 (p[1]..p[10]) or 11 (pp), with the number it
// shows, or marked empty.
QString cellName(int index, std::optional<int> value);

// Call after writing a number on a value cell, so that a screen reader can
// read it; announceCellEmpty after painting the cell empty.
void announceCellValue(ImageView* cell, int index, int value);
void announceCellEmpty(ImageView* cell, int index);

} // namespace Accessibility
