/*
 * Shows the blocks not yet on the chart and lets the pupil take one by key or click. The placing
 * decides which block was dealt to which slot and whether it still lies there; the tray keeps a
 * pointer to it, a cursor slot and a chosen block. Symbols are drawn ahead into a canvas, while
 * the two frames are painted over it, so moving or choosing needs just a repaint. showPlacing has
 * to be called again after the placing changes, as nothing here watches it.
 */
#include "picture/BlockTray.h"

#include "flowchart/PlacedChart.h"
#include "model/BlockPlacing.h"
#include "picture/PictureZoom.h"
#include "platform/Canvas.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {

const QColor trayBackground(228, 228, 228);
const QColor trayFrameColour(0, 0, 128);
constexpr int traySlotColumns = 2;

} // namespace

// Slots run left to right, then down. Slot 4 has index 3, so column 1 and row 1, and its centre is
// (48 + 96, 34 + 60) = (144, 94).
QPoint BlockTray::slotCentre(int slot) {
    const int index = slot - 1;
    return {slotWidth / 2 + slotWidth * (index % traySlotColumns),
            slotHeight / 2 + 4 + slotHeight * (index / traySlotColumns)};
}

// The inverse of slotCentre: (144, 94) gives 90 / 60 = 1 row, times 2, plus column 1, plus 1 =
// slot 4. The place beside slot 17 would count as 18 and yields 0.
int BlockTray::slotAt(QPoint trayPoint) {
    if (trayPoint.x() < 0 || trayPoint.y() < 4 || trayPoint.x() >= traySlotColumns * slotWidth) {
        return 0;
    }
    const int slot =
        (trayPoint.y() - 4) / slotHeight * traySlotColumns + trayPoint.x() / slotWidth + 1;
    return slot <= BlockPlacing::blockCount ? slot : 0;
}

BlockTray::BlockTray(QWidget& picture) : QWidget(&picture) {
    setObjectName(QStringLiteral("blockTray"));
    setFocusPolicy(Qt::StrongFocus);
    hide();
    describe();
}

// Defined here, where Canvas is a complete type, because the unique_ptr must be able to delete it.
BlockTray::~BlockTray() = default;

// The placing is kept by address, not copied, so it must outlive its use by the tray.
void BlockTray::showPlacing(const BlockPlacing& placing, int itemCount) {
    m_placing = &placing;
    m_itemCount = itemCount;
    // A block that has gone to the chart can no longer be the chosen one.
    if (m_chosen != 0 && !placing.inTray(m_chosen)) {
        m_chosen = 0;
    }
    // When the framed block has left, the search restarts from before slot 1 and lands on the
    // first block still here. With an empty tray the cursor stays at 0, meaning no slot.
    if (cursorBlock() == 0) {
        m_cursorSlot = 0;
        moveCursor(1);
    }
    setGeometry(PictureZoom::zoomed(area, m_zoom));
    redraw();
    QWidget::show();
    raise();
    describe();
}

void BlockTray::setZoom(double zoom) {
    m_zoom = zoom;
    setGeometry(PictureZoom::zoomed(area, m_zoom));
    redraw();
}

void BlockTray::redraw() {
    if (m_placing == nullptr) {
        return;
    }
    // The canvas is made at the zoom times the screen's pixel ratio, which keeps the symbols sharp
    // but means every zoom change has to draw it anew.
    m_canvas = std::make_unique<Canvas>(area.size(), trayBackground, m_zoom * devicePixelRatioF());
    for (int slot = 1; slot <= BlockPlacing::blockCount; ++slot) {
        const int block = m_placing->dealtBlock(slot);
        if (m_placing->inTray(block)) {
            PlacedChart::drawSymbol(*m_canvas, slotCentre(slot), block, m_itemCount);
        }
    }
    update();
}

int BlockTray::cursorBlock() const {
    if (m_placing == nullptr) {
        return 0;
    }
    const int block = m_placing->dealtBlock(m_cursorSlot);
    return block != 0 && m_placing->inTray(block) ? block : 0;
}

int BlockTray::blockUnder(QPoint trayPoint) const {
    if (m_placing == nullptr) {
        return 0;
    }
    // Widget pixels go back to the tray's own before the slot is looked up: at zoom 1.5 a click at
    // (216, 141) becomes (144, 94), slot 4.
    const QPoint logical(static_cast<int>(trayPoint.x() / m_zoom),
                         static_cast<int>(trayPoint.y() / m_zoom));
    const int block = m_placing->dealtBlock(slotAt(logical));
    return block != 0 && m_placing->inTray(block) ? block : 0;
}

// Unlike choose, this does not call the handler, so the owner can set the choice without being
// told of it.
void BlockTray::setChosenBlock(int block) {
    m_chosen = block;
    update();
}

// The frame steps over empty slots to the next block in the direction of
// the step; at the last block it stays.
void BlockTray::moveCursor(int step) {
    if (m_placing == nullptr) {
        return;
    }
    // A step of 2 stays in its column. Down from slot 16 would reach 18, past the end, so the
    // cursor does not move.
    for (int slot = m_cursorSlot + step; slot >= 1 && slot <= BlockPlacing::blockCount;
         slot += step) {
        if (m_placing->inTray(m_placing->dealtBlock(slot))) {
            m_cursorSlot = slot;
            break;
        }
    }
    describe();
    update();
}

// The choice is stored before the handler runs, so the handler already sees it through
// chosenBlock.
void BlockTray::choose(int block) {
    if (block == 0) {
        return;
    }
    m_chosen = block;
    update();
    if (m_chosenHandler) {
        m_chosenHandler(block);
    }
}

void BlockTray::keyPressEvent(QKeyEvent* event) {
    // The keypad modifier is let through so that the keypad's Enter and arrows work; other
    // combinations go to the base class.
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        moveCursor(-1);
        return;
    case Qt::Key_Right:
        moveCursor(1);
        return;
    case Qt::Key_Up:
        moveCursor(-traySlotColumns);
        return;
    case Qt::Key_Down:
        moveCursor(traySlotColumns);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (cursorBlock() != 0) {
            choose(cursorBlock());
            return;
        }
        // With no block framed, Enter and Space are left to the base class instead of being
        // swallowed.
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void BlockTray::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int block = blockUnder(event->position().toPoint());
    // A nonzero block also proves that a placing is set. The cursor follows the click, so the
    // arrow keys go on from there.
    if (block != 0) {
        m_cursorSlot = m_placing->traySlot(block);
        describe();
        choose(block);
    }
}

void BlockTray::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        describe();
    }
    QWidget::changeEvent(event);
}

void BlockTray::focusInEvent(QFocusEvent* event) {
    describe();
    update();
    QWidget::focusInEvent(event);
}

void BlockTray::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void BlockTray::describe() {
    setAccessibleDescription(QCoreApplication::translate(
        "BlockTray", "Šipkami se vybírá blok, Enter nebo mezerník jej vezme"));
    const int block = cursorBlock();
    // Without a describer the block's bare number is read out, and with no block framed, the
    // tray's own name.
    setAccessibleName(block == 0    ? QCoreApplication::translate("BlockTray", "Zásobník bloků")
                      : m_describer ? m_describer(block)
                                    : QString::number(block));
    // The name changes as the cursor moves while the focus stays put, so a screen reader has to be
    // told of it.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QRect BlockTray::slotFrame(int slot) const {
    const QPoint centre = slotCentre(slot);
    return QRect(centre.x() - slotWidth / 2 + 2, centre.y() - slotHeight / 2 + 2, slotWidth - 4,
                 slotHeight - 4);
}

void BlockTray::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (m_canvas) {
        m_canvas->paintOnto(painter, event->rect(), devicePixelRatioF());
    }
    // The scale comes after the canvas, which already holds zoomed pixels; the frames below are
    // given in the tray's own pixels.
    painter.scale(m_zoom, m_zoom);
    painter.setBrush(Qt::NoBrush);
    if (m_chosen != 0 && m_placing != nullptr) {
        painter.setPen(QPen(trayFrameColour, 3));
        painter.drawRect(slotFrame(m_placing->traySlot(m_chosen)));
    }
    if (hasFocus() && cursorBlock() != 0) {
        painter.setPen(QPen(trayFrameColour, 2, Qt::DashLine));
        // Drawn 3 px further in than the solid frame, so both can be seen when the framed block is
        // also the chosen one.
        painter.drawRect(slotFrame(m_cursorSlot).adjusted(3, 3, -3, -3));
    }
}
