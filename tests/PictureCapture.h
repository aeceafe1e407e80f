#pragma once

#include "app/TForm1.h"
#include "model/SortRunState.h"
#include "picture/ArrowGeometry.h"
#include "picture/SignatureTicker.h"

#include <QImage>
#include <QPainter>

#include <sstream>
#include <string>
#include <vector>

// Everything the picture shows and the walkthroughs keep, with the surfaces
// reduced to hashes so that every step of a long run can be kept: two states
// compare equal exactly when a pupil could not tell them apart.
struct CapturedPicture {
    std::size_t image1 = 0;
    std::size_t windowSurface = 0;
    std::vector<std::size_t> cells;
    std::vector<bool> cellsVisible;
    std::vector<QString> cellNames;
    int heldCellTop = 0;
    bool heldCaptionVisible = false;
    QString loopIndexField;
    QString notes;
    bool swapChecked = false;
    std::vector<bool> stepButtons;
    std::vector<bool> blinkTimers;
    std::vector<int> walkthroughIntervals;
    int runStep = 0;
    int buildStep = 0;
    int listingStep = 0;
    std::vector<int> values;
    int heldValue = 0;
    int loopIndex = 0;
    bool swapFlag = false;
    SortRunState run;

    bool operator==(const CapturedPicture&) const = default;
};

// How much of the window's surface a capture compares. A blinking arrow shows
// whichever colour its last tick gave it, and the signature line is written
// as time passes: where the clock runs, their boxes are left out.
enum class SurfaceCapture { Whole, OutsideBlinkingArrows };

inline std::size_t imageHash(const QImage& image) {
    return image.isNull() ? 0 : qHashBits(image.constBits(), std::size_t(image.sizeInBytes()));
}

// The window surface with every blinking arrow's box and the signature line
// painted over.
inline QImage surfaceOutsideBlinkingArrows(TForm1& form) {
    QImage surface = form.windowCanvas().image();
    const Canvas& canvas = form.windowCanvas();
    QPainter painter(&surface);
    const auto cover = [&](const ArrowGeometry::Outline& outline) {
        QRect box(outline[0], outline[0]);
        for (const QPoint& point : outline) {
            box |= QRect(point, point);
        }
        const int lineWidth = canvas.lineWidth();
        painter.fillRect(QRect(QPoint(canvas.toDevice(box.left()), canvas.toDevice(box.top())),
                               QPoint(canvas.toDevice(box.right()) + lineWidth - 1,
                                      canvas.toDevice(box.bottom()) + lineWidth - 1)),
                         Qt::magenta);
    };
    const QPoint first = SignatureTicker::characterOrigin(form.outerSize(), 1);
    const QPoint last = SignatureTicker::characterOrigin(form.outerSize(), SignatureTicker::length);
    painter.fillRect(QRect(QPoint(canvas.toDevice(first.x()), canvas.toDevice(first.y())),
                           QPoint(canvas.toDevice(last.x() + 16), canvas.toDevice(last.y() + 24))),
                     Qt::magenta);
    const int i = form.LoopIndex;
    if (form.Timer4.enabled()) {
        const QPoint at = ArrowGeometry::rightArrowAnchor(i);
        cover(ArrowGeometry::rightArrow(at.x(), at.y()));
    }
    if (form.Timer8.enabled()) {
        const QPoint at = ArrowGeometry::downArrowAnchor(i);
        cover(ArrowGeometry::downArrow(at.x(), at.y()));
    }
    if (form.Timer7.enabled()) {
        const QPoint at = ArrowGeometry::leftArrowAnchor(i);
        cover(ArrowGeometry::leftArrow(at.x(), at.y()));
    }
    return surface;
}

inline CapturedPicture capturePicture(TForm1& form, SurfaceCapture surface) {
    CapturedPicture state;
    state.image1 = form.Image1->hasSurface() ? imageHash(form.image1Canvas().image()) : 0;
    state.windowSurface =
        imageHash(surface == SurfaceCapture::Whole ? form.windowCanvas().image()
                                                   : surfaceOutsideBlinkingArrows(form));
    for (int k = 1; k <= 11; ++k) {
        ImageView* cell = form.ValueBalls[k];
        state.cells.push_back(cell->hasSurface() ? imageHash(cell->canvas().image()) : 0);
        state.cellsVisible.push_back(cell->isVisibleTo(&form));
        state.cellNames.push_back(cell->accessibleName());
    }
    state.heldCellTop = form.ValueBalls[11]->y();
    state.heldCaptionVisible = form.Label4->isVisibleTo(&form);
    state.loopIndexField = form.Edit1->text();
    state.notes = form.Memo1->toPlainText();
    state.swapChecked = form.CheckBox1->isChecked();
    state.stepButtons = {form.Button4->isEnabled(), form.Button5->isEnabled(),
                         form.Button6->isEnabled()};
    state.blinkTimers = {form.Timer4.enabled(), form.Timer7.enabled(), form.Timer8.enabled()};
    // The construction keeps its pace of a block a second once its first
    // step has run, also when that step is taken back.
    state.walkthroughIntervals = {form.Timer3.interval(), form.Timer6.interval()};
    state.runStep = form.RunStep;
    state.buildStep = form.BuildStep;
    state.listingStep = form.ListingStep;
    for (int k = 1; k <= 10; ++k) {
        state.values.push_back(form.Values[k]);
    }
    state.heldValue = form.HeldValue;
    state.loopIndex = form.LoopIndex;
    state.swapFlag = form.SwapFlag;
    state.run = form.sortRun().state();
    return state;
}

// Names what differs, so that a failure says where to look.
inline std::string differences(const CapturedPicture& a, const CapturedPicture& b) {
    std::ostringstream out;
    const auto note = [&out](bool same, const char* what) {
        if (!same) {
            out << what << ' ';
        }
    };
    note(a.image1 == b.image1, "Image1");
    note(a.windowSurface == b.windowSurface, "window-surface");
    note(a.cells == b.cells, "cell-pictures");
    note(a.cellsVisible == b.cellsVisible, "cell-visibility");
    note(a.cellNames == b.cellNames, "cell-names");
    note(a.heldCellTop == b.heldCellTop, "held-cell-top");
    note(a.heldCaptionVisible == b.heldCaptionVisible, "Label4");
    note(a.loopIndexField == b.loopIndexField, "Edit1");
    note(a.notes == b.notes, "Memo1");
    note(a.swapChecked == b.swapChecked, "CheckBox1");
    note(a.stepButtons == b.stepButtons, "step-buttons");
    note(a.blinkTimers == b.blinkTimers, "blink-timers");
    note(a.walkthroughIntervals == b.walkthroughIntervals, "intervals");
    note(a.runStep == b.runStep && a.buildStep == b.buildStep && a.listingStep == b.listingStep,
         "counters");
    note(a.values == b.values && a.heldValue == b.heldValue && a.loopIndex == b.loopIndex &&
             a.swapFlag == b.swapFlag,
         "variables");
    note(a.run == b.run, "run-state");
    return out.str();
}
