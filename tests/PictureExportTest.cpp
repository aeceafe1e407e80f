/*
 * Checks that a picture of the form can be rendered at every export scale and written to a file.
 * Both tests go through the same adapter, which gives the renderer the form plus a way to read and
 * set its zoom. The first compares rendered pixels with the form's own surface in the middle of a
 * run, then checks that zoom, step and timer are unchanged. The second writes one render under
 * several names and checks the file or the failure.
 */
#include "FormFixture.h"

#include "export/PictureExport.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

using PictureExportTest = FormFixture;

// Both lambdas hold the form by reference, so the form must outlive the returned value.
PictureExport::ZoomablePicture zoomable(TForm1& form) {
    return {form, [&form] { return form.zoomPercent(); },
            [&form](int percent) { form.setZoomPercent(percent); }};
}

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
        const QImage image = PictureExport::render(zoomable(*form), scale);
        EXPECT_EQ(image.size(), TForm1::pictureSize * scale) << scale;
        // The logical position is multiplied by the export scale alone, so the 150 % zoom on show
        // plays no part.
        const QPoint imageAt = form->logicalPos(form->Image1) * scale;
        const QImage chart = form->image1Canvas().renderedAt(scale);
        // The picture's bottom edge cuts the surface off.
        const QRect shown = QRect(imageAt, chart.size()) & image.rect();
        // QImage equality also compares formats, hence the conversion; the translation turns page
        // coordinates back into the chart's own.
        EXPECT_EQ(image.copy(shown).convertToFormat(chart.format()),
                  chart.copy(shown.translated(-imageAt)))
            << scale;
    }
    EXPECT_EQ(form->zoomPercent(), 150);
    EXPECT_EQ(form->RunStep, step);
    EXPECT_EQ(clock.nextTick(form->Timer3), nextTick);
}

TEST_F(PictureExportTest, WritesTheFormatItsNameAsksForOrSaysInCzechWhyNot) {
    using Failure = PictureExport::WriteFailure;
    QTemporaryDir folder;
    const QImage image = PictureExport::render(zoomable(*form), 1);
    const QString png = folder.filePath(QStringLiteral("obraz.png"));
    // The result is the failure, so an empty one means the file was written.
    EXPECT_FALSE(PictureExport::write(image, png));
    EXPECT_EQ(QImage(png).convertToFormat(image.format()), image);
    const QString bmp = folder.filePath(QStringLiteral("obraz.BMP"));
    EXPECT_FALSE(PictureExport::write(image, bmp));
    EXPECT_EQ(QImageReader(bmp).format(), "bmp");
    EXPECT_EQ(QImage(bmp).convertToFormat(image.format()), image);

    // The subfolder is never created, so writing fails although the suffix is a known one.
    const QString missing = folder.filePath(QStringLiteral("není/x.png"));
    EXPECT_EQ(PictureExport::write(image, missing), Failure::NotWritten);
    EXPECT_EQ(PictureExport::failureSentence(Failure::NotWritten, missing),
              QStringLiteral("Obrázek nelze zapsat do souboru „%1“.").arg(missing));
    const QString text = folder.filePath(QStringLiteral("obraz.txt"));
    EXPECT_EQ(PictureExport::write(image, text), Failure::UnknownSuffix);
    EXPECT_FALSE(QFile::exists(text));
    // This sentence quotes the bare file name, while the one for NotWritten quotes the whole path.
    EXPECT_EQ(PictureExport::failureSentence(Failure::UnknownSuffix, text),
              QStringLiteral("Obrázek nelze uložit do souboru „obraz.txt“: jméno nekončí příponou "
                             "obrázku (%1).")
                  .arg(PictureExport::suffixList()));
    EXPECT_TRUE(PictureExport::suffixList().startsWith(QStringLiteral("png, jpg, jpeg, bmp, ")));
    EXPECT_TRUE(PictureExport::suffixList().contains(QStringLiteral(" nebo ")));
}

} // namespace
