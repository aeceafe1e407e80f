#include "app/TForm1.h"
#include "listing/ListingPanel.h"

#include <algorithm>

namespace {

// The loop header grows by a digit when n reaches 10; blanking the cell of
// its widest form first keeps no stale character of a longer header beside
// a shorter one.
void blankLoopHeader(Canvas& canvas, const QSlider& itemSlider) {
    int widest = 0;
    for (int n = itemSlider.minimum(); n <= itemSlider.maximum(); ++n) {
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

void TForm1::DrawListing(int activeLine) {
    using namespace ListingPanel;
    const int itemCount = TrackBar1->value();
    for (int k = 1; k <= lineCount; ++k) {
        ListingLines.set(k, listingLine(k, itemCount));
    }
    Canvas& canvas = image1Canvas();
    blankLoopHeader(canvas, *TrackBar1);
    for (int k = 1; k <= lineCount; ++k) {
        const QPoint at = lineAnchor(k);
        canvas.textOut(at.x(), at.y(), ListingLines[k]);
    }
    if (activeLine > 0) {
        canvas.setBrushColor(QColor(255, 255, 0));
    }
    if (activeLine >= 1 && activeLine <= lineCount) {
        const QPoint at = lineAnchor(activeLine);
        canvas.textOut(at.x(), at.y(), ListingLines[activeLine]);
    }
    canvas.setBrushColor(Qt::white);
}
