/*
 * These tests take a pupil's result along its whole way: the score in per cent, the one-line text
 * of a record, the journal files in a folder, the reader that gathers them, and the tables made
 * from them. Most cases build their records with one helper, so that a case spells out just the
 * pupil, activity, score and finishing time it depends on. The folder case writes through journals
 * and reads everything back in one call, with damaged files put in between. Each test makes its
 * own data, so the tests need no order among themselves.
 */
#include "results/FirstAttempts.h"
#include "results/ResultLine.h"
#include "results/ResultScores.h"
#include "results/ResultsCsv.h"
#include "results/ResultsFolder.h"
#include "results/ResultsJournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// Fields that are not passed in keep a fixed or default value: the pupil's id is empty and the
// time taken is 90 seconds. The finishing time must be ISO text, since Qt turns anything else into
// an invalid date and time without reporting it.
ResultRecord record(const QString& name, const QString& className, Activity activity, int score,
                    const char* finished) {
    ResultRecord made;
    made.pupil = {name, className, {}};
    made.activity = activity;
    made.scorePercent = score;
    made.seconds = 90;
    made.finished = QDateTime::fromString(QString::fromLatin1(finished), Qt::ISODate);
    return made;
}

// An ASSERT leaves only the function it stands in, and needs that function to return void. If the
// file does not open, the helper gives up but the calling test runs on. The bytes are flushed when
// the file object is destroyed on return, so the file is complete before the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(ResultScoresTest, EachActivityScoresInPerCent) {
    struct Case {
        int score;
        int expected;
    };
    // The cases fix the rounding and the limits. Practice with 2 of 3 is 66.7 and gives 67, an
    // exercise with 11 of 13 is 84.6 and gives 85, and practice with 0 of 0 gives 0 instead of
    // dividing by zero. In fault finding three wrong tries leave 25, and five leave 0, not a
    // negative score.
    const Case cases[] = {
        {ResultScores::practice(7, 10), 70},   {ResultScores::practice(2, 3), 67},
        {ResultScores::practice(0, 0), 0},     {ResultScores::findFault(0), 100},
        {ResultScores::findFault(3), 25},      {ResultScores::findFault(5), 0},
        {ResultScores::exercise(11, 13), 85},  {ResultScores::exercise(13, 13), 100},
        {ResultScores::prediction(true), 100}, {ResultScores::prediction(false), 0},
    };
    for (const Case& scored : cases) {
        EXPECT_EQ(scored.score, scored.expected);
    }
}

// A record goes through its line unchanged, the awkward names included; a
// line of another format, version or with a value out of range is no record.
TEST(ResultLineTest, ARecordComesBackFromItsLineAndABrokenLineIsNone) {
    // The name carries quotes, a comma and a line break at once. The line break matters most: a
    // results file holds one record per line, so a raw one inside the name would split the record
    // in two.
    ResultRecord practice =
        record(QStringLiteral("Žofie \"Žo\" Nováková,\nml."), QStringLiteral("7.A"),
               Activity::Practice, 75, "2026-12-18T09:41:07+01:00");
    practice.pupil.id = QStringLiteral("4711");
    practice.kinds = {{QStringLiteral("block"), 3, 4}, {QStringLiteral("array"), 0, 1}};
    const QByteArray line = ResultLine::write(practice);
    EXPECT_FALSE(line.contains('\n'));
    // The reader returns an optional. An empty one never equals a record, so this single
    // comparison also fails when the line is not accepted at all.
    EXPECT_EQ(ResultLine::read(line), practice);

    // The three long entries have all their fields and differ from a good record in one value
    // each: an empty pupil name, a score of 180, and an activity called juggling. The third entry
    // stops in the middle of its object, as a half-written line would.
    const char* broken[] = {
        R"({"format":"other","version":1})",
        R"({"format":"trideni-results","version":2,"pupil":"Eva"})",
        R"({"format":"trideni-results","version":1,"pupil":"Eva","activity":"practice",)",
        R"({"format":"trideni-results","version":1,"pupil":"","class":"","id":"","activity":)"
        R"("practice","algorithm":"exchange","score":80,"wrongTries":0,"seconds":3,)"
        R"("finished":"2026-12-18T09:41:07","kinds":[]})",
        R"({"format":"trideni-results","version":1,"pupil":"Eva","class":"","id":"","activity":)"
        R"("practice","algorithm":"exchange","score":180,"wrongTries":0,"seconds":3,)"
        R"("finished":"2026-12-18T09:41:07","kinds":[]})",
        R"({"format":"trideni-results","version":1,"pupil":"Eva","class":"","id":"","activity":)"
        R"("juggling","algorithm":"exchange","score":80,"wrongTries":0,"seconds":3,)"
        R"("finished":"2026-12-18T09:41:07","kinds":[]})",
        "not json at all",
    };
    for (const char* text : broken) {
        EXPECT_FALSE(ResultLine::read(QByteArray(text)).has_value()) << text;
    }
}

// Two pupils of one name are told apart by their class; the first finished
// attempt of each activity counts, whenever it was written.
TEST(FirstAttemptsTest, APupilsFirstFinishedAttemptOfEachActivityCounts) {
    // The order here is deliberately not that of time or of name. The 7.B attempt from 10:00 comes
    // first although it finished last, so a result that merely followed the input order would fail
    // below.
    const std::vector<ResultRecord> records{
        record(QStringLiteral("Jan Novák"), QStringLiteral("7.B"), Activity::Practice, 90,
               "2026-12-18T10:00:00"),
        record(QStringLiteral("Jan Novák"), QStringLiteral("7.A"), Activity::Practice, 40,
               "2026-12-18T09:00:00"),
        record(QStringLiteral("Jan Novák"), QStringLiteral("7.A"), Activity::Practice, 100,
               "2026-12-18T09:30:00"),
        record(QStringLiteral("Anna Černá"), QStringLiteral("7.A"), Activity::FindFault, 75,
               "2026-12-18T09:10:00"),
    };
    const FirstAttempts first(records);
    // Four records give two columns, one for each activity that occurs, and three rows, because
    // the two Jan Novák of 7.A and 7.B stay apart.
    ASSERT_EQ(first.columns().size(), 2U);
    EXPECT_EQ(first.columns()[0].activity, Activity::Practice);
    ASSERT_EQ(first.rows().size(), 3U);
    EXPECT_EQ(first.rows()[0].pupil.name, QStringLiteral("Anna Černá"));
    // An activity the pupil has not finished is nullopt, not 0, so that it cannot be mistaken for
    // an attempt that scored nothing.
    EXPECT_EQ(first.rows()[0].scores, (std::vector<std::optional<int>>{std::nullopt, 75}));
    EXPECT_EQ(first.rows()[1].pupil.className, QStringLiteral("7.A"));
    // The attempt finished at 09:00 with 40 counts, and the better one of 100 at 09:30 does not
    // replace it.
    EXPECT_EQ(first.rows()[1].scores, (std::vector<std::optional<int>>{40, std::nullopt}));
    EXPECT_EQ(first.rows()[2].scores, (std::vector<std::optional<int>>{90, std::nullopt}));
}

TEST(ResultsCsvTest, PerPupilQuotesNamesAndAddsTheIdColumnOnlyWhenIdsAreGiven) {
    std::vector<ResultRecord> records{
        record(QStringLiteral("Nováková, Eva"), QStringLiteral("7.A"), Activity::Practice, 80,
               "2026-12-18T09:00:00"),
        record(QStringLiteral("Petr \"Péťa\" Malý"), QStringLiteral("7.A"), Activity::OrderListing,
               100, "2026-12-18T09:05:00"),
    };
    // A field with a comma or a quote is put in quotes, and a quote inside it is doubled. An
    // activity without an attempt leaves its field empty: Eva's line ends in a comma, and Petr's
    // has two commas before 100. Lines end in CR LF, the last one too.
    EXPECT_EQ(ResultsCsv::perPupil(records),
              QStringLiteral("Jméno,Třída,Co bude dál?,Sestav sám: program\r\n"
                             "\"Nováková, Eva\",7.A,80,\r\n"
                             "\"Petr \"\"Péťa\"\" Malý\",7.A,,100\r\n")
                  .toUtf8());
    // One id among the two pupils is enough to bring in the column for the whole table.
    records[0].pupil.id = QStringLiteral("A17");
    const QByteArray withIds = ResultsCsv::perPupil(records);
    EXPECT_TRUE(withIds.startsWith(QStringLiteral("Jméno,Třída,ID,").toUtf8()));
    EXPECT_TRUE(withIds.contains(QStringLiteral("\"Nováková, Eva\",7.A,A17,80,").toUtf8()));
    const QByteArray all = ResultsCsv::allRecords(records);
    // One header and two records make three line ends.
    EXPECT_EQ(all.count("\r\n"), 3);
    EXPECT_TRUE(all.contains("Sestav sám: program"));
}

// Each pupil and start writes a file of its own, whole; the reader takes every
// good record and names each file it leaves out, without stopping at one.
TEST(ResultsFolderTest, GoodRecordsAreReadAndEachBadFileIsNamed) {
    QTemporaryDir folder;
    // The test does not create this subfolder. The journals have to, or the files written into it
    // further down could not be opened.
    const QString path = folder.filePath(QStringLiteral("vysledky"));
    ResultsJournal eva(path, {QStringLiteral("Eva Nová"), QStringLiteral("7.A"), {}},
                       ResultsJournal::newStartToken());
    ResultsJournal jan(path, {QStringLiteral("Jan Malý"), QStringLiteral("7.A"), {}},
                       ResultsJournal::newStartToken());
    ASSERT_NE(eva.filePath(), jan.filePath());
    const ResultRecord first = record(QStringLiteral("Eva Nová"), QStringLiteral("7.A"),
                                      Activity::Practice, 80, "2026-12-18T09:00:00");
    const ResultRecord second = record(QStringLiteral("Eva Nová"), QStringLiteral("7.A"),
                                       Activity::FindFault, 50, "2026-12-18T09:10:00");
    // The journal reports success with a value that tests false, so EXPECT_FALSE here means that
    // the record was written.
    EXPECT_FALSE(eva.add(first));
    EXPECT_FALSE(eva.add(second));
    EXPECT_FALSE(jan.add(record(QStringLiteral("Jan Malý"), QStringLiteral("7.A"),
                                Activity::BuildChart, 100, "2026-12-18T09:20:00")));
    const QDir dir(path);
    const QByteArray good = ResultLine::write(first) + '\n';
    // One whole record is followed by the first 30 bytes of another, with no line end after them.
    writeFile(dir.filePath(QStringLiteral("truncated.jsonl")), good + good.left(30));
    // The byte E8 opens a three-byte sequence in UTF-8, but a plain quote follows it, so these
    // bytes cannot be decoded.
    writeFile(dir.filePath(QStringLiteral("latin2.jsonl")), "{\"pupil\":\"\xe8\"}\n");
    writeFile(dir.filePath(QStringLiteral("poznamky.txt")), "Nezapomenout na 7.B\n");
    writeFile(dir.filePath(QStringLiteral("foreign.jsonl")), "{\"name\":\"x\"}\n");
    // One byte above the limit is the smallest file that has to be refused for its size.
    writeFile(dir.filePath(QStringLiteral("big.jsonl")),
              QByteArray(ResultsFolder::largestFile + 1, 'x'));
    // The name has a further suffix after .jsonl, which marks a copy still being written. It is
    // passed over in silence, so six extra files give five problems.
    writeFile(dir.filePath(QStringLiteral("a.jsonl.Xy12Ab")), good.left(20));

    const auto reading = ResultsFolder::read(path);
    ASSERT_TRUE(reading.has_value());
    // Eva's two records and Jan's one. The whole record at the start of truncated.jsonl repeats
    // Eva's first and is not counted again.
    EXPECT_EQ(reading->records.size(), 3U);
    EXPECT_EQ(reading->problems.size(), 5) << reading->problems.join('\n').toStdString();
    for (const char* name :
         {"truncated.jsonl", "latin2.jsonl", "poznamky.txt", "foreign.jsonl", "big.jsonl"}) {
        EXPECT_TRUE(reading->problems.join('\n').contains(QString::fromLatin1(name))) << name;
    }
    QString error;
    // A folder that does not exist is a failure of the whole reading, unlike a bad file inside
    // one: there is no result, and the error text names the folder.
    EXPECT_FALSE(ResultsFolder::read(folder.filePath(QStringLiteral("missing")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing")));
}

} // namespace
