#pragma once

#include <QColor>

// The colours that the program names by their role rather than by value.
namespace SystemColors {

// Window faces: the window's own background, buttons, empty value cells.
inline const QColor face{240, 240, 240};
// The desktop: a deep classroom blue, used for the help panel's explanations.
inline const QColor desktop{0, 78, 152};
// Text in windows.
inline const QColor windowText{0, 0, 0};

} // namespace SystemColors
