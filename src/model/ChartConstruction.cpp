/*
 * Walks the construction's step table with a counter, pushing the counter before each advance so
 * that stepBack can restore it.
 */
#include "model/ChartConstruction.h"

void ChartConstruction::start() {
    m_history.clear();
    m_buildStep = 0;
    m_over = false;
}

ConstructionStep ChartConstruction::advance() {
    m_history.push(m_buildStep);
    ++m_buildStep;
    const ConstructionStep step = constructionStep(m_buildStep);
    if (step.action == ConstructionStep::Action::Finish) {
        // The push above kept 18, so stepping back from the end returns there.
        m_buildStep = 0;
        m_over = true;
    }
    return step;
}

void ChartConstruction::stepBack() {
    if (canStepBack()) {
        m_buildStep = m_history.pop();
        m_over = false;
    }
}
