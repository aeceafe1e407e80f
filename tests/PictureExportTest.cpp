#include "FormFixture.h"

#include "shell/PictureExport.h"

#include <QTemporaryDir>

namespace {

using PictureExportTest = FormFixture;

// Each size is drawn natively, the image surface exactly as it draws itself
// at that scale; the shown zoom and the run in progress are left exactly as
// they were.
TEST_F(PictureExportTest, DrawsThePictureAsItStandsAtEachScaleAndLeavesTheRunGoing) {
    form->setZoomPercent(150);
    form->Button1Click();
    for (int step = 0; step < 40 && form->Button6->isEnabled(); ++step) {
        form->Button6Click();
    }
    form->Button3Click();
    clock.advance(1300);
    const int step = form->RunStep;
    const auto nextTick = clock.nextTick(form->Timer3);
    for (const int scale : PictureExport::scales) {
        const QImage image = PictureExport::render(*form, scale);
        EXPECT_EQ(image.size(), TForm1::pictureSize * scale) << scale;
        const QPoint imageAt = form->logicalPos(form->Image1) * scale;
        const QImage chart = form->image1Canvas().renderedAt(scale);
        // The picture's bottom edge cuts the surface off.
        const QRect shown = QRect(imageAt, chart.size()) & image.rect();
        EXPECT_EQ(image.copy(shown).convertToFormat(chart.format()),
                  chart.copy(shown.translated(-imageAt)))
            << scale;
    }
    EXPECT_EQ(form->zoomPercent(), 150);
    EXPECT_EQ(form->RunStep, step);
    EXPECT_EQ(clock.nextTick(form->Timer3), nextTick);
}

TEST_F(PictureExportTest, WritesAPngOrSaysInCzechWhyNot) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("obraz.png"));
    const QImage image = PictureExport::render(*form, 1);
    EXPECT_FALSE(PictureExport::writePng(image, path));
    EXPECT_EQ(QImage(path).convertToFormat(image.format()), image);
    const auto failure =
        PictureExport::writePng(image, folder.filePath(QStringLiteral("není/x.png")));
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->startsWith(QStringLiteral("Obrázek nelze zapsat")));
}

} // namespace
