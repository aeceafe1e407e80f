#pragma once

#include "model/Walkthrough.h"

#include <QKeySequence>
#include <QString>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class TForm1;
class WalkthroughActions;
class WalkthroughList;
struct Stage;

// What the parts of the window around the picture (its menus, the trace
// views, the modes' bars) may ask of the window: a place for an action, the
// menus, the bars, the zoom and full screen. The window implements it, so
// that no part needs to know the window itself.
class WindowParts {
  public:
    virtual ~WindowParts() = default;

    // For docks, the status bar, dialogs' parent and the actions' context.
    virtual QMainWindow& mainWindow() = 0;
    virtual TForm1& picture() = 0;
    // The walkthroughs and the parts of the picture they and the modes show
    // their steps on.
    virtual WalkthroughList& walkthroughs() = 0;
    virtual Stage& stage() = 0;
    // The picture's own keys for stepping the active walkthrough.
    virtual WalkthroughActions& walkthroughActions() = 0;
    // What a walkthrough's start button says it does.
    virtual QString startHint(Walkthrough walkthrough) const = 0;
    virtual QMenu* programMenu() const = 0;
    virtual QMenu* viewMenu() const = 0;
    // An action in a menu whose shortcut also works while the menu bar is
    // hidden, named by `objectName`, under which the menu layout table gives
    // it its place; without a handler the caller connects it.
    virtual QAction* addMenuAction(QMenu* menu, const QString& objectName, const QString& text,
                                   const QKeySequence& shortcut, std::function<void()> handler) = 0;

    virtual bool barsShown() const = 0;
    virtual void setBarsShown(bool shown) = 0;
    virtual int zoomPercent() const = 0;
    virtual void setZoomPercent(int percent) = 0;
    virtual bool isPictureFullScreen() const = 0;
    virtual void setPictureFullScreen(bool fullScreen) = 0;
    // Says in the status bar, for a while, where the picture was saved.
    virtual void showSavedPicture(const QString& path) = 0;
};
