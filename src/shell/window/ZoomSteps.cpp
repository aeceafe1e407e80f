/*
 * Moves between the zoom steps by binary search, which needs the table in ascending order, and
 * turns typed text and pixel sizes into zoomed ones.
 */
#include "shell/window/ZoomSteps.h"

#include "platform/Fonts.h"

#include <algorithm>

namespace ZoomSteps {

bool isStep(int percent) {
    return std::find(percents.begin(), percents.end(), percent) != percents.end();
}

// Finds the first step above the given one, so a value between steps works too: 110 gives 125, 125
// gives 150.
int larger(int percent) {
    const auto next = std::upper_bound(percents.begin(), percents.end(), percent);
    return next != percents.end() ? *next : percents.back();
}

// Takes the step before the first one not below the given zoom: 150 gives 125, 160 gives 150.
int smaller(int percent) {
    const auto next = std::lower_bound(percents.begin(), percents.end(), percent);
    return next != percents.begin() ? *(next - 1) : percents.front();
}

int largestFitting(QSize picture, QSize area) {
    int fitting = percents.front();
    for (int percent : percents) {
        // Whole-number arithmetic: a step fits when every zoomed pixel does.
        if (picture.width() * percent <= area.width() * 100 &&
            picture.height() * percent <= area.height() * 100) {
            // The steps ascend, so the last one that fits is the largest: 800 x 600 in 1300 x 900
            // gives 150.
            fitting = percent;
        }
    }
    return fitting;
}

std::optional<int> parse(const QString& text) {
    QString digits = text.trimmed();
    if (digits.endsWith('%')) {
        digits.chop(1);
        digits = digits.trimmed();
    }
    bool ok = false;
    const int percent = digits.toInt(&ok);
    if (!ok || !isStep(percent)) {
        return std::nullopt;
    }
    return percent;
}

int pixelsAt(int pixels, int percent) {
    // The division rounds down: 3 pixels at 125 % stay 3.
    return std::max(1, pixels * percent / 100);
}

QFont windowFontAt(int pixels, int percent) {
    QFont font = Fonts::window();
    font.setPixelSize(pixelsAt(pixels, percent));
    return font;
}

} // namespace ZoomSteps
