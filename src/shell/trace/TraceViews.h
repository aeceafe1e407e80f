#pragma once

#include "export/Worksheet.h"
#include "model/RunLandmarks.h"
#include "results/ResultRecord.h"

#include <QCoreApplication>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class ModeSwitch;
class WindowParts;
class QAction;
class QDockWidget;
class QMenu;
class QSettings;
class StepCaption;
class WalkthroughList;
class SortRun;
class TraceDock;

// What the main window shows of the run's trace beside the picture, and its
// commands: the trace table (a dock on the right, Ctrl+T), the caption line
// with the step's sentence under the picture, the frame around the compared
// pair, the bigger steps along the run (to the next or previous exchange, to
// the end or the start of the pass) and saving the table. The three views
// are entries of the View menu and are remembered; the picture itself stays
// as it is.
class TraceViews {
    Q_DECLARE_TR_FUNCTIONS(TraceViews)

  public:
    TraceViews(WindowParts& window, QSettings& settings, std::function<void()> roomChanged);
    ~TraceViews();
    TraceViews(const TraceViews&) = delete;
    TraceViews& operator=(const TraceViews&) = delete;

    TraceDock* dock() const { return m_dock; }
    StepCaption* caption() const { return m_caption; }

    // While a mode is on, the caption says so, or what the mode said of the
    // pupil's answer, and the table and the caption show the run only once it
    // has moved since the mode came on.
    void setModes(const ModeSwitch& modes) { m_modes = &modes; }
    // Who is working, named on the worksheet.
    void setPupilSource(std::function<Pupil()> pupil) { m_pupil = std::move(pupil); }
    // The worksheet "Pracovní list…" prints: for the numbers of the run in
    // hand, or of the one the choice in force will sort, with the pupil's
    // name; none while no numbers are known.
    std::optional<Worksheet> worksheet() const;
    // After every event of a walkthrough: the table, the caption and the
    // commands follow the run.
    void walkthroughEvent();
    void retranslate();
    // The caption's text grows with the picture's zoom.
    void setZoomPercent(int percent);

    // The room the views take beside and under the picture in the window.
    int widthBesidePicture() const;
    int heightBelowPicture(int zoomPercent) const;
    // The largest zoom step at which the picture and the caption under it
    // fit into a screen.
    int largestFittingZoom(QSize screen) const;

  private:
    void addViewActions(QMenu* menu);
    void addMoveActions(QMenu* menu);
    void addSaveAction(QMenu* menu);
    QAction* addToggle(QMenu* menu, const char* objectName, const QKeySequence& shortcut,
                       std::function<void(bool)> handler);
    void showCaption(bool shown);
    void markComparedPair(bool marked);
    void updateCaption();
    bool runShown() const;
    void updateActions();
    void saveTable();
    // The numbers of the run in hand, or of the one the choice in force
    // will sort; none while neither is known.
    std::optional<std::vector<int>> worksheetNumbers() const;
    void printWorksheet();

    WindowParts& m_window;
    WalkthroughList& m_walkthroughs;
    QSettings& m_settings;
    std::function<void()> m_roomChanged;
    TraceDock* m_dock;
    QDockWidget* m_captionDock;
    StepCaption* m_caption;
    QAction* m_tableAction = nullptr;
    QAction* m_captionAction = nullptr;
    QAction* m_pairAction = nullptr;
    std::array<QAction*, 4> m_moveActions{};
    QAction* m_saveTableAction = nullptr;
    QAction* m_worksheetAction = nullptr;
    int m_zoomPercent = 100;
    const ModeSwitch* m_modes = nullptr;
    std::function<Pupil()> m_pupil;
};
