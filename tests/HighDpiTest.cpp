#include "FormFixture.h"

#include "platform/Canvas.h"
#include "platform/SystemColors.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cmath>
#include <functional>

namespace {

constexpr int ratio = 2;
const QRgb black = qRgb(0, 0, 0);

// The lengths of the runs of one colour along a row of device pixels.
std::vector<int> runsInRow(const QImage& image, int row, QRgb colour) {
    std::vector<int> runs;
    int length = 0;
    for (int x = 0; x <= image.width(); ++x) {
        if (x < image.width() && image.pixel(x, row) == colour) {
            ++length;
        } else if (length > 0) {
            runs.push_back(length);
            length = 0;
        }
    }
    return runs;
}

int differingPixels(const QImage& shown, const QImage& expected) {
    int count = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            count += shown.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

// Shapes with a one-pixel pen, each crossed by a device row where its
// outline runs up and down.
TEST(HighDpiCanvasTest, OnePixelOutlinesAreRatioDevicePixelsWide) {
    struct Row {
        const char* shape;
        std::function<void(Canvas&)> draw;
        int logicalRow;
    };
    const Row rows[] = {
        {"rectangle", [](Canvas& c) { c.rectangle(5, 5, 30, 30); }, 17},
        {"ellipse", [](Canvas& c) { c.ellipse(5, 5, 35, 35); }, 20},
        {"polygon",
         [](Canvas& c) {
             c.polygon({{5, 5}, {30, 5}, {30, 30}, {5, 30}});
         },
         17},
        {"vertical line",
         [](Canvas& c) {
             c.moveTo(12, 2);
             c.lineTo(12, 38);
         },
         20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shape);
        Canvas canvas(QSize(40, 40), Qt::white, ratio);
        row.draw(canvas);
        for (int deviceRow : {row.logicalRow * ratio, row.logicalRow * ratio + 1}) {
            const std::vector<int> runs = runsInRow(canvas.image(), deviceRow, black);
            ASSERT_FALSE(runs.empty());
            for (int run : runs) {
                EXPECT_EQ(run, ratio) << "device row " << deviceRow;
            }
        }
    }
}

// The characters are rasterised at the device's resolution without
// smoothing: every device pixel of the text's cell is either the font's
// colour or the brush's, and the glyphs have detail finer than a logical
// pixel.
TEST(HighDpiCanvasTest, TextIsCrispAtTheDevicesResolution) {
    const QColor background(230, 240, 240);
    Canvas canvas(QSize(120, 30), Qt::white, ratio);
    canvas.setBrushColor(background);
    canvas.setFontColor(Qt::blue);
    const QString text = QStringLiteral("Třídění 42");
    canvas.textOut(3, 4, text);
    const QSize extent = canvas.textExtent(text);
    int fontPixels = 0;
    bool finerThanLogical = false;
    for (int y = 4 * ratio; y < (4 + extent.height()) * ratio; ++y) {
        for (int x = 3 * ratio; x < (3 + extent.width()) * ratio; ++x) {
            const QRgb pixel = canvas.image().pixel(x, y);
            ASSERT_TRUE(pixel == QColor(Qt::blue).rgb() || pixel == background.rgb())
                << "device pixel " << x << "," << y << " is " << std::hex << pixel;
            if (pixel == QColor(Qt::blue).rgb()) {
                ++fontPixels;
                finerThanLogical = finerThanLogical || canvas.image().pixel(x ^ 1, y) != pixel ||
                                   canvas.image().pixel(x, y ^ 1) != pixel;
            }
        }
    }
    EXPECT_GT(fontPixels, 0);
    EXPECT_TRUE(finerThanLogical) << "the text looks like a scaled-up picture";
}

// Runs at whatever ratio the screen has; CTest runs it once more with
// QT_SCALE_FACTOR=2. Every surface of the window holds the screen's device
// pixels, and what the window shows is the surface's pixels one to one.
class HighDpiWindowTest : public FormFixture {
  protected:
    static int screenRatio() {
        return static_cast<int>(std::ceil(QGuiApplication::primaryScreen()->devicePixelRatio()));
    }
};

TEST_F(HighDpiWindowTest, SurfacesHoldTheScreensDevicePixels) {
    const int screen = screenRatio();
    EXPECT_EQ(form->windowCanvas().scale(), screen);
    EXPECT_EQ(form->windowCanvas().image().size(), QSize(792, 566) * screen);
    EXPECT_EQ(form->ValueBalls[1]->canvas().scale(), screen);
    EXPECT_EQ(form->SpeedFigure->canvas().scale(), screen);
    EXPECT_EQ(form->image1Canvas().scale(), screen);
}

TEST_F(HighDpiWindowTest, WindowShowsItsSurfacesPixelForPixel) {
    const int screen = screenRatio();
    form->show();
    const Canvas& window = form->windowCanvas();
    form->DrawRightArrow(705, 120, true);
    ImageView* cell = form->ValueBalls[1];
    cell->show();
    struct Row {
        const char* surface;
        QWidget* widget;
        QRect logical;
        const Canvas& canvas;
    };
    const Row rows[] = {
        {"window", form.get(), QRect(695, 95, 70, 70), window},
        {"value cell", cell, cell->rect(), cell->canvas()},
        {"runner", form->SpeedFigure, form->SpeedFigure->rect(), form->SpeedFigure->canvas()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.surface);
        const QImage shown = row.widget->grab(row.logical).toImage();
        ASSERT_EQ(shown.size(), row.logical.size() * screen);
        const QImage expected = row.canvas.image().copy(
            QRect(row.logical.topLeft() * screen, row.logical.size() * screen));
        EXPECT_EQ(differingPixels(shown, expected), 0);
    }
}

} // namespace
