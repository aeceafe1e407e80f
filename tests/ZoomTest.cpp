#include "FormFixture.h"

#include "picture/PictureZoom.h"
#include "platform/Fonts.h"
#include "shell/window/ZoomSteps.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <vector>

namespace {

const QRgb black = qRgb(0, 0, 0);

// --- The steps -----------------------------------------------------------------

TEST(ZoomStepsTest, MovesBetweenNeighbouringStepsAndStopsAtTheEnds) {
    struct Row {
        int percent, larger, smaller;
    };
    const Row rows[] = {{100, 125, 100}, {125, 150, 100}, {175, 200, 150},
                        {200, 250, 175}, {250, 300, 200}, {300, 300, 250}};
    for (const Row& row : rows) {
        EXPECT_EQ(ZoomSteps::larger(row.percent), row.larger) << row.percent;
        EXPECT_EQ(ZoomSteps::smaller(row.percent), row.smaller) << row.percent;
    }
}

TEST(ZoomStepsTest, FullScreenTakesTheLargestStepThatFits) {
    const QSize picture = TForm1::pictureSize;
    struct Row {
        QSize screen;
        int percent;
    };
    const Row rows[] = {
        {{1920, 1080}, 175}, // 200 % would be 1132 lines high
        {{1280, 1024}, 150}, // 175 % would be 1386 wide
        {{1366, 768}, 125},  {{800, 600}, 100},   {{640, 480}, 100},
        {{3840, 2160}, 300}, {{1584, 1132}, 200}, // exactly the picture at 200 %
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ZoomSteps::largestFitting(picture, row.screen), row.percent)
            << row.screen.width() << "x" << row.screen.height();
    }
}

TEST(ZoomStepsTest, ReadsOnlyTheStepsFromTheCommandLine) {
    EXPECT_EQ(ZoomSteps::parse("150"), 150);
    EXPECT_EQ(ZoomSteps::parse(" 250 % "), 250);
    for (const char* wrong : {"", "151", "abc", "0", "-100", "1e2", "400", "150%%"}) {
        EXPECT_FALSE(ZoomSteps::parse(wrong).has_value()) << wrong;
    }
}

// Two controls side by side, or one above the other, wherever they stand:
// at every zoom the first ends exactly where the second begins, on the
// surfaces' own device pixels.
TEST(ZoomGeometryTest, EdgesAreRoundedSoNeighboursNeitherOverlapNorPartAndSurfacesAgree) {
    for (int percent : ZoomSteps::percents) {
        const double zoom = percent / 100.0;
        const Canvas canvas(QSize(800, 600), Qt::white, zoom);
        for (int start = 0; start < 120; ++start) {
            for (int size = 1; size < 60; ++size) {
                const QRect first = PictureZoom::zoomed(QRect(start, start, size, size), zoom);
                const QRect next =
                    PictureZoom::zoomed(QRect(start + size, start + size, 10, 10), zoom);
                ASSERT_EQ(first.x() + first.width(), next.x())
                    << percent << "% from " << start << " over " << size;
                ASSERT_EQ(first.y() + first.height(), next.y())
                    << percent << "% from " << start << " over " << size;
                ASSERT_EQ(first.topLeft(), QPoint(canvas.toDevice(start), canvas.toDevice(start)));
                ASSERT_EQ(next.topLeft(),
                          QPoint(canvas.toDevice(start + size), canvas.toDevice(start + size)));
            }
        }
        for (int x = 0; x < 800; ++x) {
            // A screen pixel where a logical pixel starts is read back as it.
            ASSERT_EQ(ImageView::logicalCoordinate(canvas.toDevice(x), zoom), x);
            ASSERT_EQ(ImageView::logicalCoordinate(canvas.toDevice(x + 1) - 0.5, zoom), x);
        }
    }
    // A 25-pixel control at y 27 at 150 %: from 40.5 to 78 rounds to 41 to 78.
    EXPECT_EQ(PictureZoom::zoomed(QRect(0, 27, 10, 25), 1.5).height(), 37);
}

// --- The picture at a zoom ---------------------------------------------------------

// The length of the run of black device pixels through a point, across a
// line in the given direction.
int blackRun(const QImage& image, QPoint at, Qt::Orientation across) {
    const QPoint step = across == Qt::Horizontal ? QPoint(1, 0) : QPoint(0, 1);
    if (image.pixel(at) != black) {
        return 0;
    }
    int length = 1;
    for (QPoint p = at + step; image.valid(p) && image.pixel(p) == black; p += step) {
        ++length;
    }
    for (QPoint p = at - step; image.valid(p) && image.pixel(p) == black; p -= step) {
        ++length;
    }
    return length;
}

class ZoomedPictureTest : public FormFixture, public ::testing::WithParamInterface<int> {
  protected:
    void finishConstruction(TForm1& window) {
        window.Button1Click();
        for (int step = 0; step < 40 && window.Button6->isEnabled(); ++step) {
            window.Button6Click();
        }
        ASSERT_FALSE(window.Button6->isEnabled());
    }
    QPoint device(const Canvas& canvas, int x, int y) {
        return {canvas.toDevice(x), canvas.toDevice(y)};
    }
};

// Lines of the chart, each given by a logical pixel on it and the direction
// across it: flow lines between the blocks of each column, the top, bottom
// and sides of process and subroutine blocks, a terminal's edges, the
// connectors' circles; and the rims of the value cells.
TEST_P(ZoomedPictureTest, EveryOnePixelLineIsTheSameWholeNumberOfPixelsWide) {
    form->setZoomPercent(GetParam());
    finishConstruction(*form);
    form->Button2Click();
    for (int line = 0; line < 30 && form->Button5->isEnabled(); ++line) {
        form->Button5Click();
    }
    const Canvas& chart = form->image1Canvas();
    const int expected = Canvas::lineWidthAt(chart.scale());
    struct Line {
        QPoint logical;
        Qt::Orientation across;
    };
    std::vector<Line> lines = {
        {{24, 208}, Qt::Horizontal}, {{95, 208}, Qt::Horizontal}, // block (1, 3) sides
        {{40, 184}, Qt::Vertical},   {{40, 231}, Qt::Vertical},   // its top and bottom
        {{26, 124}, Qt::Horizontal}, {{93, 124}, Qt::Horizontal}, // block (1, 2) inner sides
        {{50, 28}, Qt::Vertical},    {{50, 51}, Qt::Vertical},    // start terminal edges
        {{48, 544}, Qt::Horizontal}, {{72, 544}, Qt::Horizontal}, // connector (1, 7)
        {{168, 40}, Qt::Horizontal}, {{191, 40}, Qt::Horizontal}, // connector (2, 1)
    };
    for (int x : {60, 180}) {
        for (int row = 1; row <= 6; ++row) {
            lines.push_back({{x, 40 + 84 * (row - 1) + 38}, Qt::Horizontal});
        }
    }
    for (const Line& line : lines) {
        EXPECT_EQ(
            blackRun(chart.image(), device(chart, line.logical.x(), line.logical.y()), line.across),
            expected)
            << "chart line through " << line.logical.x() << "," << line.logical.y();
    }
    for (int k = 1; k <= 11; ++k) {
        const Canvas& cell = form->ValueBalls[k]->canvas();
        for (const Line& rim : {Line{{0, 12}, Qt::Horizontal}, Line{{24, 12}, Qt::Horizontal},
                                Line{{12, 0}, Qt::Vertical}, Line{{12, 24}, Qt::Vertical}}) {
            EXPECT_EQ(
                blackRun(cell.image(), device(cell, rim.logical.x(), rim.logical.y()), rim.across),
                expected)
                << "cell " << k << " rim at " << rim.logical.x() << "," << rim.logical.y();
        }
    }
}

// The text check: within a zoomed text's cell, the device pixels are exactly
// what the same text shows at 100 % in the font at the size the surface
// writes it, and the rest of the cell is its background. That size is a
// whole one close to the zoomed size (at 150 %, 15 or 16 px for 16.5).
// Letters enlarged from 11 px, or shrunk from a larger rendering, would have
// doubled or missing columns and rows that this rendering lacks.
TEST_P(ZoomedPictureTest, TextIsTheFontsOwnRenderingAtTheZoomedSize) {
    form->setZoomPercent(GetParam());
    form->DrawListing(4);
    const Canvas& chart = form->image1Canvas();
    const double zoom = GetParam() / 100.0;
    const int pixelSize = chart.deviceFont().pixelSize();
    EXPECT_LE(pixelSize, 11 * zoom);
    EXPECT_GE(pixelSize, 11 * zoom * 0.85);
    for (int line : {1, 4, 13}) {
        const QString text = form->ListingLines[line];
        const QColor background = line == 4 ? QColor(255, 255, 0) : QColor(Qt::white);
        Canvas reference(QSize(600, 60), Qt::white);
        reference.setFont(Fonts::tahoma(pixelSize), Qt::black);
        reference.setBrushColor(background);
        reference.textOut(0, 0, text);
        const QSize drawn = reference.textExtent(text);
        const QPoint at = device(chart, 360, 15 * line + 50);
        const QSize logicalCell = chart.textExtent(text);
        const QRect cell(at, QPoint(chart.toDevice(360 + logicalCell.width()) - 1,
                                    chart.toDevice(15 * line + 50 + logicalCell.height()) - 1));
        EXPECT_EQ(chart.image().copy(QRect(at, drawn)),
                  reference.image().copy(QRect(QPoint(), drawn)))
            << "listing line " << line;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = at.x() + drawn.width(); x <= cell.right(); ++x) {
                ASSERT_EQ(chart.image().pixel(x, y), background.rgb()) << "listing line " << line;
            }
        }
    }
}

// The block (2, 4) is hit where it shows, at its centre and just inside its
// corners.
TEST_P(ZoomedPictureTest, ClickHelpHitsTheBlockUnderThePointer) {
    form->setZoomPercent(GetParam());
    finishConstruction(*form);
    const double zoom = GetParam() / 100.0;
    const auto screenPoint = [zoom](int x, int y) {
        return QPoint(static_cast<int>(std::floor(x * zoom + 0.5)),
                      static_cast<int>(std::floor(y * zoom + 0.5)));
    };
    // Block (2, 4): centre (180, 292), box 144 to 216 by 268 to 316.
    for (QPoint logical : {QPoint(180, 292), QPoint(145, 269), QPoint(215, 315)}) {
        // A click on block (1, 1) first, so that each click must select (2, 4).
        QTest::mouseClick(form->Image1, Qt::LeftButton, {}, screenPoint(60, 124));
        ASSERT_EQ(form->SelectedColumn, 1);
        QTest::mouseClick(form->Image1, Qt::LeftButton, {}, screenPoint(logical.x(), logical.y()));
        EXPECT_EQ(form->SelectedColumn, 2) << logical.x() << "," << logical.y();
        EXPECT_EQ(form->SelectedRow, 4) << logical.x() << "," << logical.y();
        EXPECT_EQ(QPoint(form->ClickX, form->ClickY), logical);
    }
}

// Two windows run the same numbers; one changes its zoom in the middle of
// the run. Both keep the same step, numbers, trace and timer countdown, and
// back at 100 % the zoomed one shows exactly the other's pixels.
TEST_P(ZoomedPictureTest, ZoomChangeInTheMiddleOfARunKeepsEverythingGoing) {
    ManualClock otherClock;
    TForm1 reference(otherClock, seed);
    const auto both = [&](const std::function<void(TForm1&, ManualClock&)>& act) {
        act(*form, clock);
        act(reference, otherClock);
    };
    both([](TForm1& window, ManualClock&) {
        window.TrackBar2->setValue(18);
        window.Button3Click();
    });
    both([](TForm1&, ManualClock& time) { time.advance(1700); });
    ASSERT_GT(form->RunStep, 2);
    form->setZoomPercent(GetParam());
    const auto expectSame = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(form->RunStep, reference.RunStep);
        EXPECT_EQ(form->LoopIndex, reference.LoopIndex);
        EXPECT_EQ(form->HeldValue, reference.HeldValue);
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(form->Values[k], reference.Values[k]);
        }
        EXPECT_EQ(form->Memo1->lines(), reference.Memo1->lines());
        EXPECT_EQ(clock.nextTick(form->Timer3).value_or(-1) - clock.now(),
                  otherClock.nextTick(reference.Timer3).value_or(-1) - otherClock.now());
    };
    expectSame("right after the zoom");
    for (int slice = 0; slice < 8; ++slice) {
        both([](TForm1&, ManualClock& time) { time.advance(230); });
        expectSame("while the run goes on");
    }
    form->setZoomPercent(100);
    EXPECT_EQ(form->image1Canvas().image(), reference.image1Canvas().image());
    EXPECT_EQ(form->windowCanvas().image(), reference.windowCanvas().image());
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(form->ValueBalls[k]->canvas().image(), reference.ValueBalls[k]->canvas().image())
            << "cell " << k;
        EXPECT_EQ(form->logicalPos(form->ValueBalls[k]), reference.ValueBalls[k]->pos());
    }
}

// The listing walkthrough keeps the chart as it stood at its start; stepping
// back over its first step after a zoom puts that chart back at the zoom.
TEST_P(ZoomedPictureTest, SteppingBackAfterAZoomRestoresThePictureAtTheZoom) {
    ManualClock otherClock;
    TForm1 reference(otherClock, seed);
    for (TForm1* window : {form.get(), &reference}) {
        finishConstruction(*window);
        window->Button2Click();
        for (int step = 0; step < 5; ++step) {
            window->walkthroughs().stepForward();
        }
    }
    form->setZoomPercent(GetParam());
    for (TForm1* window : {form.get(), &reference}) {
        for (int step = 0; step < 50 && window->walkthroughs().canStepBack(); ++step) {
            window->walkthroughs().stepBack();
        }
        EXPECT_FALSE(window->walkthroughs().canStepBack());
    }
    const Canvas& zoomed = form->image1Canvas();
    EXPECT_EQ(zoomed.image(), reference.image1Canvas().renderedAt(zoomed.scale()));
    form->setZoomPercent(100);
    EXPECT_EQ(form->image1Canvas().image(), reference.image1Canvas().image());
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedPictureTest, ::testing::Values(150, 250),
                         [](const auto& info) { return std::to_string(info.param) + "percent"; });

} // namespace
