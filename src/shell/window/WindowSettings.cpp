/*
 * Reads and writes the window's remembered state straight through QSettings, keeping no copy of
 * its own.
 */
#include "shell/window/WindowSettings.h"

#include "shell/window/ZoomSteps.h"

#include <QSettings>

namespace {

const QString barsSetting = QStringLiteral("view/menuAndStatusBar");
const QString zoomSetting = QStringLiteral("view/zoomPercent");

} // namespace

bool WindowSettings::barsShown() const {
    return m_settings.value(barsSetting, true).toBool();
}

void WindowSettings::setBarsShown(bool shown) {
    m_settings.setValue(barsSetting, shown);
}

int WindowSettings::zoomPercent() const {
    // A value that is no number becomes 0 here, which is no step, so it too ends as the normal
    // zoom.
    const int remembered = m_settings.value(zoomSetting, ZoomSteps::normal).toInt();
    return ZoomSteps::isStep(remembered) ? remembered : ZoomSteps::normal;
}

void WindowSettings::setZoomPercent(int percent) {
    m_settings.setValue(zoomSetting, percent);
}
