#pragma once

#include <vector>

class WindowParts;
class QAction;
class QMenu;

// The menu bar, hidden, still answers its keys: F10 and Alt alone open its
// menus as one pop-up menu, and Alt with a menu's underlined letter opens
// that menu, where the bar would be. Shown, the bar answers them itself.
class HiddenMenuKeys {
  public:
    // Made once the window's menus are all in the menu bar.
    explicit HiddenMenuKeys(WindowParts& window);

    // Takes the menus' letters from their titles in the language in force;
    // called after the titles are written.
    void retranslate();
    // The menus' letters work here only while the bars are hidden.
    void setBarsShown(bool shown);

  private:
    void addMenuKey();
    void openMenus();

    WindowParts& m_window;
    QMenu* m_hiddenMenuBar;
    std::vector<QAction*> m_menuLetters;
};
