#pragma once

#include "app/Walkthrough.h"
#include "shell/WalkthroughStatus.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class Clock;
class HelpWindow;
class LanguageSwitcher;
class NumbersDialog;
class QLabel;
class QSettings;
class TForm1;

// The desktop window around the picture: the unchanged TForm1 in the middle,
// a menu bar above it and a status bar below it, the help window and the
// settings that outlive the program. Its texts follow the language that
// `languages` has in force, and its View menu switches that language. The picture knows nothing of
// it: the window drives the picture's own buttons and is told of every start and step of a
// walkthrough.
class MainWindow : public QMainWindow {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

  public:
    MainWindow(Clock& clock, std::uint32_t randomSeed, QSettings& settings,
               LanguageSwitcher& languages);

    TForm1& picture() { return *m_picture; }

    // The menus that later features add their actions to.
    QMenu* programMenu() const { return m_programMenu; }
    QMenu* viewMenu() const { return m_viewMenu; }
    QMenu* helpMenu() const { return m_helpMenu; }
    // An action in a menu whose shortcut also works while the menu bar is
    // hidden; named for tests and later features by `objectName`.
    QAction* addMenuAction(QMenu* menu, const QString& objectName, const QString& text,
                           const QKeySequence& shortcut, std::function<void()> handler);

    // The menu bar and the status bar are shown or hidden together; hidden,
    // the window is exactly the picture.
    bool barsShown() const;
    void setBarsShown(bool shown);

    // The picture's zoom in per cent, one of the zoom steps; remembered.
    int zoomPercent() const;
    void setZoomPercent(int percent);

    // Full screen: the picture at the largest zoom step that fits the screen,
    // centred, without the bars; F10 or Alt still opens the menu. Leaving it
    // puts back the zoom, the bars and the window as they were. Nothing of it
    // is remembered, and the walkthrough in progress goes on throughout.
    bool isPictureFullScreen() const { return m_beforeFullScreen.has_value(); }
    void setPictureFullScreen(bool fullScreen);

    // What the status bar says of the walkthroughs.
    QString walkthroughStatusText() const;
    // The help window, opened at a section (empty: the top).
    void showHelp(const QString& section = {});
    HelpWindow* helpWindow() const { return m_helpWindow; }

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void createProgramMenu();
    void addSteppingActions();
    void addNumbersActions();
    void chooseNumbers();
    void updateRepeatAction();
    QString statusText() const;
    void createViewMenu();
    void createHelpMenu();
    void createLanguageMenu();
    // Writes every text of the menus and the status bar in the language now
    // in force; the picture has written its own texts before.
    void retranslate();
    void createStatusBar();
    void describeControls();
    void onWalkthroughEvent(Walkthrough walkthrough, WalkthroughEvent event);
    void stepCurrentWalkthrough();
    void updateStepAction();
    void showSpeed();
    void showAbout();
    void fitWindowToPicture();
    void showBars(bool shown);
    void applyZoom(int percent);
    void addHiddenMenuBarKeys();
    void openMenuByKey();
    void savePicture();
    void printChart();

    QSettings& m_settings;
    LanguageSwitcher& m_languages;
    TForm1* m_picture;
    WalkthroughStatus m_walkthroughStatus;
    QMenu* m_programMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    std::array<QAction*, 3> m_startActions{};
    QAction* m_stepAction = nullptr;
    QAction* m_quitAction = nullptr;
    QAction* m_barsAction = nullptr;
    QAction* m_numbersAction = nullptr;
    QAction* m_savePictureAction = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_zoomInAction = nullptr;
    QAction* m_zoomOutAction = nullptr;
    QAction* m_zoomResetAction = nullptr;
    QAction* m_fullScreenAction = nullptr;
    QAction* m_leaveFullScreenAction = nullptr;
    QMenu* m_hiddenMenuBar = nullptr;
    std::vector<QAction*> m_hiddenMenuKeys;
    struct WindowView {
        int zoomPercent;
        bool barsShown;
        bool maximized;
    };
    std::optional<WindowView> m_beforeFullScreen;
    QAction* m_repeatAction = nullptr;
    NumbersDialog* m_numbersDialog = nullptr;
    QAction* m_helpAction = nullptr;
    QAction* m_keysAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_czechAction = nullptr;
    QAction* m_englishAction = nullptr;
    QLabel* m_statusLabel = nullptr;
    QLabel* m_pauseLabel = nullptr;
    HelpWindow* m_helpWindow = nullptr;
};
