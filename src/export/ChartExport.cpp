#include "export/ChartExport.h"

#include "model/RunNumbers.h"
#include "picture/ChartImage.h"
#include "platform/ImageView.h"

#include <algorithm>

namespace ChartExport {

// As the construction and the listing walkthrough leave the image: emptied to
// a white frame, the whole chart with no block highlighted, the listing with
// no line marked, for n as the window's slider takes it. The image keeps a
// record of what shows, which is drawn afresh at the scale.
QImage render(double scale, int itemCount, ProgramFault fault) {
    const int n = std::clamp(itemCount, RunNumbers::fewest, RunNumbers::most);
    ImageView view(nullptr);
    view.resize(ChartImage::size);
    ChartImage image(view);
    image.setFault(fault);
    image.empty();
    image.chart().drawChart(0, n);
    image.listing().draw(n, 0);
    return view.canvas().renderedAt(scale);
}

std::optional<PictureExport::WriteFailure> write(const QString& path, int scale,
                                                 ProgramFault fault) {
    if (!PictureExport::formatOf(path)) {
        return PictureExport::WriteFailure::UnknownSuffix;
    }
    return PictureExport::write(render(scale, startItemCount, fault), path);
}

std::optional<int> parseScale(const QString& text) {
    bool ok = false;
    const int scale = text.trimmed().toInt(&ok);
    if (!ok || scale < minimumScale || scale > maximumScale) {
        return std::nullopt;
    }
    return scale;
}

} // namespace ChartExport
