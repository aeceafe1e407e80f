#pragma once

#include "model/PracticeQuestions.h"
#include "model/PracticeRecord.h"
#include "model/Walkthrough.h"
#include "shell/PracticeSettings.h"
#include "walkthroughs/WalkthroughList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSize>

#include <cstdint>
#include <functional>
#include <optional>

class ChartBlockPicker;
class MainWindow;
class PracticeSettingsDialog;
class PracticeSummaryDialog;
class QAction;
class QDockWidget;
class QLabel;
class QSettings;
class QuestionBar;
class TForm1;
class TraceViews;

// "Co bude dál?": the animated run as a practice. The run does not step by
// itself; before the steps of the kinds the teacher chose, the question bar
// under the picture asks the pupil to predict the step and waits. A right
// answer shows the step; a wrong one shows the right answer, says why and
// waits for "Krok dál". Every question counts once, the first time it is
// answered, and the score stands in the status bar and in the bar; at the
// run's end a summary gives it per kind with the time taken. With "Odpověď
// ukáže učitel" the class answers aloud and "Krok dál" (Enter, Page Down)
// reveals the step unscored. Nothing of it changes the run's numbers or its
// course, and the picture stays as it is.
class PracticeMode {
    Q_DECLARE_TR_FUNCTIONS(PracticeMode)

  public:
    // `beforeEntering` is called right before the mode turns on.
    PracticeMode(MainWindow& window, QSettings& settings, std::function<void()> roomChanged,
                 std::function<void()> beforeEntering);
    ~PracticeMode();
    PracticeMode(const PracticeMode&) = delete;
    PracticeMode& operator=(const PracticeMode&) = delete;

    bool isOn() const { return m_on; }
    // Turns on with a new run of the animated computation.
    void enter();
    // Gives the run back to its own stepping, where it stands, paused.
    void leave();

    const PracticeSettings& settings() const { return m_settings; }
    // Remembered; the question standing follows the kinds chosen.
    void setSettings(const PracticeSettings& settings);
    void chooseSettings();
    PracticeSettingsDialog* settingsDialog() const { return m_settingsDialog; }

    // The question standing before the run's next step and not yet
    // answered; none while off.
    std::optional<PracticeQuestions::Question> openQuestion() const;
    void answerBlock(int block);
    void answerYesNo(bool yes);
    void answerNumbers(const QString& text);
    const PracticeRecord& record() const { return m_record; }

    QuestionBar* bar() const { return m_bar; }
    ChartBlockPicker* picker() const { return m_picker; }
    QLabel* scoreLabel() const { return m_scoreLabel; }
    PracticeSummaryDialog* summaryDialog() const { return m_summaryDialog; }

    // After every event of a walkthrough.
    void walkthroughEvent(Walkthrough walkthrough, WalkthroughEvent event);
    void retranslate();
    void setZoomPercent(int percent);
    // The room the bar takes under the picture at a zoom; none while off.
    int heightBelowPicture(int zoomPercent) const;
    // The largest zoom step at which the picture, the trace views and the
    // bar fit into a screen.
    int largestFittingZoom(QSize screen, const TraceViews& traceViews) const;
    // Where the time taken is read from, in milliseconds.
    void setTimeSource(std::function<std::int64_t()> now) { m_now = std::move(now); }

  private:
    void addActions();
    bool allows(WalkthroughList::RunAdvance advance, std::optional<int> steps);
    bool allowsStep(int step);
    void startPractice();
    void refresh();
    void askOpenQuestion(const PracticeQuestions::Question& question);
    void scoreAnswer(const PracticeQuestions::Question& question, bool right);
    void showFeedback(std::function<QString()> feedback);
    void showScore();
    void showSummary();
    void pickBlocks(bool picking);
    void keepKeysWithTheBar(bool newQuestion);
    void markBlocks(int picked, int right);
    void nextStep();
    int itemCount() const;

    MainWindow& m_window;
    TForm1& m_picture;
    QSettings& m_storedSettings;
    std::function<void()> m_roomChanged;
    std::function<void()> m_beforeEntering;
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
    QDockWidget* m_dock;
    QuestionBar* m_bar;
    QLabel* m_scoreLabel;
    // Over the chart; a child of the picture, which it leaves as it is.
    ChartBlockPicker* m_picker;
    QAction* m_practiceAction = nullptr;
    QAction* m_settingsAction = nullptr;
    PracticeSettingsDialog* m_settingsDialog = nullptr;
    PracticeSummaryDialog* m_summaryDialog = nullptr;
};
