/*
 * Turns the program's arguments into one Outcome that says what to do next: open the window, write
 * one file, or exit with a text and a code. arguments() decodes the list, parse() checks it and
 * stops at the first problem, and print() writes the texts an outcome holds. parse() itself
 * neither prints nor ends the program, so its caller must act on the action, the exit code and the
 * language. Error lines are all built through errorLine().
 */
#include "shell/commandline/CommandLine.h"

#include "export/ChartExport.h"
#include "export/PictureExport.h"
#include "model/TaughtProgram.h"
#include "shell/window/ZoomSteps.h"
#include "texts/ApplicationInfo.h"
#include "texts/FaultTexts.h"
#include "texts/NumberText.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

QString quoted(const QString& text) {
    //: Quotation marks around a word of the command line.
    return CommandLine::tr("„%1“").arg(text);
}

// Both parts go into one arg() call, which fills the places in a single pass, so a "%2" inside the
// problem's text stays as it is.
QString usageError(const QString& problem) {
    //: %1 is the problem, %2 the command that prints the help.
    return CommandLine::errorLine(
        CommandLine::tr("%1; nápovědu vypíše %2")
            .arg(problem, quoted(ApplicationInfo::command() + QStringLiteral(" --help"))));
}

// The argument as it was typed that the parser knows by `name` (its dashes
// and any value stripped).
QString typedArgument(const QStringList& arguments, const QString& name) {
    // The parser reports "zom" for "--zom=150", so each argument is cut down to that form for the
    // comparison and the whole "--zom=150" is returned. Without a match the bare name goes back,
    // so the message still has something to quote.
    for (const QString& argument : arguments.mid(1)) {
        QString bare = argument;
        while (bare.startsWith('-')) {
            bare.remove(0, 1);
        }
        if (bare.section('=', 0, 0) == name) {
            return argument;
        }
    }
    return name;
}

// An option given a value it does not take: the first argument with one.
QString argumentWithValue(const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith('-') && argument.contains('=')) {
            return argument;
        }
    }
    return arguments.mid(1).join(' ');
}

// A refusal keeps the language --lang asked for, so that the program answers
// in it.
CommandLine::Outcome refused(const QString& problem,
                             std::optional<LanguageSwitcher::Language> language) {
    CommandLine::Outcome outcome;
    outcome.action = CommandLine::Action::Exit;
    outcome.exitCode = CommandLine::usageError;
    outcome.standardError = usageError(problem);
    outcome.language = language;
    return outcome;
}

// Leaves exitCode at its default of 0, so help and version end as a success, unlike refused(),
// which sets 2.
CommandLine::Outcome finished(const QString& text,
                              std::optional<LanguageSwitcher::Language> language) {
    CommandLine::Outcome outcome;
    outcome.action = CommandLine::Action::Exit;
    outcome.standardOutput = text;
    outcome.language = language;
    return outcome;
}

// The language of a well-formed --lang anywhere on the command line, however
// the rest of it is mistaken.
std::optional<LanguageSwitcher::Language> languageAskedFor(const QStringList& arguments) {
    // Runs apart from the parser, so the language is known even when parsing fails: "--zom --lang
    // en" is refused with English in the outcome. The scan ends at "--", behind which nothing is
    // an option. With --lang repeated, the last accepted code wins, and a later one that is not
    // accepted leaves it standing.
    std::optional<LanguageSwitcher::Language> language;
    for (qsizetype k = 1; k < arguments.size() && arguments[k] != QLatin1String("--"); ++k) {
        const QString& argument = arguments[k];
        QString code;
        if (argument == QLatin1String("--lang") || argument == QLatin1String("-lang")) {
            code = arguments.value(k + 1);
        } else if (argument.startsWith(QLatin1String("--lang=")) ||
                   argument.startsWith(QLatin1String("-lang="))) {
            code = argument.section('=', 1);
        }
        if (const auto asked = LanguageSwitcher::fromCode(code)) {
            language = asked;
        }
    }
    return language;
}

// The option of these that the command line ends with, waiting for its value.
std::optional<QString> optionWithoutValue(const QStringList& arguments,
                                          const QStringList& options) {
    // The list must hold at least the program name, since last() may not be called on an empty
    // one.
    QString last = arguments.last();
    while (last.startsWith('-')) {
        last.remove(0, 1);
    }
    // The size check keeps out the program's own name, the dash check a plain word such as "zoom".
    // For "--seed" at the end the lookup uses "seed", but "--seed" is returned for the message.
    if (arguments.size() > 1 && arguments.last().startsWith('-') && options.contains(last)) {
        return arguments.last();
    }
    return std::nullopt;
}

// A fault's number, 1 to 6, written in digits alone.
std::optional<ProgramFault> faultOf(const QString& text) {
    bool ok = false;
    const int number = text.toInt(&ok);
    // toInt() also takes a sign and surrounding spaces, so "+3" would convert to 3; the digit
    // check refuses it. No upper bound is tested here: a high number goes on to fromNumber(),
    // whose answer is passed back.
    const bool digitsOnly = !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                                           [](QChar c) { return c.isDigit(); });
    if (!ok || !digitsOnly || number < 1) {
        return std::nullopt;
    }
    return ProgramFaults::fromNumber(number);
}

std::optional<std::uint32_t> seedOf(const QString& text) {
    bool ok = false;
    // Read in 64 bits so that a number too large for a seed is noticed rather than cut: 4294967295
    // passes, while 4294967296 converts but fails the comparison with the 32-bit maximum. Empty
    // text, signs and spaces fail the digit check.
    const qulonglong seed = text.toULongLong(&ok);
    const bool digitsOnly = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= '0' && c <= '9';
    });
    if (!ok || !digitsOnly || seed > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(seed);
}

} // namespace

QStringList CommandLine::arguments(int argc, char* argv[]) {
    QStringList list;
    for (int k = 0; k < argc; ++k) {
        // argv holds bytes in the system's local encoding, so accented file names need this
        // decoding; print(), in contrast, writes UTF-8.
        list << QString::fromLocal8Bit(argv[k]);
    }
    return list;
}

// The first failed check ends the call, so one problem is reported at a time. The parser's own
// errors come first, then stray arguments, --lang, --values, --seed and --fault, then help and
// version, and last the zoom, the scale and the exports. Good values collect in `outcome` on the
// way; a refusal or a help text returns a fresh outcome without them.
CommandLine::Outcome CommandLine::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-help" is read as "--help", and "-hv" is one unknown option, not two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The descriptions stay empty because the help comes from helpText(), not from the parser.
    // Help and version are plain flags here, tested further down.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
    // A value name is what makes the parser demand a value. Options without one, such as
    // --fullscreen, --practice and --per-pupil, are flags, and "--practice=1" makes the parse
    // fail.
    const QCommandLineOption language(QStringLiteral("lang"), {}, QStringLiteral("cs|en"));
    const QCommandLineOption values(QStringLiteral("values"), {}, QStringLiteral("čísla"));
    const QCommandLineOption seed(QStringLiteral("seed"), {}, QStringLiteral("n"));
    const QCommandLineOption zoom(QStringLiteral("zoom"), {}, QStringLiteral("procenta"));
    const QCommandLineOption fullScreen(QStringLiteral("fullscreen"));
    const QCommandLineOption practice(QStringLiteral("practice"));
    const QCommandLineOption exportChart(QStringLiteral("export-chart"), {},
                                         QStringLiteral("soubor"));
    const QCommandLineOption scale(QStringLiteral("scale"), {}, QStringLiteral("n"));
    const QCommandLineOption exportTrace(QStringLiteral("export-trace"), {},
                                         QStringLiteral("soubor"));
    const QCommandLineOption exportWorksheet(QStringLiteral("export-worksheet"), {},
                                             QStringLiteral("soubor"));
    const QCommandLineOption fault(QStringLiteral("fault"), {}, QStringLiteral("n"));
    const QCommandLineOption resultsDir(QStringLiteral("results-dir"), {},
                                        QStringLiteral("slozka"));
    const QCommandLineOption exportResults(QStringLiteral("export-results"), {},
                                           QStringLiteral("soubor"));
    const QCommandLineOption perPupil(QStringLiteral("per-pupil"));
    // An option must be added before parse(), or the parser takes it for an unknown one. A new
    // option with a value also belongs in the list given to optionWithoutValue() below; otherwise
    // its missing value is reported as a value too many.
    for (const QCommandLineOption* option :
         {&help, &version, &language, &values, &seed, &zoom, &fullScreen, &exportChart, &scale,
          &exportTrace, &exportWorksheet, &practice, &fault, &resultsDir, &exportResults,
          &perPupil}) {
        parser.addOption(*option);
    }
    // Taken before parsing, so that each refusal below, even of a command line the parser rejects,
    // carries the language. `refuse` refers to `asked` and is used only within this call.
    const auto asked = languageAskedFor(arguments);
    const auto refuse = [&asked](const QString& problem) { return refused(problem, asked); };
    // parse() only reports failure, where process() would print and exit by itself. The causes are
    // told apart in turn: an option at the end without its value, an unknown name, --lang without
    // its value and, as what remains, a flag given a value.
    if (!parser.parse(arguments)) {
        if (const auto option = optionWithoutValue(
                arguments, {QStringLiteral("values"), QStringLiteral("seed"),
                            QStringLiteral("zoom"), QStringLiteral("export-chart"),
                            QStringLiteral("scale"), QStringLiteral("export-trace"),
                            QStringLiteral("export-worksheet"), QStringLiteral("fault"),
                            QStringLiteral("results-dir"), QStringLiteral("export-results")})) {
            return refuse(tr("volba %1 potřebuje hodnotu").arg(quoted(*option)));
        }
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            return refuse(
                tr("neznámá volba %1").arg(quoted(typedArgument(arguments, unknown.first()))));
        }
        const QString last = arguments.last();
        if (last == QLatin1String("--lang") || last == QLatin1String("-lang")) {
            return refuse(
                tr("volba %1 potřebuje hodnotu cs nebo en").arg(quoted(QStringLiteral("--lang"))));
        }
        return refuse(
            tr("volba %1 se zadává bez hodnoty").arg(quoted(argumentWithValue(arguments))));
    }
    // An option takes one argument as its value, so "--values 9 3 7" typed without quotation marks
    // leaves 3 and 7 over and is refused for the 3. Numbers parted by spaces must arrive as one
    // argument.
    if (!parser.positionalArguments().isEmpty()) {
        return refuse(tr("nečekaný argument %1").arg(quoted(parser.positionalArguments().first())));
    }
    std::optional<LanguageSwitcher::Language> requested;
    if (parser.isSet(language)) {
        // With --lang repeated, the parser gives the last value, so an unknown last code is
        // refused here even after a good one.
        requested = LanguageSwitcher::fromCode(parser.value(language));
        if (!requested) {
            //: %1 is the language asked for, %2 the option.
            return refuse(
                tr("neznámý jazyk %1, volba %2 přijímá cs nebo en")
                    .arg(quoted(parser.value(language)), quoted(QStringLiteral("--lang"))));
        }
    }
    Outcome outcome;
    if (parser.isSet(values)) {
        const NumberText::Reading reading = NumberText::read(parser.value(values));
        if (!reading.ok()) {
            //: %1 is the value, %2 the option, %3 what is wrong with the value.
            return refuse(tr("hodnota %1 volby %2: %3")
                              .arg(quoted(parser.value(values)), quoted(QStringLiteral("--values")),
                                   reading.rule));
        }
        outcome.values = reading.numbers;
    }
    if (parser.isSet(seed)) {
        // Empty here means a bad value, since the option was given. In the outcome returned at the
        // end, an empty seed means that --seed was absent.
        outcome.seed = seedOf(parser.value(seed));
        if (!outcome.seed) {
            //: %1 is the value, %2 the option.
            return refuse(tr("hodnota %1 volby %2 není celé číslo od 0 do 4294967295")
                              .arg(quoted(parser.value(seed)), quoted(QStringLiteral("--seed"))));
        }
    }
    if (parser.isSet(fault)) {
        outcome.fault = faultOf(parser.value(fault));
        if (!outcome.fault) {
            //: %1 is the value, %2 the option, %3 the highest fault number.
            return refuse(tr("hodnota %1 volby %2 není číslo chyby od 1 do %3")
                              .arg(quoted(parser.value(fault)), quoted(QStringLiteral("--fault")))
                              .arg(ProgramFaults::count()));
        }
    }
    // Standing after the checks of --values, --seed and --fault but before the rest, this refuses
    // "--help --seed x" yet prints the help for "--help --zoom x". With both flags given, the help
    // wins over the version.
    if (parser.isSet(help)) {
        return finished(helpText() + faultHelpText() + resultsHelpText(), requested);
    }
    if (parser.isSet(version)) {
        return finished(versionText(), requested);
    }
    if (parser.isSet(zoom)) {
        outcome.zoomPercent = ZoomSteps::parse(parser.value(zoom));
        if (!outcome.zoomPercent) {
            //: %1 is the zoom asked for, %2 the option; the numbers are the zoom steps in per cent.
            return refuse(
                tr("neznámé zvětšení %1, volba %2 přijímá 100, 125, 150, 175, 200, 250 nebo 300")
                    .arg(quoted(parser.value(zoom)), quoted(QStringLiteral("--zoom"))));
        }
    }
    outcome.fullScreen = parser.isSet(fullScreen);
    outcome.practice = parser.isSet(practice);
    if (parser.isSet(scale)) {
        // The number is judged before the pairing with --export-chart, so a bad scale given alone
        // is reported as a bad scale. Without --scale the outcome keeps its default of 4.
        const std::optional<int> factor = ChartExport::parseScale(parser.value(scale));
        if (!factor) {
            //: %1 is the scale asked for.
            return refuse(
                tr("měřítko %1 není celé číslo od 1 do 8").arg(quoted(parser.value(scale))));
        }
        if (!parser.isSet(exportChart)) {
            //: %1 and %2 are options.
            return refuse(tr("volba %1 platí jen spolu s volbou %2")
                              .arg(quoted(QStringLiteral("--scale")),
                                   quoted(QStringLiteral("--export-chart"))));
        }
        outcome.exportScale = *factor;
    }
    // One file at a time.
    const std::pair<const QCommandLineOption*, Action> exports[] = {
        {&exportChart, Action::ExportChart},
        {&exportTrace, Action::ExportTrace},
        {&exportWorksheet, Action::ExportWorksheet},
        {&exportResults, Action::ExportResults}};
    QString exporting;
    // Follows the order of the table, not of the command line. `exporting` keeps the first export
    // found, and a second is refused: "--export-trace a.csv --export-chart b.png" is reported as
    // --export-chart not going with --export-trace. With none set, the action stays OpenWindow.
    for (const auto& [option, action] : exports) {
        if (!parser.isSet(*option)) {
            continue;
        }
        const QString name = QStringLiteral("--") + option->names().first();
        if (!exporting.isEmpty()) {
            //: %1 and %2 are options.
            return refuse(tr("volbu %1 nelze spojit s %2").arg(quoted(exporting), quoted(name)));
        }
        // The suffix decides a picture's format, so a chart's file name is checked already here;
        // the other exports take their names unchecked.
        if (action == Action::ExportChart && !PictureExport::formatOf(parser.value(*option))) {
            //: %1 is the file's name, %2 the list of the suffixes a picture can have.
            return refuse(tr("jméno souboru %1 nekončí příponou obrázku: %2")
                              .arg(quoted(parser.value(*option)), PictureExport::suffixList()));
        }
        exporting = name;
        outcome.action = action;
        outcome.exportPath = parser.value(*option);
    }
    if (parser.isSet(perPupil) && !parser.isSet(exportResults)) {
        //: %1 and %2 are options.
        return refuse(tr("volba %1 platí jen spolu s volbou %2")
                          .arg(quoted(QStringLiteral("--per-pupil")),
                               quoted(QStringLiteral("--export-results"))));
    }
    // Empty when --results-dir is absent. The folder is accepted with or without --export-results,
    // unlike --per-pupil, which is tied to it just above.
    outcome.resultsFolder = parser.value(resultsDir);
    outcome.perPupil = parser.isSet(perPupil);
    outcome.language = requested;
    return outcome;
}

// Builds the text alone; the exit code is not set here. The default branch speaks of a picture,
// which suits ExportChart but also catches any action without a case, so a new export needs its
// own.
QString CommandLine::exportFailureText(Action action, const QString& path) {
    switch (action) {
    case Action::ExportTrace:
        //: %1 is the file's path.
        return errorLine(tr("tabulku nelze zapsat do souboru %1").arg(quoted(path)));
    case Action::ExportWorksheet:
        //: %1 is the file's path.
        return errorLine(tr("pracovní list nelze zapsat do souboru %1").arg(quoted(path)));
    case Action::ExportResults:
        //: %1 is the file's path.
        return errorLine(tr("výsledky nelze zapsat do souboru %1").arg(quoted(path)));
    default:
        //: %1 is the file's path.
        return errorLine(tr("obrázek nelze zapsat do souboru %1").arg(quoted(path)));
    }
}

// Every line the program writes about a mistake or a failure starts with its
// command, as the lines of other commands do.
QString CommandLine::errorLine(const QString& problem) {
    // Takes the problem without a line end and adds one. Both places are filled in one pass, so a
    // "%1" in a file name stays as typed.
    return QStringLiteral("%1: %2\n").arg(ApplicationInfo::command(), problem);
}

QString CommandLine::noDisplayText() {
    return errorLine(tr("není grafická obrazovka, na které by se otevřelo okno"));
}

void CommandLine::print(const Outcome& outcome) {
    // An empty text writes nothing. The temporary byte array lives until the end of the statement,
    // so its pointer must not be kept for later. stdout is flushed because it may be buffered,
    // while stderr is never fully buffered at the start.
    std::fputs(outcome.standardOutput.toUtf8().constData(), stdout);
    std::fputs(outcome.standardError.toUtf8().constData(), stderr);
    std::fflush(stdout);
}

// One translatable text, found by its exact Czech source, so any edit needs the translation
// renewed. %1 occurs twice and both places get the command. The seed's limit, the zoom steps and
// the scale's range and default are typed in by hand and must be changed together with the checks.
QString CommandLine::helpText() {
    //: %1 is the command, %2 the program's name. Keep the options' and keys' names.
    return tr("Použití: %1 [volby]\n"
              "\n"
              "%2: výukový program, který vysvětluje jeden třídicí\n"
              "algoritmus vývojovým diagramem, výpisem procedury a animovaným výpočtem.\n"
              "Bez voleb otevře okno programu.\n"
              "\n"
              "Volby:\n"
              "  -h, --help       vypíše tuto nápovědu a skončí\n"
              "  -v, --version    vypíše verzi programu a skončí\n"
              "  --lang cs|en     otevře okno česky, nebo anglicky, jen tentokrát\n"
              "  --values ČÍSLA   animovaný výpočet setřídí tato čísla: 2 až 10 celých čísel\n"
              "                   od 0 do 99 oddělených čárkou, středníkem nebo mezerou,\n"
              "                   např. --values 9,3,7\n"
              "  --seed N         náhodná čísla ze semínka N (0 až 4294967295): stejné\n"
              "                   semínko dá při každém spuštění stejná čísla\n"
              "  --zoom PROCENTA  otevře okno zvětšené: 100, 125, 150, 175, 200, 250, 300\n"
              "  --fullscreen     otevře okno přes celou obrazovku\n"
              "  --practice       otevře okno v procvičování „Co bude dál?“\n"
              "  --export-chart SOUBOR [--scale N]\n"
              "                   zapíše hotový diagram s výpisem jako obrázek v měřítku N\n"
              "                   (1 až 8, bez volby 4), aniž otevře okno, a skončí;\n"
              "                   formát určí přípona jména souboru: png, jpg, bmp a další\n"
              "  --export-trace SOUBOR.csv\n"
              "                   zapíše trasovací tabulku celého animovaného výpočtu\n"
              "                   (čísla podle --values, nebo --seed) jako CSV, aniž otevře\n"
              "                   okno, a skončí\n"
              "  --export-worksheet SOUBOR.pdf\n"
              "                   zapíše pracovní list k týmž číslům jako PDF, aniž otevře\n"
              "                   okno, a skončí\n"
              "\n"
              "Chybu v příkazové řádce a chybějící grafickou obrazovku program ohlásí\n"
              "jedním řádkem a skončí s návratovým kódem 2; soubor, který nelze zapsat,\n"
              "ohlásí jedním řádkem a skončí s kódem 1.\n"
              "\n"
              "Klávesy v okně:\n"
              "  F8               krok dál v ukázce spuštěné naposledy\n"
              "  PgDn, šipka vpravo\n"
              "                   totéž co F8\n"
              "  PgUp, šipka vlevo\n"
              "                   krok zpět; samočinné kroky se pozastaví\n"
              "  P, Pause         pozastaví samočinné kroky, nebo je nechá pokračovat\n"
              "  Home             spustí tutéž ukázku znovu od začátku\n"
              "  Ctrl+M           skryje nebo ukáže nabídku a stavový řádek\n"
              "  Ctrl++, Ctrl+-   zvětší nebo zmenší obraz (zvětší i Ctrl+=);\n"
              "                   Ctrl+0 skutečná velikost\n"
              "  F11, Esc         celá obrazovka a zpět\n"
              "  F10, Alt         otevře nabídku, i když je skrytá; Alt+P, Alt+Z, Alt+N\n"
              "                   rovnou nabídku Program, Zobrazení, Nápověda\n"
              "  Ctrl+S           uloží obraz jako obrázek (1×, 2× nebo 4×)\n"
              "  Ctrl+P           vytiskne diagram s výpisem na jednu stránku\n"
              "  Ctrl+E           zvolí, odkud vezme animovaný výpočet svá čísla\n"
              "  R                animovaný výpočet znovu se stejnými čísly\n"
              "  Ctrl+T           ukáže nebo skryje trasovací tabulku výpočtu\n"
              "  Ctrl+K           procvičování „Co bude dál?“: zapne je, nebo vypne\n"
              "  Ctrl+Right, Ctrl+Left\n"
              "                   animovaný výpočet na další, předchozí záměnu\n"
              "  Ctrl+Down, Ctrl+Up\n"
              "                   animovaný výpočet na konec, začátek průchodu\n"
              "  F1               nápověda k programu, i se všemi klávesami\n"
              "  Ctrl+Q           konec\n"
              "\n"
              "Podrobnosti: man %1\n")
        .arg(ApplicationInfo::command(), ApplicationInfo::title());
}

// Starts with a line break because parse() joins it straight onto helpText(), and the sections
// need a blank line between them.
QString CommandLine::faultHelpText() {
    //: Keep the option's name.
    QString text = tr("\nNajdi chybu:\n"
                      "  --fault N        otevře okno v režimu „Najdi chybu“ s chybou N; spolu\n"
                      "                   s --export-chart, --export-trace a --export-worksheet\n"
                      "                   zapíše diagram či výpočet programu s touto chybou.\n"
                      "                   Chyby:\n");
    // The list is built from ProgramFaults, so it follows the faults without an edit here.
    // fromNumber() is dereferenced unchecked, which relies on every number from 1 to count()
    // naming a fault.
    for (int number = 1; number <= ProgramFaults::count(); ++number) {
        text += QStringLiteral("                   %1  %2\n")
                    .arg(number)
                    .arg(FaultTexts::name(*ProgramFaults::fromNumber(number)));
    }
    return text;
}

// Joined behind the fault list in the same way. It has no places to fill, so there is no arg()
// call.
QString CommandLine::resultsHelpText() {
    //: Keep the options' names.
    return tr("\nVýsledky žáků:\n"
              "  --results-dir SLOŽKA\n"
              "                   výsledky žáků se zapisují do této složky (i sdílené\n"
              "                   síťové) místo té z nastavení, i když je ukládání\n"
              "                   v nastavení vypnuté\n"
              "  --export-results SOUBOR.csv [--per-pupil]\n"
              "                   zapíše všechny záznamy ze složky výsledků jako CSV, s\n"
              "                   volbou --per-pupil jeden řádek na žáka se skóre prvního\n"
              "                   pokusu každé činnosti v procentech (pro známky), aniž\n"
              "                   otevře okno, a skončí; soubory, které nejdou přečíst,\n"
              "                   vyjmenuje na chybovém výstupu; složku, kterou nelze\n"
              "                   číst, ohlásí jedním řádkem a skončí s kódem 1\n");
}

// Ends with its own line break, since print() adds none.
QString CommandLine::versionText() {
    //: %1 is the program's name, %2 the command, %3 the version.
    return tr("%1 (%2) %3\nLicence MIT\n")
        .arg(ApplicationInfo::title(), ApplicationInfo::command(), ApplicationInfo::version());
}
