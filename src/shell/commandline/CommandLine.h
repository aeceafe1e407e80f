#pragma once

#include "model/ProgramFault.h"
#include "shell/window/LanguageSwitcher.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// The program's command line, read before any display is opened: --help,
// --version, --lang, the run's numbers (--values) and the seed of its random
// numbers (--seed), the zoom (--zoom), full screen (--fullscreen), the practice (--practice) and
// the chart written without a window (--export-chart, --scale). Anything else, and a value that
// breaks the rules, is refused with one line on the error output, so a mistyped option never opens
// a window. Its texts come in the language in force when it is read.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

  public:
    enum class Action {
        OpenWindow,
        ExportChart,
        ExportTrace,
        ExportWorksheet,
        ExportResults,
        Exit
    };

    struct Outcome {
        Action action = Action::OpenWindow;
        int exitCode = 0;
        QString standardOutput;
        QString standardError;
        // What the window is to start with.
        std::optional<std::vector<int>> values;
        std::optional<std::uint32_t> seed;
        // --zoom PERCENT: the window opens at this zoom step.
        std::optional<int> zoomPercent;
        // --fullscreen: the window opens in full screen.
        bool fullScreen = false;
        // --practice: the window opens in the practice "Co bude dál?".
        bool practice = false;
        // --export-chart FILE [--scale N]: the chart is written, no window;
        // --export-trace FILE and --export-worksheet FILE: the run's trace
        // table and its worksheet.
        QString exportPath;
        int exportScale = 4;
        // --fault N: the window opens finding fault N; the chart, the trace
        // table and the worksheet written are those of the program with it.
        std::optional<ProgramFault> fault;
        // --results-dir DIR: the folder of the pupils' results, instead of the
        // one the settings name; --export-results FILE [--per-pupil]: the
        // records in it written as CSV, or one row per pupil for marks.
        QString resultsFolder;
        bool perPupil = false;
        // The language --lang asked for, this time only.
        std::optional<LanguageSwitcher::Language> language;
    };

    // The arguments as the program was started, program name first.
    static QStringList arguments(int argc, char* argv[]);
    static Outcome parse(const QStringList& arguments);
    // Writes the outcome's texts to the standard output and error.
    static void print(const Outcome& outcome);

    static QString helpText();
    // The faults --fault plants, by number.
    static QString faultHelpText();
    // The options of the pupils' results.
    static QString resultsHelpText();
    static QString versionText();
    // The one line for the error output when --export-chart cannot write its
    // file, and when there is no display to open the window on.
    static QString exportFailureText(Action action, const QString& path);
    static QString noDisplayText();
    // A line for the error output: the command, then the problem.
    static QString errorLine(const QString& problem);

    // Exit code of a refused command line, and of a window that has no
    // display to open on; a picture that cannot be written gives 1.
    static constexpr int usageError = 2;
    static constexpr int writeFailure = 1;
};
