#include "export/Worksheet.h"
#include "TestLanguage.h"
#include "model/ReferenceRun.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>
#include <random>

// The worksheet read back from its PDF file as a person or a program would:
// pdftotext for its text, pdfinfo for its pages, pdftoppm for its look.

namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool popplerInstalled() {
    for (const char* tool : {"pdftotext", "pdfinfo", "pdftoppm"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            return false;
        }
    }
    return true;
}

// A worksheet written to a PDF file and read back.
struct WrittenWorksheet {
    explicit WrittenWorksheet(const std::vector<int>& numbers,
                              const std::function<void(Worksheet&)>& prepare = {})
        : path(folder.filePath(QStringLiteral("worksheet.pdf"))) {
        Worksheet worksheet(numbers);
        if (prepare) {
            prepare(worksheet);
        }
        EXPECT_FALSE(worksheet.writePdf(path).has_value());
    }
    int pages() const {
        const QRegularExpression count(QStringLiteral("Pages:\\s+(\\d+)"));
        return count.match(run(QStringLiteral("pdfinfo"), {path})).captured(1).toInt();
    }
    QString pageText(int page) const {
        return run(QStringLiteral("pdftotext"),
                   {QStringLiteral("-raw"), QStringLiteral("-f"), QString::number(page),
                    QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    }

    QTemporaryDir folder;
    QString path;
};

// The lines of the answer key: pass, i, p[i], p[i-1], ano or ne, the array
// and zmena.
QString keyLine(const ReferenceComparison& row) {
    QStringList words{QString::number(row.pass), QString::number(row.i), QString::number(row.value),
                      QString::number(row.previousValue),
                      row.exchanged ? QStringLiteral("ano") : QStringLiteral("ne")};
    for (const int value : row.values) {
        words << QString::number(value);
    }
    words << (row.zmena ? QStringLiteral("true") : QStringLiteral("false"));
    return words.join(' ');
}

const QString header = QStringLiteral("průchod i p[i] p[i-1] výměna pole potom zmena");

std::vector<std::vector<int>> worksheetNumberCases() {
    std::vector<std::vector<int>> cases;
    std::mt19937 random(77);
    for (int n = 2; n <= 10; ++n) {
        std::vector<int> numbers;
        for (int k = 0; k < n; ++k) {
            numbers.push_back(static_cast<int>(random() % 100));
        }
        cases.push_back(numbers);
    }
    std::vector<int> ascending(10);
    std::iota(ascending.begin(), ascending.end(), 90);
    cases.push_back(ascending);               // the worst case: 90 comparisons
    cases.push_back({99, 80, 61, 42, 23, 4}); // the best case
    return cases;
}

TEST(WorksheetTest, ItsRowsAreTheRunsComparisonsBlankThenFilledInOnPagesOfTheirOwn) {
    if (!popplerInstalled()) {
        GTEST_SKIP() << "poppler-utils are not installed";
    }
    for (const std::vector<int>& numbers : worksheetNumberCases()) {
        SCOPED_TRACE(::testing::PrintToString(numbers));
        const WrittenWorksheet sheet(numbers);
        const int pages = sheet.pages();
        ASSERT_GE(pages, 2);
        // The blank table runs from the first page to the page before the
        // answer key, its header on each of them, and no answer in it.
        int keyPage = 0;
        for (int page = 1; page <= pages && keyPage == 0; ++page) {
            const QString text = sheet.pageText(page);
            if (text.startsWith(QStringLiteral("Řešení"))) {
                keyPage = page;
                break;
            }
            EXPECT_TRUE(text.contains(header)) << "page " << page;
            EXPECT_FALSE(text.contains(QStringLiteral(" ano "))) << "page " << page;
        }
        ASSERT_GT(keyPage, 1);
        EXPECT_TRUE(sheet.pageText(1).contains(QStringLiteral("(n = %1)").arg(numbers.size())));
        // The key: exactly the comparisons of a plain sort, in order.
        QStringList keyLines;
        for (int page = keyPage; page <= pages; ++page) {
            const QString text = sheet.pageText(page);
            EXPECT_TRUE(text.contains(header)) << "page " << page;
            for (const QString& line : text.split('\n')) {
                if (line.endsWith(QStringLiteral(" true")) ||
                    line.endsWith(QStringLiteral(" false"))) {
                    keyLines << line;
                }
            }
        }
        const std::vector<ReferenceComparison> comparisons = ReferenceRun(numbers).comparisons();
        ASSERT_EQ(keyLines.size(), static_cast<qsizetype>(comparisons.size()));
        for (std::size_t k = 0; k < comparisons.size(); ++k) {
            EXPECT_EQ(keyLines[qsizetype(k)], keyLine(comparisons[k])) << "comparison " << k + 1;
        }
    }
}

TEST(WorksheetTest, TheFirstPageShowsTheChartAndTheNumbers) {
    if (!popplerInstalled()) {
        GTEST_SKIP() << "poppler-utils are not installed";
    }
    const WrittenWorksheet sheet({9, 3, 7, 5});
    const QString prefix = sheet.folder.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"), QStringLiteral("1"),
         QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), sheet.path, prefix});
    const QImage page(prefix + QStringLiteral("-1.png"));
    ASSERT_FALSE(page.isNull());
    // The chart and its listing fill the upper half of the page with lines
    // and letters, in its left and its right half alike.
    const auto inked = [&page](int left, int right) {
        int count = 0;
        for (int y = page.height() / 10; y < page.height() / 2; ++y) {
            for (int x = left; x < right; ++x) {
                count += qGray(page.pixel(x, y)) < 200 ? 1 : 0;
            }
        }
        return count;
    };
    const int area = page.width() * page.height() / 2;
    EXPECT_GT(inked(0, page.width() / 2), area / 100);
    EXPECT_GT(inked(page.width() / 2, page.width()), area / 200);
    EXPECT_TRUE(sheet.pageText(1).contains(QStringLiteral("Čísla: 9 3 7 5 (n = 4)")));
}

// The pupil's name, with the class when given, stands on the first page
// only; a worksheet without a name names nobody.
TEST(WorksheetTest, TheFirstPageNamesThePupil) {
    if (!popplerInstalled()) {
        GTEST_SKIP() << "poppler-utils are not installed";
    }
    struct Case {
        QString name;
        QString className;
        QString line; // empty: no line names a pupil
    };
    const std::vector<Case> cases{
        {QStringLiteral("Eva Nováková"), QStringLiteral("7.A"),
         QStringLiteral("Žák: Eva Nováková, třída 7.A")},
        {QStringLiteral(" Jan Dvořák "), {}, QStringLiteral("Žák: Jan Dvořák")},
        {QStringLiteral("  "), QStringLiteral("7.B"), {}},
        {{}, {}, {}},
    };
    for (const Case& pupil : cases) {
        SCOPED_TRACE(pupil.name.toStdString());
        WrittenWorksheet sheet(std::vector<int>{9, 3, 7, 5}, [&](Worksheet& worksheet) {
            worksheet.setPupil(pupil.name, pupil.className);
        });
        const QString first = sheet.pageText(1);
        if (pupil.line.isEmpty()) {
            EXPECT_FALSE(first.contains(QStringLiteral("Žák"))) << first.toStdString();
        } else {
            EXPECT_TRUE(first.contains(pupil.line + '\n')) << first.toStdString();
        }
        for (int page = 2; page <= sheet.pages(); ++page) {
            EXPECT_FALSE(sheet.pageText(page).contains(QStringLiteral("Žák"))) << "page " << page;
        }
    }
}

// The table's lines on one page as drawn: the rows' horizontal lines from
// the top down, and how far down the table's left border goes.
struct PageTable {
    std::vector<int> rowLines;
    int borderBottom = 0;
};

PageTable tableOn(const QImage& page) {
    const auto dark = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 160; };
    PageTable table;
    int left = -1;
    for (int y = 0; y < page.height(); ++y) {
        int inked = 0;
        int first = -1;
        for (int x = 0; x < page.width(); ++x) {
            if (dark(x, y)) {
                ++inked;
                first = first < 0 ? x : first;
            }
        }
        // A line across the table: more than half the page wide.
        if (inked > page.width() / 2) {
            if (table.rowLines.empty() || y > table.rowLines.back() + 1) {
                table.rowLines.push_back(y);
            }
            left = left < 0 ? first : left;
        }
    }
    if (left < 0) {
        return table;
    }
    const auto borderAt = [&](int y) { return dark(left, y) || dark(left + 1, y); };
    table.borderBottom = table.rowLines.front();
    while (table.borderBottom + 1 < page.height() && borderAt(table.borderBottom + 1)) {
        ++table.borderBottom;
    }
    return table;
}

// A row never breaks across pages: on every page the table's last row ends
// in its bottom line, where the table's border ends, and is no taller than
// the rows above it.
TEST(WorksheetTest, EveryRowOnEveryPageIsWholeWithItsBottomLine) {
    if (!popplerInstalled()) {
        GTEST_SKIP() << "poppler-utils are not installed";
    }
    std::vector<int> ascending(10);
    std::iota(ascending.begin(), ascending.end(), 90);
    for (const std::vector<int>& numbers : {ascending, std::vector<int>{5, 9, 2, 8, 1, 7, 3}}) {
        SCOPED_TRACE(::testing::PrintToString(numbers));
        const WrittenWorksheet sheet(numbers);
        const QString prefix = sheet.folder.filePath(QStringLiteral("page"));
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"),
                                         QStringLiteral("-png"), sheet.path, prefix});
        const int pages = sheet.pages();
        ASSERT_GE(pages, 3);
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE(page);
            const QString file = QStringLiteral("%1-%2.png").arg(prefix).arg(page);
            const PageTable table = tableOn(QImage(file));
            ASSERT_GE(table.rowLines.size(), 3U);
            EXPECT_LE(table.borderBottom, table.rowLines.back() + 1)
                << "the border goes on below the last row's line";
            const auto rows = table.rowLines.size() - 1;
            int tallest = 0;
            for (std::size_t k = 1; k + 1 < rows; ++k) {
                tallest = std::max(tallest, table.rowLines[k + 1] - table.rowLines[k]);
            }
            EXPECT_LE(table.rowLines[rows] - table.rowLines[rows - 1], tallest + 1)
                << "the last row is taller than the others";
        }
    }
}

TEST(WorksheetTest, AnEnglishWorksheetHasNoCzechWordInIt) {
    if (!popplerInstalled()) {
        GTEST_SKIP() << "poppler-utils are not installed";
    }
    TestLanguage testLanguage(LanguageSwitcher::Language::English);
    const WrittenWorksheet sheet({9, 3, 7});
    testLanguage.switchTo(LanguageSwitcher::Language::Czech);
    QString text;
    for (int page = 1; page <= sheet.pages(); ++page) {
        text += sheet.pageText(page);
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Answers")));
    EXPECT_TRUE(text.contains(QStringLiteral("pass i p[i] p[i-1] swap array after zmena")));
    const QRegularExpression czechLetter(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
    EXPECT_FALSE(text.contains(czechLetter)) << text.toStdString();
}

TEST(WorksheetTest, AFileThatCannotBeWrittenIsReported) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("missing/worksheet.pdf"));
    const auto failure = Worksheet({9, 3, 7}).writePdf(path);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, QStringLiteral("Pracovní list nelze zapsat do souboru „%1“.").arg(path));
}

} // namespace
