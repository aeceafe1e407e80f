/*
 * Gives the program's title, translated anew at each call, and its untranslated version, desktop
 * name and command.
 */
#include "texts/ApplicationInfo.h"

#include <QCoreApplication>

namespace ApplicationInfo {

QString title() {
    return QCoreApplication::translate("ApplicationInfo", "Třídění čísel podle velikosti");
}

// TRIDENI_VERSION must be defined as a string literal.
QString version() {
    return QStringLiteral(TRIDENI_VERSION);
}

QString applicationId() {
    return QStringLiteral("cz.trideni.Trideni");
}

QString command() {
    return QStringLiteral("trideni");
}

} // namespace ApplicationInfo
