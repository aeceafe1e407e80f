#include "listing/ListingPanel.h"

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
