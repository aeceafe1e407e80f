#include "app/CommandLine.h"
#include "app/ApplicationInfo.h"

#include <gtest/gtest.h>

namespace {

QStringList commandLine(std::initializer_list<const char*> arguments) {
    QStringList list{QStringLiteral("trideni")};
    for (const char* argument : arguments) {
        list << QString::fromUtf8(argument);
    }
    return list;
}

TEST(CommandLineTest, WithoutArgumentsTheWindowOpens) {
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
}

TEST(CommandLineTest, HelpAndVersionPrintCzechTextAndExit) {
    const struct {
        QStringList arguments;
        QString beginning;
    } rows[] = {
        {commandLine({"--help"}), QStringLiteral("Použití: trideni [volba]")},
        {commandLine({"-h"}), QStringLiteral("Použití: trideni [volba]")},
        {commandLine({"-help"}), QStringLiteral("Použití: trideni [volba]")},
        {commandLine({"--version", "--help"}), QStringLiteral("Použití: trideni [volba]")},
        {commandLine({"--version"}), QStringLiteral("Třídění čísel podle velikosti (trideni) ")},
        {commandLine({"-v"}), QStringLiteral("Třídění čísel podle velikosti (trideni) ")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const CommandLine::Outcome outcome = CommandLine::parse(row.arguments);
        EXPECT_EQ(outcome.action, CommandLine::Action::Exit);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_TRUE(outcome.standardOutput.startsWith(row.beginning));
        EXPECT_TRUE(outcome.standardError.isEmpty());
    }
    EXPECT_TRUE(CommandLine::versionText().contains(ApplicationInfo::version()));
    EXPECT_TRUE(CommandLine::versionText().contains(QStringLiteral("MIT")));
    for (const char* option : {"--help", "--version", "F1", "F8", "Ctrl+M", "Ctrl+Q"}) {
        EXPECT_TRUE(CommandLine::helpText().contains(QString::fromUtf8(option))) << option;
    }
}

// A mistake opens nothing: one line on the error output names it and points
// to --help, and the exit code says the command line was wrong.
TEST(CommandLineTest, AMistakeIsNamedOnOneLine) {
    const struct {
        QStringList arguments;
        QString problem;
    } rows[] = {
        {commandLine({"--full-screen"}), QStringLiteral("neznámá volba „--full-screen“")},
        {commandLine({"-x"}), QStringLiteral("neznámá volba „-x“")},
        {commandLine({"-hv"}), QStringLiteral("neznámá volba „-hv“")},
        {commandLine({"--help", "--bogus=1"}), QStringLiteral("neznámá volba „--bogus=1“")},
        {commandLine({"--help=yes"}), QStringLiteral("volba „--help=yes“ nebere žádnou hodnotu")},
        {commandLine({"cisla.txt"}), QStringLiteral("nečekaný argument „cisla.txt“")},
        {commandLine({"--", "-h"}), QStringLiteral("nečekaný argument „-h“")},
        {commandLine({"--version", "čísla"}), QStringLiteral("nečekaný argument „čísla“")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const CommandLine::Outcome outcome = CommandLine::parse(row.arguments);
        EXPECT_EQ(outcome.action, CommandLine::Action::Exit);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_TRUE(outcome.standardOutput.isEmpty());
        EXPECT_EQ(
            outcome.standardError,
            QStringLiteral("trideni: %1; nápovědu vypíše „trideni --help“\n").arg(row.problem));
    }
}

} // namespace
