#include "shell/PicturePrint.h"
#include "shell/ApplicationInfo.h"
#include "shell/LanguageSwitcher.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Printing to a PDF file at 600 dpi gives one A4 page holding the chart
// without lossy compression; rendered, the chart fills the top of the page
// and the footer names the program and the date.
TEST(PicturePrintTest, PrintsTheChartOnOnePageWithAFooter) {
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (pdfinfo.isEmpty() || pdftoppm.isEmpty() || pdfimages.isEmpty()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("list.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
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
    run(pdftoppm, {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), pdf, png});
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    const auto darkIn = [&page](QRect area) {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                dark += qGray(page.pixel(x, y)) < 128;
            }
        }
        return dark;
    };
    EXPECT_GT(darkIn(QRect(0, 0, page.width(), page.height() / 2)), 1000);
    EXPECT_GT(darkIn(QRect(0, page.height() * 9 / 10, page.width(), page.height() / 10)), 10);
    EXPECT_EQ(PicturePrint::footerText(QDate(2026, 12, 17)),
              ApplicationInfo::title() + QStringLiteral(" · 17. 12. 2026"));
}

// The footer speaks the language in force, its date included.
TEST(PicturePrintTest, TheFooterIsInTheLanguageInForce) {
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("test.conf")), QSettings::IniFormat);
    LanguageSwitcher languages(settings);
    languages.setLanguage(LanguageSwitcher::Language::English);
    EXPECT_EQ(PicturePrint::footerText(QDate(2026, 12, 17)),
              QStringLiteral("Sorting Numbers by Size · 17 December 2026"));
    languages.setLanguage(LanguageSwitcher::Language::Czech);
}

} // namespace
