/*
 * Reads typed lines into lists of integers with NumberText::read and turns a list back into text
 * with NumberText::write. A reading that is ok() carries numbers; a refused one carries a problem
 * sentence and an empty list. The table tests check these two outcomes, and the last test feeds
 * the writer's text back to the reader, so the two must agree on a separator.
 */
#include "texts/NumberText.h"

#include <gtest/gtest.h>

namespace {

struct GoodText {
    const char* text;
    std::vector<int> numbers;
};

TEST(NumberText, ReadsNumbersBetweenSpacesCommasAndSemicolons) {
    // Separators may be mixed, repeated or stand at either end: ";;1,,2;" gives 1 and 2, with no
    // empty item between. Leading zeros and a plus sign are dropped, so "05 007" gives 5 and 7.
    const GoodText table[] = {
        {"9,3,7", {9, 3, 7}}, {"9 3 7", {9, 3, 7}},
        {"9;3;7", {9, 3, 7}}, {" 9, 3 ;\t7 ", {9, 3, 7}},
        {"0 99", {0, 99}},    {"05 007", {5, 7}},
        {"+4 4", {4, 4}},     {"1 2 3 4 5 6 7 8 9 10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {";;1,,2;", {1, 2}},  {"5,,6", {5, 6}},
    };
    for (const GoodText& row : table) {
        const NumberText::Reading reading = NumberText::read(QString::fromUtf8(row.text));
        EXPECT_TRUE(reading.ok()) << row.text << ": " << reading.problem.toStdString();
        EXPECT_EQ(reading.numbers, row.numbers) << row.text;
    }
}

// Every refusal names the problem and the first item at fault, and gives
// no numbers.
TEST(NumberText, RefusesWhatBreaksTheRulesNamingTheFirstItemAtFault) {
    // Items are judged from the left: in "9 100 x" the 100 is named although x is wrong too. A
    // number too long for an int still counts as out of range, and its quotation is cut short.
    const struct {
        const char* text;
        const char* problem;
    } table[] = {
        {"", "Zadejte 2 až 10 celých čísel od 0 do 99 oddělených mezerou, čárkou nebo středníkem."},
        {" ,; ", "Zadejte 2 až 10 celých čísel od 0 do 99 oddělených mezerou, čárkou nebo "
                 "středníkem."},
        {"5", "Zadané je jen jedno číslo, „5“: třídit se dají 2 až 10 čísel."},
        {"9 x 7", "„x“ není celé číslo od 0 do 99."},
        {"9 3.5 y", "„3.5“ není celé číslo od 0 do 99."},
        {"9 - 7", "„-“ není celé číslo od 0 do 99."},
        {"9 ٣ 7", "„٣“ není celé číslo od 0 do 99."},
        {"9 100 x", "Číslo „100“ leží mimo rozsah 0 až 99."},
        {"-1 5", "Číslo „-1“ leží mimo rozsah 0 až 99."},
        {"3 99999999999999999999", "Číslo „99999999999…“ leží mimo rozsah 0 až 99."},
        {"1 2 3 4 5 6 7 8 9 10 42 x", "Čísel je víc než deset: „42“ je jedenácté."},
        {"x", "„x“ není celé číslo od 0 do 99."},
    };
    for (const auto& row : table) {
        const NumberText::Reading reading = NumberText::read(QString::fromUtf8(row.text));
        EXPECT_FALSE(reading.ok()) << row.text;
        EXPECT_EQ(reading.problem, QString::fromUtf8(row.problem)) << row.text;
        EXPECT_TRUE(reading.numbers.empty()) << row.text;
    }
}

TEST(NumberText, WritesNumbersSoThatTheyReadBackTheSame) {
    const std::vector<int> numbers = {97, 0, 5, 42};
    EXPECT_EQ(NumberText::write(numbers), QStringLiteral("97 0 5 42"));
    EXPECT_EQ(NumberText::read(NumberText::write(numbers)).numbers, numbers);
}

} // namespace
