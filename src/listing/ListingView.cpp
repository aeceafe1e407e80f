#include "listing/ListingView.h"

#include "flowchart/PictureRecord.h"
#include "listing/ListingPanel.h"
#include "platform/ImageView.h"

#include <algorithm>

namespace {

// The n slider's range: the loop header takes the widest form of any n.
constexpr int fewestItems = 1;
constexpr int mostItems = 10;

// The loop header grows by a digit when n reaches 10; blanking the cell of
// its widest form first keeps no stale character of a longer header beside
// a shorter one.
void blankLoopHeader(Canvas& canvas) {
    int widest = 0;
    for (int n = fewestItems; n <= mostItems; ++n) {
        const QString header = ListingPanel::listingLine(ListingPanel::loopHeaderLine, n);
        widest = std::max(widest, canvas.textExtent(header).width());
    }
    const QPoint at = ListingPanel::lineAnchor(ListingPanel::loopHeaderLine);
    const int height = canvas.textExtent(QStringLiteral("X")).height();
    canvas.setPenColor(Qt::white);
    canvas.setBrushColor(Qt::white);
    canvas.rectangle(at.x(), at.y(), at.x() + widest, at.y() + height);
    canvas.setPenColor(Qt::black);
}

bool isListingLine(int line) {
    return line >= 1 && line <= ListingPanel::lineCount;
}

} // namespace

void ListingView::setFault(ProgramFault fault) {
    if (fault != m_fault) {
        m_fault = fault;
        forgetShown();
    }
}

void ListingView::draw(int itemCount, int activeLine) {
    m_record.noteListing({itemCount, activeLine});
    Canvas& canvas = m_image.canvas();
    if (m_shown && m_shown->itemCount == itemCount) {
        moveMark(canvas, m_shown->activeLine, activeLine);
    } else {
        drawWhole(canvas, itemCount, activeLine);
    }
    m_shown = Shown{itemCount, activeLine};
}

// Every line plain, then the marked one again over its own cell.
void ListingView::drawWhole(Canvas& canvas, int itemCount, int activeLine) {
    using namespace ListingPanel;
    for (int k = 1; k <= lineCount; ++k) {
        m_lines.set(k, listingLine(k, itemCount, m_fault));
    }
    blankLoopHeader(canvas);
    for (int k = 1; k <= lineCount; ++k) {
        drawLine(canvas, k, Mark::None);
    }
    if (isListingLine(activeLine)) {
        drawLine(canvas, activeLine, Mark::Marked);
    }
}

void ListingView::moveMark(Canvas& canvas, int fromLine, int toLine) {
    if (fromLine == toLine) {
        return;
    }
    if (isListingLine(fromLine)) {
        drawLine(canvas, fromLine, Mark::None);
    }
    if (isListingLine(toLine)) {
        drawLine(canvas, toLine, Mark::Marked);
    }
}

// A line's text cell is filled yellow when it is marked, white otherwise.
void ListingView::drawLine(Canvas& canvas, int line, Mark mark) {
    const QPoint at = ListingPanel::lineAnchor(line);
    canvas.setBrushColor(mark == Mark::Marked ? QColor(255, 255, 0) : QColor(Qt::white));
    canvas.textOut(at.x(), at.y(), m_lines[line]);
    canvas.setBrushColor(Qt::white);
}
