#pragma once

#include "modes/BuildYourselfEntries.h"

class BuildYourselfMode;
class ModeSwitch;
class QAction;
class QMenu;
class WindowParts;

// The submenu "Sestav sám" of the Program menu, after "Výpočet", with an
// entry for each exercise; both entries turn the exercises on through the
// window's switch of modes.
class BuildYourselfMenu : public BuildYourselfEntries {
  public:
    BuildYourselfMenu(WindowParts& window, ModeSwitch& modes, BuildYourselfMode& exercises);
    ~BuildYourselfMenu() override;

    QAction* chartAction() const { return m_chartAction; }
    QAction* listingAction() const { return m_listingAction; }

    void markStarted(BuildExercise exercise) override;
    void retranslate() override;

  private:
    WindowParts& m_window;
    QMenu* m_menu;
    QAction* m_chartAction;
    QAction* m_listingAction;
};
