#include "platform/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Offscreen unless a test names its own screens (a wide classroom screen).
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("offscreen"))) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A private runtime folder keeps Qt from warning on machines without a session.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    }
    QApplication application(argc, argv);
    Fonts::registerTahoma();
    // The program in Czech, as it starts: the plural forms of its texts come
    // from the Czech translation.
    QTranslator czechPlurals;
    if (czechPlurals.load(QStringLiteral(":/i18n/trideni_cs.qm"))) {
        QCoreApplication::installTranslator(&czechPlurals);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
