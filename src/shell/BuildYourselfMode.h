#pragma once

#include "model/BlockPlacing.h"
#include "model/ListingOrder.h"
#include "model/Walkthrough.h"
#include "platform/Canvas.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class BlockTray;
class ChartBlockPicker;
class ListingOrderBoard;
class MainWindow;
class PieceDragging;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;
class TForm1;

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
// paused. Leaving (Esc, its button, or any walkthrough's button) puts the
// image back exactly as it was and lets the walkthrough go on.
class BuildYourselfMode : public QObject {
    Q_OBJECT

  public:
    enum class Exercise { Chart, Listing };

    BuildYourselfMode(MainWindow& window, std::uint32_t seed, std::function<void()> beforeEntering);
    ~BuildYourselfMode() override;
    BuildYourselfMode(const BuildYourselfMode&) = delete;
    BuildYourselfMode& operator=(const BuildYourselfMode&) = delete;

    bool isOn() const { return m_exercise.has_value(); }
    std::optional<Exercise> exercise() const { return m_exercise; }
    // Starts an exercise afresh from the seed's deal, leaving the other.
    void enter(Exercise exercise);
    void leave();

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
    QWidget& panel() const { return *m_panel; }
    QPushButton& checkButton() const { return *m_checkButton; }
    QAction* chartAction() const { return m_chartAction; }
    QAction* listingAction() const { return m_listingAction; }

    void retranslate();
    void setZoomPercent(int percent);
    // A walkthrough started, stepped or moved by a way that did not leave
    // first: the picture is the walkthrough's again. A start or a step drew
    // over the exercise, so the picture is drawn afresh from the image's
    // record; a step back or a move put back a whole image of its own.
    void walkthroughTookPicture(WalkthroughEvent event);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void startChart();
    void startListing();
    void createMenu(MainWindow& window);
    void createPanel();
    void watchWalkthroughButtons();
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
    QString blockDescription(int block) const;
    QString placeDescription(int place) const;
    QString placeName(int place) const;
    void showBlockHelp(int place, Qt::MouseButton button);
    bool handleKey(QObject* watched, QKeyEvent* key);
    void dropOverlays();
    // The commands that would move a walkthrough without its buttons wait
    // while an exercise is on, and are as they were afterwards.
    void holdWalkthroughCommands();
    void releaseWalkthroughCommands();

    MainWindow& m_window;
    TForm1& m_picture;
    std::uint32_t m_seed;
    std::function<void()> m_beforeEntering;
    std::optional<Exercise> m_exercise;
    std::optional<std::optional<Canvas::Snapshot>> m_shownBefore;
    bool m_pausedWalkthrough = false;
    // The picture given back is drawn again in the language now in force.
    bool m_languageChanged = false;
    BlockPlacing m_placing;
    ListingOrder m_listingOrder;
    int m_chosen = 0;
    std::function<QString()> m_message;
    QMenu* m_menu = nullptr;
    QAction* m_chartAction = nullptr;
    QAction* m_listingAction = nullptr;
    BlockTray* m_tray;
    ChartBlockPicker* m_picker;
    ListingOrderBoard* m_board;
    PieceDragging* m_dragging;
    std::vector<std::pair<QPointer<QWidget>, bool>> m_heldControls;
    std::vector<std::pair<QPointer<QAction>, bool>> m_heldActions;
    QWidget* m_panel = nullptr;
    QLabel* m_messageLabel = nullptr;
    QPushButton* m_checkButton = nullptr;
    QPushButton* m_hintButton = nullptr;
    QPushButton* m_leaveButton = nullptr;
};
