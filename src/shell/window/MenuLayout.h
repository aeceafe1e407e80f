#pragma once

#include <QString>

#include <span>

class QMenu;

// Where every entry of the window's menus stands, in one place: each part
// adds its actions (and submenus) to a menu under their object names, and
// the window then lays each menu out by its table.
namespace MenuLayout {

// A menu's entries from top to bottom by object name; a submenu stands by
// its menu's object name, and an empty name is a separator.
using Layout = std::span<const char* const>;

// "Program": the walkthroughs and the exercises, stepping them, the
// practice, the numbers, the pictures and tables, "Najdi chybu", the end.
Layout programMenu();
// "Zobrazení": the bars, the trace views, the zoom, full screen, the language.
Layout viewMenu();

// Puts the menu's entries in the layout's order with its separators; an
// entry the layout does not name stays at the end, and a name without an
// entry is passed over.
void arrange(QMenu& menu, Layout layout);

// The object name an entry stands by: its own, or its submenu's.
QString entryName(const QAction& entry);

} // namespace MenuLayout
