#include "export/ChartExport.h"
#include "app/TForm1.h"
#include "model/SortFaults.h"
#include "platform/ManualClock.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The chart built and the listing walked through by the window's own buttons.
void buildChartAndWalkListing(TForm1& window) {
    window.Button1->click();
    while (window.Button6->isEnabled()) {
        window.Button6->click();
    }
    window.Button2->click();
    while (window.Button5->isEnabled()) {
        window.Button5->click();
    }
}

// The suffix of the name chooses the format, in either case.
TEST(ChartExportTest, WritesTheFormatItsNameAsksForAtTheSurfaceSizeTimesTheScale) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* name;
        int scale;
        QByteArray format;
    } rows[] = {{"chart.png", 1, "png"},
                {"chart.jpg", 3, "jpeg"},
                {"CHART.JPEG", 1, "jpeg"},
                {"chart.bmp", 2, "bmp"}};
    for (const auto& row : rows) {
        const QString path = folder.filePath(QString::fromUtf8(row.name));
        EXPECT_FALSE(ChartExport::write(path, row.scale).has_value()) << row.name;
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), row.format) << row.name;
        EXPECT_EQ(reader.size(), QSize(560 * row.scale, 572 * row.scale)) << row.name;
    }
}

// At scale 1 the picture is the image surface of a window whose chart was
// built and whose listing was walked through by its buttons. Sampling the
// larger picture at the top-left device pixel of every logical pixel gives
// that surface wherever no text stands: frame, blocks, flow lines, arrows and
// fills agree pixel for pixel; texts are written in the font at the larger
// size, so their letters differ in shape.
TEST(ChartExportTest, DownscaledPictureMatchesTheImageSurface) {
    ManualClock clock;
    TForm1 window(clock, 7);
    buildChartAndWalkListing(window);
    const QImage surface = window.image1Canvas().image();
    EXPECT_EQ(ChartExport::render(1), surface);
    const int scale = 4;
    const QImage picture = ChartExport::render(scale);
    ASSERT_EQ(surface.size(), QSize(560, 572));
    int differing = 0;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            differing += picture.pixel(x * scale, y * scale) != surface.pixel(x, y) ? 1 : 0;
        }
    }
    // The letters of the listing and the blocks are about 2.3 % of the surface.
    EXPECT_LT(differing, surface.width() * surface.height() / 30);
    // The frame drawn by the construction and a block outline are there.
    EXPECT_EQ(picture.pixel(0, 100 * scale), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(24 * scale, 208 * scale), qRgb(0, 0, 0));
}

// The chart is drawn directly, not by the walkthroughs: at any scale, for any
// n and any planted fault, it is the image surface those walkthroughs leave,
// drawn at the scale. n is taken as the window's slider takes it.
TEST(ChartExportTest, IsTheImageTheConstructionAndListingWalkthroughsLeave) {
    const struct {
        double scale;
        int itemCount;
        ProgramFault fault;
    } rows[] = {{1, 1, ProgramFault::None},
                {1.5, 10, SortFaults::loopDownToOne},
                {3, 4, SortFaults::reversedComparison},
                {2.5, 2, SortFaults::exchangeWithoutHeldValue}};
    for (const auto& row : rows) {
        ManualClock clock;
        TForm1 window(clock, 7);
        window.setProgramFault(row.fault);
        window.TrackBar1->setValue(row.itemCount);
        buildChartAndWalkListing(window);
        EXPECT_EQ(ChartExport::render(row.scale, row.itemCount, row.fault),
                  window.image1Canvas().renderedAt(row.scale))
            << row.scale << " " << row.itemCount;
    }
}

TEST(ChartExportTest, AFileThatCannotBeWrittenOrANameWithoutAPictureSuffixLeavesNoFile) {
    using Failure = PictureExport::WriteFailure;
    QTemporaryDir folder;
    const struct {
        QString path;
        Failure failure;
    } rows[] = {{folder.filePath(QStringLiteral("missing/chart.png")), Failure::NotWritten},
                {folder.path(), Failure::UnknownSuffix},
                {folder.filePath(QStringLiteral("chart.txt")), Failure::UnknownSuffix},
                {folder.filePath(QStringLiteral("chart")), Failure::UnknownSuffix}};
    for (const auto& row : rows) {
        EXPECT_EQ(ChartExport::write(row.path, 1), row.failure) << row.path.toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
    const QString folderAsPicture = folder.filePath(QStringLiteral("taken.png"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.png")));
    EXPECT_EQ(ChartExport::write(folderAsPicture, 1), Failure::NotWritten);
}

TEST(ChartExportTest, ScaleIsAWholeNumberFromOneToEight) {
    EXPECT_EQ(ChartExport::parseScale("1"), 1);
    EXPECT_EQ(ChartExport::parseScale("8"), 8);
    for (const char* wrong : {"0", "9", "-2", "2.5", "x", ""}) {
        EXPECT_FALSE(ChartExport::parseScale(wrong).has_value()) << wrong;
    }
}

} // namespace
