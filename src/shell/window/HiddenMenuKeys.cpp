/*
 * Keeps the menus reachable by keyboard while the menu bar is hidden. The constructor gathers the
 * bar's entries into one pop-up menu and gives the main window an action for F10 and one for each
 * menu. Those menu actions have no shortcut until retranslate() reads the titles, and
 * setBarsShown() switches them on and off as the bar comes and goes.
 */
#include "shell/window/HiddenMenuKeys.h"

#include "shell/window/LoneAltKey.h"
#include "shell/window/WindowParts.h"

#include <QMainWindow>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

HiddenMenuKeys::HiddenMenuKeys(WindowParts& window)
    : m_window(window), m_hiddenMenuBar(new QMenu(&window.mainWindow())) {
    m_hiddenMenuBar->setObjectName(QStringLiteral("hiddenMenuBar"));
    m_hiddenMenuBar->addActions(window.mainWindow().menuBar()->actions());
    addMenuKey();
    for (QAction* entry : window.mainWindow().menuBar()->actions()) {
        auto* letter = new QAction(&window.mainWindow());
        QMenu* menu = entry->menu();
        QObject::connect(letter, &QAction::triggered, &window.mainWindow(), [&window, menu] {
            menu->popup(window.mainWindow().mapToGlobal(QPoint(0, 0)));
        });
        window.mainWindow().addAction(letter);
        m_menuLetters.push_back(letter);
    }
}

void HiddenMenuKeys::addMenuKey() {
    auto* menuKey = new QAction(&m_window.mainWindow());
    menuKey->setObjectName(QStringLiteral("menuKeyAction"));
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    QObject::connect(menuKey, &QAction::triggered, &m_window.mainWindow(), [this] { openMenus(); });
    m_window.mainWindow().addAction(menuKey);
    // With the bar shown, Alt alone is left to the bar, whereas F10 goes through openMenus() in
    // both states.
    new LoneAltKey(&m_window.mainWindow(), [this] {
        if (!m_window.barsShown()) {
            openMenus();
        }
    });
}

void HiddenMenuKeys::retranslate() {
    const QList<QAction*> menus = m_window.mainWindow().menuBar()->actions();
    for (std::size_t k = 0; k < m_menuLetters.size(); ++k) {
        // Letters and menus are paired by position, so the bar must keep the entries and order it
        // had at construction. A title "&File" gives Alt+F.
        m_menuLetters[k]->setShortcut(
            QKeySequence::mnemonic(menus.at(static_cast<qsizetype>(k))->text()));
    }
}

void HiddenMenuKeys::setBarsShown(bool shown) {
    for (QAction* letter : m_menuLetters) {
        // Enabled beside the visible bar, a letter would claim the same Alt key as the bar's own
        // mnemonic, and Qt triggers neither when a shortcut is ambiguous.
        letter->setEnabled(!shown);
    }
}

// With the menu bar hidden, F10 opens its menus as one pop-up menu at the
// window's top-left corner; shown, F10 opens its first menu.
void HiddenMenuKeys::openMenus() {
    if (m_window.barsShown()) {
        m_window.mainWindow().menuBar()->setActiveAction(
            m_window.mainWindow().menuBar()->actions().constFirst());
        return;
    }
    m_hiddenMenuBar->popup(m_window.mainWindow().mapToGlobal(QPoint(0, 0)));
}
