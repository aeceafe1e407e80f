#include "LanguageFixture.h"

#include "flowchart/BlockPainter.h"
#include "flowchart/ChartView.h"
#include "flowchart/SortChart.h"
#include "listing/ListingPanel.h"
#include "model/RunSteps.h"
#include "model/SortProgram.h"

#include <QImage>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// A step of a walkthrough draws only what it changes: the blocks whose
// highlight moves, the listing lines whose mark moves, the cells whose number
// changes. What it leaves is, pixel for pixel, what drawing the whole chart
// and listing in the same state leaves.

namespace {

// No drawing of the program uses this colour: a surface painted over with it
// shows, after a step, exactly what the step drew.
const QColor untouched(255, 0, 255);

void paintOver(Canvas& canvas) {
    const QColor pen = canvas.penColor();
    const QColor brush = canvas.brushColor();
    canvas.setPenColor(untouched);
    canvas.setBrushColor(untouched);
    canvas.rectangle(0, 0, canvas.size().width(), canvas.size().height());
    canvas.setPenColor(pen);
    canvas.setBrushColor(brush);
}

bool drawnAt(const Canvas& canvas, QPoint at) {
    return canvas.pixel(at.x(), at.y()) != untouched;
}

// Every block's drawing fills the middle of its symbol.
std::set<int> drawnBlocks(const Canvas& canvas, int itemCount) {
    std::set<int> drawn;
    for (int block = 1; block <= SortChart::blockCount; ++block) {
        const auto row = SortChart::sortBlock(block, itemCount, SortChart::Wording::Listing);
        if (drawnAt(canvas, ChartView::grid.cellCentre(row->column, row->row))) {
            drawn.insert(block);
        }
    }
    return drawn;
}

// A line's drawing fills its text cell, which starts at its anchor.
std::set<int> drawnLines(const Canvas& canvas) {
    std::set<int> drawn;
    for (int line = 1; line <= ListingPanel::lineCount; ++line) {
        if (drawnAt(canvas, ListingPanel::lineAnchor(line) + QPoint(1, 1))) {
            drawn.insert(line);
        }
    }
    return drawn;
}

// The two ends of a mark's move, those that exist: nothing when it stays.
std::set<int> moved(int from, int to, int last) {
    std::set<int> ends;
    if (from != to) {
        for (const int end : {from, to}) {
            if (end >= 1 && end <= last) {
                ends.insert(end);
            }
        }
    }
    return ends;
}

class StepDrawingTest : public FormFixture {
  protected:
    Canvas& image() { return form->Image1->canvas(); }

    // Paints the chart image and the value cells over, takes one step and
    // returns what it drew.
    struct Drawn {
        std::set<int> blocks;
        std::set<int> lines;
        std::set<int> cells;
    };
    template <typename Step> Drawn drawnBy(Step step) {
        paintOver(image());
        for (int k = 1; k <= 10; ++k) {
            paintOver(form->ValueBalls[k]->canvas());
        }
        step();
        Drawn drawn{drawnBlocks(image(), form->ItemCount), drawnLines(image()), {}};
        for (int k = 1; k <= 10; ++k) {
            // A number's text cell starts at (7, 5).
            if (drawnAt(form->ValueBalls[k]->canvas(), {8, 6})) {
                drawn.cells.insert(k);
            }
        }
        return drawn;
    }
};

TEST_F(StepDrawingTest, ARunStepDrawsTheBlocksAndLinesWhoseMarkMovesAndTheCellsThatChange) {
    form->TrackBar1->setValue(10);
    form->setNumberChoice({NumberChoice::Kind::WorstCase, {}});
    form->Button3->click();
    // The first step draws the whole chart and listing, the second every
    // number it reads.
    form->Timer3Timer();
    form->Timer3Timer();
    RunSteps::StepView shown = *SortProgram::program().stepView(form->sortRun().state().lastStep);
    while (form->Timer3.enabled()) {
        const OneBased<int, 10> valuesBefore = form->Values;
        const Drawn drawn = drawnBy([this] { form->Timer3Timer(); });
        const int step = form->sortRun().state().lastStep;
        const RunSteps::StepView view = SortProgram::program().stepView(step).value_or(shown);
        std::set<int> changedCells;
        for (int k = 1; k <= 10; ++k) {
            if (form->Values[k] != valuesBefore[k]) {
                changedCells.insert(k);
            }
        }
        const std::string at = "run step " + std::to_string(form->sortRun().stepsTaken());
        ASSERT_EQ(drawn.blocks, moved(shown.block, view.block, SortChart::blockCount)) << at;
        ASSERT_EQ(drawn.lines, moved(shown.listingLine, view.listingLine, ListingPanel::lineCount))
            << at;
        ASSERT_EQ(drawn.cells, changedCells) << at;
        shown = view;
    }
}

TEST_F(StepDrawingTest, AConstructionStepDrawsTheBlockItAddsAndTheOneBefore) {
    form->Button1->click();
    form->Button6Click();
    for (int step = 2; form->Button6->isEnabled(); ++step) {
        const Drawn drawn = drawnBy([this] { form->Button6Click(); });
        const std::set<int> expected = step <= SortChart::blockCount + 1
                                           ? moved(step - 1, step, SortChart::blockCount)
                                           : std::set<int>{};
        ASSERT_EQ(drawn.blocks, expected) << "construction step " << step;
        ASSERT_TRUE(drawn.lines.empty()) << "construction step " << step;
    }
}

TEST_F(StepDrawingTest, AListingStepDrawsTheLineThatLosesTheMarkAndTheOneThatGetsIt) {
    form->Button2->click();
    while (form->Button5->isEnabled()) {
        const int markedBefore = form->ListingStep;
        const Drawn drawn = drawnBy([this] { form->Button5Click(); });
        const std::string at = "listing step " + std::to_string(form->ListingStep);
        ASSERT_TRUE(drawn.blocks.empty()) << at;
        ASSERT_EQ(drawn.lines, moved(markedBefore, form->ListingStep, ListingPanel::lineCount))
            << at;
    }
}

// Starting the construction empties the image, the listing with the chart:
// whatever the image showed before, the walkthrough started next draws the
// same picture as in a window that has shown nothing else.
TEST_F(StepDrawingTest, AfterTheConstructionEmptiedTheImageTheNextWalkthroughDrawsItWhole) {
    struct Case {
        const char* walkthrough;
        std::function<void(TForm1&)> startAndStep;
    };
    const Case cases[] = {
        {"listing",
         [](TForm1& window) {
             window.Button2->click();
             window.Button5Click();
         }},
        {"run",
         [](TForm1& window) {
             window.Button3->click();
             window.Timer3Timer();
         }},
    };
    for (const Case& next : cases) {
        TForm1 drawnBefore(clock, seed);
        drawnBefore.Button3->click();
        for (int step = 0; step < 6; ++step) {
            drawnBefore.Timer3Timer();
        }
        drawnBefore.Button2->click();
        drawnBefore.Button5Click();
        drawnBefore.Button1->click();
        next.startAndStep(drawnBefore);
        TForm1 fresh(clock, seed);
        fresh.Button1->click();
        next.startAndStep(fresh);
        EXPECT_TRUE(drawnBefore.image1Canvas().image() == fresh.image1Canvas().image())
            << next.walkthrough;
    }
}

// No block's drawing sets a pixel that another block's drawing, or a listing
// line's, sets to another colour, whatever their highlights: so a block or a
// line drawn again out of the whole picture's order leaves the picture as
// drawing it whole in order would.
struct Drawing {
    std::string name;
    QImage pixels;
    QRect reach;
};

QRect reachOf(const QImage& pixels) {
    QRect reach;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (line[x] != untouched.rgb()) {
                reach |= QRect(x, y, 1, 1);
            }
        }
    }
    return reach;
}

template <typename Draw> Drawing drawAlone(const std::string& name, double scale, Draw draw) {
    Canvas canvas(QSize(560, 572), untouched, scale);
    draw(canvas);
    return {name, canvas.image(), reachOf(canvas.image())};
}

// Where both drawings set a pixel and set it to different colours.
int disagreements(const Drawing& first, const Drawing& second) {
    const QRect both = first.reach & second.reach;
    int count = 0;
    for (int y = both.top(); y <= both.bottom(); ++y) {
        const auto* one = reinterpret_cast<const QRgb*>(first.pixels.constScanLine(y));
        const auto* other = reinterpret_cast<const QRgb*>(second.pixels.constScanLine(y));
        for (int x = both.left(); x <= both.right(); ++x) {
            const bool set = one[x] != untouched.rgb() && other[x] != untouched.rgb();
            count += set && one[x] != other[x] ? 1 : 0;
        }
    }
    return count;
}

// The parts of the picture that a step draws again, each in both its looks.
std::vector<std::vector<Drawing>> pictureParts(double scale, int itemCount) {
    std::vector<std::vector<Drawing>> parts;
    for (int block = 1; block <= SortChart::blockCount; ++block) {
        std::vector<Drawing> looks;
        for (const int highlight : {0, 1}) {
            looks.push_back(drawAlone(
                "block " + std::to_string(block) + " highlight " + std::to_string(highlight), scale,
                [&](Canvas& canvas) {
                    canvas.setBrushColor(Qt::white);
                    BlockPainter painter(canvas, ChartView::grid);
                    SortChart::drawSortBlock(painter, block, highlight, itemCount,
                                             SortChart::Wording::Listing);
                }));
        }
        parts.push_back(looks);
    }
    for (int line = 1; line <= ListingPanel::lineCount; ++line) {
        std::vector<Drawing> looks;
        for (const QColor background : {QColor(Qt::white), QColor(Qt::yellow)}) {
            looks.push_back(drawAlone(
                "line " + std::to_string(line) + " on " + background.name().toStdString(), scale,
                [&](Canvas& canvas) {
                    const QPoint at = ListingPanel::lineAnchor(line);
                    canvas.setBrushColor(background);
                    canvas.textOut(at.x(), at.y(), ListingPanel::listingLine(line, itemCount));
                }));
        }
        parts.push_back(looks);
    }
    return parts;
}

class PictureOverlapTest
    : public LanguageFixture,
      public ::testing::WithParamInterface<std::tuple<LanguageSwitcher::Language, int>> {};

TEST_P(PictureOverlapTest, NoTwoPartsSetOnePixelToDifferentColours) {
    const auto [language, zoomPercent] = GetParam();
    switchTo(language);
    const auto parts = pictureParts(zoomPercent / 100.0, 10);
    std::ostringstream overlaps;
    for (std::size_t one = 0; one < parts.size(); ++one) {
        for (std::size_t other = one + 1; other < parts.size(); ++other) {
            for (const Drawing& first : parts[one]) {
                for (const Drawing& second : parts[other]) {
                    if (const int pixels = disagreements(first, second)) {
                        overlaps << first.name << " and " << second.name << ": " << pixels
                                 << " pixels\n";
                    }
                }
            }
        }
    }
    EXPECT_EQ(overlaps.str(), "");
}

std::string languageName(LanguageSwitcher::Language language) {
    return language == LanguageSwitcher::Language::English ? "English" : "Czech";
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndZooms, PictureOverlapTest,
                         ::testing::Combine(::testing::Values(LanguageSwitcher::Language::Czech,
                                                              LanguageSwitcher::Language::English),
                                            ::testing::Values(100, 150, 200, 250)),
                         [](const auto& info) {
                             return languageName(std::get<0>(info.param)) + "At" +
                                    std::to_string(std::get<1>(info.param));
                         });

// A whole run of the worst case, each step beside the same step of a second
// window that draws the chart and the listing whole each time: written again
// in its language, as a language switch writes it, the window draws the
// picture again from its record and leaves the next step to draw it whole.
class WholeRunRedrawTest
    : public LanguageFixture,
      public ::testing::WithParamInterface<std::tuple<int, int, LanguageSwitcher::Language>> {
  protected:
    void startRun(TForm1& window, int itemCount, int zoomPercent) {
        window.setZoomPercent(zoomPercent);
        window.TrackBar1->setValue(itemCount);
        window.setNumberChoice({NumberChoice::Kind::WorstCase, {}});
        window.Button3->click();
    }
};

TEST_P(WholeRunRedrawTest, EveryStepLeavesTheImageAsTheWholeChartAndListingDrawnInItsState) {
    const auto [itemCount, zoomPercent, language] = GetParam();
    switchTo(language);
    ManualClock wholeClock;
    TForm1 whole(wholeClock, seed);
    startRun(*form, itemCount, zoomPercent);
    startRun(whole, itemCount, zoomPercent);
    int steps = 0;
    while (form->Timer3.enabled()) {
        form->Timer3Timer();
        whole.retranslate();
        whole.Timer3Timer();
        ++steps;
        ASSERT_TRUE(form->image1Canvas().image() == whole.image1Canvas().image())
            << "the image differs after step " << steps << " (block "
            << form->sortRun().state().lastStep << ")";
    }
    EXPECT_EQ(steps, RunSteps::mostSteps(itemCount));
}

INSTANTIATE_TEST_SUITE_P(ItemCountsZoomsAndLanguages, WholeRunRedrawTest,
                         ::testing::Combine(::testing::Values(2, 7, 10),
                                            ::testing::Values(100, 200),
                                            ::testing::Values(LanguageSwitcher::Language::Czech,
                                                              LanguageSwitcher::Language::English)),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) + "NumbersAt" +
                                    std::to_string(std::get<1>(info.param)) + "In" +
                                    languageName(std::get<2>(info.param));
                         });

} // namespace
