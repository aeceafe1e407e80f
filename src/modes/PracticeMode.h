#pragma once

#include "model/PracticeQuestions.h"
#include "model/PracticeRecord.h"
#include "modes/Mode.h"
#include "modes/PracticeSettings.h"
#include "modes/PracticeView.h"
#include "texts/PracticeTexts.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdint>
#include <functional>
#include <optional>

class ActivityObserver;
class ChartBlockPicker;
class QSettings;
class SortRun;
class WalkthroughList;
struct Stage;

// "Co bude dál?": the animated run as a practice. The run does not step by
// itself; before the steps of the kinds the teacher chose, the question bar
// under the picture asks the pupil to predict the step and waits. A right
// answer shows the step; a wrong one shows the right answer, says why and
// waits for "Krok dál". Every question counts once, the first time it is
// answered, and the score stands in the status bar and in the bar; at the
// run's end a summary gives it per kind with the time taken. With "Odpověď
// ukáže učitel" the class answers aloud and "Krok dál" (Enter, Page Down)
// reveals the step unscored. Nothing of it changes the run's numbers or its
// course, and the picture stays as it is. The bar, the score and the summary
// are the view's, which the window keeps.
class PracticeMode : public Mode {
    Q_DECLARE_TR_FUNCTIONS(PracticeMode)

  public:
    PracticeMode(Stage& stage, WalkthroughList& walkthroughs, QSettings& settings,
                 PracticeView& view);
    ~PracticeMode() override;

    bool isOn() const override { return m_on; }
    QString announcement() const override;
    // Turns on with a new run of the animated computation.
    void enter();
    // Gives the run back to its own stepping, where it stands, paused.
    void leave() override;

    const PracticeSettings& settings() const { return m_settings; }
    // Remembered; the question standing follows the kinds chosen.
    void setSettings(const PracticeSettings& settings);

    // The question standing before the run's next step and not yet
    // answered; none while off.
    std::optional<PracticeQuestions::Question> openQuestion() const;
    void answerBlock(int block);
    void answerYesNo(bool yes);
    void answerNumbers(const QString& text);
    // What "Krok dál" does in the bar: the run's next step, when it may go.
    void nextStep();
    const PracticeRecord& record() const { return m_record; }

    ChartBlockPicker* picker() const { return m_picker; }

    void walkthroughEvent(Walkthrough walkthrough, WalkthroughEvent event) override;
    void retranslate() override;
    void setZoomPercent(int percent) override;
    // The room the bar takes under the picture at a zoom; none while off.
    int heightBelowPicture(int zoomPercent) const override;
    // The practice's run steps only when the pupil goes on; a move along it
    // goes no further than the practice has been.
    bool offers(const WalkthroughRequest& request) const override;
    bool admits(const WalkthroughRequest& request) override;
    // Where the time taken is read from, in milliseconds.
    void setTimeSource(std::function<std::int64_t()> now) { m_now = std::move(now); }
    // Told as a practice run starts and as it ends; none when not given.
    void setActivityObserver(ActivityObserver* observer) { m_observer = observer; }

  private:
    void showBarAndStartRun();
    bool allowsStep(int step);
    const SortRun& run() const;
    void startPractice();
    void refresh();
    void askOpenQuestion(const PracticeQuestions::Question& question);
    void scoreAnswer(const PracticeQuestions::Question& question, bool right);
    void showFeedback(std::function<QString()> feedback);
    void showScore();
    void showSummary();
    void pickBlocks(bool picking, bool newQuestion);
    PracticeTexts::Answerer answerer() const;
    QString blockName(int block) const;
    void keepKeysWithTheBar(bool newQuestion);
    void markBlocks(int picked, int right);
    int itemCount() const;

    Stage& m_stage;
    WalkthroughList& m_walkthroughs;
    QSettings& m_storedSettings;
    PracticeView& m_view;
    PracticeSettings m_settings;
    bool m_on = false;
    PracticeRecord m_record;
    // The furthest the run has been in this practice: moves along the run
    // go no further, so that no question is passed over.
    int m_reached = 0;
    bool m_summaryShown = false;
    // The step whose question the bar asked last: coming back to it, the
    // keys stay where they are.
    int m_askedStep = 0;
    std::function<std::int64_t()> m_now;
    QElapsedTimer m_wallClock;
    std::int64_t m_startedAt = 0;
    std::function<QString()> m_feedback;
    // The step about to come was taken by an answer or a reveal, whose
    // feedback stays with it.
    bool m_feedbackForStep = false;
    // Over the chart; a child of the picture, which it leaves as it is.
    ChartBlockPicker* m_picker;
    ActivityObserver* m_observer = nullptr;
};
