#pragma once

#include "model/ListingWalk.h"
#include "walkthroughs/WalkthroughSide.h"

// "Program v Delphi": the listing walked line by line, each line marked for
// its own time, with the cells coming in as the program declares them.
class ListingSide : public WalkthroughSide {
  public:
    ListingSide(Stage& stage, Clock& clock, QPushButton& stepButton);

    const ListingWalk& model() const { return m_model; }

    void start(SortRun::Numbers numbers) override;
    void step() override;
    bool canStepBack() const override { return m_model.canStepBack(); }
    bool hasEnded() const override { return m_model.isOver(); }
    void stepBack(const WalkthroughStart& start) override;

  private:
    ListingWalk m_model;
};
