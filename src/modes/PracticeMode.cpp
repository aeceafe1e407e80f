#include "modes/PracticeMode.h"

#include "modes/ActivityObserver.h"

#include "model/RunSteps.h"
#include "picture/BlockNames.h"
#include "picture/ChartBlockPicker.h"
#include "picture/ChartImage.h"
#include "picture/Stage.h"
#include "texts/NumberText.h"
#include "texts/PracticeTexts.h"
#include "walkthroughs/RunSide.h"
#include "walkthroughs/WalkthroughList.h"

#include <QSlider>

#include <algorithm>
#include <memory>
#include <utility>

using PracticeKind = PracticeQuestions::Kind;
using PracticeQuestion = PracticeQuestions::Question;

namespace {

PracticeView::Answering answeringOf(PracticeKind kind) {
    switch (kind) {
    case PracticeKind::NextBlock:
        return PracticeView::Answering::Block;
    case PracticeKind::ArrayAfterPass:
        return PracticeView::Answering::Numbers;
    case PracticeKind::Exchange:
    case PracticeKind::AnotherPass:
        return PracticeView::Answering::YesNo;
    }
    return PracticeView::Answering::Continue;
}

} // namespace

PracticeMode::PracticeMode(Stage& stage, WalkthroughList& walkthroughs, QSettings& settings,
                           PracticeView& view)
    : m_stage(stage), m_walkthroughs(walkthroughs), m_storedSettings(settings), m_view(view),
      m_settings(PracticeSettings::read(settings)),
      m_picker(new ChartBlockPicker(stage.picture, stage.image.surface())) {
    m_wallClock.start();
    m_now = [this] { return m_wallClock.elapsed(); };
    m_picker->setObjectName(QStringLiteral("practiceBlockPicker"));
    m_picker->setPickedHandler([this](int block) { answerBlock(block); });
}

// The picker outlives the mode by a moment, as a child of the picture; the
// run is left to its own stepping.
PracticeMode::~PracticeMode() {
    m_picker->setPickedHandler({});
}

// Its menu entry's key turns it off as it turned it on.
QString PracticeMode::announcement() const {
    return tr("Procvičování „Co bude dál?“ je zapnuté; ukončíte je klávesami Ctrl+K.");
}

void PracticeMode::enter() {
    if (!m_on) {
        turnOn([this] { showBarAndStartRun(); });
    }
}

void PracticeMode::showBarAndStartRun() {
    m_on = true;
    m_view.setShown(true);
    m_view.fitWindow();
    // The practice runs on fresh numbers, or on those chosen for the runs;
    // its steps wait for the pupil.
    m_walkthroughs.start(Walkthrough::Run);
    m_walkthroughs.setPaused(true);
    refresh();
}

void PracticeMode::leave() {
    if (!m_on) {
        return;
    }
    m_on = false;
    m_view.setShown(false);
    pickBlocks(false, false);
    m_picker->setMarks({});
    m_view.hideSummary();
    offersChanged();
    m_view.fitWindow();
}

// Kinds chosen anew are asked from the step the run stands at: the run moves
// on no further than here without them.
void PracticeMode::setSettings(const PracticeSettings& settings) {
    m_settings = settings;
    m_reached = run().stepsTaken();
    m_settings.write(m_storedSettings);
    refresh();
}

int PracticeMode::itemCount() const {
    return m_stage.itemCount.value();
}

const SortRun& PracticeMode::run() const {
    return m_walkthroughs.run().model();
}

std::optional<PracticeQuestion> PracticeMode::openQuestion() const {
    if (!m_on || m_record.outcome(run().stepsTaken() + 1)) {
        return std::nullopt;
    }
    return PracticeQuestions::before(run().state(), itemCount(), m_settings.kinds);
}

bool PracticeMode::offers(const WalkthroughRequest& request) const {
    if (request.walkthrough != Walkthrough::Run) {
        return true;
    }
    switch (request.command) {
    case WalkthroughCommand::TimerStep:
        return false;
    case WalkthroughCommand::MoveRun:
        return !request.steps || *request.steps <= m_reached;
    default:
        return true;
    }
}

// A landmark ahead is known only once reached: the practice lets no move go
// where it has not been.
bool PracticeMode::admits(const WalkthroughRequest& request) {
    if (request.walkthrough != Walkthrough::Run) {
        return true;
    }
    switch (request.command) {
    case WalkthroughCommand::ButtonStep:
        return allowsStep(request.steps.value_or(0));
    case WalkthroughCommand::MoveRun:
        return request.steps && offers(request);
    default:
        return offers(request);
    }
}

// A question standing waits for its answer; the teacher's reveal answers it
// unscored.
bool PracticeMode::allowsStep(int step) {
    const std::optional<PracticeQuestion> question = openQuestion();
    if (!question) {
        return true;
    }
    if (!m_settings.teacherReveals) {
        if (m_picker->isPicking()) {
            m_picker->setFocus(Qt::OtherFocusReason);
        } else {
            m_view.focusAnswer();
        }
        return false;
    }
    m_record.record(step, question->kind, PracticeRecord::Outcome::Revealed);
    auto before = std::make_shared<const SortRun>(run());
    showFeedback([this, q = *question, before] {
        return PracticeTexts::revealed(q, *before, blockName(q.expected.block));
    });
    m_feedbackForStep = true;
    return true;
}

void PracticeMode::nextStep() {
    if (m_on && m_walkthroughs.canStepByButton(Walkthrough::Run)) {
        m_walkthroughs.stepByButton(Walkthrough::Run);
    }
}

void PracticeMode::answerYesNo(bool yes) {
    const std::optional<PracticeQuestion> question = openQuestion();
    if (question && !m_settings.teacherReveals &&
        answeringOf(question->kind) == PracticeView::Answering::YesNo) {
        scoreAnswer(*question, PracticeQuestions::isRight(*question, {0, yes, {}}));
    }
}

// A wrong block is marked beside the right one until the step is shown.
void PracticeMode::answerBlock(int block) {
    const std::optional<PracticeQuestion> question = openQuestion();
    if (!question || m_settings.teacherReveals || question->kind != PracticeKind::NextBlock) {
        return;
    }
    const bool right = PracticeQuestions::isRight(*question, {block, false, {}});
    if (!right) {
        markBlocks(block, question->expected.block);
    }
    scoreAnswer(*question, right);
}

// By its words, as the chart shows them; a connector, which has none, by its
// kind and number.
QString PracticeMode::blockName(int block) const {
    const QString words = BlockNames::chartWords(block, itemCount());
    return words.isEmpty() ? BlockNames::name(block, itemCount()) : PracticeTexts::block(words);
}

void PracticeMode::markBlocks(int picked, int right) {
    using Mark = ChartBlockPicker::Mark;
    m_picker->setMarks({{right, Mark::Right}, {picked, Mark::Wrong}});
}

// A new question chooses no block: Enter answers nothing until the pupil
// moves or clicks, and the arrows move from the block the run stands at.
void PracticeMode::pickBlocks(bool picking, bool newQuestion) {
    if (picking && newQuestion) {
        m_picker->selectBlock(0);
        m_picker->setStartBlock(run().state().lastStep);
    }
    if (picking != m_picker->isPicking()) {
        m_picker->setPicking(picking);
    }
}

// A malformed entry, or one of another count than n, is refused with a
// sentence and asked again, not scored.
void PracticeMode::answerNumbers(const QString& text) {
    const std::optional<PracticeQuestion> question = openQuestion();
    if (!question || m_settings.teacherReveals || question->kind != PracticeKind::ArrayAfterPass) {
        return;
    }
    if (const QString refusal = PracticeTexts::refusal(text, itemCount()); !refusal.isEmpty()) {
        showFeedback([refusal] { return refusal; });
        m_view.focusAnswer();
        return;
    }
    const PracticeQuestions::Answer answer{0, false, NumberText::read(text).numbers};
    const bool right = PracticeQuestions::isRight(*question, answer);
    scoreAnswer(*question, right);
    if (!right) {
        m_view.showNumbersCompared(answer.values, question->expected.values);
    }
}

// A right answer shows the step at once; a wrong one shows the right answer
// and why, and waits for "Krok dál".
void PracticeMode::scoreAnswer(const PracticeQuestion& question, bool right) {
    const int step = run().stepsTaken() + 1;
    using Outcome = PracticeRecord::Outcome;
    m_record.record(step, question.kind, right ? Outcome::Right : Outcome::Wrong);
    const int block = question.expected.block;
    if (right) {
        showFeedback(
            [this, question, block] { return PracticeTexts::right(question, blockName(block)); });
        m_feedbackForStep = true;
        nextStep();
        return;
    }
    auto before = std::make_shared<const SortRun>(run());
    showFeedback([this, question, before, block] {
        return PracticeTexts::wrong(question, *before, blockName(block));
    });
    refresh();
    m_view.focusAnswer();
}

// The comparison of a wrong array goes with what was said of it.
void PracticeMode::showFeedback(std::function<QString()> feedback) {
    m_feedback = std::move(feedback);
    m_view.showFeedback(m_feedback ? m_feedback() : QString());
    if (!m_feedback) {
        m_view.showNumbersCompared({}, {});
    }
}

void PracticeMode::showScore() {
    m_view.showScore(PracticeTexts::score(m_record));
}

// What the bar shows before the run's next step.
void PracticeMode::refresh() {
    if (!m_on) {
        return;
    }
    showScore();
    if (run().state().lastStep == RunSteps::Finish) {
        m_view.ask(tr("Výpočet skončil. Nové procvičování začne tlačítkem Animovaný výpočet."),
                   PracticeView::Answering::Continue);
        m_view.setContinueEnabled(false);
        pickBlocks(false, false);
        showSummary();
        return;
    }
    m_view.setContinueEnabled(true);
    const std::optional<PracticeQuestion> open = openQuestion();
    const int step = run().stepsTaken() + 1;
    const bool newQuestion = open.has_value() && step != m_askedStep;
    pickBlocks(open && open->kind == PracticeKind::NextBlock && !m_settings.teacherReveals,
               newQuestion);
    const auto question = PracticeQuestions::before(run().state(), itemCount(), m_settings.kinds);
    if (!question) {
        m_view.ask(tr("Další krok ukáže tlačítko Krok dál."), PracticeView::Answering::Continue);
    } else if (open) {
        askOpenQuestion(*question);
    } else {
        // Answered already: it stands as it was asked, and is not asked again.
        m_view.ask(PracticeTexts::question(*question, run(), itemCount(), answerer()),
                   PracticeView::Answering::Continue);
    }
    if (open) {
        m_askedStep = step;
    }
    keepKeysWithTheBar(newQuestion);
}

// The keys stay where the pupil works: a new question takes them to its
// answer, and the bar keeps them from step to step; a trace table moved
// along by its keys keeps them.
void PracticeMode::keepKeysWithTheBar(bool newQuestion) {
    if (m_picker->isPicking()) {
        return;
    }
    if (newQuestion || m_view.holdsKeys()) {
        m_view.focusAnswer();
    }
}

PracticeTexts::Answerer PracticeMode::answerer() const {
    return m_settings.teacherReveals ? PracticeTexts::Answerer::Class
                                     : PracticeTexts::Answerer::Pupil;
}

void PracticeMode::askOpenQuestion(const PracticeQuestion& question) {
    const QString text = PracticeTexts::question(question, run(), itemCount(), answerer());
    if (m_settings.teacherReveals) {
        m_view.ask(text + QLatin1Char(' ') + tr("Odpověď ukáže Enter nebo Page Down."),
                   PracticeView::Answering::Continue);
        return;
    }
    m_view.ask(text, answeringOf(question.kind));
}

// Once per practice run, when it ends.
void PracticeMode::showSummary() {
    if (m_summaryShown) {
        return;
    }
    m_summaryShown = true;
    const std::int64_t taken = m_now() - m_startedAt;
    m_view.showSummary(PracticeTexts::summary(m_record, taken));
    if (m_observer != nullptr) {
        m_observer->practiceFinished(m_record, taken);
    }
}

// A new practice: the run started again, by whichever command.
void PracticeMode::startPractice() {
    m_record.clear();
    m_reached = 0;
    m_askedStep = 0;
    m_summaryShown = false;
    m_startedAt = m_now();
    showFeedback({});
    m_view.hideSummary();
    if (m_observer != nullptr) {
        m_observer->activityStarted(ScoredActivity::Practice);
    }
}

void PracticeMode::walkthroughEvent(Walkthrough walkthrough, WalkthroughEvent event) {
    if (!m_on) {
        return;
    }
    if (walkthrough != Walkthrough::Run) {
        // Another walkthrough started: the practice ends with its run.
        if (event == WalkthroughEvent::Started) {
            leave();
        }
        return;
    }
    if (event == WalkthroughEvent::Started) {
        startPractice();
        m_walkthroughs.setPaused(true);
    }
    // The marks of a wrong block and what was said of an answer stay until
    // the run moves on; a right answer's or a reveal's stays with its step
    // until the next question stands.
    m_picker->setMarks({});
    const bool nextAsked =
        PracticeQuestions::before(run().state(), itemCount(), m_settings.kinds).has_value();
    if (!std::exchange(m_feedbackForStep, false) || nextAsked) {
        showFeedback({});
    }
    m_reached = std::max(m_reached, run().stepsTaken());
    refresh();
}

void PracticeMode::retranslate() {
    m_view.retranslate();
    refresh();
    if (m_on) {
        showFeedback(m_feedback);
    }
}

void PracticeMode::setZoomPercent(int percent) {
    m_view.setZoomPercent(percent);
}

int PracticeMode::heightBelowPicture(int zoomPercent) const {
    return m_view.heightBelowPicture(zoomPercent);
}
