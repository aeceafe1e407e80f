#pragma once

#include "model/BlockPlacing.h"
#include "model/ListingOrder.h"
#include "modes/BuildYourselfEntries.h"
#include "modes/Mode.h"
#include "platform/Canvas.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ActivityObserver;
class BlockTray;
class BuildYourselfPanel;
class ChartBlockPicker;
class ListingOrderBoard;
class PieceDragging;
class WalkthroughList;
struct Stage;

// "Sestav sám": the pupil puts the algorithm together and the program says
// what is right. In the chart exercise the 17 blocks lie shuffled in a tray
// beside the empty grid and the pupil puts each on its place, by dragging or
// with the keys; the lines between two blocks appear once both stand right,
// a check marks every block that stands wrong and counts the right ones, and
// a hint names the block of the first empty place. In the listing exercise
// the procedure's 20 lines stand shuffled and the pupil orders them by
// dragging or with Alt and the arrows; a check marks the first line that
// stands wrong. Both deal their pieces from the seed.
//
// While an exercise is on it draws on the picture's image and lays its tray,
// board and buttons over the picture; a walkthrough in progress waits,
// paused, and the commands that would move it without its buttons are not
// offered. Leaving (Esc, its button, or any walkthrough's button) puts the
// image back exactly as it was and lets the walkthrough go on. The entries
// that turn the exercises on belong to the window; the exercises are given
// them as they are made.
class BuildYourselfMode : public QObject, public Mode {
    Q_OBJECT

  public:
    using Exercise = BuildExercise;
    using MakeEntries = std::function<std::unique_ptr<BuildYourselfEntries>(BuildYourselfMode&)>;

    BuildYourselfMode(Stage& stage, WalkthroughList& walkthroughs, std::uint32_t seed,
                      const MakeEntries& makeEntries);
    ~BuildYourselfMode() override;

    bool isOn() const override { return m_exercise.has_value(); }
    // Told as an exercise is dealt, checked and left.
    void setActivityObserver(ActivityObserver* observer) { m_observer = observer; }
    QString announcement() const override;
    std::optional<Exercise> exercise() const { return m_exercise; }
    // Starts an exercise afresh from the seed's deal, leaving the other.
    void enter(Exercise exercise);
    void leave() override;

    // The pupil's moves, as the clicks, drags and keys make them.
    void chooseBlock(int block);
    void pickPlace(int place);
    void dropBlock(int block, QPoint globalPos);
    void takeBack(int block);
    void check();
    void showHint();

    const BlockPlacing& placing() const { return m_placing; }
    const ListingOrder& listingOrder() const { return m_listingOrder; }
    int chosenBlock() const { return m_chosen; }
    // What the panel says: the result of the last check, a hint, or how to go on.
    QString message() const;

    BlockTray& tray() const { return *m_tray; }
    ChartBlockPicker& picker() const { return *m_picker; }
    ListingOrderBoard& board() const { return *m_board; }
    BuildYourselfPanel& panel() const { return *m_panel; }

    void retranslate() override;
    void setZoomPercent(int percent) override;
    // A walkthrough's start or "Krok dál" leaves first, so that it starts or
    // steps on the picture as it was; the rest waits for the exercise's end.
    bool offers(const WalkthroughRequest& request) const override;
    bool admits(const WalkthroughRequest& request) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void start(Exercise exercise);
    void startChart();
    void startListing();
    void pauseWalkthrough();
    void resumeWalkthrough();
    int itemCount() const;
    void placingChanged();
    void showPlacing();
    void orderChanged();
    void showOrder();
    void drawChart();
    void drawListingExercise();
    void layOutOverlays();
    void showMessage(const QString& text);
    void tellChecked(int right, int pieces);
    QString blockDescription(int block) const;
    QString placeDescription(int place) const;
    QString placeName(int place) const;
    void showBlockHelp(int place, Qt::MouseButton button);
    bool handleKey(QObject* watched, QKeyEvent* key);
    bool moveAmongButtons(QObject* watched, int key);
    QWidget& pieces() const;
    void orderKeys();
    void dropOverlays();

    Stage& m_stage;
    WalkthroughList& m_walkthroughs;
    std::uint32_t m_seed;
    std::optional<Exercise> m_exercise;
    std::optional<std::optional<Canvas::Snapshot>> m_shownBefore;
    bool m_pausedWalkthrough = false;
    // The picture given back is drawn again in the language now in force.
    bool m_languageChanged = false;
    BlockPlacing m_placing;
    ListingOrder m_listingOrder;
    int m_chosen = 0;
    std::function<QString()> m_message;
    BlockTray* m_tray;
    ChartBlockPicker* m_picker;
    ListingOrderBoard* m_board;
    PieceDragging* m_dragging;
    BuildYourselfPanel* m_panel;
    std::unique_ptr<BuildYourselfEntries> m_entries;
    ActivityObserver* m_observer = nullptr;
};
