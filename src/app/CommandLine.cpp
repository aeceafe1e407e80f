/*
 * Turns the command line into an Outcome that says whether to open the window or exit, with which
 * status, texts and language. parse neither prints nor exits; print writes the texts, and acting
 * on the rest is left to the caller. Every refusal goes through refused, which adds the command's
 * name and a pointer to the help. Mistakes are looked for first, so a bad argument is refused even
 * beside --help.
 */
#include "app/CommandLine.h"

#include "app/ApplicationInfo.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

QString quoted(const QString& text) {
    //: Quotation marks around a word of the command line.
    return CommandLine::tr("„%1“").arg(text);
}

// The three values are filled in by one arg() call, in a single pass, so a "%2" typed by the user
// inside the problem text stays as it is.
QString usageError(const QString& problem) {
    //: %1 is the command, %2 the problem, %3 the command that prints the help.
    return CommandLine::tr("%1: %2; nápovědu vypíše %3\n")
        .arg(ApplicationInfo::command(), problem,
             quoted(ApplicationInfo::command() + QStringLiteral(" --help")));
}

// The argument as it was typed that the parser knows by `name` (its dashes
// and any value stripped).
QString typedArgument(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        QString bare = argument;
        while (bare.startsWith('-')) {
            bare.remove(0, 1);
        }
        // For the name "foo", the argument "--foo=3" is stripped to "foo=3", its part before "="
        // matches, and "--foo=3" is returned with its dashes and value.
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
    // With no such argument, the message quotes everything after the program name.
    return arguments.mid(1).join(' ');
}

// The qualified CommandLine::usageError is the exit status; the unqualified call builds the
// message for standard error. No language is passed on.
CommandLine::Outcome refused(const QString& problem) {
    return {CommandLine::Action::Exit, CommandLine::usageError, {}, usageError(problem), {}};
}

} // namespace

// argv is in the encoding of the locale. The program name stays first in the list, because the
// parser and the helpers above skip the first entry.
QStringList CommandLine::arguments(int argc, char* argv[]) {
    QStringList list;
    for (int k = 0; k < argc; ++k) {
        list << QString::fromLocal8Bit(argv[k]);
    }
    return list;
}

CommandLine::Outcome CommandLine::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-help" is read as "--help", and "-hv" is one unknown option, not two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
    // The value name is what makes this option take a value; help and version have none, so
    // "--help=1" fails to parse. The descriptions are empty because helpText is written by hand.
    const QCommandLineOption language(QStringLiteral("lang"), {}, QStringLiteral("cs|en"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(language);
    // parse() only reports failure, whereas process() would print its own message and exit. The
    // causes are told apart by elimination: an unknown option, then --lang without a value, then a
    // value given to an option that takes none.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            return refused(
                tr("neznámá volba %1").arg(quoted(typedArgument(arguments, unknown.first()))));
        }
        // The value can be missing only when --lang comes last; anywhere else the parser takes the
        // next argument as its value, so "--lang --help" is refused as an unknown language.
        const QString last = arguments.last();
        if (last == QLatin1String("--lang") || last == QLatin1String("-lang")) {
            return refused(
                tr("volba %1 potřebuje hodnotu cs nebo en").arg(quoted(QStringLiteral("--lang"))));
        }
        return refused(
            tr("volba %1 nebere žádnou hodnotu").arg(quoted(argumentWithValue(arguments))));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return refused(
            tr("nečekaný argument %1").arg(quoted(parser.positionalArguments().first())));
    }
    // Stays empty when --lang is not given, which lets the caller tell "not asked for" from a
    // choice. A code that fromCode does not know, such as "de", is refused.
    std::optional<LanguageSwitcher::Language> requested;
    if (parser.isSet(language)) {
        requested = LanguageSwitcher::fromCode(parser.value(language));
        if (!requested) {
            return refused(tr("neznámý jazyk %1, volba --lang zná cs a en")
                               .arg(quoted(parser.value(language))));
        }
    }
    // Help comes before version, so "-h -v" prints the help. The text is translated here, during
    // parsing, in whatever language is installed at that moment.
    if (parser.isSet(help)) {
        return {Action::Exit, 0, helpText(), {}, requested};
    }
    if (parser.isSet(version)) {
        return {Action::Exit, 0, versionText(), {}, requested};
    }
    return {Action::OpenWindow, 0, {}, {}, requested};
}

// Both streams are written each time, and an empty text prints nothing. fputs adds no line break,
// so the texts bring their own.
void CommandLine::print(const Outcome& outcome) {
    std::fputs(outcome.standardOutput.toUtf8().constData(), stdout);
    std::fputs(outcome.standardError.toUtf8().constData(), stderr);
    std::fflush(stdout);
}

// Options and keys are listed by hand, so an option added in parse must be added here too. %1
// occurs twice, in the usage line and after "man", and one arg() call fills both.
QString CommandLine::helpText() {
    //: %1 is the command, %2 the program's name. Keep the options' and keys' names.
    return tr("Použití: %1 [volba]\n"
              "\n"
              "%2: výukový program, který vysvětluje jeden třídicí\n"
              "algoritmus vývojovým diagramem, výpisem procedury a animovaným výpočtem.\n"
              "Bez voleb otevře okno programu.\n"
              "\n"
              "Volby:\n"
              "  -h, --help       vypíše tuto nápovědu a skončí\n"
              "  -v, --version    vypíše verzi programu a skončí\n"
              "  --lang cs|en     otevře okno česky, nebo anglicky, jen tentokrát\n"
              "\n"
              "Klávesy v okně:\n"
              "  F8               krok dál v ukázce spuštěné naposledy\n"
              "  Ctrl+M           skryje nebo ukáže nabídku a stavový řádek\n"
              "  F1               nápověda k programu, i se všemi klávesami\n"
              "  Ctrl+Q           konec\n"
              "\n"
              "Podrobnosti: man %1\n")
        .arg(ApplicationInfo::command(), ApplicationInfo::title());
}

QString CommandLine::versionText() {
    //: %1 is the program's name, %2 the command, %3 the version.
    return tr("%1 (%2) %3\nLicence MIT\n")
        .arg(ApplicationInfo::title(), ApplicationInfo::command(), ApplicationInfo::version());
}
