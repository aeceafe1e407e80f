#include "listing/ListingPanel.h"

#include "app/TForm1.h"

#include <algorithm>

namespace ListingPanel {

QString listingLine(int k, int itemCount) {
    switch (k) {
    case 1:
        return QStringLiteral("Procedure trideni;");
    case 2:
        return QStringLiteral("var i, n, pp : integer;");
    case 3:
        return QStringLiteral("      zmena : boolean;");
    case 4:
        return QStringLiteral("      p : array [1..10] of integer;");
    case 5:
        return QStringLiteral("begin");
    case 6:
        return QStringLiteral("  pole_cisel;");
    case 7:
        return QStringLiteral("  repeat");
    case 8:
        return QStringLiteral("     zmena := false;");
    case 9:
        return QStringLiteral("     for i := ") + QString::number(itemCount) +
               QStringLiteral(" downto 2 do");
    case 10:
        return QStringLiteral("        if p[i] > pp then");
    case 11:
        return QStringLiteral("           begin");
    case 12:
        return QStringLiteral("              pp := p[i];");
    case 13:
        return QStringLiteral("              p[i] := p[i-1];");
    case 14:
        return QStringLiteral("              p[i-1] := pp;");
    case 15:
        return QStringLiteral("              zmena := true;");
    case 16:
        return QStringLiteral("           end;");
    case 17:
        return QStringLiteral("  until not(zmena);");
    case 18:
        return QStringLiteral("  for i:=1 to n do");
    case 19:
        return QStringLiteral("     memo1.Lines.Add(IntToStr(pole[i]));");
    case 20:
        return QStringLiteral("end;");
    }
    return {};
}

std::array<QString, lineCount> listingLines(int itemCount) {
    std::array<QString, lineCount> lines;
    for (int k = 1; k <= lineCount; ++k) {
        lines[k - 1] = listingLine(k, itemCount);
    }
    return lines;
}

QPoint lineAnchor(int k) {
    return {360, 15 * k + 50};
}

} // namespace ListingPanel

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
