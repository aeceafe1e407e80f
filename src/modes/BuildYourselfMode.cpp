/*
 * Runs two exercises over the picture, one at a time, with m_exercise telling which is on. A move
 * in the chart, by drag, click or key, changes m_placing and goes through placingChanged to
 * showPlacing, which redraws the chart, the tray and the message; the listing goes through
 * orderChanged and showOrder in the same way. The panel's text is kept as a function in m_message
 * and called again when the item count or the language changes. start saves the picture and pauses
 * the walkthrough, leave gives both back, and eventFilter sees the keys before the overlays do.
 */
#include "modes/BuildYourselfMode.h"

#include "modes/ActivityObserver.h"

#include "flowchart/BlockCatalogue.h"
#include "flowchart/BlockPainter.h"
#include "flowchart/PlacedChart.h"
#include "flowchart/SortChart.h"
#include "listing/ListingPanel.h"
#include "model/ExerciseShuffle.h"
#include "modes/BuildYourselfPanel.h"
#include "picture/BlockNames.h"
#include "picture/BlockTray.h"
#include "picture/ChartBlockPicker.h"
#include "picture/ChartImage.h"
#include "picture/ListingOrderBoard.h"
#include "picture/PictureZoom.h"
#include "picture/PieceDragging.h"
#include "picture/Stage.h"
#include "platform/ImageView.h"
#include "walkthroughs/WalkthroughList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <numeric>

namespace {

// Numbers from 1, as blocks, places and lines are counted here, with 0 left to mean none: a count
// of 3 gives 1, 2, 3. The constructor fills both exercises with it until a deal replaces them.
std::vector<int> exerciseInOrder(int count) {
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 1);
    return order;
}

// Keys claimed from the window's shortcuts while an exercise is on. Alt is let through for the
// listing, where Alt with an arrow moves a line; the keypad flag is masked out so that the
// keypad's Enter and arrows count as well.
bool isBuildExerciseKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::AltModifier) {
        return false;
    }
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_H:
        return true;
    default:
        return false;
    }
}

bool isBuildEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isArrowKey(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

} // namespace

// The handlers capture this, so the mode must outlive the overlays. The entries are made last,
// when every overlay exists, since makeEntries is handed the mode itself; retranslate comes after
// them because it uses both the entries and the panel.
BuildYourselfMode::BuildYourselfMode(Stage& stage, WalkthroughList& walkthroughs,
                                     std::uint32_t seed, const MakeEntries& makeEntries)
    : m_stage(stage), m_walkthroughs(walkthroughs), m_seed(seed),
      m_placing(exerciseInOrder(BlockPlacing::blockCount)),
      m_listingOrder(exerciseInOrder(ListingOrder::lineCount)),
      m_tray(new BlockTray(stage.picture)),
      m_picker(new ChartBlockPicker(stage.picture, stage.image.surface())),
      m_board(new ListingOrderBoard(stage.picture, stage.zoom.logicalPos(&stage.image.surface()))),
      m_dragging(new PieceDragging(
          stage.picture,
          [this](int block) {
              // The dragged piece is drawn at the screen's resolution and the picture's zoom: a
              // pixel ratio of 2 at 150 % gives a scale of 3. The pixmap is then told only the
              // pixel ratio, so the zoom still counts in its size.
              const double scale = m_tray->devicePixelRatioF() * m_stage.zoom.percent() / 100.0;
              Canvas piece(QSize(BlockTray::slotWidth, BlockTray::slotHeight - 8), Qt::white,
                           scale);
              PlacedChart::drawSymbol(piece, {BlockTray::slotWidth / 2, piece.size().height() / 2},
                                      block, itemCount());
              QPixmap image = QPixmap::fromImage(piece.image());
              image.setDevicePixelRatio(m_tray->devicePixelRatioF());
              return image;
          },
          [this](int block, QPoint globalPos) { dropBlock(block, globalPos); })),
      m_panel(new BuildYourselfPanel(
          stage.picture, {[this] { check(); }, [this] { showHint(); }, [this] { leave(); }},
          *this)) {
    m_picker->setObjectName(QStringLiteral("buildChartPicker"));
    m_tray->setChosenHandler([this](int block) { chooseBlock(block); });
    m_tray->setBlockDescriber([this](int block) { return blockDescription(block); });
    m_picker->setPickedHandler([this](int place) { pickPlace(place); });
    m_picker->setBlockDescriber([this](int place) { return placeDescription(place); });
    m_board->setMovedHandler([this] { orderChanged(); });
    // Both sources must answer with a block number. The tray knows its blocks directly, while the
    // picker only knows the place under the mouse, which is turned into the block standing there.
    m_dragging->watch(*m_tray, [this](QPoint at) { return m_tray->blockUnder(at); });
    m_dragging->watch(*m_picker,
                      [this](QPoint at) { return m_placing.blockAt(m_picker->blockUnder(at)); });
    for (QObject* watched : std::initializer_list<QObject*>{m_tray, m_picker, m_board}) {
        watched->installEventFilter(this);
    }
    // The texts and drawings depend on the item count, so a move of the slider redraws the
    // exercise that is on. It goes past placingChanged and orderChanged, which would wipe the
    // marks of a check.
    connect(&m_stage.itemCount, &QSlider::valueChanged, this, [this] {
        if (m_exercise == Exercise::Chart) {
            showPlacing();
        } else if (m_exercise == Exercise::Listing) {
            showOrder();
        }
    });
    m_entries = makeEntries(*this);
    retranslate();
}

// The overlays go with the mode: their handlers reach into it.
BuildYourselfMode::~BuildYourselfMode() {
    // The dragging goes first, as it was set to watch the tray and the picker.
    delete m_dragging;
    delete m_tray;
    delete m_picker;
    delete m_board;
    delete m_panel;
}

// Read from the slider at each call, so a message function run later speaks of the count in force
// then.
int BuildYourselfMode::itemCount() const {
    return m_stage.itemCount.value();
}

QString BuildYourselfMode::announcement() const {
    if (m_exercise == Exercise::Chart) {
        return tr("Cvičení „Sestav sám: diagram“ je zapnuté; ukončíte je klávesou Esc nebo "
                  "tlačítkem Konec.");
    }
    if (m_exercise == Exercise::Listing) {
        return tr("Cvičení „Sestav sám: program“ je zapnuté; ukončíte je klávesou Esc nebo "
                  "tlačítkem Konec.");
    }
    return {};
}

// Chosen again, an exercise starts afresh.
void BuildYourselfMode::enter(Exercise exercise) {
    // Leaving first puts the original picture back, so that start saves that one and not the
    // drawing of the exercise being replaced. It does nothing when no exercise is on.
    leave();
    turnOn([this, exercise] { start(exercise); });
}

// The walkthrough in progress is paused before the exercise is on, from
// when its commands wait.
void BuildYourselfMode::start(Exercise exercise) {
    pauseWalkthrough();
    ChartImage& image = m_stage.image;
    // Must come before anything is drawn, as leave gives exactly this back. The outer optional
    // says that a picture was saved at all, the inner one is what the snapshot returned.
    m_shownBefore = image.snapshot();
    image.forgetShown();
    m_exercise = exercise;
    m_languageChanged = false;
    m_chosen = 0;
    m_entries->markStarted(exercise);
    if (exercise == Exercise::Chart) {
        startChart();
    } else {
        startListing();
    }
    // Done after the deal, and orderKeys later still, since the panel's area depends on the
    // exercise and the key order on whether the tray is hidden.
    layOutOverlays();
    m_panel->show();
    m_panel->raise();
    orderKeys();
    if (m_observer != nullptr) {
        m_observer->activityStarted(exercise == Exercise::Chart ? ScoredActivity::BuildChart
                                                                : ScoredActivity::OrderListing);
    }
}

// The pieces the pupil moves: the tray while it holds blocks, then the
// chart; or the listing's rows.
QWidget& BuildYourselfMode::pieces() const {
    if (m_exercise == Exercise::Listing) {
        return *m_board;
    }
    // isHidden is true only for a widget that was hidden explicitly, so the tray still counts
    // while the window itself is not on screen.
    return m_tray->isHidden() ? static_cast<QWidget&>(*m_picker) : *m_tray;
}

// Tab goes from the exercise's buttons to its pieces, before any of the
// picture's controls.
void BuildYourselfMode::orderKeys() {
    // The chain starts at the last button. With the tray hidden, pieces() is the picker itself and
    // the second turn is skipped as a repeat; a widget that takes no focus is left out, so it
    // cannot break the chain.
    QWidget* previous = m_panel->buttons().back();
    for (QWidget* next : std::initializer_list<QWidget*>{&pieces(), m_picker}) {
        if (next != previous && next->focusPolicy() != Qt::NoFocus) {
            QWidget::setTabOrder(previous, next);
            previous = next;
        }
    }
}

// The arrows on the exercise's buttons go through them and on to its
// pieces, never out to the picture's controls, where Enter would start a
// walkthrough and so end the exercise.
bool BuildYourselfMode::moveAmongButtons(QObject* watched, int key) {
    // Anything that is not one of the buttons gives an index of -1, and the key is left to the
    // caller.
    const QList<QPushButton*> buttons = m_panel->buttons();
    const auto at = buttons.indexOf(qobject_cast<QPushButton*>(watched));
    if (at < 0) {
        return false;
    }
    // Down and Right go forward, Up and Left back. With three buttons, Down on the last gives 3
    // and goes to the pieces; Up on the first gives -1, which is held at 0, so the focus stays
    // there.
    const auto next = at + (key == Qt::Key_Down || key == Qt::Key_Right ? 1 : -1);
    if (next >= buttons.size()) {
        pieces().setFocus(Qt::TabFocusReason);
    } else {
        buttons.at(std::max<qsizetype>(next, 0))->setFocus(Qt::BacktabFocusReason);
    }
    return true;
}

// The blocks dealt into the tray, the chart empty but for its places.
void BuildYourselfMode::startChart() {
    // The seed is fixed for the life of the mode, so starting the chart again deals the same
    // order.
    m_placing = BlockPlacing(ExerciseShuffle::shuffled(BlockPlacing::blockCount, m_seed,
                                                       ExerciseShuffle::Exercise::Chart));
    m_picker->selectBlock(0);
    m_picker->setPicking(true);
    // Draws the empty chart and fills the tray, and also writes a message counting the placed
    // blocks, which the next lines replace with the opening instruction.
    placingChanged();
    m_message = [] { return tr("Přetáhni bloky ze zásobníku na jejich místa v diagramu."); };
    showMessage(m_message());
    m_tray->setFocus(Qt::OtherFocusReason);
    // The tray shows its own dashed frame while it has the keys.
    m_picker->setSelectionShown(!m_tray->hasFocus());
}

// The lines dealt into the listing's rows; a deal that happens to be right
// already is turned by one line.
void BuildYourselfMode::startListing() {
    m_listingOrder = ListingOrder(ExerciseShuffle::shuffled(ListingOrder::lineCount, m_seed,
                                                            ExerciseShuffle::Exercise::Listing));
    if (m_listingOrder.isRight()) {
        m_listingOrder.move(1, ListingOrder::lineCount);
    }
    m_board->setCurrentPosition(1);
    // Set before orderChanged, which ends in showOrder calling m_message; an empty std::function
    // would throw there.
    m_message = [] { return tr("Seřaď řádky programu: přetáhni je myší, nebo Alt+šipkou."); };
    orderChanged();
    m_board->show();
    m_board->raise();
    m_board->setFocus(Qt::OtherFocusReason);
}

// Does nothing when no exercise is on, so callers need not ask. The overlays go while the mode
// still counts as on, then the picture comes back, and only after m_exercise is cleared does the
// walkthrough resume and the offers get worked out anew, since offers depends on isOn.
void BuildYourselfMode::leave() {
    if (!isOn()) {
        return;
    }
    dropOverlays();
    m_stage.image.restore(*m_shownBefore);
    // The saved picture still holds words in the old language, so after a change it is drawn
    // again.
    if (m_languageChanged) {
        m_stage.image.redraw();
    }
    m_shownBefore.reset();
    m_exercise.reset();
    if (m_observer != nullptr) {
        m_observer->exerciseLeft();
    }
    resumeWalkthrough();
    offersChanged();
}

// Start and the step button stay available during an exercise because admits lets them end it;
// every other command waits until it is over.
bool BuildYourselfMode::offers(const WalkthroughRequest& request) const {
    switch (request.command) {
    case WalkthroughCommand::Start:
    case WalkthroughCommand::ButtonStep:
        return true;
    default:
        return !isOn();
    }
}

// Unlike offers, this changes state: a start or a button step ends the exercise before it is
// admitted, so the walkthrough finds its own picture and not the exercise's.
bool BuildYourselfMode::admits(const WalkthroughRequest& request) {
    if (request.command == WalkthroughCommand::Start ||
        request.command == WalkthroughCommand::ButtonStep) {
        leave();
        return true;
    }
    return offers(request);
}

void BuildYourselfMode::dropOverlays() {
    // Asked before anything is hidden, because hiding a widget takes the focus from it. If an
    // overlay had it, the picture receives it below, and the pupil's keys still have somewhere to
    // go.
    const bool hadFocus = m_tray->hasFocus() || m_picker->hasFocus() || m_board->hasFocus() ||
                          m_panel->isAncestorOf(QApplication::focusWidget());
    m_dragging->cancel();
    m_tray->hide();
    m_picker->setPicking(false);
    m_picker->setMarks({});
    m_board->hide();
    m_panel->hide();
    if (hadFocus) {
        m_stage.picture.setFocus(Qt::OtherFocusReason);
    }
}

void BuildYourselfMode::pauseWalkthrough() {
    // Remembers only a pause made here. A walkthrough the pupil had already paused leaves the flag
    // false and stays paused after the exercise.
    if (m_walkthroughs.canPause() && !m_walkthroughs.isPaused()) {
        m_walkthroughs.setPaused(true);
        m_pausedWalkthrough = true;
    }
}

void BuildYourselfMode::resumeWalkthrough() {
    // canPause is asked again, as there may be nothing left to resume. The flag is cleared either
    // way, so that an old pause is not undone after a later exercise.
    if (m_pausedWalkthrough && m_walkthroughs.canPause()) {
        m_walkthroughs.setPaused(false);
    }
    m_pausedWalkthrough = false;
}

void BuildYourselfMode::chooseBlock(int block) {
    if (m_exercise != Exercise::Chart || block < 1 || block > BlockPlacing::blockCount) {
        return;
    }
    m_chosen = block;
    // The tray marks only a block it still holds; for one already on the chart it gets 0.
    m_tray->setChosenBlock(m_placing.inTray(block) ? block : 0);
    // A block on the chart stays selected where it stands, for Delete to
    // take it back or the keys to move it; for one from the tray the chart
    // offers the first empty place, unless the pupil is on one.
    const int selected = m_picker->selectedBlock();
    if (!m_placing.inTray(block)) {
        m_picker->selectBlock(m_placing.placeOf(block));
    } else if (selected == 0 || m_placing.blockAt(selected) != 0) {
        const int empty = m_placing.firstEmptyPlace();
        // If no place is reported empty, the present selection stays, or place 1 is taken when
        // nothing was selected.
        m_picker->selectBlock(empty != 0 ? empty : std::max(selected, 1));
    }
    m_picker->setFocus(Qt::OtherFocusReason);
    // Keeps a function and not a finished text, so that the name follows a change of language or
    // item count. The block is captured by value because m_chosen is cleared once it is placed.
    m_message = [this, block] {
        return tr("Zvolen blok %1. Vyber jeho místo v diagramu šipkami a Enterem, nebo kliknutím.")
            .arg(BlockNames::name(block, itemCount()));
    };
    showMessage(m_message());
}

// What a click or Enter on a place does depends on the state. On a finished chart it explains the
// block; with a block chosen it puts it there; otherwise it picks up the block standing there. So
// with nothing chosen, picking place 5 where block 9 stands chooses block 9, and picking place 6
// next puts it there.
void BuildYourselfMode::pickPlace(int place) {
    if (m_exercise != Exercise::Chart) {
        return;
    }
    if (m_placing.isComplete()) {
        showBlockHelp(place, Qt::LeftButton);
        return;
    }
    if (m_chosen != 0) {
        m_placing.put(m_chosen, place);
        // Cleared before placingChanged, since showPlacing writes the new count only when nothing
        // is chosen; otherwise the prompt to find a place would remain.
        m_chosen = 0;
        placingChanged();
        if (!m_placing.isComplete() && m_picker->hasFocus()) {
            m_tray->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    if (const int standing = m_placing.blockAt(place); standing != 0) {
        chooseBlock(standing);
    }
}

void BuildYourselfMode::dropBlock(int block, QPoint globalPos) {
    if (m_exercise != Exercise::Chart) {
        return;
    }
    // The tray is tried first because it lies over the picture, and a point on it could also fall
    // on a place beneath. A drop there returns the block.
    if (m_tray->isVisible() && m_tray->rect().contains(m_tray->mapFromGlobal(globalPos))) {
        takeBack(block);
        return;
    }
    const ImageView& image = m_stage.image.surface();
    const QPoint at = image.mapFromGlobal(globalPos);
    const int place = m_picker->blockUnder(at);
    // A drop outside the image or between the places changes nothing, and the block stays where it
    // was.
    if (!image.rect().contains(at) || place == 0) {
        return;
    }
    m_placing.put(block, place);
    m_chosen = 0;
    m_picker->selectBlock(place);
    placingChanged();
}

void BuildYourselfMode::takeBack(int block) {
    if (m_exercise != Exercise::Chart || m_placing.inTray(block)) {
        return;
    }
    m_placing.takeBack(block);
    m_chosen = 0;
    placingChanged();
}

void BuildYourselfMode::placingChanged() {
    // Marks describe the placing that was checked, so any move takes them off.
    m_picker->setMarks({});
    showPlacing();
}

// The marks of a check stay: only the look changes, for another n or language.
void BuildYourselfMode::showPlacing() {
    m_tray->setChosenBlock(m_chosen);
    drawChart();
    // A full chart need not be a right one. With all 17 blocks placed but two of them swapped, the
    // tray hides and the message counts 17, while the praise waits for isComplete.
    if (m_placing.placedCount() == BlockPlacing::blockCount) {
        // The focus moves on before the tray is hidden, so that the keys go to the chart.
        if (m_tray->hasFocus()) {
            m_picker->setFocus(Qt::OtherFocusReason);
        }
        m_tray->hide();
    } else {
        m_tray->showPlacing(m_placing, itemCount());
    }
    if (m_placing.isComplete()) {
        m_message = [] {
            return tr("Výborně! Všech 17 bloků stojí na svém místě. Kliknutím na blok se zobrazí "
                      "jeho popis.");
        };
    } else if (m_chosen == 0) {
        m_message = [this] {
            return tr("Na diagramu stojí %1 ze 17 bloků.").arg(m_placing.placedCount());
        };
    }
    showMessage(m_message());
    m_panel->raise();
}

void BuildYourselfMode::orderChanged() {
    // A move makes the last check out of date, so its mark goes; showOrder alone, used for a new
    // count or language, keeps it.
    m_board->setMarkedPosition(0);
    showOrder();
}

void BuildYourselfMode::showOrder() {
    if (m_exercise != Exercise::Listing) {
        return;
    }
    m_board->setOrder(m_listingOrder, itemCount());
    drawListingExercise();
    if (m_listingOrder.isRight()) {
        m_message = [] { return tr("Výborně! Všech 20 řádků stojí na svém místě."); };
    }
    showMessage(m_message());
}

void BuildYourselfMode::drawChart() {
    PlacedChart::draw(m_stage.image.surface().canvas(), m_placing, itemCount());
}

// The chart as "Program v Delphi" shows it, plain, and the pupil's listing
// beside it.
void BuildYourselfMode::drawListingExercise() {
    Canvas& canvas = m_stage.image.surface().canvas();
    BlockPainter painter(canvas, FlowGrid{});
    // All blocks are drawn in the first wording before any in the second, so the second pass lies
    // over the first. The pupil's listing is drawn last, on the same canvas.
    for (const SortChart::Wording wording :
         {SortChart::Wording::ListingFirstPass, SortChart::Wording::Listing}) {
        for (int block = 1; block <= SortChart::blockCount; ++block) {
            SortChart::drawSortBlock(painter, block, 0, itemCount(), wording);
        }
    }
    ListingOrderBoard::drawListing(canvas, m_listingOrder, itemCount());
}

void BuildYourselfMode::check() {
    if (m_exercise == Exercise::Chart) {
        ChartBlockPicker::Marks marks;
        for (const int place : m_placing.wrongPlaces()) {
            marks.emplace_back(place, ChartBlockPicker::Mark::Wrong);
        }
        // Taken before the marks are moved away, after which the vector's content can no longer be
        // relied on.
        const bool anyWrong = !marks.empty();
        m_picker->setMarks(std::move(marks));
        m_tray->raise();
        m_panel->raise();
        const int right = m_placing.rightCount();
        tellChecked(right, BlockPlacing::blockCount);
        // The numbers are captured by value, so the text keeps the result of this check. With 10
        // blocks placed and two of them swapped it says 8 of 17 and mentions the crosses.
        m_message = [right, anyWrong] {
            const QString count = tr("Správně %1 ze 17.").arg(right);
            return anyWrong ? count + QLatin1Char(' ') +
                                  tr("Bloky, které stojí špatně, jsou označené křížkem.")
                            : count;
        };
    } else if (m_exercise == Exercise::Listing) {
        // Position 0 means that every line stands right; it then also clears the board's mark and
        // leaves the second sentence out of the message.
        const int first = m_listingOrder.firstWrongPosition();
        const int right = m_listingOrder.rightCount();
        tellChecked(right, ListingOrder::lineCount);
        m_board->setMarkedPosition(first);
        m_message = [right, first] {
            const QString count = tr("Správně %1 z 20.").arg(right);
            return first == 0 ? count
                              : count + QLatin1Char(' ') +
                                    tr("První řádek, který stojí špatně, je %1. řádek.").arg(first);
        };
    } else {
        return;
    }
    showMessage(m_message());
}

// Call only while an exercise is on, as m_exercise is read without a test; check does so from its
// two exercise branches.
void BuildYourselfMode::tellChecked(int right, int pieces) {
    if (m_observer != nullptr) {
        m_observer->exerciseChecked(*m_exercise, right, pieces);
    }
}

// Tells the answer but moves nothing. On the chart it names the block for the first empty place;
// with no place empty it only points to the first wrong one, and with nothing wrong it leaves the
// message as it is.
void BuildYourselfMode::showHint() {
    if (m_exercise == Exercise::Chart) {
        const int place = m_placing.firstEmptyPlace();
        if (place == 0) {
            const std::vector<int> wrong = m_placing.wrongPlaces();
            if (wrong.empty()) {
                return;
            }
            m_message = [this, wrong] {
                return tr("Všechna místa jsou obsazená, ale %1 tam nepatří.")
                    .arg(placeName(wrong.front()));
            };
        } else {
            m_picker->selectBlock(place);
            m_message = [this, place] {
                // The place number serves as the block number too, because block 5 belongs on
                // place 5. The listing's hint below relies on the same rule for lines and
                // positions.
                return tr("Na %1 patří %2.")
                    .arg(placeName(place), BlockNames::name(place, itemCount()));
            };
        }
    } else if (m_exercise == Exercise::Listing) {
        const int position = m_listingOrder.firstWrongPosition();
        if (position == 0) {
            return;
        }
        // The line's text goes in last, so a percent sign in it cannot be taken for a placeholder;
        // trimming drops its indentation inside the quotes.
        m_message = [this, position] {
            return tr("Na %1. řádek patří „%2“.")
                .arg(position)
                .arg(ListingPanel::listingLine(position, itemCount()).trimmed());
        };
    } else {
        return;
    }
    showMessage(m_message());
}

void BuildYourselfMode::showBlockHelp(int place, Qt::MouseButton button) {
    // A click beside the blocks gives place 0, which has no cell to describe.
    if (place < 1 || place > BlockPlacing::blockCount) {
        return;
    }
    const GridCell cell = BlockCatalogue::cellOf(place);
    m_message = [this, cell, button] {
        const QString help = button == Qt::RightButton
                                 ? BlockCatalogue::explanation(cell, itemCount())
                                 : BlockCatalogue::description(cell);
        // Worded as the click help words it in the notes panel.
        return QCoreApplication::translate("TForm1", "blok%1,%2  ").arg(cell.column).arg(cell.row) +
               help;
    };
    showMessage(m_message());
}

QString BuildYourselfMode::message() const {
    return m_panel->message();
}

void BuildYourselfMode::showMessage(const QString& text) {
    m_panel->showMessage(text);
}

QString BuildYourselfMode::placeName(int place) const {
    const GridCell cell = BlockCatalogue::cellOf(place);
    return tr("místo ve sloupci %1, řádku %2").arg(cell.column).arg(cell.row);
}

QString BuildYourselfMode::blockDescription(int block) const {
    return tr("Blok v zásobníku: %1").arg(BlockNames::name(block, itemCount()));
}

QString BuildYourselfMode::placeDescription(int place) const {
    const int standing = m_placing.blockAt(place);
    const QString where = placeName(place);
    return standing == 0 ? tr("Prázdné %1").arg(where)
                         : tr("%1: %2").arg(where, BlockNames::name(standing, itemCount()));
}

void BuildYourselfMode::layOutOverlays() {
    const double zoom = m_stage.zoom.factor();
    m_tray->setZoom(zoom);
    m_board->setZoom(zoom);
    // With no exercise on, this gives the panel the chart's area; start lays everything out again
    // before showing it.
    m_panel->layOut(m_exercise == Exercise::Listing, zoom, m_stage.picture.font());
}

// The percentage passed in is ignored and the factor read from the stage, so the stage's zoom must
// already be the new one when this is called.
void BuildYourselfMode::setZoomPercent(int) {
    layOutOverlays();
}

void BuildYourselfMode::retranslate() {
    m_entries->retranslate();
    m_panel->retranslate();
    // Noted only while an exercise is on, when leave will give back a picture saved in the earlier
    // language.
    m_languageChanged = isOn();
    if (m_exercise == Exercise::Chart) {
        showPlacing();
    } else if (m_exercise == Exercise::Listing) {
        showOrder();
    }
    // Empty until the first exercise starts, as in the call from the constructor, and calling it
    // then would throw.
    if (m_message) {
        showMessage(m_message());
    }
}

bool BuildYourselfMode::handleKey(QObject* watched, QKeyEvent* key) {
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Keys with Alt go on to the widget, so that the board can move a line with Alt and an arrow.
    if (!plain) {
        return false;
    }
    if (isArrowKey(key->key()) && moveAmongButtons(watched, key->key())) {
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Escape:
        // Escape goes back one step at a time: the first press lets go of a chosen block, the next
        // one leaves the exercise.
        if (m_chosen != 0) {
            m_chosen = 0;
            placingChanged();
        } else {
            leave();
        }
        return true;
    case Qt::Key_H:
        showHint();
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (watched == m_picker) {
            takeBack(m_placing.blockAt(m_picker->selectedBlock()));
            return true;
        }
        return false;
    default:
        // Enter checks only where it has no other use: the tray needs it to choose a block, the
        // buttons to be pressed, and with a block chosen the chart needs it to put the block down.
        if (isBuildEnterKey(key->key()) && m_chosen == 0 && watched != m_tray &&
            !m_panel->isAncestorOf(qobject_cast<QWidget*>(watched))) {
            check();
            return true;
        }
        return false;
    }
}

bool BuildYourselfMode::eventFilter(QObject* watched, QEvent* event) {
    // The filters stay installed between exercises, so everything passes untouched while none is
    // on.
    if (!isOn()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (watched == m_tray) {
            // Only one of the two shows where the keys go: the chart's selection is hidden while
            // the tray has the focus and returns when it loses it.
            m_picker->setSelectionShown(event->type() == QEvent::FocusOut);
        }
        return false;
    case QEvent::ShortcutOverride:
        // Accepting the override makes Qt deliver the key as an ordinary press instead of firing a
        // window shortcut, and the press then arrives in the case below.
        if (isBuildExerciseKey(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        return handleKey(watched, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
        // Left clicks on a finished chart reach the help through pickPlace; the right button is
        // caught here and asks for the longer explanation.
        if (watched == m_picker && m_placing.isComplete() &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            showBlockHelp(m_picker->blockUnder(static_cast<QMouseEvent*>(event)->position()),
                          Qt::RightButton);
            return true;
        }
        return false;
    default:
        return false;
    }
}
