/*
 * Keeps the order of the window's menus as tables of object names and rebuilds a menu to match its
 * table. Arranging empties the menu, then walks the table and takes each named entry out of the
 * list of those still to be placed, so whatever is left over goes to the end. The entries
 * themselves are moved, not copied or deleted; the separators alone are replaced.
 */
#include "shell/window/MenuLayout.h"

#include <QAction>
#include <QMenu>

#include <array>

namespace MenuLayout {

namespace {

constexpr const char* separator = "";

constexpr std::array programEntries = {
    "constructionAction",
    "listingAction",
    "runAction",
    "buildYourselfMenu",
    separator,
    "stepAction",
    "stepBackAction",
    "pauseAction",
    "restartAction",
    "nextExchangeAction",
    "previousExchangeAction",
    "passEndAction",
    "passStartAction",
    separator,
    "practiceAction",
    "practiceSettingsAction",
    separator,
    "numbersAction",
    "repeatAction",
    separator,
    "savePictureAction",
    "printAction",
    "saveTableAction",
    "worksheetAction",
    separator,
    "findFaultAction",
    "chooseFaultAction",
    "revealFaultAction",
    separator,
    "pupilAction",
    "teacherMenu",
    separator,
    "quitAction",
};

constexpr std::array viewEntries = {
    "barsAction",         separator, "traceTableAction", "stepCaptionAction",
    "comparedPairAction", separator, "zoomInAction",     "zoomOutAction",
    "zoomResetAction",    separator, "fullScreenAction", separator,
    "languageMenu",
};

// A found entry leaves the list, so it cannot be placed twice and arrange() can append what
// remains. Of two entries with the same name, the first is taken.
QAction* takeEntry(QList<QAction*>& entries, const char* name) {
    for (qsizetype k = 0; k < entries.size(); ++k) {
        if (entryName(*entries[k]) == QLatin1String(name)) {
            return entries.takeAt(k);
        }
    }
    return nullptr;
}

} // namespace

Layout programMenu() {
    return programEntries;
}

Layout viewMenu() {
    return viewEntries;
}

QString entryName(const QAction& entry) {
    return entry.menu() != nullptr ? entry.menu()->objectName() : entry.objectName();
}

// The separators are made anew: the parts' own go with the rest.
void arrange(QMenu& menu, Layout layout) {
    QList<QAction*> entries;
    // actions() returns a list of its own, so removing entries from the menu while walking it
    // skips none. removeAction() does not delete the entry.
    for (QAction* entry : menu.actions()) {
        menu.removeAction(entry);
        if (entry->isSeparator()) {
            entry->deleteLater();
        } else {
            entries.append(entry);
        }
    }
    for (const char* name : layout) {
        if (*name == '\0') {
            menu.addSeparator();
        } else if (QAction* entry = takeEntry(entries, name)) {
            menu.addAction(entry);
        }
    }
    menu.addActions(entries);
}

} // namespace MenuLayout
