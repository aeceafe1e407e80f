#include "shell/ChartExport.h"

#include "app/TForm1.h"
#include "platform/ManualClock.h"
#include "shell/PictureExport.h"

namespace ChartExport {

namespace {

// Any seed: neither walkthrough draws a random number.
constexpr std::uint32_t anySeed = 1;
// More clicks than either walkthrough has steps.
constexpr int stepLimit = 100;

} // namespace

QImage render(double scale, int itemCount) {
    ManualClock clock;
    TForm1 window(clock, anySeed);
    window.TrackBar1->setValue(itemCount);
    window.Button1Click();
    for (int step = 0; step < stepLimit && window.Button6->isEnabled(); ++step) {
        window.Button6Click();
    }
    window.Button2Click();
    for (int step = 0; step < stepLimit && window.Button5->isEnabled(); ++step) {
        window.Button5Click();
    }
    return window.image1Canvas().renderedAt(scale);
}

std::optional<QString> writePng(const QString& path, int scale) {
    return PictureExport::writePng(render(scale), path);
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
