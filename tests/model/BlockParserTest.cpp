/*
 * Checks the ProgramError that BlockParser::compile returns for a text it cannot accept, and two
 * cases that concern the program as a whole. Each row of the table becomes the text of block 3 in
 * an otherwise valid program of four blocks, which is compiled and its error compared field by
 * field. A further kind of mistake needs only a further row.
 */
#include "SmallPrograms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace SmallPrograms;
using Error = ProgramError::Kind;

// Block 3 holds the text under test, as a block of the given kind.
Program programWith(BlockKind kind, const std::string& text) {
    return program({block(BlockKind::Start, {}, 2), block(BlockKind::ReadNumbers, {}, 3),
                    block(kind, text, 4, 4), block(BlockKind::End, {}, 0)});
}

// The position counts from 0 into the text. Where the text ends too soon, position is its length
// and found is empty: "pp:=p[i" has 7 characters, so its missing bracket is reported at 7. The
// expected field is filled in only for ExpectedSymbol.
struct Malformed {
    BlockKind kind;
    std::string text;
    Error error;
    int position;
    std::string found;
    std::string expected;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// Malformed. A failing row is then shown by its text instead of a dump of its bytes.
void PrintTo(const Malformed& row, std::ostream* out) {
    *out << '"' << row.text << '"';
}

class MalformedText : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedText, NamesTheBlockTheTextAndThePlaceInIt) {
    const Malformed& row = GetParam();
    const auto result = BlockParser::compile(programWith(row.kind, row.text));
    // This must stop the test on failure, as std::get below throws when the result holds a
    // compiled program.
    ASSERT_TRUE(std::holds_alternative<ProgramError>(result));
    const ProgramError& error = std::get<ProgramError>(result);
    EXPECT_EQ(error.kind, row.error);
    EXPECT_EQ(error.block, 3);
    EXPECT_EQ(error.text, row.text);
    EXPECT_EQ(error.position, row.position);
    EXPECT_EQ(error.found, row.found);
    EXPECT_EQ(error.expected, row.expected);
}

constexpr BlockKind assignment = BlockKind::Assignment;
constexpr BlockKind decision = BlockKind::Decision;
constexpr BlockKind loopHead = BlockKind::LoopHead;

// Some rows turn on how far the parser gets. In "zmena:=5" the 5 is read as the left side of a
// condition, so a comparison is missing at 8, the end. One closing semicolon is accepted, and the
// second in "pp:=p[i];;" is trailing text at 9. Eight times "not " takes 32 characters, which is
// where TooComplex points. The last text has 5 + 196 = 201 characters, one more than allowed, and
// is reported at 200.
INSTANTIATE_TEST_SUITE_P(
    EachKindOfMistake, MalformedText,
    ::testing::Values(
        // Symbols missing or wrong.
        Malformed{assignment, "pp:=p[i", Error::ExpectedSymbol, 7, "", "]"},
        Malformed{assignment, "pp=p[i];", Error::ExpectedSymbol, 2, "=", ":="},
        Malformed{decision, "je zmena", Error::ExpectedSymbol, 8, "", "?"},
        Malformed{decision, "(p[1] > 2", Error::ExpectedSymbol, 9, "", ")"},
        Malformed{loopHead, "i := n downto 2", Error::ExpectedSymbol, 15, "", "do"},
        Malformed{loopHead, "i := n down 2 do", Error::ExpectedSymbol, 7, "down", "downto"},
        // Values, conditions and variables missing.
        Malformed{assignment, "", Error::ExpectedVariable, 0, "", ""},
        Malformed{assignment, ":=1", Error::ExpectedVariable, 0, ":", ""},
        Malformed{assignment, "k := ", Error::ExpectedNumber, 5, "", ""},
        Malformed{decision, "p[i] >", Error::ExpectedNumber, 6, "", ""},
        Malformed{decision, "p[i] > and", Error::ExpectedNumber, 7, "and", ""},
        Malformed{decision, "p[i] > p[i-1] and", Error::ExpectedCondition, 17, "", ""},
        Malformed{decision, "not", Error::ExpectedCondition, 3, "", ""},
        Malformed{decision, "p[i]", Error::ExpectedComparison, 4, "", ""},
        Malformed{assignment, "zmena:=5", Error::ExpectedComparison, 8, "", ""},
        // Names unknown or of the wrong kind.
        Malformed{assignment, "q:=1", Error::UnknownVariable, 0, "q", ""},
        Malformed{assignment, "pp:=q[i];", Error::UnknownVariable, 4, "q", ""},
        Malformed{decision, "je zmeny?", Error::UnknownVariable, 3, "zmeny", ""},
        Malformed{assignment, "pp:=p;", Error::NeedsIndex, 4, "p", ""},
        Malformed{assignment, "pp:=zmena", Error::NotANumber, 4, "zmena", ""},
        Malformed{decision, "je i?", Error::NotACondition, 3, "i", ""},
        Malformed{assignment, "n:=5", Error::ReadOnly, 0, "n", ""},
        Malformed{loopHead, "pp := 1 to n do", Error::NotAnIndex, 0, "pp", ""},
        // Characters the language has no use for, and text after the end.
        Malformed{assignment, "pp:=p[i]*2", Error::UnknownCharacter, 8, "*", ""},
        Malformed{decision, "p[i] \xE2\x89\xA5 p[i-1]", Error::UnknownCharacter, 5, "\xE2\x89\xA5",
                  ""},
        Malformed{assignment, "pp:=p[i];;", Error::TrailingText, 9, ";", ""},
        Malformed{assignment, "pp:=p[i] p[2]", Error::TrailingText, 9, "p[2]", ""},
        Malformed{loopHead, "i := 1 to n do k", Error::TrailingText, 15, "k", ""},
        // Limits on what a text may hold.
        Malformed{assignment, "k := 100000", Error::TooLarge, 5, "100000", ""},
        Malformed{decision, "not not not not not not not not zmena", Error::TooComplex, 32, "", ""},
        Malformed{assignment, "k := " + std::string(196, '1'), Error::TooLong, 200, "", ""}));

TEST(BlockParser, CompilesTheSortAndEachFaultAndNothingElseOfAProgramAsItsText) {
    // Blocks whose kind runs no text are not read: the read block's words,
    // the loop end's and the print's are the chart's.
    const Program sort = programWith(BlockKind::Print, "tisk ?! (");
    EXPECT_TRUE(std::holds_alternative<CompiledProgram>(BlockParser::compile(sort)));
}

TEST(BlockParser, TooManyVariablesIsAnErrorOfTheProgram) {
    // The text is valid and the added names differ from one another, so the count is the only
    // mistake. The program already declares variables such as k, so mostVariables more must pass
    // the limit.
    Program many = programWith(assignment, "k := 1");
    for (int k = 0; k < CompiledProgram::mostVariables; ++k) {
        many.variables.push_back({"v" + std::to_string(k), ProgramVariable::Kind::Integer});
    }
    const auto result = BlockParser::compile(many);
    ASSERT_TRUE(std::holds_alternative<ProgramError>(result));
    EXPECT_EQ(std::get<ProgramError>(result).kind, Error::TooManyVariables);
}

} // namespace
