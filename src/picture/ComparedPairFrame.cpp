/*
 * Paints a hollow frame around two neighbouring value cells. showPair keeps the loop index, with 0
 * for no pair, and place() computes the rectangle in logical pixels and zooms it by the cell's own
 * zoom. The picture is watched for resizing, so a visible frame follows a change of zoom without a
 * new call to showPair.
 */
#include "picture/ComparedPairFrame.h"

#include "model/ValueCellColumn.h"
#include "picture/ArrowGeometry.h"
#include "picture/PictureZoom.h"
#include "picture/ValueCells.h"
#include "platform/ImageView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor frameColour(0, 0, 128);

} // namespace

ComparedPairFrame::ComparedPairFrame(QWidget& picture, const ValueCells& cells)
    : QWidget(&picture), m_cells(cells) {
    // The frame is display only; clicks inside it go to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Under the cells and every control, over the window's own surface.
    lower();
    picture.installEventFilter(this);
    describe();
}

// For loop index 2 the frame runs from 5 pixels above cell 1 to 5 below cell 2. The width is the
// distance to the arrows' strip, so the last column painted is the one just before it.
QRect ComparedPairFrame::logicalFrame(int loopIndex) {
    using namespace ValueCellColumn;
    const int left = columnLeft - leftOutset;
    const int top = cellTop(loopIndex - 1) - endOutset;
    const int bottom = cellTop(loopIndex) + cellSize + endOutset;
    return QRect(left, top, ArrowGeometry::arrowStrip().left() - left, bottom - top);
}

void ComparedPairFrame::showPair(int loopIndex) {
    // Index 1 has no cell before it to make a pair.
    const bool framed = loopIndex >= 2 && loopIndex <= 10;
    m_loopIndex = framed ? loopIndex : 0;
    if (framed) {
        place();
    }
    setVisible(framed);
}

// At the zoom the cells stand at.
void ComparedPairFrame::place() {
    // Without a cell for the index, the frame keeps its former place and zoom.
    if (const ImageView* cell = m_cells.cell(m_loopIndex)) {
        m_zoom = cell->zoom();
        setGeometry(PictureZoom::zoomed(logicalFrame(m_loopIndex), m_zoom));
        update();
    }
}

// A change of zoom places the cells anew and then sizes the picture.
bool ComparedPairFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && m_loopIndex != 0) {
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void ComparedPairFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        describe();
    }
    QWidget::changeEvent(event);
}

void ComparedPairFrame::describe() {
    setAccessibleName(QCoreApplication::translate("ComparedPairFrame", "Porovnávaná dvojice"));
    setAccessibleDescription(QCoreApplication::translate(
        "ComparedPairFrame", "Rámeček kolem dvou čísel, která se právě porovnávají nebo vyměňují"));
}

void ComparedPairFrame::paintEvent(QPaintEvent*) {
    // Whole pixels, as every line of the picture at the zoom.
    const int line = std::max(1, static_cast<int>(std::lround(lineWidth * m_zoom)));
    QPainter painter(this);
    const QRect outer = rect();
    // Four filled strips keep the line wholly inside the widget, where a pen on the edge would
    // lose its outer half.
    for (const QRect& side :
         {QRect(0, 0, outer.width(), line), QRect(0, outer.height() - line, outer.width(), line),
          QRect(0, 0, line, outer.height()),
          QRect(outer.width() - line, 0, line, outer.height())}) {
        painter.fillRect(side, frameColour);
    }
}
