/*
 * Builds the fonts from one recipe, with a family fallback list, a pixel size and no antialiasing.
 * The first registration attempt is remembered, so later calls return its result without loading
 * the file again.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

namespace Fonts {

bool registerTahoma() {
    static const bool registered = [] {
        const int regular = QFontDatabase::addApplicationFont("/usr/share/wine/fonts/tahoma.ttf");
        return regular >= 0;
    }();
    return registered;
}

QFont tahoma(int characterHeight) {
    QFont font;
    font.setFamilies(
        {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    font.setPixelSize(characterHeight);
    font.setHintingPreference(QFont::PreferFullHinting);
    // Crisp, unsmoothed glyphs: the drawings are checked pixel by pixel.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QFont tahomaWithCellHeight(int cellHeight) {
    const QFont reference = tahoma(100);
    const QFontMetricsF metrics(reference);
    // The ratio of cell to character height is measured at 100 px: if ascent and descent add up to
    // 120, it is 1.2, and a cell of 24 gives characters of 20 px.
    const double cellPerPixel = (metrics.ascent() + metrics.descent()) / 100.0;
    return tahoma(static_cast<int>(std::lround(cellHeight / cellPerPixel)));
}

QFont window() {
    return tahoma(11);
}

QFont canvasDefault() {
    return tahoma(11);
}

} // namespace Fonts
