#pragma once

#include "model/StepDescription.h"

#include <QCoreApplication>
#include <QString>

// What a step of the run did, in one sentence with its actual numbers, in
// the language in force: "Porovnám p[4] = 9 a p[3] = 7: 9 > 7, proto je
// prohodím."
class StepSentence {
    Q_DECLARE_TR_FUNCTIONS(StepSentence)

  public:
    static QString of(const StepDescription& step);

  private:
    static QString passingOn(StepDescription::Kind kind);
    static QString cellName(int cell);
    static QString operatorSymbol(OpCode code);
    static QString aboutComparison(const StepDescription& step);
    static QString aboutMove(const StepDescription& step);
    static QString aboutPair(const StepDescription& step);
    static QString aboutRun(const StepDescription& step);
    static QString aboutIndexOutside(const StepDescription& step);
};
