#include "app/ApplicationInfo.h"
#include "app/ChartExport.h"
#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/TForm1.h"
#include "platform/Fonts.h"
#include "platform/QtClock.h"

#include <QApplication>
#include <QDateTime>
#include <QSettings>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Read before QApplication exists: --help, --version and a mistake in
    // the command line need no display and load no platform plugin.
    const CommandLine::Outcome commandLine = CommandLine::parse(CommandLine::arguments(argc, argv));
    if (commandLine.action == CommandLine::Action::Exit) {
        CommandLine::print(commandLine);
        return commandLine.exitCode;
    }
    if (commandLine.action == CommandLine::Action::ExportChart) {
        // The chart is drawn off screen: no display is needed or opened.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication application(argc, argv);
        Fonts::registerTahoma();
        const auto failure = ChartExport::writePng(commandLine.exportPath, commandLine.exportScale);
        if (failure) {
            std::fprintf(stderr, "%s\n", failure->toUtf8().constData());
            return 1;
        }
        return 0;
    }
    QApplication application(argc, argv);
    ApplicationInfo::identifyApplication();
    Fonts::registerTahoma();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, ApplicationInfo::command(),
                       ApplicationInfo::command());
    QtClock clock;
    const auto seed =
        commandLine.seed.value_or(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    MainWindow window(clock, seed, settings);
    if (commandLine.zoomPercent) {
        window.setZoomPercent(*commandLine.zoomPercent);
    }
    if (commandLine.values) {
        window.picture().setNumberChoice({NumberChoice::Kind::Given, *commandLine.values});
    }
    window.show();
    if (commandLine.fullScreen) {
        window.setPictureFullScreen(true);
    }
    return QApplication::exec();
}
