/*
 * Scales a few slider and check box metrics by the zoom and passes the others through.
 */
#include "picture/ZoomStyle.h"

#include <QApplication>
#include <QStyleFactory>

#include <cmath>

// QProxyStyle takes ownership of its base, so a new instance is created by name instead of handing
// over the application's own.
ZoomStyle::ZoomStyle(double zoom)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), m_zoom(zoom) {}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_SliderThickness:
    case PM_SliderLength:
    case PM_SliderControlThickness:
    case PM_SliderTickmarkOffset:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return static_cast<int>(std::lround(size * m_zoom));
    default:
        return size;
    }
}
