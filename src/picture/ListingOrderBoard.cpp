/*
 * Lets the user reorder the lines of a listing by dragging or with Alt and the arrows, and paints
 * the current and the marked line as frames over the image. The order belongs to the caller and is
 * held by pointer, so setOrder comes before any move. Keys and mouse both change it through
 * moveLine, which then calls the moved handler. Rows are computed in the image's logical pixels;
 * the widget covers just the listing's area, so its own points are shifted by the area's corner.
 */
#include "picture/ListingOrderBoard.h"

#include "listing/ListingPanel.h"
#include "model/ListingOrder.h"
#include "picture/PictureZoom.h"
#include "platform/Canvas.h"
#include "platform/ImageView.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int boardLinePitch = 15;
const QColor boardFrameColour(0, 0, 128);
const QColor boardWrongColour(176, 0, 0);

// The top of the first line's row: half the gap above the first line.
int boardRowsTop() {
    return ListingPanel::lineAnchor(1).y() - 1;
}

void paintBoardCross(QPainter& painter, QPointF centre) {
    painter.setPen(QPen(boardWrongColour, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 6.0, 6.0);
    QPainterPath cross;
    cross.moveTo(centre + QPointF(-3, -3));
    cross.lineTo(centre + QPointF(3, 3));
    cross.moveTo(centre + QPointF(3, -3));
    cross.lineTo(centre + QPointF(-3, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(cross);
}

} // namespace

int ListingOrderBoard::positionAt(QPoint imagePoint) {
    if (!area.contains(imagePoint) || imagePoint.y() < boardRowsTop()) {
        return 0;
    }
    // A point 32 pixels below the top of the rows gives 32 / 15 = 2, so position 3.
    const int position = (imagePoint.y() - boardRowsTop()) / boardLinePitch + 1;
    return position <= ListingOrder::lineCount ? position : 0;
}

// The blank reaches the image's frame and no further: the construction's
// frame, where the image shows it, stays.
void ListingOrderBoard::drawListing(Canvas& canvas, const ListingOrder& order, int itemCount) {
    const QPoint first = ListingPanel::lineAnchor(1);
    // The pen is white as well as the brush, or the blank would get an outline; it goes back to
    // black for the text.
    canvas.setPenColor(Qt::white);
    canvas.setBrushColor(Qt::white);
    canvas.rectangle(first.x(), first.y(), canvas.size().width() - 1,
                     ListingPanel::lineAnchor(ListingOrder::lineCount).y() + boardLinePitch);
    canvas.setPenColor(Qt::black);
    for (int position = 1; position <= ListingOrder::lineCount; ++position) {
        const QPoint at = ListingPanel::lineAnchor(position);
        canvas.textOut(at.x(), at.y(),
                       ListingPanel::listingLine(order.lineAt(position), itemCount));
    }
}

ListingOrderBoard::ListingOrderBoard(QWidget& picture, QPoint imageTopLeft)
    : QWidget(&picture), m_imageTopLeft(imageTopLeft) {
    setObjectName(QStringLiteral("listingOrderBoard"));
    setFocusPolicy(Qt::StrongFocus);
    hide();
    describe();
}

// The board keeps the address of the order, which must live as long as the board uses it. The
// current position and the mark stay as they were.
void ListingOrderBoard::setOrder(ListingOrder& order, int itemCount) {
    m_order = &order;
    m_itemCount = itemCount;
    setZoom(m_zoom);
    describe();
    update();
}

void ListingOrderBoard::setZoom(double zoom) {
    m_zoom = zoom;
    // The area is in image coordinates, so it is moved to the image's place in the picture first
    // and then zoomed as a whole.
    setGeometry(PictureZoom::zoomed(area.translated(m_imageTopLeft), m_zoom));
}

void ListingOrderBoard::setCurrentPosition(int position) {
    // Clamped, so an arrow at the first or last line stays there.
    m_current = std::clamp(position, 1, ListingOrder::lineCount);
    describe();
    update();
}

void ListingOrderBoard::setMarkedPosition(int position) {
    m_marked = position;
    update();
}

void ListingOrderBoard::moveLine(int to) {
    to = std::clamp(to, 1, ListingOrder::lineCount);
    // While a drag stays within one row the target does not change, so the handler is not called
    // for each mouse move.
    if (m_order == nullptr || to == m_current) {
        return;
    }
    m_order->move(m_current, to);
    // The current position follows the moved line, so repeated steps carry the same line on. The
    // mark is cleared because it spoke of the former order.
    m_current = to;
    m_marked = 0;
    describe();
    update();
    if (m_moved) {
        m_moved();
    }
}

void ListingOrderBoard::keyPressEvent(QKeyEvent* event) {
    // The keypad modifier is dropped, so that arrows which carry it work like the others.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int step = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
    if (step != 0 && modifiers == Qt::AltModifier) {
        moveLine(m_current + step);
        return;
    }
    if (step != 0 && modifiers == Qt::NoModifier) {
        setCurrentPosition(m_current + step);
        return;
    }
    QWidget::keyPressEvent(event);
}

int ListingOrderBoard::positionUnder(QPointF widgetPoint) const {
    // The division by the zoom gives the board's own logical point; the area's corner turns it
    // into the image point that positionAt expects.
    return positionAt(ImageView::logicalPoint(widgetPoint, m_zoom) + area.topLeft());
}

void ListingOrderBoard::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int position = positionUnder(event->position());
    if (position != 0) {
        // Pressing selects the line, and that selection is what the following moves drag.
        setCurrentPosition(position);
        m_dragging = true;
    }
}

void ListingOrderBoard::mouseMoveEvent(QMouseEvent* event) {
    // There is no handler for the release; the first move without the left button ends the drag.
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) {
        m_dragging = false;
        return;
    }
    const double y = event->position().y() / m_zoom + area.top();
    const int position = static_cast<int>(std::floor((y - boardRowsTop()) / boardLinePitch)) + 1;
    moveLine(position);
}

void ListingOrderBoard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        describe();
    }
    QWidget::changeEvent(event);
}

void ListingOrderBoard::focusInEvent(QFocusEvent* event) {
    describe();
    update();
    QWidget::focusInEvent(event);
}

void ListingOrderBoard::focusOutEvent(QFocusEvent* event) {
    // The dashed frame is painted only with the focus, so it has to be repainted away.
    update();
    QWidget::focusOutEvent(event);
}

void ListingOrderBoard::describe() {
    setAccessibleDescription(QCoreApplication::translate(
        "ListingOrderBoard", "Šipkami se vybírá řádek, Alt se šipkou jej posune"));
    // The constructor calls this before there is an order; the description can be set then, but
    // not the name, which needs a line's text.
    if (m_order == nullptr) {
        return;
    }
    setAccessibleName(
        QCoreApplication::translate("ListingOrderBoard", "Řádek %1 z %2: %3")
            .arg(m_current)
            .arg(ListingOrder::lineCount)
            .arg(ListingPanel::listingLine(m_order->lineAt(m_current), m_itemCount).trimmed()));
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// A line's row in the board's own logical pixels.
QRect ListingOrderBoard::lineFrame(int position) const {
    // The image row less the area's top, since the painter's origin is the board's corner. The
    // frame starts one pixel above the row and is one pixel taller than the pitch.
    const int top = boardRowsTop() + (position - 1) * boardLinePitch - area.top();
    return QRect(1, top - 1, area.width() - 3, boardLinePitch + 1);
}

void ListingOrderBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(m_zoom, m_zoom);
    painter.setBrush(Qt::NoBrush);
    if (m_marked != 0) {
        const QRect frame = lineFrame(m_marked);
        painter.setPen(QPen(boardWrongColour, 2));
        painter.drawRect(frame);
        // The centre is 8 from the right edge and the disc's radius is 6, so the cross stays
        // inside the frame.
        paintBoardCross(painter, QPointF(frame.right() - 8, frame.center().y() + 0.5));
    }
    if (hasFocus()) {
        painter.setPen(QPen(boardFrameColour, 1.5, Qt::DashLine));
        // Drawn inwards by 2 and 1 pixels, so that it can still be told from the solid frame when
        // the current line is also the marked one.
        painter.drawRect(lineFrame(m_current).adjusted(2, 1, -2, -1));
    }
}
