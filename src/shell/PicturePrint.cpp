#include "shell/PicturePrint.h"

#include "platform/Fonts.h"
#include "shell/ApplicationInfo.h"
#include "shell/ChartExport.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

constexpr QSizeF chartSize(560, 572);

} // namespace

namespace PicturePrint {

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
    const QRect page(QPoint(0, 0),
                     printer.pageLayout().paintRectPixels(printer.resolution()).size());
    QFont footerFont = Fonts::window();
    footerFont.setPointSizeF(8);
    const int footerHeight = 2 * QFontMetrics(footerFont, &printer).height();
    const QRect area(page.x(), page.y(), page.width(), page.height() - footerHeight);
    const double scale =
        std::min(area.width() / chartSize.width(), area.height() / chartSize.height());
    const double drawingScale =
        scale * std::min(1.0, double(finestDrawingDpi) / std::max(1, printer.resolution()));
    const QImage chart = ChartExport::render(drawingScale);
    const QSizeF shown = chartSize * scale;
    painter.drawImage(
        QRectF(QPointF(area.x() + (area.width() - shown.width()) / 2, area.y()), shown), chart);
    painter.setFont(footerFont);
    painter.drawText(QRect(page.x(), page.bottom() - footerHeight, page.width(), footerHeight),
                     Qt::AlignLeft | Qt::AlignBottom, footerText(date));
}

} // namespace PicturePrint
