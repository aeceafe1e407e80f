#pragma once

#include "modes/BuildYourselfEntries.h"

#include <cstdint>

class PracticeRecord;

// The scored activities a pupil can do in the modes.
enum class ScoredActivity { Practice, FindFault, BuildChart, OrderListing };

// Told by the modes as a pupil begins and finishes a scored activity, so
// that the window can keep the pupil's results; the modes know nothing of
// where they go.
class ActivityObserver {
  public:
    ActivityObserver() = default;
    ActivityObserver(const ActivityObserver&) = delete;
    ActivityObserver& operator=(const ActivityObserver&) = delete;
    virtual ~ActivityObserver() = default;

    // The practice's run starts, a fault is planted, an exercise is dealt.
    virtual void activityStarted(ScoredActivity activity) = 0;
    // The practice's run ended, its summary shown with the time it took.
    virtual void practiceFinished(const PracticeRecord& record, std::int64_t milliseconds) = 0;
    // The faulty block was found (or shown, `found` false) after
    // `wrongBlocks` wrong answers.
    virtual void faultSolved(bool found, int wrongBlocks) = 0;
    // An exercise was checked: how many of its pieces stand right.
    virtual void exerciseChecked(BuildExercise exercise, int right, int pieces) = 0;
    // The exercise on was left, or dealt afresh.
    virtual void exerciseLeft() = 0;
};
