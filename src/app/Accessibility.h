#pragma once

class TForm1;

// What assistive technology hears about the window: names and descriptions,
// in the language in force, for every control and drawing surface.
namespace Accessibility {

// Names and describes every control, the flowchart surface, the value cells
// (with the number each shows, empty at start) and the runner figure, and
// lets Tab leave the notes panel. Runs again after a language switch.
void describeWindow(TForm1& form);

} // namespace Accessibility
