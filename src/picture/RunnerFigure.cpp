/*
 * Draws a stick figure whose limbs turn with the slider position. paint() gets a stride index from
 * strideIndex(), pose() turns it into end points rounded to whole pixels, and the limbs are drawn
 * as lines from the fixed hip and shoulders.
 */
#include "picture/RunnerFigure.h"

#include "platform/Canvas.h"

#include <cmath>

namespace RunnerFigure {

namespace {

int scaled(double length, double value) {
    return static_cast<int>(std::lround(length * value));
}

void segment(Canvas& canvas, QPoint from, QPoint to) {
    canvas.moveTo(from.x(), from.y());
    canvas.lineTo(to.x(), to.y());
}

} // namespace

int strideIndex(int sliderPosition) {
    return sliderPosition / 2 + 1;
}

// The thighs mirror each other about x = 12. For a = 1, tx is 1 and ty is 5, so the knees stand at
// (11, 17) and (13, 17); for a = 11 they are 5 and 1, giving (7, 13) and (17, 13).
Pose pose(int a) {
    const int tx = scaled(5, std::sin(a / 8.0));
    const int ty = scaled(5, std::cos(a / 8.0));
    const int lx = tx + scaled(5, std::sin(a / 40.0));
    const int ly = ty + scaled(5, std::cos(a / 40.0));
    // The shin's offset adds to the knee's. For a = 11 it is (4, -3), so the right foot at (21,
    // 10) is higher than its knee.
    const int rx = tx + scaled(5, std::sin(a / 5.0));
    const int ry = ty + scaled(5, std::cos(a / 5.0));
    const int ax = scaled(4, std::sin(1.5 - a / 20.0));
    const int al = scaled(4, std::cos(1.5 - a / 20.0));
    const int ar = scaled(4, std::cos(1.5 + a / 20.0));
    return {
        .leftHand = {8 - ax, 8 - al},
        .rightHand = {16 + ax, 8 - ar},
        .leftKnee = {12 - tx, 12 + ty},
        .leftFoot = {12 - lx, 12 + ly},
        .rightKnee = {12 + tx, 12 + ty},
        .rightFoot = {12 + rx, 12 + ry},
    };
}

void paint(Canvas& canvas, int sliderPosition) {
    canvas.rectangle(0, 0, 25, 25);
    const Pose limbs = pose(strideIndex(sliderPosition));
    canvas.setPenColor(Qt::blue);
    canvas.setPenWidth(3);
    const QPoint hip(12, 12);
    segment(canvas, {12, 4}, hip);
    canvas.ellipse(10, 1, 14, 7);
    segment(canvas, {8, 8}, {16, 8});
    segment(canvas, {8, 8}, limbs.leftHand);
    segment(canvas, {16, 8}, limbs.rightHand);
    segment(canvas, hip, limbs.leftKnee);
    // The shin goes on from the knee, where segment() ended.
    canvas.lineTo(limbs.leftFoot.x(), limbs.leftFoot.y());
    segment(canvas, hip, limbs.rightKnee);
    canvas.lineTo(limbs.rightFoot.x(), limbs.rightFoot.y());
    canvas.setPenColor(Qt::black);
    canvas.setPenWidth(1);
}

} // namespace RunnerFigure
