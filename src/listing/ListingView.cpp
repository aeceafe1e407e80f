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

} // namespace

void ListingView::draw(int itemCount, int activeLine) {
    using namespace ListingPanel;
    m_record.noteListing({itemCount, activeLine});
    for (int k = 1; k <= lineCount; ++k) {
        m_lines.set(k, listingLine(k, itemCount));
    }
    Canvas& canvas = m_image.canvas();
    blankLoopHeader(canvas);
    for (int k = 1; k <= lineCount; ++k) {
        const QPoint at = lineAnchor(k);
        canvas.textOut(at.x(), at.y(), m_lines[k]);
    }
    if (activeLine > 0) {
        canvas.setBrushColor(QColor(255, 255, 0));
    }
    if (activeLine >= 1 && activeLine <= lineCount) {
        const QPoint at = lineAnchor(activeLine);
        canvas.textOut(at.x(), at.y(), m_lines[activeLine]);
    }
    canvas.setBrushColor(Qt::white);
}
