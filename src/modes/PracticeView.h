#pragma once

#include <QString>

#include <vector>

// What the practice shows around the picture, kept by the window: the bar
// that asks the question and takes the answer, the score in the status bar
// and the summary at the run's end. The practice decides what they say; the
// bar tells the practice of the answers given in it.
class PracticeView {
  public:
    // How the question standing is answered; Continue: none stands, the bar
    // offers the next step.
    enum class Answering { Block, YesNo, Numbers, Continue };

    virtual ~PracticeView() = default;

    // The bar and the score come into sight as the practice turns on, and go
    // as it leaves.
    virtual void setShown(bool shown) = 0;
    // The window makes room for the bar as it is shown now.
    virtual void fitWindow() = 0;
    // The room the bar takes under the picture at a zoom; none while hidden.
    virtual int heightBelowPicture(int zoomPercent) const = 0;

    virtual void ask(const QString& question, Answering answering) = 0;
    virtual void setContinueEnabled(bool enabled) = 0;
    virtual void showFeedback(const QString& feedback) = 0;
    virtual void showScore(const QString& score) = 0;
    // The pupil's numbers, which can then not be sent again, above the right
    // ones; none shown when both are empty.
    virtual void showNumbersCompared(const std::vector<int>& typed,
                                     const std::vector<int>& right) = 0;
    // The keyboard focus to where the answer is given.
    virtual void focusAnswer() = 0;
    // The keys are with the bar, or with nothing the pupil could be using.
    virtual bool holdsKeys() const = 0;

    virtual void showSummary(const QString& summary) = 0;
    virtual void hideSummary() = 0;

    // The texts of the practice's menu entries, bar and summary.
    virtual void retranslate() = 0;
    virtual void setZoomPercent(int percent) = 0;
};
