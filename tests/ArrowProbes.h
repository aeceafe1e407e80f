#pragma once

#include "app/TForm1.h"
#include "model/SortRunState.h"
#include "picture/ArrowGeometry.h"
#include "platform/SystemColors.h"

#include <string>

// Which transfer arrows stand on the window's surface, wherever a loop index
// from 2 to 11 put them: a drawn arrow fills its shaft red or white, so a
// shaft point in any other colour than the face's shows one.
inline BlinkingArrows arrowsOnSurface(const TForm1& form) {
    const Canvas& canvas = form.windowCanvas();
    const auto drawnAt = [&canvas](QPoint point) {
        return canvas.pixel(point.x(), point.y()) != SystemColors::face;
    };
    BlinkingArrows shown;
    for (int i = 2; i <= 11; ++i) {
        shown.right = shown.right || drawnAt(ArrowGeometry::rightArrowAnchor(i) + QPoint(10, 6));
        shown.down = shown.down || drawnAt(ArrowGeometry::downArrowAnchor(i) + QPoint(0, 3));
        shown.left = shown.left || drawnAt(ArrowGeometry::leftArrowAnchor(i) + QPoint(-10, -6));
    }
    return shown;
}

// The arrows that may blink now: those whose transfer is the step that the
// run in progress took last. A run left for another walkthrough, ended or
// not yet begun moves no value.
inline BlinkingArrows arrowsOfTheTransferNow(const TForm1& form) {
    return form.runInProgress() ? form.sortRun().state().blinking : BlinkingArrows{};
}

// An arrow stands on the surface, or its timer runs, only while its
// transfer is happening; empty when that holds, else what is wrong.
inline std::string strayArrows(const TForm1& form) {
    const BlinkingArrows allowed = arrowsOfTheTransferNow(form);
    const BlinkingArrows shown = arrowsOnSurface(form);
    const BlinkingArrows ticking{form.Timer4.enabled(), form.Timer8.enabled(),
                                 form.Timer7.enabled()};
    std::string stray;
    const auto check = [&](bool drawn, bool runs, bool may, const char* name) {
        if ((drawn || runs) && !may) {
            stray += std::string(stray.empty() ? "" : ", ") + name + (drawn ? " arrow drawn" : "") +
                     (drawn && runs ? " and" : "") + (runs ? " timer running" : "");
        }
    };
    check(shown.right, ticking.right, allowed.right, "right");
    check(shown.down, ticking.down, allowed.down, "down");
    check(shown.left, ticking.left, allowed.left, "left");
    return stray.empty() ? stray : stray + " with no transfer happening";
}
