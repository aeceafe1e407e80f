#include "MainWindowFixture.h"

#include "model/PracticeQuestions.h"
#include "model/RunSteps.h"
#include "modes/PracticeMode.h"
#include "picture/ChartBlockPicker.h"
#include "shell/modes/PracticeControls.h"
#include "shell/modes/PracticeSettingsDialog.h"
#include "shell/modes/PracticeSummaryDialog.h"
#include "shell/modes/QuestionBar.h"
#include "shell/trace/TraceDock.h"
#include "shell/trace/TraceViews.h"
#include "texts/NumberText.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include "shell/window/ZoomSteps.h"

// The practice "Co bude dál?": questions before the run's steps, checked
// against what the run then does, scored once each, and a run that goes its
// own way whatever the pupil answers.

namespace {

using namespace RunSteps;
using PracticeKindInTest = PracticeQuestions::Kind;

std::size_t practiceHashOf(const QImage& image) {
    return image.isNull() ? 0 : qHashBits(image.constBits(), std::size_t(image.sizeInBytes()));
}

// What the picture shows of a run and the run itself, with the clock
// standing still so that the surfaces can be compared whole.
struct PracticePicture {
    std::size_t image1 = 0;
    std::size_t windowSurface = 0;
    std::vector<std::size_t> cells;
    QString loopIndexField;
    QString notes;
    bool swapChecked = false;
    SortRunState state;
    int stepsTaken = 0;
    std::vector<RunTrace::Entry> trace;
    QString status;

    bool operator==(const PracticePicture&) const = default;
};

PracticePicture capturePractice(MainWindow& window) {
    TForm1& form = window.picture();
    PracticePicture picture;
    picture.image1 = practiceHashOf(form.image1Canvas().image());
    picture.windowSurface = practiceHashOf(form.windowCanvas().image());
    for (int k = 1; k <= 11; ++k) {
        picture.cells.push_back(practiceHashOf(form.ValueBalls[k]->canvas().image()));
    }
    picture.loopIndexField = form.Edit1->text();
    picture.notes = form.Memo1->toPlainText();
    picture.swapChecked = form.CheckBox1->isChecked();
    picture.state = form.sortRun().state();
    picture.stepsTaken = form.sortRun().stepsTaken();
    const RunTrace& trace = form.sortRun().trace();
    for (int step = 1; step <= trace.size(); ++step) {
        picture.trace.push_back({trace.after(step), 0});
    }
    picture.status = window.walkthroughStatusText();
    return picture;
}

// How a pupil answers the question standing.
enum class PupilAnswer { Right, Wrong };

class PracticeModeTest : public MainWindowFixture {
  protected:
    PracticeMode& practice() const { return window->practiceMode(); }
    PracticeControls& controls() const { return window->practiceControls(); }
    QuestionBar& bar() const { return *controls().bar(); }
    const SortRun& run() const { return form().sortRun(); }

    void choose(NumberChoice::Kind kind, int count) {
        form().TrackBar1->setValue(count);
        form().setNumberChoice({kind, {}});
    }

    // Far more rounds than the longest run has steps: a loop that answers or
    // steps the run and goes round more often is waiting for an answer no one
    // gives, and fails at once instead of hanging the suite.
    static constexpr int roundLimit = 2000;
    bool withinRoundLimit(int& rounds) const {
        if (++rounds <= roundLimit) {
            return true;
        }
        ADD_FAILURE() << "stuck at step " << run().stepsTaken() << " after " << roundLimit
                      << " rounds";
        return false;
    }

    // "Krok dál" until a question stands; none, with a failure, if none comes.
    std::optional<PracticeQuestions::Question> continueToQuestion() {
        int rounds = 0;
        while (!practice().openQuestion() && run().state().lastStep != Finish &&
               withinRoundLimit(rounds)) {
            bar().continueButton()->click();
        }
        const auto question = practice().openQuestion();
        EXPECT_TRUE(question) << "no question before the run's step " << run().stepsTaken() + 1;
        return question;
    }

    // The answer to the question standing, through the bar's own controls.
    void answer(const PracticeQuestions::Question& question, PupilAnswer how) {
        const bool right = how == PupilAnswer::Right;
        switch (question.kind) {
        case PracticeKindInTest::NextBlock:
            practice().answerBlock(right ? question.expected.block
                                         : question.expected.block % 17 + 1);
            break;
        case PracticeKindInTest::Exchange:
        case PracticeKindInTest::AnotherPass:
            (question.expected.yes == right ? bar().yesButton() : bar().noButton())->click();
            break;
        case PracticeKindInTest::ArrayAfterPass: {
            std::vector<int> values = question.expected.values;
            if (!right) {
                values.front() += 1;
            }
            bar().numbersField()->setText(NumberText::write(values));
            bar().numbersButton()->click();
            break;
        }
        }
    }

    // The window on the screen with the keys, as a pupil has it.
    void showWindow() {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // "Krok dál" until a question of the kind stands, answering the others
    // right.
    std::optional<PracticeQuestions::Question> continueToQuestion(PracticeKindInTest kind) {
        int rounds = 0;
        std::optional<PracticeQuestions::Question> question = continueToQuestion();
        while (question && question->kind != kind && withinRoundLimit(rounds)) {
            answer(*question, PupilAnswer::Right);
            question = continueToQuestion();
        }
        return question;
    }

    // Through the run to its end, answering every question as asked; how
    // many questions were asked.
    int practiseToTheEnd(PupilAnswer how) {
        int asked = 0;
        int rounds = 0;
        while (run().state().lastStep != Finish && withinRoundLimit(rounds)) {
            if (const auto question = practice().openQuestion()) {
                ++asked;
                answer(*question, how);
            }
            if (!practice().openQuestion() && run().state().lastStep != Finish) {
                bar().continueButton()->click();
            }
        }
        return asked;
    }
};

// Answered right throughout, the practice's run ends with the same numbers,
// counts, trace, status and surfaces as the same run stepped plainly.
TEST_F(PracticeModeTest, ARunAnsweredRightEndsAsThePlainRun) {
    struct Case {
        NumberChoice::Kind kind;
        int count;
    };
    const Case cases[] = {{NumberChoice::Kind::Random, 2},
                          {NumberChoice::Kind::Random, 7},
                          {NumberChoice::Kind::WorstCase, 10},
                          {NumberChoice::Kind::BestCase, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        openWindow();
        choose(c.kind, c.count);
        form().Button3->click();
        form().walkthroughs().setPaused(true);
        int rounds = 0;
        while (form().Button4->isEnabled() && withinRoundLimit(rounds)) {
            form().Button4->click();
        }
        const PracticePicture plain = capturePractice(*window);

        openWindow();
        choose(c.kind, c.count);
        practice().enter();
        const int asked = practiseToTheEnd(PupilAnswer::Right);
        // The status bar says first that the practice is on.
        PracticePicture practised = plain;
        practised.status = practice().announcement() + QStringLiteral(" · ") + plain.status;
        EXPECT_EQ(capturePractice(*window), practised);
        EXPECT_GT(asked, 0);
        EXPECT_EQ(practice().record().right(), asked);
        EXPECT_EQ(practice().record().scored(), asked);
        ASSERT_NE(controls().summaryDialog(), nullptr);
        controls().summaryDialog()->close();
    }
}

// A wrong answer shows the right one and why, counts as a miss and leaves the
// run exactly where it stood, until "Krok dál" shows the step.
TEST_F(PracticeModeTest, AWrongAnswerNeverMovesTheRun) {
    choose(NumberChoice::Kind::Random, 6);
    practice().enter();
    std::array<bool, PracticeQuestions::kindCount> missed{};
    int misses = 0;
    int rounds = 0;
    while (run().state().lastStep != Finish && withinRoundLimit(rounds)) {
        const auto question = practice().openQuestion();
        if (!question) {
            bar().continueButton()->click();
            continue;
        }
        const PracticePicture before = capturePractice(*window);
        answer(*question, PupilAnswer::Wrong);
        ++misses;
        missed[std::size_t(question->kind)] = true;
        EXPECT_EQ(capturePractice(*window), before);
        EXPECT_FALSE(practice().openQuestion());
        EXPECT_TRUE(bar().feedback().contains(QStringLiteral("správně je")))
            << bar().feedback().toStdString();
        if (question->kind == PracticeKindInTest::ArrayAfterPass) {
            EXPECT_NE(bar().numbersField()->text(), NumberText::write(question->expected.values));
            EXPECT_TRUE(bar().numbersField()->isReadOnly());
            EXPECT_FALSE(bar().comparisonLabel()->isHidden());
        }
        const int steps = run().stepsTaken();
        form().Button4->click();
        EXPECT_EQ(run().stepsTaken(), steps + 1);
        EXPECT_TRUE(bar().feedback().isEmpty()) << bar().feedback().toStdString();
    }
    EXPECT_EQ(missed, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(practice().record().right(), 0);
    EXPECT_EQ(practice().record().scored(), misses);
    EXPECT_EQ(controls().scoreLabel()->text(), QStringLiteral("Správně 0 z %1").arg(misses));
}

// "Krok dál", Page Down, the timer and a move ahead along the run all wait
// for the answer; a step or a move back is free, and a step already
// answered is not asked or scored again.
TEST_F(PracticeModeTest, EveryQuestionCountsOnceAcrossStepBackAndRestart) {
    choose(NumberChoice::Kind::WorstCase, 4);
    practice().enter();
    ASSERT_TRUE(continueToQuestion());
    const int waiting = run().stepsTaken();
    form().Button4->click();
    action("stepAction")->trigger();
    form().walkthroughs().setPaused(false);
    advance(60000);
    form().walkthroughs().moveRunTo(RunLandmarks::Landmark::NextExchange);
    form().walkthroughs().moveRunTo(waiting + 3);
    EXPECT_EQ(run().stepsTaken(), waiting);
    EXPECT_EQ(window->walkthroughStatusText(), capturePractice(*window).status);

    int asked = 0;
    int rounds = 0;
    while (asked < 6 && withinRoundLimit(rounds)) {
        if (const auto question = practice().openQuestion()) {
            answer(*question, asked % 2 == 0 ? PupilAnswer::Right : PupilAnswer::Wrong);
            ++asked;
        } else {
            bar().continueButton()->click();
        }
    }
    const int reached = run().stepsTaken();
    const PracticeRecord scoredBefore = practice().record();
    form().walkthroughs().moveRunTo(waiting);
    rounds = 0;
    while (run().stepsTaken() < reached && withinRoundLimit(rounds)) {
        EXPECT_FALSE(practice().openQuestion()) << run().stepsTaken();
        form().walkthroughs().stepForward();
    }
    form().walkthroughs().moveRunTo(reached);
    EXPECT_EQ(practice().record().scored(), 6);
    EXPECT_EQ(practice().record().right(), 3);
    EXPECT_EQ(practice().record().right(), scoredBefore.right());

    action("restartAction")->trigger();
    EXPECT_EQ(run().stepsTaken(), 0);
    EXPECT_EQ(practice().record().scored(), 0);
    EXPECT_EQ(bar().score(), QStringLiteral("Správně 0 z 0"));
    const int askedAgain = practiseToTheEnd(PupilAnswer::Right);
    EXPECT_EQ(practice().record().scored(), askedAgain);
}

// Of two equal numbers neither is greater, so the pair stays as it is:
// "no" is the right answer and "yes" the wrong one.
TEST_F(PracticeModeTest, AnEqualPairIsNotExchanged) {
    PracticeSettings exchangesOnly;
    exchangesOnly.kinds = {false, true, false, false};
    const struct {
        const char* answer;
        bool yes;
        int right;
    } rows[] = {{"Ne", false, 1}, {"Ano", true, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        openWindow();
        practice().setSettings(exchangesOnly);
        form().setNumberChoice({NumberChoice::Kind::Given, {7, 3, 3}});
        practice().enter();
        ASSERT_TRUE(continueToQuestion());
        // The first pair compared: p[3] and p[2], both 3.
        ASSERT_EQ(run().state().loopIndex, 3);
        ASSERT_EQ(run().state().values[3], run().state().values[2]);
        (row.yes ? bar().yesButton() : bar().noButton())->click();
        EXPECT_EQ(practice().record().right(), row.right);
        EXPECT_EQ(practice().record().scored(), 1);
    }
}

// Stepped back, the pupil may choose in the trace table any step reached so
// far, the furthest one included, and the run goes there.
TEST_F(PracticeModeTest, TheTraceTableTakesTheRunUpToTheFurthestStepReached) {
    choose(NumberChoice::Kind::WorstCase, 4);
    practice().enter();
    action("traceTableAction")->trigger();
    QTableView& table = *window->traceViews().dock()->table();
    for (int asked = 0; asked < 3; ++asked) {
        const auto question = continueToQuestion();
        ASSERT_TRUE(question);
        answer(*question, PupilAnswer::Right);
    }
    const int reached = run().stepsTaken();
    for (int back = 0; back < 3; ++back) {
        form().walkthroughs().stepBack();
    }
    ASSERT_EQ(run().stepsTaken(), reached - 3);
    for (const int step : {reached - 1, reached, reached - 2, reached}) {
        SCOPED_TRACE(step);
        const QModelIndex row = table.model()->index(step - 1, 0);
        table.scrollTo(row);
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(row).center());
        EXPECT_EQ(run().stepsTaken(), step);
    }
}

// Typed numbers that break the numbers' rules, or of another count than n,
// are refused with a sentence and asked again, not scored.
TEST_F(PracticeModeTest, AMalformedArrayIsRefusedUnscored) {
    choose(NumberChoice::Kind::Random, 5);
    practice().enter();
    bar().continueButton()->click();
    bar().continueButton()->click();
    ASSERT_TRUE(practice().openQuestion());
    ASSERT_EQ(practice().openQuestion()->kind, PracticeKindInTest::ArrayAfterPass);
    for (const char* text : {"", "9 x 3 2 1", "9 3 2 1", "9 3 2 1 100", "1 2 3 4 5 6"}) {
        SCOPED_TRACE(text);
        bar().numbersField()->setText(QString::fromUtf8(text));
        QTest::keyClick(bar().numbersField(), Qt::Key_Return);
        EXPECT_TRUE(practice().openQuestion());
        EXPECT_FALSE(bar().feedback().isEmpty());
        EXPECT_EQ(practice().record().scored(), 0);
    }
    EXPECT_EQ(run().stepsTaken(), 2);
}

// With the teacher revealing, the pupils' side takes no answer: "Krok dál"
// (Enter on the bar's button, Page Down) shows the step, and nothing counts.
TEST_F(PracticeModeTest, TheTeacherRevealsEachStepUnscored) {
    PracticeSettings teacher;
    teacher.teacherReveals = true;
    practice().setSettings(teacher);
    choose(NumberChoice::Kind::Random, 4);
    practice().enter();
    int revealed = 0;
    while (run().state().lastStep != Finish) {
        const auto question = PracticeQuestions::before(run().state(), 4, teacher.kinds);
        if (question) {
            ++revealed;
            EXPECT_TRUE(bar().yesButton()->isHidden());
            EXPECT_TRUE(bar().numbersField()->isHidden());
            practice().answerYesNo(true);
            practice().answerNumbers(QStringLiteral("1 2 3 4"));
            practice().answerBlock(question->expected.block);
        }
        const int steps = run().stepsTaken();
        QTest::keyClick(bar().continueButton(), Qt::Key_Return);
        ASSERT_EQ(run().stepsTaken(), steps + 1);
        // The answer revealed stays with its step until the next question.
        if (question && !PracticeQuestions::before(run().state(), 4, teacher.kinds)) {
            EXPECT_TRUE(bar().feedback().startsWith(QStringLiteral("Odpověď: ")));
        }
    }
    EXPECT_GT(revealed, 0);
    EXPECT_EQ(practice().record().scored(), 0);
}

// The kinds chosen are remembered; with none chosen the dialog refuses.
TEST_F(PracticeModeTest, TheChosenKindsAreRemembered) {
    action("practiceSettingsAction")->trigger();
    PracticeSettingsDialog& dialog = *controls().settingsDialog();
    for (int k = 0; k < PracticeQuestions::kindCount; ++k) {
        EXPECT_TRUE(dialog.kindBox(static_cast<PracticeKindInTest>(k))->isChecked());
        dialog.kindBox(static_cast<PracticeKindInTest>(k))->setChecked(false);
    }
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.problem().isEmpty());
    dialog.kindBox(PracticeKindInTest::Exchange)->setChecked(true);
    dialog.teacherBox()->setChecked(true);
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());

    openWindow();
    PracticeSettings expected;
    expected.kinds = {false, true, false, false};
    expected.teacherReveals = true;
    EXPECT_EQ(practice().settings(), expected);
}

// The bar stands under the picture while the mode is on and takes its room
// at every zoom; leaving gives the window and the run back to their own.
TEST_F(PracticeModeTest, TheBarGrowsWithTheZoomAndGoesWithTheMode) {
    EXPECT_EQ(practice().heightBelowPicture(100), 0);
    action("practiceAction")->trigger();
    EXPECT_TRUE(practice().isOn());
    EXPECT_TRUE(action("practiceAction")->isChecked());
    EXPECT_LT(practice().heightBelowPicture(100), practice().heightBelowPicture(150));
    EXPECT_LT(practice().heightBelowPicture(150), practice().heightBelowPicture(250));
    window->setZoomPercent(150);
    EXPECT_EQ(bar().questionLabel()->font().pixelSize(), QuestionBar::questionPixels * 3 / 2);
    EXPECT_EQ(bar().height(), QuestionBar::heightAt(150));
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("questionBarDock"))->isHidden());

    action("practiceAction")->trigger();
    EXPECT_FALSE(practice().isOn());
    EXPECT_EQ(practice().heightBelowPicture(150), 0);
    const int steps = run().stepsTaken();
    form().Button4->click();
    EXPECT_EQ(run().stepsTaken(), steps + 1);
}

// Another walkthrough's start ends the practice.
TEST_F(PracticeModeTest, AnotherWalkthroughEndsThePractice) {
    practice().enter();
    form().Button1->click();
    EXPECT_FALSE(practice().isOn());
    EXPECT_FALSE(action("practiceAction")->isChecked());
}

// The block is picked on the chart by a click, or by the arrow keys and
// Enter; a wrong one is marked beside the right one until the step shows.
TEST_F(PracticeModeTest, TheBlockIsPickedByMouseOrByKeys) {
    PracticeSettings blocksOnly;
    blocksOnly.kinds = {true, false, false, false};
    practice().setSettings(blocksOnly);
    choose(NumberChoice::Kind::WorstCase, 3);
    practice().enter();
    ChartBlockPicker& picker = *practice().picker();
    // After the first comparison the exchange follows: block 6, below block 5.
    std::optional<PracticeQuestions::Question> question = continueToQuestion();
    ASSERT_TRUE(question);
    ASSERT_EQ(question->expected.block, 6);
    EXPECT_TRUE(picker.isPicking());
    const int steps = run().stepsTaken();
    QTest::keyClick(&picker, Qt::Key_Right);
    EXPECT_EQ(picker.selectedBlock(), ChartPlaces::neighbour(5, Qt::Key_Right));
    QTest::keyClick(&picker, Qt::Key_Return);
    EXPECT_EQ(run().stepsTaken(), steps);
    const ChartBlockPicker::Marks marked{{6, ChartBlockPicker::Mark::Right},
                                         {picker.selectedBlock(), ChartBlockPicker::Mark::Wrong}};
    EXPECT_EQ(picker.marks(), marked);
    EXPECT_FALSE(picker.isPicking());
    form().Button4->click();
    EXPECT_TRUE(picker.marks().empty());

    question = continueToQuestion();
    ASSERT_TRUE(question);
    const QRect frame = ChartPlaces::blockFrame(question->expected.block);
    const int zoomed = form().zoomPercent();
    const int stepsBefore = run().stepsTaken();
    QTest::mouseClick(&picker, Qt::LeftButton, {}, frame.center() * zoomed / 100);
    EXPECT_EQ(run().stepsTaken(), stepsBefore + 1);
    EXPECT_EQ(practice().record().right(), 1);
    EXPECT_EQ(practice().record().scored(), 2);
}

// In English the question, the buttons, their keys and the score are
// English; the keys answer from the keyboard alone, and the question is
// the name a screen reader reads.
TEST_F(PracticeModeTest, TheKeysAnswerInEitherLanguage) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    PracticeSettings exchangesOnly;
    exchangesOnly.kinds = {false, true, false, false};
    practice().setSettings(exchangesOnly);
    choose(NumberChoice::Kind::WorstCase, 3);
    QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(practice().isOn());
    const auto answerByKey = [this](Qt::Key key) {
        int rounds = 0;
        while (!practice().openQuestion() && withinRoundLimit(rounds)) {
            QTest::keyClick(window.get(), Qt::Key_PageDown);
        }
        const int steps = run().stepsTaken();
        QTest::keyClick(window.get(), key);
        return run().stepsTaken() - steps;
    };
    // The worst case exchanges every pair of its first pass.
    EXPECT_EQ(bar().questionLabel()->accessibleName(), bar().question());
    EXPECT_EQ(answerByKey(Qt::Key_A), 1);
    EXPECT_EQ(answerByKey(Qt::Key_N), 0);
    EXPECT_EQ(controls().scoreLabel()->text(), QStringLiteral("Správně 1 z 2"));

    languages.setLanguage(LanguageSwitcher::Language::English);
    EXPECT_EQ(bar().yesButton()->text(), QStringLiteral("Yes (Y)"));
    EXPECT_EQ(controls().scoreLabel()->text(), QStringLiteral("1 of 2 correct"));
    EXPECT_TRUE(bar().feedback().startsWith(QStringLiteral("Wrong: the answer is yes.")))
        << bar().feedback().toStdString();
    EXPECT_TRUE(bar().question().startsWith(QStringLiteral("Will p[")))
        << bar().question().toStdString();
    QTest::keyClick(window.get(), Qt::Key_PageDown);
    EXPECT_EQ(answerByKey(Qt::Key_Y), 1);
    EXPECT_EQ(controls().scoreLabel()->text(), QStringLiteral("2 of 3 correct"));
}

// A new question takes the keys to its answer; a trace table moved along by
// its keys keeps them, so that the pupil can look back by keys alone.
TEST_F(PracticeModeTest, TheKeysStayWhereThePupilWorks) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    choose(NumberChoice::Kind::Random, 4);
    practice().enter();
    bar().continueButton()->click();
    bar().continueButton()->click();
    EXPECT_EQ(QApplication::focusWidget(), bar().numbersField());
    action("traceTableAction")->trigger();
    QWidget* table = window->findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    table->setFocus();
    form().walkthroughs().moveRunTo(1);
    EXPECT_EQ(QApplication::focusWidget(), table);
    form().walkthroughs().moveRunTo(2);
    EXPECT_EQ(QApplication::focusWidget(), table);
}

// At the run's end the summary gives the score per kind asked and the time,
// and copies it whole.
TEST_F(PracticeModeTest, TheSummaryGivesTheScorePerKindAndTheTime) {
    practice().setTimeSource([this] { return clock.now(); });
    choose(NumberChoice::Kind::WorstCase, 3);
    practice().enter();
    advance(125000);
    const int asked = practiseToTheEnd(PupilAnswer::Right);
    ASSERT_NE(controls().summaryDialog(), nullptr);
    PracticeSummaryDialog& summary = *controls().summaryDialog();
    EXPECT_TRUE(summary.isVisible());
    const QString text = summary.summary();
    EXPECT_TRUE(text.contains(QStringLiteral("Vymění se porovnávaná dvojice: správně 6 z 6")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Celkem správně %1 z %1 otázek").arg(asked)));
    EXPECT_TRUE(text.contains(QStringLiteral("Čas: 2 min 5 s")));
    summary.copyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), text);
}

// No line of the bar's texts is cut off, however many lines the question,
// the comparison of the numbers and the explanation wrap into beside the
// trace table: the bar takes the height they need.
TEST_F(PracticeModeTest, TheBarShowsEveryLineOfItsTexts) {
    showWindow();
    action("traceTableAction")->trigger();
    const auto expectWhole = [this](const char* what) {
        SCOPED_TRACE(what);
        QApplication::processEvents();
        // On a screen too small for the texts the bar stops at its most.
        const bool atItsMost = bar().height() >= bar().mostHeight();
        for (QLabel* label : bar().findChildren<QLabel*>()) {
            if (atItsMost || label->isHidden() || label->text().isEmpty()) {
                continue;
            }
            SCOPED_TRACE(label->objectName().toStdString());
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->sizeHint().height();
            EXPECT_GE(label->height(), needed) << label->text().toStdString();
            EXPECT_TRUE(bar().rect().contains(label->geometry()));
        }
        // The window made room for the bar as it now is.
        const QWidget* dock = window->findChild<QWidget*>(QStringLiteral("questionBarDock"));
        EXPECT_EQ(practice().heightBelowPicture(window->zoomPercent()),
                  dock->height() +
                      window->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent));
    };
    for (const int zoom : {100, 150}) {
        SCOPED_TRACE(zoom);
        openWindow();
        showWindow();
        action("traceTableAction")->trigger();
        window->setZoomPercent(zoom);
        choose(NumberChoice::Kind::WorstCase, 7);
        practice().enter();
        ASSERT_TRUE(continueToQuestion(PracticeKindInTest::ArrayAfterPass));
        expectWhole("the array question");
        answer(*practice().openQuestion(), PupilAnswer::Wrong);
        expectWhole("the explanation of a wrong array");
        ASSERT_TRUE(continueToQuestion(PracticeKindInTest::NextBlock));
        practice().answerBlock(17);
        expectWhole("the explanation of a wrong block");
    }
    PracticeSettings teacher;
    teacher.teacherReveals = true;
    practice().setSettings(teacher);
    expectWhole("the teacher's question");
}

// The longest question, comparison and explanation of either language wrap:
// at no zoom do they make the window wider than the screen.
TEST_F(PracticeModeTest, NoTextOfTheBarWidensTheWindowBeyondTheScreen) {
    showWindow();
    const int screenWidth = window->screen()->availableGeometry().width();
    for (const auto language :
         {LanguageSwitcher::Language::Czech, LanguageSwitcher::Language::English}) {
        languages.setLanguage(language);
        choose(NumberChoice::Kind::WorstCase, 10);
        practice().enter();
        const auto fitsEveryZoom = [&](const char* what) {
            SCOPED_TRACE(what);
            for (const int zoom : ZoomSteps::percents) {
                SCOPED_TRACE(zoom);
                window->setZoomPercent(zoom);
                QApplication::processEvents();
                EXPECT_LE(window->frameGeometry().width(), screenWidth);
            }
            window->setZoomPercent(100);
        };
        ASSERT_TRUE(continueToQuestion(PracticeKindInTest::ArrayAfterPass));
        answer(*practice().openQuestion(), PupilAnswer::Wrong);
        fitsEveryZoom("a wrong array");
        ASSERT_TRUE(continueToQuestion(PracticeKindInTest::AnotherPass));
        answer(*practice().openQuestion(), PupilAnswer::Wrong);
        fitsEveryZoom("a wrong yes or no");
        practice().leave();
    }
}

// With the trace table beside the picture the bar has less room; at the
// largest zoom its score then goes under the answers, and the window still
// fits the screen with every kind of answer.
TEST_F(PracticeModeTest, WithTheTraceTableBesideTheBarStillFitsTheScreen) {
    showWindow();
    const int screenWidth = window->screen()->availableGeometry().width();
    action("traceTableAction")->trigger();
    choose(NumberChoice::Kind::WorstCase, 10);
    practice().enter();
    for (const auto kind : {PracticeKindInTest::ArrayAfterPass, PracticeKindInTest::AnotherPass,
                            PracticeKindInTest::Exchange}) {
        ASSERT_TRUE(continueToQuestion(kind));
        for (const int zoom : ZoomSteps::percents) {
            SCOPED_TRACE(zoom);
            window->setZoomPercent(zoom);
            QApplication::processEvents();
            EXPECT_LE(window->frameGeometry().width(), screenWidth);
        }
        answer(*practice().openQuestion(), PupilAnswer::Wrong);
        window->setZoomPercent(100);
    }
}

// The feedback names a block by the words the chart shows in it, which has
// no numbers, in either language.
TEST_F(PracticeModeTest, TheFeedbackNamesTheBlockByItsWords) {
    PracticeSettings blocksOnly;
    blocksOnly.kinds = {true, false, false, false};
    practice().setSettings(blocksOnly);
    choose(NumberChoice::Kind::WorstCase, 3);
    practice().enter();
    const auto question = continueToQuestion();
    ASSERT_TRUE(question);
    ASSERT_EQ(question->expected.block, 6);
    practice().answerBlock(13);
    EXPECT_TRUE(bar().feedback().startsWith(QStringLiteral("Chyba: správně je blok „pp:=p[i];“.")))
        << bar().feedback().toStdString();
    languages.setLanguage(LanguageSwitcher::Language::English);
    EXPECT_TRUE(
        bar().feedback().startsWith(QStringLiteral("Wrong: the answer is block “pp:=p[i];”.")))
        << bar().feedback().toStdString();
    bar().continueButton()->click();
    const auto next = continueToQuestion();
    ASSERT_TRUE(next);
    practice().answerBlock(next->expected.block);
    EXPECT_FALSE(bar().feedback().contains(QRegularExpression(QStringLiteral("block \\d"))))
        << bar().feedback().toStdString();
}

// What was said of an answer, or of the teacher's reveal, goes as soon as
// the next question stands, whether it was right or wrong.
TEST_F(PracticeModeTest, TheLastExplanationGoesWhenTheNextQuestionStands) {
    for (const bool teacherReveals : {false, true}) {
        SCOPED_TRACE(teacherReveals);
        openWindow();
        PracticeSettings settings;
        settings.teacherReveals = teacherReveals;
        practice().setSettings(settings);
        choose(NumberChoice::Kind::WorstCase, 4);
        practice().enter();
        int newQuestions = 0;
        int rounds = 0;
        while (run().state().lastStep != Finish && withinRoundLimit(rounds)) {
            const bool standing =
                PracticeQuestions::before(run().state(), 4, settings.kinds).has_value();
            if (standing && !teacherReveals && practice().openQuestion()) {
                answer(*practice().openQuestion(),
                       rounds % 3 == 0 ? PupilAnswer::Wrong : PupilAnswer::Right);
            } else {
                bar().continueButton()->click();
            }
            if (practice().openQuestion() ||
                (teacherReveals && PracticeQuestions::before(run().state(), 4, settings.kinds))) {
                ++newQuestions;
                EXPECT_TRUE(bar().feedback().isEmpty())
                    << run().stepsTaken() << ": " << bar().feedback().toStdString();
            }
        }
        EXPECT_GT(newQuestions, 5);
    }
}

// The block the run stands at is not chosen for the pupil: Enter before
// any move or click answers nothing and costs nothing; the first arrow
// moves from the block the run stands at.
TEST_F(PracticeModeTest, EnterAnswersNoBlockBeforeThePupilChoosesOne) {
    showWindow();
    PracticeSettings blocksOnly;
    blocksOnly.kinds = {true, false, false, false};
    practice().setSettings(blocksOnly);
    choose(NumberChoice::Kind::WorstCase, 3);
    practice().enter();
    ChartBlockPicker& picker = *practice().picker();
    const auto question = continueToQuestion();
    ASSERT_TRUE(question);
    ASSERT_TRUE(picker.isPicking());
    EXPECT_EQ(picker.selectedBlock(), 0);
    const int steps = run().stepsTaken();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(&picker, key);
    }
    EXPECT_EQ(run().stepsTaken(), steps);
    EXPECT_EQ(practice().record().scored(), 0);
    EXPECT_TRUE(practice().openQuestion());
    EXPECT_TRUE(picker.marks().empty());
    // From block 5, the comparison the run stands at, down to block 6.
    QTest::keyClick(&picker, Qt::Key_Down);
    EXPECT_EQ(picker.selectedBlock(), ChartPlaces::neighbour(5, Qt::Key_Down));
    QTest::keyClick(&picker, Qt::Key_Return);
    EXPECT_EQ(practice().record().scored(), 1);
    EXPECT_EQ(practice().record().right(), 1);
    // The next question again starts with no block chosen.
    const auto next = continueToQuestion();
    ASSERT_TRUE(next);
    EXPECT_EQ(picker.selectedBlock(), 0);
}

// A wrong array stays as typed, and the right one stands under it, the
// numbers that differ marked in both, and told to a screen reader.
TEST_F(PracticeModeTest, AWrongArrayStandsAboveTheRightOne) {
    choose(NumberChoice::Kind::WorstCase, 5);
    practice().enter();
    const auto question = continueToQuestion(PracticeKindInTest::ArrayAfterPass);
    ASSERT_TRUE(question);
    std::vector<int> typed = question->expected.values;
    std::swap(typed[1], typed[3]);
    const QString typedText = NumberText::write(typed);
    bar().numbersField()->setText(typedText);
    bar().numbersButton()->click();
    EXPECT_EQ(bar().numbersField()->text(), typedText);
    EXPECT_TRUE(bar().numbersField()->isReadOnly());
    QLabel& comparison = *bar().comparisonLabel();
    EXPECT_FALSE(comparison.isHidden());
    const QString rightText = NumberText::write(question->expected.values);
    EXPECT_EQ(comparison.accessibleName(),
              QStringLiteral("Vaše odpověď: %1. Správně: %2. Liší se p[2] a p[4].")
                  .arg(typedText, rightText));
    EXPECT_EQ(comparison.toolTip(), comparison.accessibleName());
    // Two rows, the two differing numbers marked in each.
    const QString shown = comparison.text();
    EXPECT_EQ(shown.count(QStringLiteral("<tr")), 2) << shown.toStdString();
    EXPECT_EQ(shown.count(QStringLiteral("<u>")), 4) << shown.toStdString();
    form().Button4->click();
    EXPECT_TRUE(comparison.isHidden());
    languages.setLanguage(LanguageSwitcher::Language::English);
    EXPECT_TRUE(comparison.isHidden());
}

// With the teacher revealing the answers the class answers aloud: the
// question tells no one to click, choose with the keys or type.
TEST_F(PracticeModeTest, TheTeachersQuestionsAskAloud) {
    PracticeSettings teacher;
    teacher.teacherReveals = true;
    practice().setSettings(teacher);
    choose(NumberChoice::Kind::WorstCase, 4);
    for (const auto language :
         {LanguageSwitcher::Language::Czech, LanguageSwitcher::Language::English}) {
        languages.setLanguage(language);
        practice().enter();
        std::array<bool, PracticeQuestions::kindCount> asked{};
        int rounds = 0;
        while (run().state().lastStep != Finish && withinRoundLimit(rounds)) {
            if (const auto question = PracticeQuestions::before(run().state(), 4, teacher.kinds)) {
                asked[std::size_t(question->kind)] = true;
                const QString text = bar().question();
                for (const char* pupilWord :
                     {"Klikněte", "šipkami", "Enter.", "Napište", "Click", "arrow", "Type"}) {
                    EXPECT_FALSE(text.contains(QString::fromUtf8(pupilWord))) << text.toStdString();
                }
            }
            bar().continueButton()->click();
        }
        EXPECT_EQ(asked, (std::array<bool, 4>{true, true, true, true}));
        practice().leave();
    }
}

// The explanations and the summary at the end are as large as the question,
// at every zoom.
TEST_F(PracticeModeTest, TheExplanationsAndTheSummaryAreAsLargeAsTheQuestion) {
    choose(NumberChoice::Kind::WorstCase, 3);
    practice().enter();
    practiseToTheEnd(PupilAnswer::Right);
    ASSERT_NE(controls().summaryDialog(), nullptr);
    QPlainTextEdit* summary = controls().summaryDialog()->findChild<QPlainTextEdit*>(
        QStringLiteral("practiceSummaryText"));
    ASSERT_NE(summary, nullptr);
    for (const int zoom : ZoomSteps::percents) {
        SCOPED_TRACE(zoom);
        window->setZoomPercent(zoom);
        const int question = bar().questionLabel()->font().pixelSize();
        EXPECT_EQ(question, QuestionBar::questionFont(zoom).pixelSize());
        EXPECT_EQ(bar().findChild<QLabel*>(QStringLiteral("practiceFeedback"))->font().pixelSize(),
                  question);
        EXPECT_EQ(summary->font().pixelSize(), question);
    }
}

} // namespace
