#include "export/PicturePrint.h"

#include "export/ChartExport.h"
#include "picture/ChartImage.h"
#include "platform/Fonts.h"
#include "texts/ApplicationInfo.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

constexpr QSizeF chartSize(ChartImage::size);
// The footer's text size, and its height as lines of that text.
constexpr double footerPoints = 8;
constexpr int footerLines = 2;

QFont footerFont() {
    QFont font = Fonts::window();
    font.setPointSizeF(footerPoints);
    return font;
}

int footerHeight(QPrinter& printer) {
    return footerLines * QFontMetrics(footerFont(), &printer).height();
}

double scaleToFill(QSizeF area) {
    return std::min(area.width() / chartSize.width(), area.height() / chartSize.height());
}

} // namespace

namespace PicturePrint {

PageLayout layOut(QSize printable, int footerHeight) {
    const QSizeF area(printable.width(), printable.height() - footerHeight);
    const QSizeF shown = chartSize * scaleToFill(area);
    return {QRectF(QPointF((area.width() - shown.width()) / 2, 0), shown),
            QRect(0, printable.height() - footerHeight, printable.width(), footerHeight)};
}

QString footerText(const QDate& date) {
    //: The locale whose way of writing dates the printed footer follows.
    const QLocale locale(QCoreApplication::translate("PicturePrint", "cs_CZ"));
    //: The date in the printed footer, as QDate::toString writes it.
    const QString format = QCoreApplication::translate("PicturePrint", "d. M. yyyy");
    return QStringLiteral("%1 · %2").arg(ApplicationInfo::title(), locale.toString(date, format));
}

void print(QPrinter& printer, const QDate& date) {
    QPainter painter(&printer);
    // A PDF file would otherwise hold the chart as a JPEG, with grey dots
    // around every letter and line.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const PageLayout page = layOut(
        printer.pageLayout().paintRectPixels(printer.resolution()).size(), footerHeight(printer));
    const double scale = page.chart.width() / chartSize.width();
    const double drawingScale =
        scale * std::min(1.0, double(finestDrawingDpi) / std::max(1, printer.resolution()));
    painter.drawImage(page.chart, ChartExport::render(drawingScale));
    painter.setFont(footerFont());
    painter.drawText(page.footer, Qt::AlignLeft | Qt::AlignBottom, footerText(date));
}

} // namespace PicturePrint
