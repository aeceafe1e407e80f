#include "results/ResultsFolder.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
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

} // namespace
