#pragma once

// The two exercises of "Sestav sám".
enum class BuildExercise { Chart, Listing };

// Where the window turns the exercises on (its menu entries): the exercises
// mark the entry of the one they start, whoever started it, and have the
// entries written in the language now in force.
class BuildYourselfEntries {
  public:
    BuildYourselfEntries() = default;
    BuildYourselfEntries(const BuildYourselfEntries&) = delete;
    BuildYourselfEntries& operator=(const BuildYourselfEntries&) = delete;
    virtual ~BuildYourselfEntries() = default;

    virtual void markStarted(BuildExercise exercise) = 0;
    virtual void retranslate() = 0;
};
