#pragma once

#include <QFont>

// The fonts of the window. Tahoma comes from Debian's fonts-wine; when it is
// missing, Qt falls back to the system's sans-serif face.
namespace Fonts {

// Registers the Tahoma files with the application; call once after the
// QApplication exists. Returns false when they are not installed.
bool registerTahoma();

// Tahoma with characters of the given height in pixels (a negative height in
// the program's terms).
QFont tahoma(int characterHeight);

// Tahoma whose whole cell, internal leading included, is the given height in
// pixels (a positive height in the program's terms).
QFont tahomaWithCellHeight(int cellHeight);

// The window's font: Tahoma, 11 px characters.
QFont window();

// The font that every drawing surface starts with: 8-point sans-serif, which
// is 11 px characters at 96 pixels per inch.
QFont canvasDefault();

} // namespace Fonts
