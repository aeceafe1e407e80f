/*
 * Checks what the speed slider governs: the pose of the running figure and the interval of the
 * run's timer. The pure functions come first, tested against written-out tables; the slider tests
 * then move TrackBar2 on a real form and read the figure's pixels and Timer3. Time passes only on
 * the fixture's clock, so the expected ticks are exact.
 */
#include "FormFixture.h"

#include "model/RunTiming.h"
#include "picture/RunnerFigure.h"

namespace {

// The stride index also names the test case, so it must be different in each row.
struct PoseRow {
    int strideIndex;
    RunnerFigure::Pose pose;
};

class RunnerPoseTest : public ::testing::TestWithParam<PoseRow> {};

// Each limb is compared by itself, so a failure names the one that is off.
TEST_P(RunnerPoseTest, LimbsEndWhereTheTableSays) {
    const PoseRow& row = GetParam();
    const RunnerFigure::Pose pose = RunnerFigure::pose(row.strideIndex);
    EXPECT_EQ(pose.leftHand, row.pose.leftHand);
    EXPECT_EQ(pose.rightHand, row.pose.rightHand);
    EXPECT_EQ(pose.leftKnee, row.pose.leftKnee);
    EXPECT_EQ(pose.leftFoot, row.pose.leftFoot);
    EXPECT_EQ(pose.rightKnee, row.pose.rightKnee);
    EXPECT_EQ(pose.rightFoot, row.pose.rightFoot);
}

INSTANTIATE_TEST_SUITE_P(
    AllStrides, RunnerPoseTest,
    ::testing::Values(PoseRow{1, {{4, 8}, {20, 8}, {11, 17}, {11, 22}, {13, 17}, {14, 22}}},
                      PoseRow{2, {{4, 7}, {20, 8}, {11, 17}, {11, 22}, {13, 17}, {15, 22}}},
                      PoseRow{3, {{4, 7}, {20, 8}, {10, 17}, {10, 22}, {14, 17}, {17, 21}}},
                      PoseRow{4, {{4, 7}, {20, 9}, {10, 16}, {10, 21}, {14, 16}, {18, 19}}},
                      PoseRow{5, {{4, 7}, {20, 9}, {9, 16}, {8, 21}, {15, 16}, {19, 19}}},
                      PoseRow{6, {{4, 7}, {20, 9}, {9, 16}, {8, 21}, {15, 16}, {20, 18}}},
                      PoseRow{7, {{4, 6}, {20, 9}, {8, 15}, {7, 20}, {16, 15}, {21, 16}}},
                      PoseRow{8, {{4, 6}, {20, 9}, {8, 15}, {7, 20}, {16, 15}, {21, 15}}},
                      PoseRow{9, {{5, 6}, {19, 9}, {7, 14}, {6, 19}, {17, 14}, {22, 13}}},
                      PoseRow{10, {{5, 6}, {19, 10}, {7, 14}, {6, 19}, {17, 14}, {22, 12}}},
                      PoseRow{11, {{5, 6}, {19, 10}, {7, 13}, {6, 18}, {17, 13}, {21, 10}}}),
    [](const auto& info) { return "stride" + std::to_string(info.param.strideIndex); });

// Whole-number halving plus one: 19 / 2 + 1 = 10 and 20 / 2 + 1 = 11, so the slider's positions 0
// to 20 use exactly the eleven strides of the table.
TEST(StrideIndexTest, PositionsTwoKAndTwoKPlusOneSharePose) {
    EXPECT_EQ(RunnerFigure::strideIndex(0), 1);
    EXPECT_EQ(RunnerFigure::strideIndex(1), 1);
    EXPECT_EQ(RunnerFigure::strideIndex(2), 2);
    EXPECT_EQ(RunnerFigure::strideIndex(19), 10);
    EXPECT_EQ(RunnerFigure::strideIndex(20), 11);
}

// The distance is counted from 21, not 20, so it never reaches zero and the fastest speed still
// has an interval: 50 * (21 - 10)² = 6050 and 50 * 1² = 50. The short interval uses 10 in place of
// 50, giving 1210 and 10.
TEST(RunIntervalTest, FollowsTheSquareOfTheDistanceFromTheTop) {
    const std::pair<int, int> normal[] = {{0, 22050}, {5, 12800}, {10, 6050},
                                          {15, 1800}, {19, 200},  {20, 50}};
    for (const auto& [speed, interval] : normal) {
        EXPECT_EQ(normalRunInterval(speed), interval) << speed;
    }
    EXPECT_EQ(shortRunInterval(0), 4410);
    EXPECT_EQ(shortRunInterval(10), 1210);
    EXPECT_EQ(shortRunInterval(20), 10);
}

using SpeedSliderTest = FormFixture;

TEST_F(SpeedSliderTest, RunnerIsPaintedForSpeedZeroAtStartUp) {
    Canvas& figure = form->SpeedFigure->canvas();
    EXPECT_EQ(figure.pixel(0, 0), QColor(Qt::black)); // the frame
    EXPECT_EQ(figure.pixel(24, 24), QColor(Qt::black));
    EXPECT_EQ(figure.pixel(12, 10), QColor(Qt::blue)); // the trunk
    EXPECT_EQ(figure.pixel(2, 20), QColor(Qt::white));
    // Painting must hand the canvas back with its plain pen and brush, not the blue of the limbs.
    EXPECT_EQ(figure.penColor(), QColor(Qt::black));
    EXPECT_EQ(figure.penWidth(), 1);
    EXPECT_EQ(figure.brushColor(), QColor(Qt::white));
}

// The probe is where the right foot ends in stride 11; in stride 1 that foot ends at (14, 22), so
// blue left here would come from the old pose.
TEST_F(SpeedSliderTest, RepaintWipesThePreviousPose) {
    form->TrackBar2->setValue(20);
    Canvas& figure = form->SpeedFigure->canvas();
    EXPECT_EQ(figure.pixel(21, 10), QColor(Qt::blue)); // the widest right foot
    form->TrackBar2->setValue(0);
    EXPECT_EQ(figure.pixel(21, 10), QColor(Qt::white));
}

TEST_F(SpeedSliderTest, SetsTheRunIntervalWithoutStartingTheRun) {
    form->TrackBar2->setValue(20);
    EXPECT_EQ(form->Timer3.interval(), 50);
    EXPECT_FALSE(form->Timer3.enabled());
    form->TrackBar2->setValue(0);
    EXPECT_EQ(form->Timer3.interval(), 22050);
}

// The wait starts afresh at each change: the 1000 ms already waited are not taken off the 6050.
TEST_F(SpeedSliderTest, ARunningRunCountsTheNewIntervalFromTheChange) {
    form->Button3Click(); // at speed 0 the run steps every 50 * 21 * 21 ms
    advance(1000);
    form->TrackBar2->setValue(10);
    EXPECT_EQ(clock.nextTick(form->Timer3), clock.now() + 6050);
    // Positions 10 and 11 both give stride 6, yet the interval falls to 50 * 10² = 5000, so the
    // timer must be set even when the figure looks the same.
    form->TrackBar2->setValue(11); // same stride, new interval
    EXPECT_EQ(clock.nextTick(form->Timer3), clock.now() + 5000);
}

} // namespace
