#pragma once

#include <QCoreApplication>

class LanguageSwitcher;
class WindowParts;
class QAction;
class QMenu;

// The View menu: the menu bar and the status bar shown or hidden, the
// picture's zoom, full screen and the language. Its texts belong to the main
// window's translations.
class ViewMenu {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

  public:
    ViewMenu(WindowParts& window, LanguageSwitcher& languages);

    QMenu* menu() const { return m_menu; }
    // Writes its texts in the language now in force and ticks that language.
    void retranslate();
    // Ticks the entry of the bars when they are shown.
    void setBarsShown(bool shown);
    // In full screen the bars stay hidden, and Esc leaves it.
    void setFullScreen(bool fullScreen);

  private:
    void addBarsAction();
    void addZoomActions();
    void addFullScreenActions();
    void addLanguageMenu();

    WindowParts& m_window;
    LanguageSwitcher& m_languages;
    QMenu* m_menu;
    QAction* m_barsAction = nullptr;
    QAction* m_zoomInAction = nullptr;
    QAction* m_zoomOutAction = nullptr;
    QAction* m_zoomResetAction = nullptr;
    QAction* m_fullScreenAction = nullptr;
    QAction* m_leaveFullScreenAction = nullptr;
    QAction* m_czechAction = nullptr;
    QAction* m_englishAction = nullptr;
};
