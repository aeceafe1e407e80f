/*
 * Sets up what every walkthrough shares, keeping references it does not own, and reads n afresh
 * from the slider.
 */
#include "walkthroughs/WalkthroughSide.h"

#include "picture/Stage.h"

#include <QSlider>

WalkthroughSide::WalkthroughSide(Walkthrough kind, Stage& stage, Clock& clock, int intervalMs,
                                 QPushButton& stepButton)
    : m_stage(stage), m_kind(kind), m_timer(clock, intervalMs, false), m_stepButton(stepButton) {}

int WalkthroughSide::itemCount() const {
    return m_stage.itemCount.value();
}
