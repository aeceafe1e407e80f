/*
 * Checks the CSV written from a run's trace by reading it back with a separate small parser and
 * comparing it, line by line, with an independent walk of the algorithm in ReferenceRun. Most runs
 * come from TraceExport::wholeRun, which takes either given numbers or a seed and yields a
 * completed trace. Further tests cover the sentence at a loop that never runs, quoting, the
 * language of the text, files that cannot be opened and the numbers drawn from a seed.
 */
#include "export/TraceCsv.h"
#include "TestLanguage.h"
#include "export/TraceExport.h"
#include "model/ReferenceRun.h"
#include "model/SortFaults.h"
#include "model/SortRun.h"
#include "texts/CsvText.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>

namespace {

// A CSV file read back by the format's own rules, apart from the writer:
// fields split at commas outside quotes, quotes doubled inside them, lines
// ended by CR LF.
std::vector<QStringList> readCsv(const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    std::vector<QStringList> lines;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text[k];
        if (quoted) {
            // The doubled quote must be tested before the closing one: inside quotes, "" stands
            // for one quote character and the field goes on. The bound on k + 1 lets a quote at
            // the very end of the text count as closing.
            if (c == '"' && k + 1 < text.size() && text[k + 1] == '"') {
                field += '"';
                ++k;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields << field;
            field.clear();
        } else if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') {
            // A line end closes both the last field and the line, so a line with an empty last
            // field still has its full number of columns. A CR or LF on its own is kept as text.
            fields << field;
            field.clear();
            lines.push_back(fields);
            fields.clear();
            ++k;
        } else {
            field += c;
        }
    }
    // Anything left over here means that the text stopped without CR LF; that line is not
    // returned, so the expectation reports it.
    EXPECT_TRUE(field.isEmpty() && fields.isEmpty()) << "the last line is not ended";
    return lines;
}

// Five lists for each length from 2 to 10, 45 in all: three of random values from 0 to 99, one
// ascending and one descending. The sort puts larger numbers first, so an ascending list needs an
// exchange at each comparison. The fixed generator seed gives the same lists every time.
std::vector<std::vector<int>> numberCases() {
    std::vector<std::vector<int>> cases;
    std::mt19937 random(2024);
    for (int n = 2; n <= 10; ++n) {
        for (int seed = 0; seed < 3; ++seed) {
            std::vector<int> numbers;
            for (int k = 0; k < n; ++k) {
                numbers.push_back(static_cast<int>(random() % 100));
            }
            cases.push_back(numbers);
        }
        std::vector<int> distinct(static_cast<std::size_t>(n));
        std::iota(distinct.begin(), distinct.end(), 10);
        cases.push_back(distinct); // the worst case
        std::reverse(distinct.begin(), distinct.end());
        cases.push_back(distinct); // the best case
    }
    return cases;
}

// Reports a field that is not a whole number as a failure, since toInt alone would turn a blank
// into 0 and let it pass for a real count.
int number(const QString& field) {
    bool ok = false;
    const int value = field.toInt(&ok);
    EXPECT_TRUE(ok) << field.toStdString();
    return value;
}

// A variable's field: blank while the run has not assigned it.
QString field(const std::optional<int>& value) {
    return value ? QString::number(*value) : QString();
}
QString field(const std::optional<bool>& value) {
    return value ? (*value ? QStringLiteral("true") : QStringLiteral("false")) : QString();
}

// For n numbers a line has n + 11 fields: i is at 3, p[1] to p[n] at 4 to n + 3, pp at n + 4,
// zmena at n + 5, the four counts at n + 6 to n + 9 and the sentence last. With n = 3 that makes
// 14 fields, with the sentence at 13.
TEST(TraceCsv, EveryLineHoldsTheVariablesAfterItsStepAndTheCountsOfAPlainWalk) {
    for (const std::vector<int>& numbers : numberCases()) {
        SCOPED_TRACE(::testing::PrintToString(numbers));
        const int n = static_cast<int>(numbers.size());
        const auto run = TraceExport::wholeRun(numbers, 1);
        const std::vector<QStringList> lines = readCsv(TraceCsv::write(run->trace()));
        const ReferenceRun reference(numbers);
        const std::vector<ReferenceStep>& walk = reference.steps();
        // One line more than the steps, for the header. This has to stop the test on a mismatch,
        // because the loop below indexes lines by step.
        ASSERT_EQ(lines.size(), walk.size() + 1);
        ASSERT_EQ(lines[0].size(), n + 11);
        EXPECT_EQ(lines[0][4], QStringLiteral("p[1]"));
        EXPECT_EQ(lines[0].mid(n + 6, 4),
                  (QStringList{QStringLiteral("porovnání"), QStringLiteral("přiřazení"),
                               QStringLiteral("záměny"), QStringLiteral("posuny")}));
        EXPECT_EQ(lines[0][n + 10], QStringLiteral("co krok udělal"));
        for (std::size_t k = 0; k < walk.size(); ++k) {
            SCOPED_TRACE(k + 1);
            const QStringList& line = lines[k + 1];
            const ReferenceStep& step = walk[k];
            const TracedStep& traced = reference.tracedSteps()[k];
            ASSERT_EQ(line.size(), n + 11);
            EXPECT_EQ(number(line[0]), static_cast<int>(k) + 1);
            EXPECT_EQ(line[3], field(traced.i));
            for (int v = 0; v < n; ++v) {
                EXPECT_EQ(line[4 + v], field(traced.p ? std::optional(traced.p->at(std::size_t(v)))
                                                      : std::nullopt));
            }
            EXPECT_EQ(line[n + 4], field(traced.pp));
            EXPECT_EQ(line[n + 5], field(traced.zmena));
            EXPECT_EQ(number(line[n + 6]), step.comparisons);
            EXPECT_EQ(number(line[n + 7]), step.assignments);
            EXPECT_EQ(number(line[n + 8]), step.exchanges);
            // The last count is of shifts, which this sort never makes: it moves numbers by
            // exchanges.
            EXPECT_EQ(number(line[n + 9]), 0);
            EXPECT_FALSE(line[n + 10].isEmpty());
        }
    }
}

// The loop start's sentence follows from the run's own next step: with the
// loop started from n - 1 and two numbers, for i := 1 downto 2 never runs;
// with three, it runs once.
TEST(TraceCsv, TheLoopStartSaysWhetherTheLoopFromNMinusOneRunsAtAll) {
    // The fault starts i at n - 1. For {3, 9, 4} that is 2, so the pair p[2], p[1] is looked at
    // once; for two numbers it is 1, already below the final value 2.
    const struct {
        std::vector<int> numbers;
        const char* loopStart;
    } cases[] = {
        {{3, 9}, "Cyklus od i = 1 dolů do 2 neproběhne ani jednou."},
        {{9, 3}, "Cyklus od i = 1 dolů do 2 neproběhne ani jednou."},
        {{3, 9, 4}, "i := 2: na řadě je dvojice p[2] a p[1]."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.numbers));
        const auto run = TraceExport::wholeRun(c.numbers, 1, SortFaults::loopStartsBelowN);
        const std::vector<QStringList> lines = readCsv(TraceCsv::write(run->trace()));
        // Step 4 is the first pass's loop start.
        ASSERT_GT(lines.size(), 4U);
        EXPECT_EQ(number(lines[4][1]), 4);
        EXPECT_EQ(lines[4].last(), QString::fromUtf8(c.loopStart));
    }
}

// The expected fields include the outer quotes. A space or a full stop does not call for quoting,
// and a line break stays in the field as it is.
TEST(TraceCsv, QuotesAFieldOnlyWhenItHoldsACommaAQuoteOrALineBreak) {
    const struct {
        const char* text;
        const char* field;
    } table[] = {
        {"9", "9"},
        {"Konec algoritmu.", "Konec algoritmu."},
        {"a, b", "\"a, b\""},
        {"say \"yes\"", "\"say \"\"yes\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
    };
    for (const auto& row : table) {
        EXPECT_EQ(CsvText::field(QString::fromUtf8(row.text)), QString::fromUtf8(row.field));
    }
}

TEST(TraceCsv, WritesTheHeaderAndTheSentencesInTheLanguageInForce) {
    TestLanguage testLanguage;
    // One run is written twice, with the language switched in between. The texts must therefore be
    // chosen when the CSV is written, not when the run is made.
    const auto run = TraceExport::wholeRun(std::vector<int>{7, 9}, 1);
    testLanguage.switchTo(LanguageSwitcher::Language::English);
    const std::vector<QStringList> english = readCsv(TraceCsv::write(run->trace()));
    testLanguage.switchTo(LanguageSwitcher::Language::Czech);
    const std::vector<QStringList> czech = readCsv(TraceCsv::write(run->trace()));
    EXPECT_EQ(english[0].first(), QStringLiteral("step"));
    EXPECT_EQ(czech[0].first(), QStringLiteral("krok"));
    // Step 5 compares p[2] = 9 with p[1] = 7.
    EXPECT_EQ(english[5].last(),
              QStringLiteral("Compare p[2] = 9 with p[1] = 7: 9 > 7, so swap them."));
    EXPECT_EQ(czech[5].last(),
              QStringLiteral("Porovnám p[2] = 9 a p[1] = 7: 9 > 7, proto je prohodím."));
}

TEST(TraceCsv, AFileThatCannotBeWrittenIsReportedAndLeftAlone) {
    QTemporaryDir folder;
    const auto run = TraceExport::wholeRun(std::vector<int>{7, 9}, 1);
    // The folder in this path is never created, so opening the file fails. The message has to
    // contain the path, and no file may appear.
    const QString path = folder.filePath(QStringLiteral("missing/run.csv"));
    const auto failure = TraceCsv::writeFile(run->trace(), path);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->contains(path));
    EXPECT_FALSE(QFile::exists(path));
    const QString written = folder.filePath(QStringLiteral("run.csv"));
    EXPECT_FALSE(TraceCsv::writeFile(run->trace(), written).has_value());
    QFile file(written);
    // Opened without text mode, so that the CR LF line ends reach the comparison unchanged.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), TraceCsv::write(run->trace()));
}

// The window's first run on a seed draws the same numbers.
TEST(TraceExport, ASeedGivesTheNumbersTheWindowDrawsFromIt) {
    const auto run = TraceExport::wholeRun(std::nullopt, 4242);
    ASSERT_TRUE(run->numbersRead().has_value());
    EXPECT_EQ(static_cast<int>(run->numbersRead()->size()), TraceExport::startItemCount);
    // Without given numbers the run draws its own from the seed, so the same seed must give the
    // same list again.
    const auto again = TraceExport::wholeRun(std::nullopt, 4242);
    EXPECT_EQ(run->numbersRead(), again->numbersRead());
}

} // namespace
