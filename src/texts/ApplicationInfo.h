#pragma once

#include <QString>

// Who the program is to the desktop and to its users.
namespace ApplicationInfo {

// The window's caption and the program's name.
QString title();
QString version();
// The desktop entry's name without ".desktop"; also the window's class, so
// that a dock matches the running window to its menu entry and icon.
QString applicationId();
// The name the program is started by.
QString command();

} // namespace ApplicationInfo
