#pragma once

#include "modes/ActivityObserver.h"
#include "results/ResultRecord.h"
#include "results/ResultsJournal.h"
#include "shell/results/ResultsSettings.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class Clock;

// Keeps every scored activity the pupil finishes as one record in the
// results folder, in a file of the pupil's own for this start of the
// program: a practice run with its score per kind and time, a fault found
// with the wrong blocks before it, an exercise with the pieces right at its
// first check and the checks after it. Times are read from the clock the
// program runs on. Nothing is kept while results are switched off or no
// pupil is named; entering an activity without a name asks for it, once.
class ResultsKeeper : public ActivityObserver {
  public:
    ResultsKeeper(const Clock& clock, QString startToken);

    const ResultsSettings& settings() const { return m_settings; }
    void setSettings(const ResultsSettings& settings) { m_settings = settings; }
    // A folder given for this start only, as the command line gives it:
    // results are kept there whatever the settings say.
    void setFolderForThisStart(const QString& folder) { m_folderForThisStart = folder; }
    bool isKeeping() const;
    QString folder() const;

    const Pupil& pupil() const { return m_pupil; }
    void setPupil(const Pupil& pupil) { m_pupil = pupil; }
    // Asked for the pupil's name the first time an activity starts without
    // one while results are kept.
    void setPupilWanted(std::function<void()> wanted) { m_pupilWanted = std::move(wanted); }
    // Told the one line to show when a record could not be written.
    void setProblemHandler(std::function<void(const QString&)> handler) {
        m_problem = std::move(handler);
    }

    void activityStarted(ScoredActivity activity) override;
    void practiceFinished(const PracticeRecord& record, std::int64_t milliseconds) override;
    void faultSolved(bool found, int wrongBlocks) override;
    void exerciseChecked(BuildExercise exercise, int right, int pieces) override;
    void exerciseLeft() override;

  private:
    struct ExerciseAttempt {
        BuildExercise exercise;
        int rightAtFirstCheck = 0;
        int pieces = 0;
        int checks = 0;
    };
    int secondsSinceStart(ScoredActivity activity) const;
    void keepExercise();
    void keep(ResultRecord record);
    ResultsJournal& journal();

    const Clock& m_clock;
    QString m_startToken;
    ResultsSettings m_settings;
    std::optional<QString> m_folderForThisStart;
    Pupil m_pupil;
    bool m_pupilAsked = false;
    std::function<void()> m_pupilWanted;
    std::function<void(const QString&)> m_problem;
    std::array<std::int64_t, 4> m_startedAt{};
    std::optional<ExerciseAttempt> m_exercise;
    bool m_exerciseDone = false;
    // One journal for each pupil named in this start and folder.
    std::vector<ResultsJournal> m_journals;
};
