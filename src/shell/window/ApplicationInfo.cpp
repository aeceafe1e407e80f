#include "shell/window/ApplicationInfo.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace ApplicationInfo {

QString title() {
    return QCoreApplication::translate("ApplicationInfo", "Třídění čísel podle velikosti");
}

QString version() {
    return QStringLiteral(TRIDENI_VERSION);
}

QString applicationId() {
    return QStringLiteral("cz.trideni.Trideni");
}

QString command() {
    return QStringLiteral("trideni");
}

void identifyApplication() {
    // The X11 window class is the application name, the Wayland app id the
    // desktop file name: both are the desktop entry's id.
    QGuiApplication::setApplicationName(applicationId());
    QGuiApplication::setApplicationVersion(version());
    QGuiApplication::setDesktopFileName(applicationId());
}

} // namespace ApplicationInfo
