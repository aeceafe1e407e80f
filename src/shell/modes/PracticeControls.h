#pragma once

#include "modes/PracticeView.h"

#include <functional>

class ModeSwitch;
class PracticeMode;
class PracticeSettingsDialog;
class PracticeSummaryDialog;
class QAction;
class QDockWidget;
class QLabel;
class QSettings;
class QuestionBar;
class WindowParts;

// The window's side of the practice "Co bude dál?": its two menu entries,
// the question bar in a dock under the picture, the score in the status bar,
// the settings dialog and the summary at the run's end. It makes the
// practice, which decides what all of them say, and tells it what the
// teacher and the pupil do with them.
class PracticeControls : public PracticeView {
  public:
    PracticeControls(WindowParts& window, ModeSwitch& modes, QSettings& settings,
                     std::function<void()> roomChanged);
    ~PracticeControls() override;
    PracticeControls(const PracticeControls&) = delete;
    PracticeControls& operator=(const PracticeControls&) = delete;

    // The practice itself, held by the switch.
    PracticeMode& practice() const { return *m_practice; }
    QuestionBar* bar() const { return m_bar; }
    QLabel* scoreLabel() const { return m_scoreLabel; }
    void chooseSettings();
    // Who is working, named above the summary; nothing when empty.
    void setPupilSource(std::function<QString()> pupil) { m_pupil = std::move(pupil); }
    PracticeSettingsDialog* settingsDialog() const { return m_settingsDialog; }
    PracticeSummaryDialog* summaryDialog() const { return m_summaryDialog; }

    void setShown(bool shown) override;
    void fitWindow() override;
    int heightBelowPicture(int zoomPercent) const override;
    void ask(const QString& question, Answering answering) override;
    void setContinueEnabled(bool enabled) override;
    void showFeedback(const QString& feedback) override;
    void showScore(const QString& score) override;
    void showNumbersCompared(const std::vector<int>& typed, const std::vector<int>& right) override;
    void focusAnswer() override;
    bool holdsKeys() const override;
    void showSummary(const QString& summary) override;
    void hideSummary() override;
    void retranslate() override;
    void setZoomPercent(int percent) override;

  private:
    void addActions(ModeSwitch& modes);

    WindowParts& m_window;
    std::function<void()> m_roomChanged;
    std::function<QString()> m_pupil;
    QDockWidget* m_dock;
    QuestionBar* m_bar;
    QLabel* m_scoreLabel;
    PracticeMode* m_practice;
    QAction* m_practiceAction = nullptr;
    QAction* m_settingsAction = nullptr;
    PracticeSettingsDialog* m_settingsDialog = nullptr;
    PracticeSummaryDialog* m_summaryDialog = nullptr;
    int m_zoomPercent = 100;
};
