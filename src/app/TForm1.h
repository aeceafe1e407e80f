#pragma once

#include "model/OneBased.h"
#include "picture/BlockHelp.h"
#include "picture/ChartImage.h"
#include "picture/LoopIndexField.h"
#include "picture/NotesPanel.h"
#include "picture/PictureZoom.h"
#include "picture/SignatureLine.h"
#include "picture/SpeedControl.h"
#include "picture/Stage.h"
#include "picture/TransferArrows.h"
#include "picture/ValueCells.h"
#include "platform/Canvas.h"
#include "platform/ImageView.h"
#include "platform/PendingRepaint.h"
#include "platform/RandomGenerator.h"
#include "platform/Timer.h"
#include "walkthroughs/ConstructionSide.h"
#include "walkthroughs/ListingSide.h"
#include "walkthroughs/RunSide.h"
#include "walkthroughs/WalkthroughList.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class Clock;
class WalkthroughActions;
class QCloseEvent;
class QPaintEvent;

// The program's one window, the picture of 792 x 566: its controls, timers
// and drawing surfaces under the names the window's layout binds them by.
// It composes the picture's parts and the three walkthroughs and wires them;
// each handler passes the event on to the part it belongs to, and the state
// names are read-only views of the walkthroughs' models.
class TForm1 : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TForm1)

    RandomGenerator m_random;
    // The run's numbers have a generator of their own, seeded alike, so that
    // a seed gives the same numbers whenever the runs start: the signature's
    // colours draw from the other one as time passes.
    RandomGenerator m_numberRandom;
    std::unique_ptr<Canvas> m_windowCanvas;

  public:
    TForm1(Clock& clock, std::uint32_t randomSeed);
    ~TForm1() override;

    // The picture's own size: the client area at zoom 100 %.
    static constexpr QSize pictureSize = PictureZoom::pictureSize;

    // --- Controls -----------------------------------------------------------
    ImageView* const Image1;
    QLabel* const Label1;
    QLabel* const Label2;
    QLabel* const Label3;
    QLabel* const Label4;
    QLabel* const Label5;
    QPushButton* const Button1;
    QPushButton* const Button2;
    QPushButton* const Button3;
    QPushButton* const Button4;
    QPushButton* const Button5;
    QPushButton* const Button6;
    QSlider* const TrackBar1;
    QLineEdit* const Edit1;
    NotesPanel* const Memo1;
    QCheckBox* const CheckBox1;
    QSlider* const TrackBar2;

  private:
    PictureZoom m_zoom;
    ValueCells m_cells;
    SpeedControl m_speed;
    ChartImage m_image;
    TransferArrows m_arrows;
    LoopIndexField m_loopIndex;
    BlockHelp m_blockHelp;
    SignatureLine m_signature;
    Stage m_stage;
    ConstructionSide m_construction;
    ListingSide m_listing;
    RunSide m_run;
    WalkthroughList m_walkthroughs;
    int m_itemCount = 0;

  public:
    // The run-time images: value cells 1 to 10 for p[1..10], cell 11 for pp,
    // and the runner beside the speed slider. Null once the window is closed.
    const OneBased<ImageView*, 11>& ValueBalls = m_cells.cells();
    ImageView* const& SpeedFigure = m_speed.runner();

    // --- Timers -------------------------------------------------------------
    const Timer& Timer2 = m_construction.timer(); // construction walkthrough
    const Timer& Timer3 = m_run.timer();          // animated run
    const Timer& Timer4 = m_arrows.timer(TransferArrows::Arrow::Right);
    const Timer& Timer6 = m_listing.timer(); // listing walkthrough
    const Timer& Timer7 = m_arrows.timer(TransferArrows::Arrow::Left);
    const Timer& Timer8 = m_arrows.timer(TransferArrows::Arrow::Down);
    const Timer& Timer9 = m_signature.timer(); // signature ticker

    // --- State, as the walkthroughs' models and the picture's parts hold it --
    static constexpr int FlowScale = ChartView::grid.scale;
    static constexpr int FlowOriginX = ChartView::grid.originX;
    static constexpr int FlowOriginY = ChartView::grid.originY;
    const int& ItemCount = m_itemCount;
    const OneBased<int, 10>& Values = m_run.model().state().values;
    const int& HeldValue = m_run.model().state().heldValue;
    const int& LoopIndex = m_run.model().state().loopIndex;
    const bool& SwapFlag = m_run.model().state().swapFlag;
    const int& RunStep = m_run.model().state().runStep;
    const int& BuildStep = m_construction.model().buildStep();
    const int& ListingStep = m_listing.model().state().listingStep;
    const OneBased<int, 50>& LineDurations = m_listing.model().lineDurations();
    const OneBased<QString, 50>& ListingLines = m_image.listing().lines();
    const OneBased<int, 50>& BlockHighlight = m_image.chart().blockHighlight();
    const OneBasedGrid<bool, 10, 10>& BlockExists = m_blockHelp.blockExists();
    const int& SelectedColumn = m_blockHelp.selectedColumn();
    const int& SelectedRow = m_blockHelp.selectedRow();
    const int& ClickX = m_blockHelp.clickX();
    const int& ClickY = m_blockHelp.clickY();
    const bool& BlinkPhase = m_arrows.phase();
    const OneBased<QChar, 20>& SignatureChars = m_signature.characters();
    const int& SignaturePos = m_signature.position();

    // --- Surfaces -----------------------------------------------------------
    // The window's own client surface, painted under the child widgets.
    const Canvas& windowCanvas() const { return *m_windowCanvas; }
    const Canvas& image1Canvas() const { return Image1->canvas(); }
    // The size of the whole window, frame and caption included.
    QSize outerSize() const;
    const SortRun& sortRun() const { return m_run.model(); }

    // --- Walkthroughs and the parts they show their steps on ------------------
    // Starting, stepping, pausing and moving the walkthroughs, as the buttons,
    // the timers and the window's commands do; it announces every step.
    WalkthroughList& walkthroughs() { return m_walkthroughs; }
    const WalkthroughList& walkthroughs() const { return m_walkthroughs; }
    Stage& stage() { return m_stage; }
    // The menu actions and keys for stepping the active walkthrough.
    WalkthroughActions* walkthroughActions() const { return m_walkthroughActions; }
    QPushButton* startButton(Walkthrough walkthrough) const;
    QPushButton* stepButton(Walkthrough walkthrough) const;
    // The client area the layout was designed for, at the zoom.
    QSize sizeHint() const override;

    // --- Zoom ---------------------------------------------------------------
    int zoomPercent() const { return m_zoom.percent(); }
    void setZoomPercent(int percent) { m_zoom.setPercent(percent); }
    // Where a control stands in the picture's own pixels, whatever the zoom.
    QPoint logicalPos(const QWidget* control) const { return m_zoom.logicalPos(control); }

    // --- Handlers -----------------------------------------------------------
    void FormCreate();
    void FormClose();
    void TrackBar1Change();
    void ResetValueBalls(bool HideCells) { m_cells.reset(HideCells); }
    void DrawSpeedFigure() { m_speed.drawRunner(); }
    void TrackBar2Change();
    // Writes every text in the language now in force and draws the chart, the
    // listing and the notes again in it, each in the state it shows.
    void retranslate();
    void DrawSortFlowchart(int activeBlock);
    void Image1MouseDown(Qt::MouseButton Button, int X, int Y);
    void Image1MouseMove(int X, int Y) { m_blockHelp.mouseMove(X, Y); }
    void DrawListing(int activeLine) { m_image.listing().draw(TrackBar1->value(), activeLine); }
    void Button1Click() { m_walkthroughs.start(Walkthrough::Construction); }
    void Button2Click() { m_walkthroughs.start(Walkthrough::Listing); }
    void Button3Click() { m_walkthroughs.start(Walkthrough::Run); }
    void Button4Click() { m_walkthroughs.stepByButton(Walkthrough::Run); }
    void Button5Click() { m_walkthroughs.stepByButton(Walkthrough::Listing); }
    void Button6Click() { m_walkthroughs.stepByButton(Walkthrough::Construction); }
    void Timer2Timer() { m_walkthroughs.step(Walkthrough::Construction); }
    void Timer3Timer() { m_walkthroughs.step(Walkthrough::Run); }
    void Timer6Timer() { m_walkthroughs.step(Walkthrough::Listing); }
    void DrawRightArrow(int x, int y, bool phase) { m_arrows.drawRight(x, y, phase); }

    // --- The run's numbers ----------------------------------------------------
    // Where the numbers of the runs started from now on come from. Given
    // numbers set n to their count, at once unless a run is in progress, and
    // again when a run starts.
    void setNumberChoice(const NumberChoice& choice) { m_run.setNumberChoice(choice); }
    const NumberChoice& numberChoice() const { return m_run.model().numberChoice(); }
    // From the run's first step until it ends or another walkthrough is
    // started with its button; n cannot change meanwhile.
    bool runInProgress() const { return m_run.inProgress(); }

    // The frame around the pair that the run's comparison or exchange concerns.
    bool comparedPairMarked() const { return m_run.comparedPairMarked(); }

    // --- The program the run executes and the chart and listing show ----------------
    void setProgramFault(ProgramFault fault) { m_run.setFault(fault); }
    ProgramFault programFault() const { return m_run.model().fault(); }

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Names the timers after the handlers they drive, for reports about them.
    void nameTimers();
    void connectHandlers();
    void setTabOrder();
    void layOutControls();
    void createRunTimeImages();
    // Every timer but the signature's, which runs for as long as the window.
    void stopWalkthroughTimers();
    void stopAllTimers();
    void setButtonHints();
    void showControlTexts();
    // Names and describes every control, the flowchart surface, the value
    // cells (with the number each shows, empty at start) and the runner
    // figure for assistive technology, in the language in force, and lets Tab
    // leave the notes panel.
    void describeForScreenReaders();
    void describeForStatusBar();
    void describeSpeed();

    PendingRepaint m_pendingRepaint;
    bool m_closed = false;
    WalkthroughActions* m_walkthroughActions = nullptr;
};
