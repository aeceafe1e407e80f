#pragma once

#include <QPoint>

class Canvas;

// The little runner beside the speed slider: the faster the setting, the
// wider its stride.
namespace RunnerFigure {

// Positions 0..20 of the speed slider give stride indexes 1..11: positions
// 2k and 2k + 1 share a pose.
int strideIndex(int sliderPosition);

// The end points of the runner's limbs for a stride index.
struct Pose {
    QPoint leftHand;
    QPoint rightHand;
    QPoint leftKnee;
    QPoint leftFoot;
    QPoint rightKnee;
    QPoint rightFoot;
};
Pose pose(int strideIndex);

// Wipes the 25 x 25 surface to a framed white square and draws the runner in
// blue for the slider position. Leaves a black pen of width 1.
void paint(Canvas& canvas, int sliderPosition);

} // namespace RunnerFigure
