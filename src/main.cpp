#include "app/TForm1.h"
#include "platform/Fonts.h"
#include "platform/QtClock.h"
#include "shell/ApplicationInfo.h"
#include "shell/ChartExport.h"
#include "shell/CommandLine.h"
#include "shell/LanguageSwitcher.h"
#include "shell/MainWindow.h"
#include "shell/TraceCsv.h"
#include "shell/TraceExport.h"
#include "shell/Worksheet.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QSettings>

#include <cstdio>

namespace {

// The chart, or the trace table or the worksheet of the run the window
// would show first; on failure, the one line to show.
std::optional<QString> writeExport(const CommandLine::Outcome& commandLine, std::uint32_t seed) {
    if (commandLine.action == CommandLine::Action::ExportChart) {
        return ChartExport::writePng(commandLine.exportPath, commandLine.exportScale);
    }
    const auto run = TraceExport::wholeRun(commandLine.values, seed);
    if (commandLine.action == CommandLine::Action::ExportTrace) {
        return TraceCsv::writeFile(run->trace(), commandLine.exportPath);
    }
    return Worksheet(*run->numbersRead()).writePdf(commandLine.exportPath);
}

} // namespace

int main(int argc, char* argv[]) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, ApplicationInfo::command(),
                       ApplicationInfo::command());
    // Read before QApplication exists: --help, --version and a mistake in
    // the command line need no display and load no platform plugin.
    const QStringList arguments = CommandLine::arguments(argc, argv);
    const CommandLine::Outcome commandLine = CommandLine::parse(arguments);
    if (commandLine.action == CommandLine::Action::Exit) {
        // A core application opens no display; it only lets the answer be
        // written in the user's language.
        QCoreApplication core(argc, argv);
        LanguageSwitcher languages(settings);
        languages.setLanguage(languages.startLanguage(commandLine.language, QLocale::system()));
        const CommandLine::Outcome answer = CommandLine::parse(arguments);
        CommandLine::print(answer);
        return answer.exitCode;
    }
    const auto seed =
        commandLine.seed.value_or(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    if (commandLine.action == CommandLine::Action::ExportChart ||
        commandLine.action == CommandLine::Action::ExportTrace ||
        commandLine.action == CommandLine::Action::ExportWorksheet) {
        // The chart, the table and the worksheet are made off screen: no
        // display is needed or opened.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication application(argc, argv);
        Fonts::registerTahoma();
        // Their texts and a failure's message in the language the window
        // would open in.
        LanguageSwitcher languages(settings);
        languages.setLanguage(languages.startLanguage(commandLine.language, QLocale::system()));
        const auto failure = writeExport(commandLine, seed);
        if (failure) {
            std::fprintf(stderr, "%s\n", failure->toUtf8().constData());
            return 1;
        }
        return 0;
    }
    QApplication application(argc, argv);
    ApplicationInfo::identifyApplication();
    Fonts::registerTahoma();
    LanguageSwitcher languages(settings);
    languages.setLanguage(languages.startLanguage(commandLine.language, QLocale::system()));
    QtClock clock;
    MainWindow window(clock, seed, settings, languages);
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
