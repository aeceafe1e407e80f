/*
 * Declares the walkthrough that turns the steps of its chart model into drawing on the stage;
 * whether it can go back or has ended is asked of that model, not stored here.
 */
#pragma once

#include "model/ChartConstruction.h"
#include "walkthroughs/WalkthroughSide.h"

// "Tvorba algoritmu": the chart built block by block, one block a second.
class ConstructionSide : public WalkthroughSide {
  public:
    ConstructionSide(Stage& stage, Clock& clock, QPushButton& stepButton);

    const ChartConstruction& model() const { return m_model; }

    void start(SortRun::Numbers numbers) override;
    void step() override;
    bool canStepBack() const override { return m_model.canStepBack(); }
    bool hasEnded() const override { return m_model.isOver(); }
    void stepBack(const WalkthroughStart& start) override;

  private:
    ChartConstruction m_model;
};
