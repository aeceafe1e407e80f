#include "results/ResultLine.h"
#include "results/ResultsFolder.h"
#include "results/ResultsJournal.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr int writerCount = 30;
constexpr int recordsEach = 60;
// Every third writer is killed once it has written this many records.
constexpr int killedAfter = 7;

struct Writer {
    QString pupil;
    std::unique_ptr<QProcess> process;
    int acknowledged = 0;
    bool killed = false;
};

// The records a writer has said it wrote, from the numbers it printed.
void readAcknowledged(Writer& writer) {
    while (writer.process->canReadLine()) {
        const int number = writer.process->readLine().trimmed().toInt();
        writer.acknowledged = std::max(writer.acknowledged, number);
    }
}

// Thirty programs write into one folder at once and a third of them are
// killed with SIGKILL while writing: every record a program finished is in
// the folder, no killed program left a file that the reader takes torn, and
// nothing is named as unreadable.
TEST(ResultsReliabilityTest, ManyWritersOneFolderLoseNoFinishedRecordAndTearNone) {
    const QString writerProgram = qEnvironmentVariable("TRIDENI_RESULTS_WRITER");
    ASSERT_FALSE(writerProgram.isEmpty()) << "TRIDENI_RESULTS_WRITER names the writer";
    QTemporaryDir folder;
    std::vector<Writer> writers(writerCount);
    for (int index = 0; index < writerCount; ++index) {
        Writer& writer = writers[index];
        writer.pupil = QStringLiteral("Žák %1").arg(index + 1);
        writer.process = std::make_unique<QProcess>();
        writer.process->start(writerProgram,
                              {folder.path(), writer.pupil, QString::number(recordsEach)});
    }
    for (int index = 0; index < writerCount; ++index) {
        Writer& writer = writers[index];
        ASSERT_TRUE(writer.process->waitForStarted(30'000));
        if (index % 3 == 0) {
            while (writer.acknowledged < killedAfter && writer.process->waitForReadyRead(30'000)) {
                readAcknowledged(writer);
            }
            writer.process->kill();
            writer.killed = true;
        }
    }
    for (Writer& writer : writers) {
        ASSERT_TRUE(writer.process->waitForFinished(60'000));
        readAcknowledged(writer);
        if (!writer.killed) {
            EXPECT_EQ(writer.process->exitCode(), 0)
                << writer.process->readAllStandardError().data();
            EXPECT_EQ(writer.acknowledged, recordsEach);
        }
    }

    const auto reading = ResultsFolder::read(folder.path());
    ASSERT_TRUE(reading.has_value());
    EXPECT_TRUE(reading->problems.isEmpty()) << reading->problems.join('\n').toStdString();
    std::map<QString, int> kept;
    for (const ResultRecord& record : reading->records) {
        ++kept[record.pupil.name];
    }
    for (const Writer& writer : writers) {
        // A killed writer may have written one record more than it said.
        EXPECT_GE(kept[writer.pupil], writer.acknowledged) << writer.pupil.toStdString();
        EXPECT_LE(kept[writer.pupil], writer.acknowledged + 1) << writer.pupil.toStdString();
    }
}

// A bad file, made in the folder as it would come there, and the words the
// reader names it with.
struct BadFile {
    QString name;
    QByteArray bytes;
    qint64 size = 0; // larger than the bytes: the rest a hole of zeros
    QString problem;
};

// A class's folder where, among the good files of thirty pupils, there lie a
// file cut off in the middle of a record, one of another program, notes, a
// file in another encoding, a copy being written and a file of 100 MB: each
// bad file is named with what is wrong with it, and every good record is
// read.
TEST(ResultsReliabilityTest, EveryGoodRecordIsReadAndEachBadFileNamed) {
    QTemporaryDir folder;
    constexpr int pupils = 30;
    constexpr int recordsEach = 5;
    std::set<QString> written;
    QByteArray goodLine;
    for (int pupil = 1; pupil <= pupils; ++pupil) {
        ResultsJournal journal(folder.path(), {QStringLiteral("Žák %1").arg(pupil), {}, {}},
                               ResultsJournal::newStartToken());
        for (int k = 0; k < recordsEach; ++k) {
            ResultRecord record;
            record.pupil = journal.pupil();
            record.activity = static_cast<Activity>(k % 4);
            record.scorePercent = 20 * k;
            record.finished = QDateTime(QDate(2026, 12, 18), QTime(9, pupil, k));
            ASSERT_FALSE(journal.add(record));
            written.insert(QString::fromUtf8(ResultLine::write(record)));
            goodLine = ResultLine::write(record) + '\n';
        }
    }
    constexpr qint64 hundredMegabytes = 100LL * 1024 * 1024;
    const std::vector<BadFile> bad{
        {QStringLiteral("cut-off.jsonl"), goodLine + goodLine.left(goodLine.size() / 2), 0,
         QStringLiteral("je neúplný")},
        {QStringLiteral("other-program.jsonl"), "{\"score\":5}\n", 0,
         QStringLiteral("obsahuje řádek, který není záznamem výsledku")},
        {QStringLiteral("notes.txt"), "Zítra 7.B\n", 0, QStringLiteral("není soubor výsledků")},
        {QStringLiteral("windows-1250.jsonl"), "{\"pupil\":\"\x9e\xe1k\"}\n", 0,
         QStringLiteral("není v kódování UTF-8")},
        {QStringLiteral("huge.jsonl"), goodLine, hundredMegabytes,
         QStringLiteral("příliš velký, nejde o soubor výsledků")},
    };
    for (const BadFile& file : bad) {
        QFile made(QDir(folder.path()).filePath(file.name));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        ASSERT_EQ(made.write(file.bytes), file.bytes.size());
        // A hole the file system keeps without writing it: cheap at any size.
        ASSERT_TRUE(file.size == 0 || made.resize(file.size));
    }
    // A copy another program is writing now: its results file will hold its
    // records, so it is neither read nor named.
    QFile beingWritten(QDir(folder.path()).filePath(QStringLiteral("pupil.jsonl.a1B2c3")));
    ASSERT_TRUE(beingWritten.open(QIODevice::WriteOnly));
    beingWritten.write(goodLine.left(10));
    beingWritten.close();

    const auto reading = ResultsFolder::read(folder.path());
    ASSERT_TRUE(reading.has_value());
    std::set<QString> read;
    for (const ResultRecord& record : reading->records) {
        read.insert(QString::fromUtf8(ResultLine::write(record)));
    }
    EXPECT_EQ(reading->records.size(), std::size_t{pupils * recordsEach});
    EXPECT_EQ(read, written);
    ASSERT_EQ(reading->problems.size(), static_cast<qsizetype>(bad.size()))
        << reading->problems.join('\n').toStdString();
    for (const BadFile& file : bad) {
        const QString named =
            QStringLiteral("Soubor „%1“ vynechán: %2.").arg(file.name, file.problem);
        EXPECT_TRUE(reading->problems.contains(named)) << named.toStdString();
    }
}

} // namespace
