#pragma once

#include "model/Walkthrough.h"
#include "shell/window/WindowParts.h"
#include "shell/window/WindowSettings.h"
#include "texts/WalkthroughStatus.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class Clock;
class FaultFinding;
class FaultFindingControls;
class HelpWindow;
class HiddenMenuKeys;
class LanguageSwitcher;
class ModeSwitch;
class PracticeControls;
class PracticeMode;
class ResultsControls;
class ProgramMenu;
class QSettings;
class StatusLine;
class TForm1;
class TraceViews;
class ViewMenu;
class BuildYourselfMode;

// The desktop window around the picture: the unchanged TForm1 in the middle,
// a menu bar above it and a status bar below it, the help window and the
// settings that outlive the program. The Program and View menus, the status
// line, the keys of the hidden menu bar and the settings are parts of their
// own, each writing its texts in the language that `languages` has in force;
// the window puts them together, keeps the Help menu and fits itself around
// the picture. The picture knows nothing of it: the window drives the
// picture's own buttons and is told of every start and step of a walkthrough.
class MainWindow : public QMainWindow, public WindowParts {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

  public:
    MainWindow(Clock& clock, std::uint32_t randomSeed, QSettings& settings,
               LanguageSwitcher& languages);
    ~MainWindow() override;

    QMainWindow& mainWindow() override { return *this; }
    TForm1& picture() override { return *m_picture; }
    WalkthroughList& walkthroughs() override;
    Stage& stage() override;
    WalkthroughActions& walkthroughActions() override;
    QString startHint(Walkthrough walkthrough) const override;

    // The menus that later features add their actions to.
    QMenu* programMenu() const override;
    QMenu* viewMenu() const override;
    QMenu* helpMenu() const { return m_helpMenu; }
    // An action in a menu whose shortcut also works while the menu bar is
    // hidden, placed by the menu layout table under `objectName`; without a
    // handler the caller connects it.
    QAction* addMenuAction(QMenu* menu, const QString& objectName, const QString& text,
                           const QKeySequence& shortcut, std::function<void()> handler) override;

    // The menu bar and the status bar are shown or hidden together; hidden,
    // the window is exactly the picture.
    bool barsShown() const override;
    void setBarsShown(bool shown) override;

    // The picture's zoom in per cent, one of the zoom steps; remembered.
    int zoomPercent() const override;
    void setZoomPercent(int percent) override;

    // Full screen: the picture at the largest zoom step that fits the screen,
    // centred, without the bars; F10 or Alt still opens the menu. Leaving it
    // puts back the zoom, the bars and the window as they were. Nothing of it
    // is remembered, and the walkthrough in progress goes on throughout.
    bool isPictureFullScreen() const override { return m_beforeFullScreen.has_value(); }
    void setPictureFullScreen(bool fullScreen) override;

    // What the status bar says of the walkthroughs.
    QString walkthroughStatusText() const;
    // Says in the status bar, for a while, where the picture was saved.
    void showSavedPicture(const QString& path) override;
    // The help window, opened at a section (empty: the top).
    void showHelp(const QString& section = {});
    HelpWindow* helpWindow() const { return m_helpWindow; }
    // The run's trace table, the caption under the picture and their commands.
    TraceViews& traceViews() const { return *m_traceViews; }
    // The modes, of which at most one is on.
    ModeSwitch& modes() const { return *m_modes; }
    // The pupils' exercises "Sestav sám".
    BuildYourselfMode& buildYourself() const { return *m_buildYourself; }
    // The practice "Co bude dál?", and its question bar under the picture,
    // menu entries and dialogs.
    PracticeMode& practiceMode() const;
    PracticeControls& practiceControls() const { return *m_practiceControls; }
    // "Najdi chybu": the run with a planted fault that the pupil finds.
    FaultFinding& faultFinding() const { return *m_faultFinding; }
    // Its menu entries, score, dialog and explanation.
    FaultFindingControls& faultFindingControls() const { return *m_faultFindingControls; }
    // Who is working, their results kept, and the teacher's class table.
    ResultsControls& results() const { return *m_results; }

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void createHelpMenu();
    // Writes every text of the menus and the status bar in the language now
    // in force; the picture has written its own texts before.
    void retranslate();
    void retranslateHelpMenu();
    void createModes(QSettings& settings, std::uint32_t randomSeed);
    void createResults(const Clock& clock, QSettings& settings);
    void onWalkthroughEvent(Walkthrough walkthrough, WalkthroughEvent event);
    void updateCommands();
    void showAbout();
    void enterPictureFullScreen();
    void leavePictureFullScreen();
    void fitWindowToPicture();
    int modeBarHeight(int zoomPercent) const;
    int largestFittingZoom(QSize screen) const;
    void showBars(bool shown);
    void applyZoom(int percent);

    WindowSettings m_settings;
    TForm1* m_picture;
    WalkthroughStatus m_walkthroughStatus;
    std::unique_ptr<ProgramMenu> m_programMenu;
    std::unique_ptr<ViewMenu> m_viewMenu;
    QMenu* m_helpMenu = nullptr;
    QAction* m_helpAction = nullptr;
    QAction* m_keysAction = nullptr;
    QAction* m_aboutAction = nullptr;
    std::unique_ptr<HiddenMenuKeys> m_hiddenMenuKeys;
    std::unique_ptr<StatusLine> m_statusLine;
    std::unique_ptr<TraceViews> m_traceViews;
    std::unique_ptr<ModeSwitch> m_modes;
    BuildYourselfMode* m_buildYourself = nullptr;
    std::unique_ptr<PracticeControls> m_practiceControls;
    FaultFinding* m_faultFinding = nullptr;
    std::unique_ptr<FaultFindingControls> m_faultFindingControls;
    std::unique_ptr<ResultsControls> m_results;
    struct WindowView {
        int zoomPercent;
        bool barsShown;
        bool maximized;
    };
    std::optional<WindowView> m_beforeFullScreen;
    HelpWindow* m_helpWindow = nullptr;
};
