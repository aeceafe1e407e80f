#include "export/PicturePrint.h"
#include "TestLanguage.h"
#include "texts/ApplicationInfo.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A printed page rendered to pixels: where its dark pixels lie.
struct PrintedPage {
    QImage image;

    bool dark(int x, int y) const { return qGray(image.pixel(x, y)) < 160; }
    // The chart's frame: the rows and columns that are dark over most of
    // the page's width or height.
    QRect frame() const {
        QRect found;
        for (int y = 0; y < image.height(); ++y) {
            int run = 0;
            for (int x = 0; x < image.width(); ++x) {
                run += dark(x, y) ? 1 : 0;
            }
            if (run > image.width() / 3) {
                found |= QRect(firstDark(y), y, lastDark(y) - firstDark(y) + 1, 1);
            }
        }
        return found;
    }
    // Every dark pixel from the row `top` down.
    QRect darkBelow(int top) const {
        QRect found;
        for (int y = top; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (dark(x, y)) {
                    found |= QRect(x, y, 1, 1);
                }
            }
        }
        return found;
    }

  private:
    int firstDark(int y) const {
        int x = 0;
        while (x < image.width() && !dark(x, y)) {
            ++x;
        }
        return x;
    }
    int lastDark(int y) const {
        int x = image.width() - 1;
        while (x >= 0 && !dark(x, y)) {
            --x;
        }
        return x;
    }
};

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Printing to a PDF file at 600 dpi gives one A4 page holding the chart
// without lossy compression, upright or on its side. Rendered, the chart's
// frame stands centred across the printable area, as large as the area
// above the footer holds it: the whole width of an upright page, the whole
// height above the footer of a page on its side; the footer's text, the
// program's name and the date, stands below the frame.
TEST(PicturePrintTest, PrintsTheChartOnOnePageFillingItAboveAFooter) {
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (pdfinfo.isEmpty() || pdftoppm.isEmpty() || pdfimages.isEmpty()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    constexpr int renderDpi = 100;
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SCOPED_TRACE(orientation == QPageLayout::Portrait ? "upright" : "on its side");
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("list.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(orientation);
        printer.setResolution(600);
        PicturePrint::print(printer, QDate(2026, 12, 17));
        const QString info = run(pdfinfo, {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("A4"))) << info.toStdString();
        const QString images = run(pdfimages, {QStringLiteral("-list"), pdf});
        EXPECT_TRUE(images.contains(QStringLiteral(" image "))) << images.toStdString();
        EXPECT_FALSE(images.contains(QStringLiteral("jpeg"))) << images.toStdString();
        const QString png = folder.filePath(QStringLiteral("page"));
        run(pdftoppm, {QStringLiteral("-r"), QString::number(renderDpi), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), pdf, png});
        const PrintedPage page(QImage(png + QStringLiteral(".png")));
        ASSERT_FALSE(page.image.isNull());
        const QRect printable = printer.pageLayout().paintRectPixels(renderDpi);
        const QRect frame = page.frame();
        ASSERT_TRUE(frame.isValid());
        // Centred across the page, to a pixel of rounding.
        EXPECT_LE(std::abs((frame.left() - printable.left()) - (printable.right() - frame.right())),
                  2);
        const QRect footerText = page.darkBelow(frame.bottom() + 1);
        ASSERT_TRUE(footerText.isValid()) << "the footer stands below the chart";
        EXPECT_LE(footerText.bottom(), printable.bottom());
        if (orientation == QPageLayout::Portrait) {
            EXPECT_LE(frame.left() - printable.left(), 2);
            EXPECT_LE(printable.right() - frame.right(), 2);
        } else {
            EXPECT_LE(frame.top() - printable.top(), 2);
            // The footer's two lines of small text and no more lie below.
            EXPECT_LE(printable.bottom() - frame.bottom(), renderDpi / 3);
        }
    }
    EXPECT_EQ(PicturePrint::footerText(QDate(2026, 12, 17)),
              ApplicationInfo::title() + QStringLiteral(" · 17. 12. 2026"));
}

// The layout alone, on pages either way round: the chart centred, as large as
// the area above the footer holds it, and the footer at the bottom.
TEST(PicturePrintTest, TheChartFillsTheAreaAboveTheFooterCentred) {
    constexpr int footer = 100;
    const struct {
        const char* page;
        QSize printable;
        QRectF chart;
    } rows[] = {
        {"upright", {4760, 6800}, {0, 0, 4760, 4760 * 572.0 / 560}},
        {"on its side",
         {6800, 4760},
         {(6800 - 4660 * 560.0 / 572) / 2, 0, 4660 * 560.0 / 572, 4660}},
        {"square", {5000, 5000}, {(5000 - 4900 * 560.0 / 572) / 2, 0, 4900 * 560.0 / 572, 4900}},
    };
    for (const auto& row : rows) {
        const PicturePrint::PageLayout layout = PicturePrint::layOut(row.printable, footer);
        EXPECT_NEAR(layout.chart.x(), row.chart.x(), 1e-6) << row.page;
        EXPECT_NEAR(layout.chart.y(), row.chart.y(), 1e-6) << row.page;
        EXPECT_NEAR(layout.chart.width(), row.chart.width(), 1e-6) << row.page;
        EXPECT_NEAR(layout.chart.height(), row.chart.height(), 1e-6) << row.page;
        EXPECT_EQ(layout.footer,
                  QRect(0, row.printable.height() - footer, row.printable.width(), footer))
            << row.page;
    }
}

// The footer speaks the language in force, its date included.
TEST(PicturePrintTest, TheFooterIsInTheLanguageInForce) {
    const TestLanguage english(LanguageSwitcher::Language::English);
    EXPECT_EQ(PicturePrint::footerText(QDate(2026, 12, 17)),
              QStringLiteral("Sorting Numbers by Size · 17 December 2026"));
}

} // namespace
