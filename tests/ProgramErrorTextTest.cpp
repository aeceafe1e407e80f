/*
 * Checks the wording of program errors in Czech and English. Real errors come from compiling the
 * sort with one block's text replaced; hand-filled ones then cover the whole range of kinds.
 */
#include "TestLanguage.h"

#include "model/BlockParser.h"
#include "model/SortProgram.h"
#include "texts/ProgramErrorText.h"

#include <gtest/gtest.h>

namespace {

// The sort with block 5's text changed.
ProgramError errorOfComparison(const std::string& text) {
    Program sort = SortProgram::program();
    // Blocks are numbered from 1 in messages, so index 4 is block 5.
    sort.blocks[4].text = text;
    const auto result = BlockParser::compile(sort);
    // Throws std::bad_variant_access, failing the test, if the changed text compiles after all.
    return std::get<ProgramError>(result);
}

TEST(ProgramErrorText, NamesTheBlockTheTextThePlaceAndTheFaultInCzechAndEnglish) {
    // The text has 12 characters, so the missing bracket is reported at character 13, one past the
    // end.
    const ProgramError missing = errorOfComparison("p[i] > p[i-1");
    const ProgramError unknown = errorOfComparison("p[i] > q");
    EXPECT_EQ(ProgramErrorText::message(missing),
              QStringLiteral("Blok 5 „p[i] > p[i-1“, 13. znak: tady má být „]“."));
    EXPECT_EQ(ProgramErrorText::message(unknown),
              QStringLiteral("Blok 5 „p[i] > q“, 8. znak: proměnnou q program nemá."));
    // The same error values now read in English: the language is applied when the message is made.
    const TestLanguage english(LanguageSwitcher::Language::English);
    EXPECT_EQ(ProgramErrorText::message(missing),
              QStringLiteral("Block 5 “p[i] > p[i-1”, character 13: “]” should stand here."));
    EXPECT_EQ(ProgramErrorText::message(unknown),
              QStringLiteral("Block 5 “p[i] > q”, character 8: the program has no variable q."));
}

TEST(ProgramErrorText, EveryKindOfFaultIsSaidInItsOwnWords) {
    using Kind = ProgramError::Kind;
    QStringList said;
    // Relies on TooManyVariables being the last kind; one added after it would go untested.
    for (int kind = 0; kind <= static_cast<int>(Kind::TooManyVariables); ++kind) {
        ProgramError error;
        error.kind = static_cast<Kind>(kind);
        error.block = 3;
        error.text = "x";
        error.found = "x";
        error.expected = ":=";
        const QString message = ProgramErrorText::message(error);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Blok 3 „x“, 1. znak: "))) << kind;
        EXPECT_FALSE(said.contains(message)) << message.toStdString();
        said << message;
    }
    // With the block left unset, the message opens with the program instead of a block and place.
    ProgramError program;
    program.kind = Kind::TooManyVariables;
    EXPECT_EQ(ProgramErrorText::message(program),
              QStringLiteral("Program: má příliš mnoho proměnných."));
}

} // namespace
