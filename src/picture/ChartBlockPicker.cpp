/*
 * Turns clicks and keys over the chart into block numbers, and paints the selection and the marks
 * on a layer above the image. The ChartPlaces functions work in logical pixels; the widget
 * converts mouse positions to them and scales its painter by the image's zoom. A click selects a
 * block and calls the handler at once, while an arrow moves the selection alone and leaves the
 * handler to Enter or Space. The layer is visible while it picks or has marks, and takes the
 * image's geometry again when the image moves or is resized.
 */
#include "picture/ChartBlockPicker.h"

#include "flowchart/BlockCatalogue.h"
#include "flowchart/ChartView.h"
#include "flowchart/FlowGrid.h"
#include "model/TaughtProgram.h"
#include "platform/ImageView.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Distances from a block's box. The solid frame stands 4 out and its pen of 3 reaches to 5.5; the
// dashed one stands 7 out and its pen of 2 begins at 6, so both can be seen around the same block.
constexpr int frameOutset = 4;
constexpr int selectionOutset = 7;
constexpr int signSize = 14;
const QColor selectionColour(0, 0, 128);
const QColor rightColour(0, 112, 0);
const QColor wrongColour(176, 0, 0);

GridCell placeOf(int block) {
    return BlockCatalogue::cellOf(block);
}

// The inverse of placeOf: the catalogue lists the cells in block order, so the third entry is
// block 3. A cell without a block gives 0.
int blockOf(GridCell cell) {
    const auto& cells = BlockCatalogue::blockCells();
    const auto found = std::find(cells.begin(), cells.end(), cell);
    return found == cells.end() ? 0 : static_cast<int>(found - cells.begin()) + 1;
}

// Rows grow downwards, so the lowest block has the greatest row number. A column without blocks
// gives 0.
int lowestRow(int column) {
    int lowest = 0;
    for (const GridCell& cell : BlockCatalogue::blockCells()) {
        if (cell.column == column) {
            lowest = std::max(lowest, cell.row);
        }
    }
    return lowest;
}

// Besides checking numbers from outside, this ends the loop in blockAt.
bool isBlock(int block) {
    return block >= 1 && block <= TaughtProgram::program().blockCount();
}

QRect boxRect(int block) {
    const GridCell cell = placeOf(block);
    const CornerBox box = blockBox(ChartView::grid, cell.column, cell.row);
    return QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom));
}

// A tick or a cross on a white disc with the mark's colour around it.
void paintSign(QPainter& painter, QPoint centre, ChartBlockPicker::Mark mark, QColor colour) {
    // The disc's radius is 7, so the tick and the cross, which reach 4.5 at most to a side, stay
    // inside it.
    const double half = signSize / 2.0;
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(centre), half, half);
    QPainterPath sign;
    if (mark == ChartBlockPicker::Mark::Right) {
        sign.moveTo(centre + QPointF(-4, 0));
        sign.lineTo(centre + QPointF(-1, 3.5));
        sign.lineTo(centre + QPointF(4.5, -3.5));
    } else {
        sign.moveTo(centre + QPointF(-3.5, -3.5));
        sign.lineTo(centre + QPointF(3.5, 3.5));
        sign.moveTo(centre + QPointF(3.5, -3.5));
        sign.lineTo(centre + QPointF(-3.5, 3.5));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(sign);
}

} // namespace

namespace ChartPlaces {

// A frame of the bottom row ends above the picture's lower edge, its line
// whole.
QRect blockFrame(int block) {
    if (!isBlock(block)) {
        return {};
    }
    const GridCell cell = placeOf(block);
    // The margin is 7 + 1 = 8 and not the 4 of this frame, because paintEvent widens the same
    // rectangle for the selection, whose pen reaches one pixel further out.
    const CornerBox box = keptAbove(blockBox(ChartView::grid, cell.column, cell.row),
                                    ChartView::shownBottom, selectionOutset + 1);
    return QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom))
        .adjusted(-frameOutset, -frameOutset, frameOutset, frameOutset);
}

int blockAt(QPoint logical) {
    for (int block = 1; isBlock(block); ++block) {
        // The box itself is tested, not the frame around it, so a click on the frame's margin hits
        // no block.
        if (boxRect(block).contains(logical)) {
            return block;
        }
    }
    return 0;
}

int neighbour(int block, Qt::Key arrow) {
    if (!isBlock(block)) {
        return block;
    }
    const GridCell cell = placeOf(block);
    GridCell next = cell;
    switch (arrow) {
    case Qt::Key_Up:
        next.row = cell.row - 1;
        break;
    case Qt::Key_Down:
        next.row = cell.row + 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        next.column = cell.column + (arrow == Qt::Key_Left ? -1 : 1);
        // Going sideways into a shorter column lands on its lowest block: from row 6 to a column
        // that ends at row 4, the row becomes 4. Beyond the outer columns no cell matches, and the
        // block stays as it was.
        next.row = std::min(cell.row, lowestRow(next.column));
        break;
    default:
        break;
    }
    const int found = blockOf(next);
    return found == 0 ? block : found;
}

} // namespace ChartPlaces

// The image is held by reference and must outlive the picker's use of it. Its geometry is taken
// over unchanged, so it has to be in the coordinates of the same parent widget.
ChartBlockPicker::ChartBlockPicker(QWidget& picture, ImageView& image)
    : QWidget(&picture), m_image(image) {
    // Without tracking, moves would arrive only while a button is held, and the cursor could not
    // change over a block.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    hide();
    image.installEventFilter(this);
    followImage();
    describe();
}

void ChartBlockPicker::setPicking(bool picking) {
    m_picking = picking;
    setFocusPolicy(picking ? Qt::StrongFocus : Qt::NoFocus);
    // The layer may stay visible for its marks after picking ends; clicks must then pass through
    // it to the chart.
    setAttribute(Qt::WA_TransparentForMouseEvents, !picking);
    if (!picking) {
        unsetCursor();
    }
    // Shown before it asks for the focus, since a hidden widget cannot take the keyboard at once.
    updateVisibility();
    if (picking) {
        setFocus(Qt::OtherFocusReason);
    }
}

void ChartBlockPicker::selectBlock(int block) {
    const int selected = isBlock(block) ? block : 0;
    // An unchanged selection stops here, so a screen reader is not told the same name again. The
    // picked handler is not called from this method.
    if (selected == m_selected) {
        return;
    }
    m_selected = selected;
    describe();
    update();
}

void ChartBlockPicker::setMarks(Marks marks) {
    m_marks = std::move(marks);
    updateVisibility();
    update();
}

void ChartBlockPicker::setBlockDescriber(std::function<QString(int)> describer) {
    m_describer = std::move(describer);
    describe();
}

void ChartBlockPicker::updateVisibility() {
    // Marks alone keep the layer visible, for instance when a mode has stopped picking but still
    // shows the right block.
    const bool shown = m_picking || !m_marks.empty();
    if (shown) {
        followImage();
        raise();
    }
    setVisible(shown);
}

void ChartBlockPicker::followImage() {
    setGeometry(m_image.geometry());
}

void ChartBlockPicker::pick(int block) {
    if (!isBlock(block)) {
        return;
    }
    // Selected first, so that the handler already finds this block in selectedBlock.
    selectBlock(block);
    if (m_picked) {
        m_picked(block);
    }
}

// While it picks, the arrows, Enter and Space are its own, ahead of the
// window's shortcuts on the same keys (the arrows also step a walkthrough).
void ChartBlockPicker::setSelectionShown(bool shown) {
    m_selectionShown = shown;
    update();
}

bool ChartBlockPicker::event(QEvent* event) {
    // Accepting a ShortcutOverride makes Qt send the key on as an ordinary key press, which
    // reaches keyPressEvent instead of setting off a shortcut.
    if (event->type() == QEvent::ShortcutOverride && m_picking) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys can carry the keypad modifier without the user holding anything. With Ctrl,
        // Alt or Shift the key is left to the shortcuts.
        const bool plain =
            key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (plain) {
                event->accept();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::event(event);
}

bool ChartBlockPicker::eventFilter(QObject* watched, QEvent* event) {
    // The image is only watched; the event goes on to it as usual.
    if (watched == &m_image && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        followImage();
    }
    return QWidget::eventFilter(watched, event);
}

void ChartBlockPicker::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        describe();
    }
    QWidget::changeEvent(event);
}

void ChartBlockPicker::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            // With nothing selected, the first arrow moves from the start block: with start 4,
            // Down selects the block below 4. Without a valid start, whichever arrow is pressed
            // selects block 1.
            selectBlock(m_selected == 0 && !isBlock(m_start)
                            ? 1
                            : ChartPlaces::neighbour(m_selected == 0 ? m_start : m_selected,
                                                     static_cast<Qt::Key>(event->key())));
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_selected != 0 && event->modifiers() == Qt::NoModifier) {
            pick(m_selected);
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

int ChartBlockPicker::blockUnder(QPointF position) const {
    return ChartPlaces::blockAt(ImageView::logicalPoint(position, m_image.zoom()));
}

void ChartBlockPicker::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // A click beside the blocks gives 0, which pick ignores, so the selection stays.
        pick(blockUnder(event->position()));
    }
}

void ChartBlockPicker::mouseMoveEvent(QMouseEvent* event) {
    setCursor(blockUnder(event->position()) != 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Has to run after each change of the selection, the describer or the language, because the name
// is stored as finished text.
void ChartBlockPicker::describe() {
    const QString name =
        m_selected == 0 ? QCoreApplication::translate("ChartBlockPicker", "Výběr bloku")
        : m_describer   ? m_describer(m_selected)
                      : QCoreApplication::translate("ChartBlockPicker", "Blok %1").arg(m_selected);
    setAccessibleName(name);
    setAccessibleDescription(QCoreApplication::translate(
        "ChartBlockPicker", "Šipkami se vybírá blok diagramu, Enter nebo mezerník jej zvolí"));
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void ChartBlockPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double zoom = m_image.zoom();
    // From here on everything is in logical pixels, so pen widths and signs grow with the zoom as
    // well.
    painter.scale(zoom, zoom);
    painter.setBrush(Qt::NoBrush);
    for (const auto& [block, mark] : m_marks) {
        const QRect frame = ChartPlaces::blockFrame(block);
        // A mark whose number is not a block has an empty frame and is not painted.
        if (frame.isEmpty()) {
            continue;
        }
        const QColor colour = mark == Mark::Right ? rightColour : wrongColour;
        painter.setPen(QPen(colour, 3));
        painter.drawRect(frame);
        paintSign(painter, frame.topRight(), mark, colour);
    }
    if (m_selected != 0 && m_selectionShown) {
        // blockFrame already stands 4 out, so each side moves by 4 - 7 = -3, that is 3 further
        // out, to 7.
        const QRect frame =
            ChartPlaces::blockFrame(m_selected)
                .adjusted(frameOutset - selectionOutset, frameOutset - selectionOutset,
                          selectionOutset - frameOutset, selectionOutset - frameOutset);
        painter.setPen(QPen(selectionColour, 2, Qt::DashLine));
        painter.drawRect(frame);
    }
}
