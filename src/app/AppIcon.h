#pragma once

#include <QIcon>
#include <QImage>

// The program's icon: five bars sorted from the tallest down, the tallest in
// the highlight yellow of the flowchart, on a rounded blue tile.
namespace AppIcon {

QImage render(int size);
QIcon icon();

} // namespace AppIcon
