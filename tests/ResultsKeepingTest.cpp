#include "MainWindowFixture.h"
#include "model/ProgramFault.h"
#include "model/RunSteps.h"
#include "model/TaughtProgram.h"
#include "modes/BuildYourselfMode.h"
#include "modes/FaultFinding.h"
#include "modes/PracticeMode.h"
#include "results/ResultScores.h"
#include "results/ResultsFolder.h"
#include "shell/modes/PracticeControls.h"
#include "shell/modes/PracticeSummaryDialog.h"
#include "shell/results/PupilDialog.h"
#include "shell/results/ResultsControls.h"
#include "shell/trace/TraceViews.h"
#include "shell/window/ElidingLabel.h"
#include "texts/NumberText.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

using PracticeKind = PracticeQuestions::Kind;

// The window keeping results in a folder of the test's own, with a pupil
// named; each activity is done as a pupil does it, on the virtual clock.
class ResultsKeepingTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        settings.setValue(QStringLiteral("results/keeping"), true);
        ResultsFolder::setChosenFolder(settings, folder.path());
        openWindow();
        results().setPupil(eva);
    }

    ResultsControls& results() const { return window->results(); }
    PracticeMode& practice() const { return window->practiceMode(); }
    FaultFinding& faults() const { return window->faultFinding(); }
    BuildYourselfMode& exercises() const { return window->buildYourself(); }

    std::vector<ResultRecord> kept(const QString& from) const {
        const auto reading = ResultsFolder::read(from);
        EXPECT_TRUE(reading && reading->problems.isEmpty());
        return reading ? reading->records : std::vector<ResultRecord>{};
    }
    std::vector<ResultRecord> kept() const { return kept(folder.path()); }

    // Answers every question of the run, wrong where `wrong` says, taking
    // a second over each, to the run's end.
    void practiseToTheEnd(const std::function<bool(int asked)>& wrong) {
        int asked = 0;
        for (int rounds = 0; form().sortRun().state().lastStep != RunSteps::Finish; ++rounds) {
            ASSERT_LT(rounds, 2000) << "the run does not end";
            advance(1000);
            if (const auto question = practice().openQuestion()) {
                answer(*question, wrong(asked++));
            } else {
                practice().nextStep();
            }
        }
    }

    void answer(const PracticeQuestions::Question& question, bool wrong) {
        switch (question.kind) {
        case PracticeKind::NextBlock:
            practice().answerBlock(wrong ? question.expected.block % 17 + 1
                                         : question.expected.block);
            break;
        case PracticeKind::Exchange:
        case PracticeKind::AnotherPass:
            practice().answerYesNo(question.expected.yes != wrong);
            break;
        case PracticeKind::ArrayAfterPass: {
            std::vector<int> values = question.expected.values;
            if (wrong) {
                values.front() += 1;
            }
            practice().answerNumbers(NumberText::write(values));
            break;
        }
        }
    }

    QTemporaryDir folder;
    const Pupil eva{QStringLiteral("Eva Nová"), QStringLiteral("7.A"), {}};
};

// The summary's time, in seconds: "Čas: 2 min 5 s".
int summarySeconds(const QString& summary) {
    const QRegularExpressionMatch time =
        QRegularExpression(QStringLiteral("Čas: (\\d+) min (\\d+) s")).match(summary);
    EXPECT_TRUE(time.hasMatch()) << summary.toStdString();
    return time.captured(1).toInt() * 60 + time.captured(2).toInt();
}

// A finished practice run is kept as its summary gave it: the score, each
// kind's right answers of those asked, and the time on the program's clock;
// the summary names the pupil.
TEST_F(ResultsKeepingTest, APracticeRunIsKeptAsItsSummaryGaveIt) {
    struct Case {
        int count;
        int everyNthWrong; // 0: all right
    };
    for (const Case& run : {Case{3, 0}, Case{5, 3}, Case{6, 2}}) {
        SCOPED_TRACE(run.count);
        openWindow();
        QTemporaryDir runFolder;
        results().setFolderForThisStart(runFolder.path());
        results().setPupil(eva);
        form().TrackBar1->setValue(run.count);
        form().setNumberChoice({NumberChoice::Kind::WorstCase, {}});
        practice().enter();
        advance(30000);
        practiseToTheEnd(
            [&](int asked) { return run.everyNthWrong != 0 && asked % run.everyNthWrong == 0; });
        ASSERT_NE(window->practiceControls().summaryDialog(), nullptr);
        const QString summary = window->practiceControls().summaryDialog()->summary();
        EXPECT_TRUE(summary.startsWith(QStringLiteral("Žák: Eva Nová (7.A)\n")));
        const std::vector<ResultRecord> records = kept(runFolder.path());
        ASSERT_EQ(records.size(), 1u);
        const ResultRecord& record = records.front();
        const PracticeRecord& shown = practice().record();
        EXPECT_EQ(record.pupil, eva);
        EXPECT_EQ(record.activity, Activity::Practice);
        EXPECT_EQ(record.scorePercent, ResultScores::practice(shown.right(), shown.scored()));
        EXPECT_EQ(record.seconds, summarySeconds(summary));
        EXPECT_GE(record.seconds, 30);
        int askedInKinds = 0;
        for (const KindScore& kind : record.kinds) {
            askedInKinds += kind.asked;
            EXPECT_TRUE(
                summary.contains(QStringLiteral("správně %1 z %2").arg(kind.right).arg(kind.asked)))
                << kind.kind.toStdString();
        }
        EXPECT_EQ(askedInKinds, shown.scored());
    }
}

// A fault found is kept with the wrong blocks pointed at before it and 25
// less for each; one shown by the teacher scores nothing.
TEST_F(ResultsKeepingTest, AFaultFoundIsKeptWithTheWrongBlocksBeforeIt) {
    struct Case {
        std::vector<int> wrongBlocks;
        bool shown;
        int score;
    };
    const ProgramFault fault = *ProgramFaults::fromNumber(2);
    const int faulty = ProgramFaults::faultyBlock(fault);
    const int other = faulty % 17 + 1;
    const int another = other % 17 + 1;
    const std::vector<Case> cases{
        {{}, false, 100},
        {{other, another, other}, false, 25},
        {{other, another, other, another, other}, false, 0},
        {{other}, true, 0},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        faults().enter(fault);
        for (const int block : cases[k].wrongBlocks) {
            advance(2000);
            faults().answer(block);
        }
        advance(3500);
        if (cases[k].shown) {
            faults().reveal();
        } else {
            faults().answer(faulty);
        }
        const std::vector<ResultRecord> records = kept();
        ASSERT_EQ(records.size(), k + 1);
        const ResultRecord& record = records.back();
        EXPECT_EQ(record.activity, Activity::FindFault);
        EXPECT_EQ(record.wrongTries, faults().wrongAnswers());
        EXPECT_EQ(record.wrongTries, static_cast<int>(cases[k].wrongBlocks.size()));
        EXPECT_EQ(record.scorePercent, cases[k].score);
        EXPECT_EQ(record.seconds,
                  (2000 * static_cast<int>(cases[k].wrongBlocks.size()) + 3500) / 1000);
        EXPECT_TRUE(faults().scoreText().endsWith(QString::number(record.wrongTries)));
    }
}

// An exercise is scored at its first check and kept once every piece
// stands right, with the checks after the first; checking again after that
// keeps nothing more.
TEST_F(ResultsKeepingTest, TheChartExerciseIsKeptByItsFirstCheck) {
    exercises().enter(BuildYourselfMode::Exercise::Chart);
    for (int block = 3; block <= BlockPlacing::blockCount; ++block) {
        exercises().chooseBlock(block);
        exercises().pickPlace(block);
    }
    exercises().chooseBlock(1);
    exercises().pickPlace(2);
    advance(40000);
    exercises().check();
    EXPECT_TRUE(exercises().message().startsWith(QStringLiteral("Správně 15 ze 17.")));
    EXPECT_TRUE(kept().empty());
    exercises().chooseBlock(2);
    exercises().pickPlace(1);
    advance(1000);
    exercises().check();
    exercises().takeBack(1);
    exercises().chooseBlock(1);
    exercises().pickPlace(1);
    exercises().chooseBlock(2);
    exercises().pickPlace(2);
    advance(20000);
    exercises().check();
    EXPECT_TRUE(exercises().message().startsWith(QStringLiteral("Správně 17 ze 17.")));
    exercises().check();
    const std::vector<ResultRecord> records = kept();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].activity, Activity::BuildChart);
    EXPECT_EQ(records[0].scorePercent, ResultScores::exercise(15, 17));
    EXPECT_EQ(records[0].wrongTries, 2);
    EXPECT_EQ(records[0].seconds, 61);
}

// Left after a check, an exercise not finished is kept as it stood at its
// first check; left unchecked, it is not kept.
TEST_F(ResultsKeepingTest, AnExerciseLeftAfterACheckIsKept) {
    exercises().enter(BuildYourselfMode::Exercise::Listing);
    exercises().leave();
    EXPECT_TRUE(kept().empty());
    exercises().enter(BuildYourselfMode::Exercise::Listing);
    advance(12000);
    const int right = exercises().listingOrder().rightCount();
    ASSERT_LT(right, ListingOrder::lineCount);
    exercises().check();
    EXPECT_TRUE(exercises().message().startsWith(QStringLiteral("Správně %1 z 20.").arg(right)));
    exercises().leave();
    const std::vector<ResultRecord> records = kept();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].activity, Activity::OrderListing);
    EXPECT_EQ(records[0].scorePercent, ResultScores::exercise(right, ListingOrder::lineCount));
    EXPECT_EQ(records[0].wrongTries, 0);
    EXPECT_EQ(records[0].seconds, 12);
}

// Without a name, the first scored activity asks for it, once; the name
// then stands in the status bar and the records are the pupil's.
TEST_F(ResultsKeepingTest, AnActivityWithoutANameAsksForItOnce) {
    openWindow();
    EXPECT_TRUE(results().pupilLabel()->isHidden());
    faults().enter(*ProgramFaults::fromNumber(1));
    PupilDialog* dialog = results().pupilDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    dialog->reject();
    faults().answer(ProgramFaults::faultyBlock(faults().fault()));
    EXPECT_TRUE(kept().empty());
    window->practiceMode().enter();
    EXPECT_FALSE(dialog->isVisible());
    action("pupilAction")->trigger();
    ASSERT_TRUE(dialog->isVisible());
    dialog->findChild<QLineEdit*>(QStringLiteral("pupilName"))
        ->setText(QStringLiteral(" Jan Dvořák "));
    dialog->findChild<QLineEdit*>(QStringLiteral("pupilClass"))->setText(QStringLiteral("7.B"));
    dialog->accept();
    EXPECT_EQ(results().pupilLabel()->text(), QStringLiteral("Žák: Jan Dvořák (7.B)"));
    EXPECT_FALSE(results().pupilLabel()->isHidden());
    faults().enter(*ProgramFaults::fromNumber(1));
    faults().answer(ProgramFaults::faultyBlock(faults().fault()));
    const std::vector<ResultRecord> records = kept();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].pupil, (Pupil{QStringLiteral("Jan Dvořák"), QStringLiteral("7.B"), {}}));
}

// With results switched off, nothing is asked and nothing kept.
TEST_F(ResultsKeepingTest, SwitchedOffNothingIsAskedOrKept) {
    settings.setValue(QStringLiteral("results/keeping"), false);
    openWindow();
    faults().enter(*ProgramFaults::fromNumber(1));
    EXPECT_EQ(results().pupilDialog(), nullptr);
    results().setPupil(eva);
    faults().answer(ProgramFaults::faultyBlock(faults().fault()));
    EXPECT_TRUE(kept().empty());
}

// The folder given for this start is written to instead of the chosen one;
// two pupils of one name get files of their own.
TEST_F(ResultsKeepingTest, TheFolderForThisStartAndPupilsOfOneName) {
    QTemporaryDir given;
    results().setFolderForThisStart(given.path());
    const Pupil otherEva{eva.name, QStringLiteral("7.B"), {}};
    for (const Pupil& pupil : {eva, otherEva, eva}) {
        results().setPupil(pupil);
        faults().enter(*ProgramFaults::fromNumber(3));
        faults().answer(ProgramFaults::faultyBlock(faults().fault()));
    }
    EXPECT_TRUE(kept().empty());
    const std::vector<ResultRecord> records = kept(given.path());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [&](const ResultRecord& r) { return r.pupil == otherEva; }),
              1);
    EXPECT_EQ(QDir(given.path()).entryList(QDir::Files).size(), 2);
}

// A record that cannot be written is one line in the status bar; the
// activity goes on.
TEST_F(ResultsKeepingTest, AFailedWriteIsOneLineInTheStatusBar) {
    const QString blocked = folder.filePath(QStringLiteral("a-file"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    results().setFolderForThisStart(blocked);
    faults().enter(*ProgramFaults::fromNumber(1));
    faults().answer(ProgramFaults::faultyBlock(faults().fault()));
    EXPECT_TRUE(faults().isSolved());
    const QString said = window->statusBar()->currentMessage();
    EXPECT_TRUE(said.contains(QStringLiteral("nelze zapsat"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QLatin1Char('\n')));
}

// The worksheet is printed for whoever is working: it names the pupil, and
// nobody once the name is taken away.
TEST_F(ResultsKeepingTest, TheWorksheetNamesThePupil) {
    form().setNumberChoice({NumberChoice::Kind::Given, {9, 3, 7}});
    const auto named = window->traceViews().worksheet();
    ASSERT_TRUE(named.has_value());
    EXPECT_EQ(named->pupilLine(), QStringLiteral("Žák: Eva Nová, třída 7.A"));
    results().setPupil({});
    EXPECT_EQ(window->traceViews().worksheet()->pupilLine(), QString());
}

} // namespace
