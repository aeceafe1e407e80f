#pragma once

#include "app/NotesPanel.h"
#include "app/PictureRecord.h"
#include "app/Walkthrough.h"
#include "app/WalkthroughStart.h"
#include "flowchart/FlowGrid.h"
#include "model/ChartConstruction.h"
#include "model/ListingWalk.h"
#include "model/OneBased.h"
#include "model/SortRun.h"
#include "platform/Canvas.h"
#include "platform/ImageView.h"
#include "platform/PendingRepaint.h"
#include "platform/RandomGenerator.h"
#include "platform/Timer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class BlockPainter;
class Clock;
class PictureZoom;
class WalkthroughActions;
class QCloseEvent;
class QPaintEvent;

// The program's one window: its controls, timers and drawing surfaces, and
// the state that every walkthrough shares. The controls, timers, state and
// handlers keep the names under which the window's layout binds them. Each
// handler is defined in the folder of the feature it belongs to.
class TForm1 : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TForm1)

    // The walkthroughs' step logic, apart from the widgets; the shared state
    // below refers to their variables under the names the program uses.
    ChartConstruction m_construction;
    ListingWalk m_listingWalk;
    SortRun m_sortRun;

  public:
    TForm1(Clock& clock, std::uint32_t randomSeed);
    ~TForm1() override;

    // The picture's own size: the client area at zoom 100 %.
    static constexpr QSize pictureSize{792, 566};

    // --- Controls -----------------------------------------------------------
    ImageView* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button6;
    QSlider* TrackBar1;
    QLineEdit* Edit1;
    NotesPanel* Memo1;
    QCheckBox* CheckBox1;
    QSlider* TrackBar2;

    // The run-time images: value cells 1 to 10 for p[1..10], cell 11 for pp,
    // and the runner beside the speed slider. Null once the window is closed.
    OneBased<ImageView*, 11> ValueBalls;
    ImageView* SpeedFigure = nullptr;

    // --- Timers -------------------------------------------------------------
    Timer Timer2; // construction walkthrough
    Timer Timer3; // animated run
    Timer Timer4; // right arrow blink
    Timer Timer6; // listing walkthrough
    Timer Timer7; // left arrow blink
    Timer Timer8; // down arrow blink
    Timer Timer9; // signature ticker

    // --- Shared state -------------------------------------------------------
    int FlowScale = 0;
    int FlowOriginX = 0;
    int FlowOriginY = 0;
    int ItemCount = 0;
    OneBased<int, 10>& Values = m_sortRun.state().values;
    int& HeldValue = m_sortRun.state().heldValue;
    int& LoopIndex = m_sortRun.state().loopIndex;
    bool& SwapFlag = m_sortRun.state().swapFlag;
    int& RunStep = m_sortRun.state().runStep;
    int& BuildStep = m_construction.buildStep();
    int& ListingStep = m_listingWalk.state().listingStep;
    OneBased<int, 50>& LineDurations = m_listingWalk.lineDurations();
    OneBased<QString, 50> ListingLines;
    OneBased<int, 50> BlockHighlight;
    OneBasedGrid<bool, 10, 10> BlockExists;
    OneBasedGrid<QString, 10, 10> BlockDescriptions;
    OneBasedGrid<QString, 10, 10> BlockExplanations;
    int SelectedColumn = 0;
    int SelectedRow = 0;
    int ClickX = 0;
    int ClickY = 0;
    bool BlinkPhase = false;
    OneBased<QChar, 20> SignatureChars;
    int SignaturePos = 0;

    // --- Surfaces -----------------------------------------------------------
    // The window's own client surface, painted under the child widgets.
    Canvas& windowCanvas() { return *m_windowCanvas; }
    Canvas& image1Canvas() { return Image1->canvas(); }
    FlowGrid flowGrid() const { return {FlowScale, FlowOriginX, FlowOriginY}; }
    // The size of the whole window, frame and caption included.
    QSize outerSize() const;
    RandomGenerator& random() { return m_random; }
    const SortRun& sortRun() const { return m_sortRun; }

    // --- Walkthroughs as the window around the picture sees them -------------
    // Told of every start and every step of a walkthrough, by its button or
    // its timer, once the handler has run.
    using WalkthroughObserver = std::function<void(Walkthrough, WalkthroughEvent)>;
    void setWalkthroughObserver(WalkthroughObserver observer) {
        m_walkthroughObserver = std::move(observer);
    }
    QPushButton* startButton(Walkthrough walkthrough) const;
    QPushButton* stepButton(Walkthrough walkthrough) const;
    // The client area the layout was designed for, at the zoom.
    QSize sizeHint() const override;

    // --- Zoom (PictureZoom.cpp) ----------------------------------------------
    int zoomPercent() const;
    void setZoomPercent(int percent);
    // Where a control stands in the picture's own pixels, whatever the zoom;
    // controls that move while the program runs are moved through here.
    QPoint logicalPos(const QWidget* control) const;
    void moveLogically(QWidget* control, int x, int y);

    // --- Application shell --------------------------------------------------
    void FormCreate();
    void FormClose();
    void TrackBar1Change();
    void ResetValueBalls(bool HideCells);
    void DrawSpeedFigure();
    void TrackBar2Change();
    void Timer9Timer();
    void TickSignature();

    // --- Language (src/app/Retranslation.cpp) --------------------------------
    // Writes every text in the language now in force and draws the chart, the
    // listing and the notes again in it, each in the state it shows.
    void retranslate();

    // --- Flowchart and click help: src/flowchart/SortFlowchart.cpp, ClickHelp.cpp
    void DrawSortFlowchart(int activeBlock);
    // Draws block `block` of the sorting chart with the item count on the
    // slider, and keeps it in the record of Image1's picture.
    void drawChartBlock(BlockPainter& painter, int block, int highlight,
                        SortChart::Wording wording);
    void FillBlockTexts();
    void Image1MouseDown(Qt::MouseButton Button, int X, int Y);
    void Image1MouseMove(int X, int Y);

    // --- Listing: src/listing/ListingDrawing.cpp, ListingWalkthrough.cpp ------
    void DrawListing(int activeLine);
    void drawListing(int itemCount, int activeLine);
    void Button2Click();
    void Timer6Timer();
    void Button5Click();

    // --- Construction walkthrough: src/construction/ConstructionWalkthrough.cpp
    void Button1Click();
    // The loop index field says that i has no value yet.
    void showLoopIndexUnknown();
    void Timer2Timer();
    void Button6Click();

    // --- Animated run and transfer arrows: src/run/AnimatedRun.cpp, TransferArrows.cpp
    void Button3Click();
    // Where the numbers of the runs started from now on come from. Given
    // numbers set n to their count, at once unless a run is in progress, and
    // again when a run starts.
    void setNumberChoice(const NumberChoice& choice);
    const NumberChoice& numberChoice() const { return m_sortRun.numberChoice(); }
    // The run again from its start, on the numbers the last run read and
    // with their count; possible once a run has read its numbers.
    bool canRepeatRun() const { return m_sortRun.numbersRead().has_value(); }
    void repeatRunWithSameNumbers();
    // From the run's first step until it ends or another walkthrough is
    // started with its button; n cannot change meanwhile.
    bool runInProgress() const { return m_runInProgress; }
    void Timer3Timer();
    void Button4Click();
    void ClearArrowStrip();
    void DrawRightArrow(int x, int y, bool phase);
    void DrawLeftArrow(int x, int y, bool phase);
    void DrawDownArrow(int x, int y, bool phase);
    void EraseDownArrow(int x, int y, bool phase);
    void Timer4Timer();
    void Timer7Timer();
    void Timer8Timer();

    // --- Stepping the active walkthrough: src/app/WalkthroughStepping.cpp -----
    // The active walkthrough is the one started last, or stepped last with its
    // "Krok dál" before any was started.
    std::optional<Walkthrough> activeWalkthrough() const { return m_active; }
    // Back to exactly the state after the previous step; the automatic steps
    // pause.
    bool canStepBack() const;
    void stepBack();
    // What the active walkthrough's "Krok dál" does.
    bool canStepForward() const;
    void stepForward();
    // Only a walkthrough started with its button and not yet ended pauses.
    bool canPause() const;
    bool isPaused() const { return m_paused && canPause(); }
    void setPaused(bool paused);
    // The active walkthrough again from its beginning; the run keeps its
    // numbers, and a paused walkthrough stays paused.
    bool canRestart() const { return !m_closed && m_active.has_value(); }
    void restart();
    // Called whenever what the four calls above allow may have changed.
    void setSteppingListener(std::function<void()> listener) {
        m_steppingChanged = std::move(listener);
    }
    // The menu actions and keys for the calls above.
    WalkthroughActions* walkthroughActions() const { return m_walkthroughActions; }

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Names the timers after the handlers they drive, for reports about them.
    void nameTimers();
    void createStoredLayout();
    void connectHandlers();
    void setTabOrder();
    void layOutControls();
    void createRunTimeImages();
    void paintCellEmpty(int k);
    void stopAllTimers();
    void notifyWalkthrough(Walkthrough walkthrough, WalkthroughEvent event);
    void startRun(SortRun::Numbers numbers);
    void stepConstructionBack();
    void stepListingBack();
    void stepRunBack();
    // A start button has started the walkthrough: stepping back over its
    // first step returns to the window as it stands now.
    void beginWalkthrough(Walkthrough walkthrough);
    // Started with its button or stepped with its "Krok dál" since the window
    // opened.
    bool hasBegun(Walkthrough walkthrough) const;
    // Before each step: a walkthrough stepped without its start button keeps
    // the window as it stood before its first step.
    void prepareStep(Walkthrough walkthrough);
    void steppingChanged();
    Timer& walkthroughTimer(Walkthrough walkthrough);
    const WalkthroughStart& startOf(Walkthrough walkthrough) const;
    void updateRunInProgress();
    void setButtonHints();
    void showControlTexts();
    void fillCatalogue(int itemCount);
    void emptyImage1();
    void redrawImage1();
    // Sets n to the run's own count where its numbers decide it.
    void holdRunItemCount();

    RandomGenerator m_random;
    // The run's numbers have a generator of their own, seeded alike, so that
    // a seed gives the same numbers whenever the runs start: the signature's
    // colours draw from the other one as time passes.
    RandomGenerator m_numberRandom;
    std::unique_ptr<Canvas> m_windowCanvas;
    std::unique_ptr<PictureZoom> m_zoom;
    PendingRepaint m_pendingRepaint;
    bool m_closed = false;
    WalkthroughObserver m_walkthroughObserver;
    std::optional<Walkthrough> m_active;
    bool m_paused = false;
    // Per walkthrough (Construction, Listing, Run): started with its button,
    // and the window at its start.
    std::array<bool, 3> m_started{};
    std::array<std::optional<WalkthroughStart>, 3> m_starts;
    std::function<void()> m_steppingChanged;
    WalkthroughActions* m_walkthroughActions = nullptr;
    bool m_runInProgress = false;
    // The hints of TrackBar1 while a run is not holding it.
    QString m_itemCountToolTip;
    QString m_itemCountStatusTip;
    PictureRecord m_picture;
    // The item count that the catalogue's help texts were filled for.
    std::optional<int> m_catalogueItemCount;
    // The word that the loop index field was last given for "no value yet".
    QString m_loopIndexWord;
};
