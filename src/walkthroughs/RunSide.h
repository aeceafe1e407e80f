#pragma once

#include "model/NumberChoice.h"
#include "model/RunLandmarks.h"
#include "model/RunSteps.h"
#include "model/SortRun.h"
#include "walkthroughs/WalkthroughSide.h"

#include <QString>

class ComparedPairFrame;

// "Animovaný výpočet": the sort run on numbers step by step, each step shown
// on the chart, the listing, the value cells and the arrows between them.
class RunSide : public WalkthroughSide {
  public:
    RunSide(Stage& stage, Clock& clock, QPushButton& stepButton, SortRun::NumberSource drawNumber);

    const SortRun& model() const { return m_model; }

    void start(SortRun::Numbers numbers) override;
    void prepareFirstButtonStep() override;
    void step() override;
    bool canStepBack() const override { return m_model.canStepBack(); }
    bool hasEnded() const override { return m_model.isOver(); }
    void stepBack(const WalkthroughStart& start) override;
    void steppingChanged(bool begun) override;

    // The program that the run's steps from now on run, and that the chart
    // and the listing show: the right one, or one with a planted fault.
    void setFault(ProgramFault fault);

    // The normal pace follows the speed slider.
    void speedChanged();
    // Where the numbers of the runs started from now on come from. Given
    // numbers set n to their count, at once unless a run is in progress, and
    // again when a run starts.
    void setNumberChoice(const NumberChoice& choice);
    // From the run's first step until it ends or another walkthrough is
    // started with its button; n cannot change meanwhile.
    bool inProgress() const { return m_inProgress; }

    // Back or on to `steps` steps from the run's start, or to a landmark of
    // the run, shown as stepping there would have left the picture.
    void moveTo(int steps, const WalkthroughStart& start);
    void moveTo(RunLandmarks::Landmark landmark, const WalkthroughStart& start);
    // The frame around the pair that the current comparison or exchange
    // concerns, while the run is in progress.
    void setComparedPairMarked(bool marked);
    bool comparedPairMarked() const { return m_comparedPairMarked; }
    const ComparedPairFrame& comparedPairFrame() const { return *m_pairFrame; }

  private:
    // Sets n to the run's own count where its numbers decide it.
    void holdItemCount();
    void showNewItemCount();
    int paceInterval(RunPace pace) const;
    void showView(const RunSteps::StepView& view);
    void showLoopIndex(int loopIndex);
    void showStepChange(const RunStepChange& change);
    void showValues(bool listSortedValues);
    void writeTrace(bool listSortedValues);
    void wipeStoppedArrows(const BlinkingArrows& before, int loopIndexBefore);
    void showReturnedState(const WalkthroughStart& start);
    void showMovedState(const WalkthroughStart& start);
    void wipeArrowsOfMove();
    void showComparedPair();

    SortRun m_model;
    bool m_inProgress = false;
    ComparedPairFrame* m_pairFrame;
    bool m_comparedPairMarked = false;
    // The hints of the n slider while a run is not holding it.
    QString m_itemCountToolTip;
    QString m_itemCountStatusTip;
};
