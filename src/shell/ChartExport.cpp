/*
 * Draws the chart by clicking both walkthroughs through to their end in a temporary TForm1, then
 * renders that form's image canvas at the wanted scale, either for the caller or for a picture
 * file.
 */
#include "shell/ChartExport.h"

#include "app/TForm1.h"
#include "platform/ManualClock.h"

namespace ChartExport {

namespace {

// Any seed: neither walkthrough draws a random number.
constexpr std::uint32_t anySeed = 1;
// More clicks than either walkthrough has steps.
constexpr int stepLimit = 100;

} // namespace

QImage render(double scale, int itemCount, ProgramFault fault) {
    ManualClock clock;
    TForm1 window(clock, anySeed);
    // Fault and item count are set before the first click, so they are in place for both
    // walkthroughs.
    window.setProgramFault(fault);
    window.TrackBar1->setValue(itemCount);
    window.Button1Click();
    // A disabled step button ends the loop; the limit stops it if the button stays enabled.
    for (int step = 0; step < stepLimit && window.Button6->isEnabled(); ++step) {
        window.Button6Click();
    }
    window.Button2Click();
    for (int step = 0; step < stepLimit && window.Button5->isEnabled(); ++step) {
        window.Button5Click();
    }
    return window.image1Canvas().renderedAt(scale);
}

std::optional<PictureExport::WriteFailure> write(const QString& path, int scale,
                                                 ProgramFault fault) {
    // Checked first, so an unknown suffix costs no drawing.
    if (!PictureExport::formatOf(path)) {
        return PictureExport::WriteFailure::UnknownSuffix;
    }
    return PictureExport::write(render(scale, startItemCount, fault), path);
}

std::optional<int> parseScale(const QString& text) {
    bool ok = false;
    const int scale = text.trimmed().toInt(&ok);
    // Empty text, "2x" and "1.5" leave ok false and are refused like a number out of range.
    if (!ok || scale < minimumScale || scale > maximumScale) {
        return std::nullopt;
    }
    return scale;
}

} // namespace ChartExport
