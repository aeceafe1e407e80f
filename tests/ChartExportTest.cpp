#include "shell/ChartExport.h"
#include "app/TForm1.h"
#include "platform/ManualClock.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ChartExportTest, WritesAPngOfTheSurfaceSizeTimesTheScale) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (int scale : {1, 3}) {
        const QString path = folder.filePath(QStringLiteral("chart%1.png").arg(scale));
        EXPECT_FALSE(ChartExport::writePng(path, scale).has_value());
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), "png");
        EXPECT_EQ(reader.size(), QSize(560 * scale, 572 * scale));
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
    window.Button1->click();
    while (window.Button6->isEnabled()) {
        window.Button6->click();
    }
    window.Button2->click();
    while (window.Button5->isEnabled()) {
        window.Button5->click();
    }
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

TEST(ChartExportTest, UnwritablePathGivesOneCzechLineAndLeavesNoFile) {
    QTemporaryDir folder;
    const QString intoMissingFolder = folder.filePath(QStringLiteral("missing/chart.png"));
    for (const QString& path : {intoMissingFolder, folder.path()}) {
        const auto message = ChartExport::writePng(path, 1);
        ASSERT_TRUE(message.has_value()) << path.toStdString();
        EXPECT_TRUE(message->contains(path));
        EXPECT_FALSE(message->contains('\n'));
        EXPECT_TRUE(message->startsWith(QStringLiteral("Obrázek nelze zapsat")));
    }
    EXPECT_FALSE(QFile::exists(intoMissingFolder));
}

TEST(ChartExportTest, ScaleIsAWholeNumberFromOneToEight) {
    EXPECT_EQ(ChartExport::parseScale("1"), 1);
    EXPECT_EQ(ChartExport::parseScale("8"), 8);
    for (const char* wrong : {"0", "9", "-2", "2.5", "x", ""}) {
        EXPECT_FALSE(ChartExport::parseScale(wrong).has_value()) << wrong;
    }
}

} // namespace
