/*
 * Checks how one argument list becomes an Outcome: an action, an exit code, a text for each output
 * stream and the values of the options. Lists built by commandLine() go to parse(), and the
 * messages are compared whole, so a changed word in one fails here. Refusals in Czech go through
 * expectRefused(), which holds the shape they share; the English ones are compared in the same
 * shape while a TestLanguage is in force. An outcome just says what the caller is to do, so these
 * tests open no window and write no export. The last test asks for the failure texts directly,
 * without parse().
 */
#include "shell/commandline/CommandLine.h"
#include "TestLanguage.h"
#include "export/PictureExport.h"
#include "texts/ApplicationInfo.h"

#include <gtest/gtest.h>

namespace {

// The program's name comes first, as in argv, because parse() takes the whole list. The arguments
// are read as UTF-8, since some of them hold Czech letters.
QStringList commandLine(std::initializer_list<const char*> arguments) {
    QStringList list{QStringLiteral("trideni")};
    for (const char* argument : arguments) {
        list << QString::fromUtf8(argument);
    }
    return list;
}

// A refused command line opens nothing: one line on the error output names
// the problem and points to --help, and the exit code says it was wrong.
CommandLine::Outcome expectRefused(const QStringList& arguments, const QString& problem) {
    // Adds the arguments to the failure messages of this function; otherwise the failing row of a
    // table would be hard to find.
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const CommandLine::Outcome outcome = CommandLine::parse(arguments);
    EXPECT_EQ(outcome.action, CommandLine::Action::Exit);
    EXPECT_EQ(outcome.exitCode, 2);
    // The message goes to the error stream alone, so a script that reads the output does not take
    // it for a result.
    EXPECT_TRUE(outcome.standardOutput.isEmpty());
    EXPECT_EQ(outcome.standardError,
              QStringLiteral("trideni: %1; nápovědu vypíše „trideni --help“\n").arg(problem));
    // Handed back so that a caller can check more, as the test of bad values does with the list of
    // numbers.
    return outcome;
}

TEST(CommandLineTest, WithoutArgumentsTheWindowOpens) {
    // A lone -- ends the options and adds no argument, so it has to count as an empty command
    // line.
    for (const QStringList& arguments : {commandLine({}), commandLine({"--"})}) {
        const CommandLine::Outcome outcome = CommandLine::parse(arguments);
        EXPECT_EQ(outcome.action, CommandLine::Action::OpenWindow);
        EXPECT_TRUE(outcome.standardOutput.isEmpty());
        EXPECT_TRUE(outcome.standardError.isEmpty());
        EXPECT_FALSE(outcome.fullScreen);
    }
    const CommandLine::Outcome fullScreen = CommandLine::parse(commandLine({"--fullscreen"}));
    EXPECT_EQ(fullScreen.action, CommandLine::Action::OpenWindow);
    EXPECT_TRUE(fullScreen.fullScreen);
    // The switches are independent: asking for full screen does not turn practice on.
    EXPECT_FALSE(fullScreen.practice);
    const CommandLine::Outcome practice = CommandLine::parse(commandLine({"--practice"}));
    EXPECT_EQ(practice.action, CommandLine::Action::OpenWindow);
    EXPECT_TRUE(practice.practice);
}

TEST(CommandLineTest, HelpAndVersionPrintCzechTextAndExit) {
    // With one dash, -help is read as the long option and not as the letters h, e, l and p. When
    // --version and --help come together the help is printed, although --version stands first.
    const struct {
        QStringList arguments;
        QString beginning;
    } rows[] = {
        {commandLine({"--help"}), QStringLiteral("Použití: trideni [volby]")},
        {commandLine({"-h"}), QStringLiteral("Použití: trideni [volby]")},
        {commandLine({"-help"}), QStringLiteral("Použití: trideni [volby]")},
        {commandLine({"--version", "--help"}), QStringLiteral("Použití: trideni [volby]")},
        {commandLine({"--version"}), QStringLiteral("Třídění čísel podle velikosti (trideni) ")},
        {commandLine({"-v"}), QStringLiteral("Třídění čísel podle velikosti (trideni) ")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const CommandLine::Outcome outcome = CommandLine::parse(row.arguments);
        EXPECT_EQ(outcome.action, CommandLine::Action::Exit);
        EXPECT_EQ(outcome.exitCode, 0);
        // Compares just the beginning, because more text follows it; the version number is looked
        // for separately below.
        EXPECT_TRUE(outcome.standardOutput.startsWith(row.beginning));
        EXPECT_TRUE(outcome.standardError.isEmpty());
    }
    EXPECT_TRUE(CommandLine::versionText().contains(ApplicationInfo::version()));
    EXPECT_TRUE(CommandLine::versionText().contains(QStringLiteral("MIT")));
    // Keys that the help has to list beside the options. Some have Czech names, hence the
    // conversion from UTF-8.
    for (const char* option : {"--help", "--version", "F1", "F8", "Ctrl+M", "Ctrl+Q", "PgUp",
                               "šipka vlevo", "PgDn", "šipka vpravo", "P, Pause", "Home"}) {
        EXPECT_TRUE(CommandLine::helpText().contains(QString::fromUtf8(option))) << option;
    }
}

TEST(CommandLineTest, AMistakeIsNamedOnOneLine) {
    // A mistake outweighs a request for help: --help together with --bogus=1 is refused with code
    // 2 and prints no help. -hv counts as one unknown option, not as -h and -v. After -- even -h
    // is a plain argument, and a plain argument is refused wherever it stands, also behind
    // --version.
    const struct {
        QStringList arguments;
        QString problem;
    } rows[] = {
        {commandLine({"--full-screen"}), QStringLiteral("neznámá volba „--full-screen“")},
        {commandLine({"-x"}), QStringLiteral("neznámá volba „-x“")},
        {commandLine({"-hv"}), QStringLiteral("neznámá volba „-hv“")},
        {commandLine({"--help", "--bogus=1"}), QStringLiteral("neznámá volba „--bogus=1“")},
        {commandLine({"--help=yes"}), QStringLiteral("volba „--help=yes“ se zadává bez hodnoty")},
        {commandLine({"cisla.txt"}), QStringLiteral("nečekaný argument „cisla.txt“")},
        {commandLine({"--", "-h"}), QStringLiteral("nečekaný argument „-h“")},
        {commandLine({"--version", "čísla"}), QStringLiteral("nečekaný argument „čísla“")},
    };
    for (const auto& row : rows) {
        expectRefused(row.arguments, row.problem);
    }
}

TEST(CommandLineTest, ValuesAndSeedGoToTheWindow) {
    // A value may follow its option as the next argument or, as in the second line below, after an
    // equals sign, and the numbers may be parted by commas or by semicolons. 0 and 99 are the ends
    // of the allowed range. 4294967295 is the largest unsigned number of 32 bits, so the seed must
    // not pass through a signed int on its way.
    const CommandLine::Outcome outcome =
        CommandLine::parse(commandLine({"--values", "9,3,7", "--seed", "42"}));
    EXPECT_EQ(outcome.action, CommandLine::Action::OpenWindow);
    EXPECT_EQ(outcome.values, (std::vector<int>{9, 3, 7}));
    EXPECT_EQ(outcome.seed, 42u);
    const CommandLine::Outcome joined =
        CommandLine::parse(commandLine({"--values=0;99", "--seed=4294967295"}));
    EXPECT_EQ(joined.values, (std::vector<int>{0, 99}));
    EXPECT_EQ(joined.seed, 4294967295u);
    // A seed that was not given is no value rather than 0, because 0 is itself an allowed seed.
    EXPECT_EQ(CommandLine::parse(commandLine({})).seed, std::nullopt);
}

// A bad value opens nothing: one line names the value and what is wrong.
TEST(CommandLineTest, ABadValueIsNamedOnOneLine) {
    // The list is judged by its items, their range and their count: x is no number, 100 is one
    // past 99, a single number is below the least count of 2, and the eleventh is the first too
    // many. A list of separators alone gets a message of its own, different from that for an
    // option with no value after it. In --seed -1 the -1 is taken as the value and judged as one,
    // not reported as an unknown option. 4294967296 is one past the largest seed.
    const struct {
        QStringList arguments;
        QString problem;
    } rows[] = {
        {commandLine({"--values", "9,x,7"}),
         QStringLiteral("hodnota „9,x,7“ volby „--values“: „x“ není celé číslo od 0 do 99")},
        {commandLine({"--values", "9,100"}),
         QStringLiteral("hodnota „9,100“ volby „--values“: číslo „100“ leží mimo rozsah 0 až 99")},
        {commandLine({"--values", "9"}),
         QStringLiteral("hodnota „9“ volby „--values“: jen jedno číslo, „9“, třídí se 2 až 10 "
                        "čísel")},
        {commandLine({"--values", "1,2,3,4,5,6,7,8,9,10,11"}),
         QStringLiteral("hodnota „1,2,3,4,5,6,7,8,9,10,11“ volby „--values“: víc než deset čísel, "
                        "„11“ je jedenácté")},
        {commandLine({"--values", " , "}),
         QStringLiteral("hodnota „ , “ volby „--values“: chybí čísla, třídí se 2 až 10 celých "
                        "čísel od 0 do 99")},
        {commandLine({"--values"}), QStringLiteral("volba „--values“ potřebuje hodnotu")},
        {commandLine({"--seed", "abc"}),
         QStringLiteral("hodnota „abc“ volby „--seed“ není celé číslo od 0 do 4294967295")},
        {commandLine({"--seed", "-1"}),
         QStringLiteral("hodnota „-1“ volby „--seed“ není celé číslo od 0 do 4294967295")},
        {commandLine({"--seed", "4294967296"}),
         QStringLiteral("hodnota „4294967296“ volby „--seed“ není celé číslo od 0 do 4294967295")},
        {commandLine({"--seed"}), QStringLiteral("volba „--seed“ potřebuje hodnotu")},
    };
    for (const auto& row : rows) {
        // After a refusal the outcome holds no numbers at all, not even the good ones: 9,x,7 does
        // not leave 9 and 7 behind. The rows about the seed leave none either.
        EXPECT_EQ(expectRefused(row.arguments, row.problem).values, std::nullopt);
    }
}

// The zoom, full screen and the chart export; their mistakes, a missing
// value included, are named on one line like any other.
TEST(CommandLineTest, ZoomAndChartExportOptions) {
    // Asked for at run time, so the messages expected below list the same suffixes as the program
    // does.
    const QString suffixes = PictureExport::suffixList();
    const CommandLine::Outcome zoomed = CommandLine::parse(commandLine({"--zoom", "150"}));
    EXPECT_EQ(zoomed.action, CommandLine::Action::OpenWindow);
    EXPECT_EQ(zoomed.zoomPercent, 150);
    const CommandLine::Outcome chart = CommandLine::parse(commandLine({"--export-chart", "a.png"}));
    EXPECT_EQ(chart.action, CommandLine::Action::ExportChart);
    EXPECT_EQ(chart.exportPath, QStringLiteral("a.png"));
    // The scale that holds when --scale is not given.
    EXPECT_EQ(chart.exportScale, 4);
    // Other picture suffixes start the same export, and capitals make no difference.
    for (const char* name : {"a.jpg", "a.JPEG", "a.bmp"}) {
        EXPECT_EQ(CommandLine::parse(commandLine({"--export-chart", name})).action,
                  CommandLine::Action::ExportChart)
            << name;
    }
    EXPECT_EQ(CommandLine::parse(commandLine({"--export-chart=a.png", "--scale=2"})).exportScale,
              2);
    // A zoom has to be one of the listed steps, so 150 passes above and 151 is refused, though it
    // lies between 100 and 300. Scale 9 is one past the limit of 8. Scale 2 is a good value, yet
    // it is refused without a chart to export. A wrong suffix and a missing one get the same
    // message.
    const struct {
        QStringList arguments;
        QString problem;
    } mistakes[] = {
        {commandLine({"--zoom", "151"}),
         QStringLiteral("neznámé zvětšení „151“, volba „--zoom“ přijímá 100, 125, 150, 175, 200, "
                        "250 nebo 300")},
        {commandLine({"--zoom"}), QStringLiteral("volba „--zoom“ potřebuje hodnotu")},
        {commandLine({"--export-chart"}),
         QStringLiteral("volba „--export-chart“ potřebuje hodnotu")},
        {commandLine({"--export-chart", "a.png", "--scale"}),
         QStringLiteral("volba „--scale“ potřebuje hodnotu")},
        {commandLine({"--export-chart", "a.png", "--scale", "9"}),
         QStringLiteral("měřítko „9“ není celé číslo od 1 do 8")},
        {commandLine({"--scale", "2"}),
         QStringLiteral("volba „--scale“ platí jen spolu s volbou „--export-chart“")},
        {commandLine({"--fullscreen=yes"}),
         QStringLiteral("volba „--fullscreen=yes“ se zadává bez hodnoty")},
        {commandLine({"--export-chart", "chart.txt"}),
         QStringLiteral("jméno souboru „chart.txt“ nekončí příponou obrázku: ") + suffixes},
        {commandLine({"--export-chart", "chart"}),
         QStringLiteral("jméno souboru „chart“ nekončí příponou obrázku: ") + suffixes},
    };
    for (const auto& row : mistakes) {
        expectRefused(row.arguments, row.problem);
    }
}

// The run's trace table and its worksheet are written without a window, one
// file at a time.
TEST(CommandLineTest, TraceAndWorksheetExportOptions) {
    // Each export may stand beside options that say what goes into it: the numbers, the seed or
    // the folder of results. The path has to arrive as typed, whether it was the next argument or
    // came after an equals sign.
    const struct {
        QStringList arguments;
        CommandLine::Action action;
        const char* path;
    } exports[] = {
        {commandLine({"--export-trace", "run.csv", "--values", "9,3,7"}),
         CommandLine::Action::ExportTrace, "run.csv"},
        {commandLine({"--export-worksheet=list.pdf", "--seed", "4"}),
         CommandLine::Action::ExportWorksheet, "list.pdf"},
        {commandLine({"--export-results", "trida.csv", "--results-dir", "/srv/vysledky"}),
         CommandLine::Action::ExportResults, "trida.csv"},
    };
    for (const auto& row : exports) {
        const CommandLine::Outcome outcome = CommandLine::parse(row.arguments);
        EXPECT_EQ(outcome.action, row.action);
        EXPECT_EQ(outcome.exportPath, QString::fromLatin1(row.path));
    }
    // Two exports on one line are refused, and the message names them in a fixed order, not in the
    // order typed: with --export-worksheet written before --export-trace, the trace is still named
    // first. --scale belongs to the chart and --per-pupil to the results, so each is refused
    // without its own export, even when another export is asked for, as with the trace and
    // --scale.
    const struct {
        QStringList arguments;
        QString problem;
    } mistakes[] = {
        {commandLine({"--export-trace"}),
         QStringLiteral("volba „--export-trace“ potřebuje hodnotu")},
        {commandLine({"--values", "1,2", "--export-worksheet"}),
         QStringLiteral("volba „--export-worksheet“ potřebuje hodnotu")},
        {commandLine({"--export-chart", "a.png", "--export-trace", "b.csv"}),
         QStringLiteral("volbu „--export-chart“ nelze spojit s „--export-trace“")},
        {commandLine({"--export-worksheet", "a.pdf", "--export-trace", "b.csv"}),
         QStringLiteral("volbu „--export-trace“ nelze spojit s „--export-worksheet“")},
        {commandLine({"--export-trace", "b.csv", "--scale", "2"}),
         QStringLiteral("volba „--scale“ platí jen spolu s volbou „--export-chart“")},
        {commandLine({"--per-pupil"}),
         QStringLiteral("volba „--per-pupil“ platí jen spolu s volbou „--export-results“")},
        {commandLine({"--export-results", "a.csv", "--results-dir"}),
         QStringLiteral("volba „--results-dir“ potřebuje hodnotu")},
        {commandLine({"--export-results", "a.csv", "--export-trace", "b.csv"}),
         QStringLiteral("volbu „--export-trace“ nelze spojit s „--export-results“")},
    };
    for (const auto& row : mistakes) {
        expectRefused(row.arguments, row.problem);
    }
    // The order on the line is free: here the folder comes before the export it belongs to, and
    // --per-pupil after it.
    const CommandLine::Outcome perPupil = CommandLine::parse(
        commandLine({"--results-dir=/srv/vysledky", "--export-results", "a.csv", "--per-pupil"}));
    EXPECT_TRUE(perPupil.perPupil);
    EXPECT_EQ(perPupil.resultsFolder, QStringLiteral("/srv/vysledky"));
}

// The language of a mistake: a well-formed --lang anywhere on the line, so
// that the program answers in it as it does to --help.
TEST(CommandLineTest, AMistakeKeepsTheLanguageAskedFor) {
    using Language = LanguageSwitcher::Language;
    // The place of --lang does not matter: English holds when it comes after the bad value or
    // after an unknown option, and -lang with one dash works too. With en and then de, the second
    // is the mistake and the first still gives the language. With de alone there is none, and
    // after -- the word --lang is a plain argument, so it sets none either.
    const struct {
        QStringList arguments;
        std::optional<Language> language;
    } rows[] = {
        {commandLine({"--lang", "en", "--values", "9,x"}), Language::English},
        {commandLine({"--values", "9,x", "--lang=en"}), Language::English},
        {commandLine({"--bogus", "--lang", "en"}), Language::English},
        {commandLine({"-lang", "cs", "--seed"}), Language::Czech},
        {commandLine({"--lang", "en", "--lang", "de"}), Language::English},
        {commandLine({"--lang", "de", "--seed", "x"}), std::nullopt},
        {commandLine({"--", "--lang", "en", "x"}), std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const CommandLine::Outcome outcome = CommandLine::parse(row.arguments);
        // Each row has to be refused; otherwise the language of a good command line would be
        // checked here by accident.
        EXPECT_EQ(outcome.exitCode, CommandLine::usageError);
        EXPECT_EQ(outcome.language, row.language);
    }
}

// Every mistake in English, the numbers' own rules included.
TEST(CommandLineTest, MistakesAreNamedInEnglishToo) {
    // Kept in a named variable so that it lives to the end of the test; an unnamed temporary would
    // be gone after this line.
    const TestLanguage english(LanguageSwitcher::Language::English);
    // The message for --lang without a value names the two values it takes, unlike those for
    // --values and --seed, which just say that a value is needed. The problems are UTF-8 texts and
    // are put into the common sentence below.
    const struct {
        QStringList arguments;
        const char* problem;
    } rows[] = {
        {commandLine({"--bogus"}), "unknown option \"--bogus\""},
        {commandLine({"cisla.txt"}), "unexpected argument \"cisla.txt\""},
        {commandLine({"--help=yes"}), "option \"--help=yes\" takes no value"},
        {commandLine({"--lang"}), "option \"--lang\" needs the value cs or en"},
        {commandLine({"--values"}), "option \"--values\" needs a value"},
        {commandLine({"--seed"}), "option \"--seed\" needs a value"},
        {commandLine({"--values", "9,x,7"}),
         "value \"9,x,7\" of option \"--values\": \"x\" is not a whole number from 0 to 99"},
        {commandLine({"--values", "9,100"}),
         "value \"9,100\" of option \"--values\": the number \"100\" lies outside the range 0 "
         "to 99"},
        {commandLine({"--values", "9"}),
         "value \"9\" of option \"--values\": only one number, \"9\", 2 to 10 numbers are sorted"},
        {commandLine({"--values", ""}), "value \"\" of option \"--values\": no numbers, 2 to 10 "
                                        "whole numbers from 0 to 99 are sorted"},
        {commandLine({"--values", "1,2,3,4,5,6,7,8,9,10,11"}),
         "value \"1,2,3,4,5,6,7,8,9,10,11\" of option \"--values\": more than ten numbers, "
         "\"11\" is the eleventh"},
        {commandLine({"--seed", "-1"}),
         "value \"-1\" of option \"--seed\" is not a whole number from 0 to 4294967295"},
        {commandLine({"--zoom", "151"}),
         "unknown zoom \"151\", option \"--zoom\" takes 100, 125, 150, 175, 200, 250 or 300"},

        {commandLine({"--export-chart", "a.png", "--scale", "9"}),
         "scale \"9\" is not a whole number from 1 to 8"},
        {commandLine({"--scale", "2"}),
         "option \"--scale\" only goes with option \"--export-chart\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        // Compares the whole text, from the command's name through the problem and the pointer to
        // the help up to the line end. Put together here because expectRefused() holds the Czech
        // sentence.
        EXPECT_EQ(CommandLine::parse(row.arguments).standardError,
                  QStringLiteral("trideni: %1; \"trideni --help\" prints the help\n")
                      .arg(QString::fromUtf8(row.problem)));
    }
    // Apart from the table because this message ends in the list of suffixes, which is made at run
    // time and in the language in force.
    EXPECT_EQ(CommandLine::parse(commandLine({"--export-chart", "chart.txt"})).standardError,
              QStringLiteral("trideni: the file name \"chart.txt\" does not end in a picture's "
                             "suffix: %1; \"trideni --help\" prints the help\n")
                  .arg(PictureExport::suffixList()));
    // Fixes the start of the list and the English word before its last item, and leaves open what
    // stands between them.
    EXPECT_TRUE(PictureExport::suffixList().startsWith(QStringLiteral("png, jpg, jpeg, bmp")));
    EXPECT_TRUE(PictureExport::suffixList().contains(QStringLiteral(" or ")));
}

// The lines of a failure, not of a mistake, start as every line of the
// program's does, and say what failed without pointing to the help.
TEST(CommandLineTest, AFailureIsNamedOnOneLineStartingWithTheCommand) {
    // One object is switched from row to row, so both languages go through the same two checks.
    TestLanguage testLanguage;
    const struct {
        LanguageSwitcher::Language language;
        QString exportFailure;
        QString noDisplay;
    } rows[] = {
        {LanguageSwitcher::Language::Czech,
         QStringLiteral("trideni: obrázek nelze zapsat do souboru „/x/a.png“\n"),
         QStringLiteral("trideni: není grafická obrazovka, na které by se otevřelo okno\n")},
        {LanguageSwitcher::Language::English,
         QStringLiteral("trideni: the picture cannot be written to the file \"/x/a.png\"\n"),
         QStringLiteral("trideni: there is no display to open the window on\n")},
    };
    for (const auto& row : rows) {
        testLanguage.switchTo(row.language);
        // Asked for directly, since the arguments were in order and it is the work after parsing
        // that fails. The action chooses the wording, here that of a picture, and the path appears
        // in it as given, between the quotation marks of the language.
        EXPECT_EQ(CommandLine::exportFailureText(CommandLine::Action::ExportChart,
                                                 QStringLiteral("/x/a.png")),
                  row.exportFailure);
        EXPECT_EQ(CommandLine::noDisplayText(), row.noDisplay);
    }
}

} // namespace
