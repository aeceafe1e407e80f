/*
 * Turns the events of scored activities into ResultRecords and hands them to the journal of the
 * current pupil and folder. activityStarted() notes the time from which fault and exercise
 * durations are counted, while a practice run brings its own. An exercise is gathered over several
 * checks in m_exercise and closed by keepExercise(); the other activities give their record in one
 * call. All records pass through keep(), which drops them when nothing is to be kept and adds the
 * pupil and the time of finishing.
 */
#include "shell/results/ResultsKeeper.h"

#include "model/PracticeRecord.h"
#include "platform/Clock.h"
#include "results/ResultScores.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

using PracticeKind = PracticeQuestions::Kind;

// The kinds of question as the records name them.
QString kindKey(PracticeKind kind) {
    switch (kind) {
    case PracticeKind::NextBlock:
        return QStringLiteral("block");
    case PracticeKind::Exchange:
        return QStringLiteral("exchange");
    case PracticeKind::ArrayAfterPass:
        return QStringLiteral("array");
    case PracticeKind::AnotherPass:
        return QStringLiteral("pass");
    }
    return {};
}

Activity activityOf(BuildExercise exercise) {
    return exercise == BuildExercise::Chart ? Activity::BuildChart : Activity::OrderListing;
}

// Whole seconds, with the rest cut off: 1999 ms gives 1.
constexpr int secondsOf(std::int64_t milliseconds) {
    return static_cast<int>(milliseconds / 1000);
}

} // namespace

ResultsKeeper::ResultsKeeper(const Clock& clock, QString startToken)
    : m_clock(clock), m_startToken(std::move(startToken)) {}

bool ResultsKeeper::isKeeping() const {
    // A folder given for this start is enough by itself, even with keeping switched off in the
    // settings.
    return m_settings.keeping || m_folderForThisStart.has_value();
}

QString ResultsKeeper::folder() const {
    return m_folderForThisStart.value_or(m_settings.folder);
}

void ResultsKeeper::activityStarted(ScoredActivity activity) {
    // The activity's value is the index, so the values of ScoredActivity must stay below the
    // array's size of 4.
    m_startedAt[static_cast<std::size_t>(activity)] = m_clock.now();
    if (activity == ScoredActivity::BuildChart || activity == ScoredActivity::OrderListing) {
        // A new start of either exercise lets its checks count again after an earlier one was
        // completed.
        m_exerciseDone = false;
    }
    if (isKeeping() && !m_pupil.isNamed() && !m_pupilAsked && m_pupilWanted) {
        // Set before the call, so another activity started while the name is being asked for does
        // not ask again. It is not cleared later, even if the pupil gives no name.
        m_pupilAsked = true;
        m_pupilWanted();
    }
}

int ResultsKeeper::secondsSinceStart(ScoredActivity activity) const {
    return secondsOf(m_clock.now() - m_startedAt[static_cast<std::size_t>(activity)]);
}

// The seconds as the summary shows them.
void ResultsKeeper::practiceFinished(const PracticeRecord& record, std::int64_t milliseconds) {
    ResultRecord kept;
    kept.activity = Activity::Practice;
    kept.scorePercent = ResultScores::practice(record.right(), record.scored());
    kept.seconds = secondsOf(milliseconds);
    for (int k = 0; k < PracticeQuestions::kindCount; ++k) {
        const auto kind = static_cast<PracticeKind>(k);
        // Kinds without a scored question are left out of the record rather than listed as 0 of 0.
        if (record.scored(kind) > 0) {
            kept.kinds.push_back({kindKey(kind), record.right(kind), record.scored(kind)});
        }
    }
    keep(std::move(kept));
}

// A fault shown rather than found scores nothing: the pupil did not find it.
void ResultsKeeper::faultSolved(bool found, int wrongBlocks) {
    ResultRecord kept;
    kept.activity = Activity::FindFault;
    kept.scorePercent = found ? ResultScores::findFault(wrongBlocks) : 0;
    kept.wrongTries = wrongBlocks;
    kept.seconds = secondsSinceStart(ScoredActivity::FindFault);
    keep(std::move(kept));
}

// The first check scores the exercise; it is kept once every piece stands
// right, or when the pupil leaves it after checking; checks after it is
// done are not another attempt.
void ResultsKeeper::exerciseChecked(BuildExercise exercise, int right, int pieces) {
    if (m_exerciseDone) {
        return;
    }
    if (!m_exercise) {
        // Only the first check fills in the right pieces; later ones just raise the count. With 8
        // pieces, 5 right at the first check and 8 at the second, the score comes from 5 of 8 and
        // wrongTries is 2 - 1 = 1.
        m_exercise = ExerciseAttempt{exercise, right, pieces, 0};
    }
    ++m_exercise->checks;
    if (right == pieces) {
        m_exerciseDone = true;
        keepExercise();
    }
}

void ResultsKeeper::exerciseLeft() {
    keepExercise();
}

void ResultsKeeper::keepExercise() {
    if (!m_exercise) {
        // Nothing was checked, or the finished exercise was already kept; leaving it then adds no
        // second record.
        return;
    }
    // Copied before the reset, which ends the attempt whether or not keep() writes it.
    const ExerciseAttempt attempt = *m_exercise;
    m_exercise.reset();
    ResultRecord kept;
    kept.activity = activityOf(attempt.exercise);
    kept.scorePercent = ResultScores::exercise(attempt.rightAtFirstCheck, attempt.pieces);
    kept.wrongTries = attempt.checks - 1;
    kept.seconds =
        secondsSinceStart(attempt.exercise == BuildExercise::Chart ? ScoredActivity::BuildChart
                                                                   : ScoredActivity::OrderListing);
    keep(std::move(kept));
}

void ResultsKeeper::keep(ResultRecord record) {
    // A record that comes before a pupil is named is dropped, not held back until a name is given.
    if (!isKeeping() || !m_pupil.isNamed()) {
        return;
    }
    record.pupil = m_pupil;
    // The date is the computer's own; the injected clock only measures durations.
    record.finished = QDateTime::currentDateTime();
    if (const std::optional<QString> problem = journal().add(record); problem && m_problem) {
        m_problem(*problem);
    }
}

// Each pupil gets a file of their own, numbered within the start, so that
// two pupils of one name never share one.
ResultsJournal& ResultsKeeper::journal() {
    const QString folderNow = folder();
    const auto found =
        std::find_if(m_journals.begin(), m_journals.end(), [&](const ResultsJournal& journal) {
            // The folder is compared as well, so after a change of folder the same pupil gets a
            // new journal there. Comparing absolute paths lets a relative and a full spelling of
            // one folder match.
            return journal.pupil() == m_pupil &&
                   QFileInfo(journal.filePath()).absolutePath() == QDir(folderNow).absolutePath();
        });
    if (found != m_journals.end()) {
        return *found;
    }
    // Journals are not removed, so the numbers do not repeat: the second one ends in "-2". The
    // returned reference holds only until the next journal is added, since the vector may move its
    // elements.
    return m_journals.emplace_back(folderNow, m_pupil,
                                   m_startToken + QLatin1Char('-') +
                                       QString::number(m_journals.size() + 1));
}
