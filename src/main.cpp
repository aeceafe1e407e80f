#include "app/TForm1.h"
#include "export/ChartExport.h"
#include "export/TraceCsv.h"
#include "export/TraceExport.h"
#include "export/Worksheet.h"
#include "modes/FaultFinding.h"
#include "modes/PracticeMode.h"
#include "platform/Fonts.h"
#include "platform/QtClock.h"
#include "results/ResultsFolder.h"
#include "shell/commandline/CommandLine.h"
#include "shell/commandline/ResultsExport.h"
#include "shell/results/ResultsControls.h"
#include "shell/window/DisplayOpening.h"
#include "shell/window/LanguageSwitcher.h"
#include "shell/window/MainWindow.h"
#include "texts/ApplicationInfo.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// The line that says there is no display, in the language the window would
// have opened in: worked out before the display is opened, by a core
// application that opens none.
QString noDisplayText(int argc, char* argv[], QSettings& settings,
                      const CommandLine::Outcome& commandLine) {
    QCoreApplication core(argc, argv);
    LanguageSwitcher languages(settings);
    languages.setLanguage(languages.startLanguage(commandLine.language, QLocale::system()));
    return CommandLine::noDisplayText();
}

// The application with its display open. Without a display the program says
// so in one line and ends with the exit code of a refused command line.
std::unique_ptr<QApplication> openDisplay(int& argc, char* argv[], QSettings& settings,
                                          const CommandLine::Outcome& commandLine) {
    const DisplayOpening opening(noDisplayText(argc, argv, settings, commandLine),
                                 CommandLine::usageError);
    return std::make_unique<QApplication>(argc, argv);
}

// The chart, or the trace table or the worksheet of the run the window
// would show first; whether it was written.
bool writeExport(const CommandLine::Outcome& commandLine, std::uint32_t seed) {
    const ProgramFault fault = commandLine.fault.value_or(ProgramFault::None);
    if (commandLine.action == CommandLine::Action::ExportChart) {
        return !ChartExport::write(commandLine.exportPath, commandLine.exportScale, fault);
    }
    const auto run = TraceExport::wholeRun(commandLine.values, seed, fault);
    if (commandLine.action == CommandLine::Action::ExportTrace) {
        return !TraceCsv::writeFile(run->trace(), commandLine.exportPath);
    }
    return !Worksheet(*run->numbersRead(), fault).writePdf(commandLine.exportPath);
}

// Outside a session (a cron job, a container) no runtime directory is set;
// Qt would then make one of its own under the temporary folder, say so on the
// error output and leave it behind, and an export that succeeded would not be
// silent. The export gets a directory of its own instead, as a session would
// give it: private to the user (0700, as every temporary directory is made),
// set for this process only and removed when the export ends. Hiding Qt's
// warning would leave Qt without the directory and could hide more than the
// one line; giving it the directory leaves every message Qt prints intact.
// Without a directory that could be made, Qt falls back and says so.
std::unique_ptr<QTemporaryDir> privateRuntimeDirectory() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return nullptr;
    }
    auto directory = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1Char('/') +
                                                     ApplicationInfo::command() +
                                                     QStringLiteral("-runtime-XXXXXX"));
    if (!directory->isValid()) {
        return nullptr;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(directory->path()));
    return directory;
}

// Gives the application its id for the window system: called before the
// first window is created. The X11 window class is the application name, the
// Wayland app id the desktop file name: both are the desktop entry's id.
void identifyApplication() {
    QGuiApplication::setApplicationName(ApplicationInfo::applicationId());
    QGuiApplication::setApplicationVersion(ApplicationInfo::version());
    QGuiApplication::setDesktopFileName(ApplicationInfo::applicationId());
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
    if (commandLine.action == CommandLine::Action::ExportResults) {
        // The records are read and written without a display.
        QCoreApplication core(argc, argv);
        LanguageSwitcher languages(settings);
        languages.setLanguage(languages.startLanguage(commandLine.language, QLocale::system()));
        const QString folder = commandLine.resultsFolder.isEmpty()
                                   ? ResultsFolder::chosenFolder(settings)
                                   : commandLine.resultsFolder;
        return ResultsExport::run(folder, commandLine.exportPath, commandLine.perPupil);
    }
    const auto seed =
        commandLine.seed.value_or(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    if (commandLine.action == CommandLine::Action::ExportChart ||
        commandLine.action == CommandLine::Action::ExportTrace ||
        commandLine.action == CommandLine::Action::ExportWorksheet) {
        // The chart, the table and the worksheet are made off screen: no
        // display is needed or opened.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const std::unique_ptr<QTemporaryDir> runtimeDirectory = privateRuntimeDirectory();
        QApplication application(argc, argv);
        Fonts::registerTahoma();
        // Their texts and a failure's message in the language the window
        // would open in.
        LanguageSwitcher languages(settings);
        languages.setLanguage(languages.startLanguage(commandLine.language, QLocale::system()));
        if (!writeExport(commandLine, seed)) {
            std::fputs(CommandLine::exportFailureText(commandLine.action, commandLine.exportPath)
                           .toUtf8()
                           .constData(),
                       stderr);
            return CommandLine::writeFailure;
        }
        return 0;
    }
    const std::unique_ptr<QApplication> application =
        openDisplay(argc, argv, settings, commandLine);
    identifyApplication();
    Fonts::registerTahoma();
    LanguageSwitcher languages(settings);
    languages.setLanguage(languages.startLanguage(commandLine.language, QLocale::system()));
    QtClock clock;
    MainWindow window(clock, seed, settings, languages);
    if (!commandLine.resultsFolder.isEmpty()) {
        window.results().setFolderForThisStart(commandLine.resultsFolder);
    }
    if (commandLine.zoomPercent) {
        window.setZoomPercent(*commandLine.zoomPercent);
    }
    if (commandLine.values) {
        window.picture().setNumberChoice({NumberChoice::Kind::Given, *commandLine.values});
    }
    if (commandLine.fault) {
        window.faultFinding().enter(*commandLine.fault);
    }
    window.show();
    if (commandLine.fullScreen) {
        window.setPictureFullScreen(true);
    }
    if (commandLine.practice) {
        window.practiceMode().enter();
    }
    return QApplication::exec();
}
