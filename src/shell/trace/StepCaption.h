#pragma once

#include "shell/window/ElidingLabel.h"

#include <QFont>
#include <QWidget>

// The caption line under the picture: the sentence of the run's current
// step, large enough to read from the back of a classroom at 100 % and
// growing with the zoom, and beside it the run's counts (pass, comparisons,
// exchanges), so that they stay in view at any zoom and in full screen,
// where the status bar is hidden. Its height stays the same from step to
// step: room for two lines of the sentence; a longer sentence or count ends
// in "…" rather than widening the window. The sentence label's name
// changes with every step, which tells a screen reader.
class StepCaption : public QWidget {
  public:
    explicit StepCaption(QWidget* parent = nullptr);

    void showStep(const QString& sentence, const QString& counts);
    QString sentence() const;
    QString counts() const;
    QLabel* sentenceLabel() const { return m_sentence; }

    void setZoomPercent(int percent);
    // The caption's height at a zoom.
    static int heightAt(int zoomPercent);
    // The sentence's and the counts' fonts at a zoom.
    static QFont sentenceFont(int zoomPercent);
    static QFont countsFont(int zoomPercent);

    // Pixel heights of the characters at 100 %.
    static constexpr int sentencePixels = 22;
    static constexpr int countsPixels = 15;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    ElidingLabel* m_sentence;
    ElidingLabel* m_counts;
};
