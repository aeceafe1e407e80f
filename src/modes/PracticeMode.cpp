#include "modes/PracticeMode.h"

#include "model/RunSteps.h"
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
    pickBlocks(false);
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
    showFeedback([q = *question, before] { return PracticeTexts::revealed(q, *before); });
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

void PracticeMode::markBlocks(int picked, int right) {
    using Mark = ChartBlockPicker::Mark;
    m_picker->setMarks({{right, Mark::Right}, {picked, Mark::Wrong}});
}

// Picking starts from the block the run stands at.
void PracticeMode::pickBlocks(bool picking) {
    if (picking == m_picker->isPicking()) {
        return;
    }
    if (picking) {
        m_picker->selectBlock(run().state().lastStep);
    }
    m_picker->setPicking(picking);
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
    scoreAnswer(*question, PracticeQuestions::isRight(*question, answer));
}

// A right answer shows the step at once; a wrong one shows the right answer
// and why, and waits for "Krok dál".
void PracticeMode::scoreAnswer(const PracticeQuestion& question, bool right) {
    const int step = run().stepsTaken() + 1;
    using Outcome = PracticeRecord::Outcome;
    m_record.record(step, question.kind, right ? Outcome::Right : Outcome::Wrong);
    if (right) {
        showFeedback([question] { return PracticeTexts::right(question); });
        m_feedbackForStep = true;
        nextStep();
        return;
    }
    auto before = std::make_shared<const SortRun>(run());
    showFeedback([question, before] { return PracticeTexts::wrong(question, *before); });
    refresh();
    m_view.focusAnswer();
    if (question.kind == PracticeKind::ArrayAfterPass) {
        m_view.showRightNumbers(NumberText::write(question.expected.values));
    }
}

void PracticeMode::showFeedback(std::function<QString()> feedback) {
    m_feedback = std::move(feedback);
    m_view.showFeedback(m_feedback ? m_feedback() : QString());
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
        pickBlocks(false);
        showSummary();
        return;
    }
    m_view.setContinueEnabled(true);
    const std::optional<PracticeQuestion> open = openQuestion();
    pickBlocks(open && open->kind == PracticeKind::NextBlock && !m_settings.teacherReveals);
    const auto question = PracticeQuestions::before(run().state(), itemCount(), m_settings.kinds);
    if (!question) {
        m_view.ask(tr("Další krok ukáže tlačítko Krok dál."), PracticeView::Answering::Continue);
    } else if (open) {
        askOpenQuestion(*question);
    } else {
        // Answered already: it stands as it was asked, and is not asked again.
        m_view.ask(PracticeTexts::question(*question, run(), itemCount()),
                   PracticeView::Answering::Continue);
    }
    const int step = run().stepsTaken() + 1;
    const bool newQuestion = open.has_value() && step != m_askedStep;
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

void PracticeMode::askOpenQuestion(const PracticeQuestion& question) {
    const QString text = PracticeTexts::question(question, run(), itemCount());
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
    m_view.showSummary(PracticeTexts::summary(m_record, m_now() - m_startedAt));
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
    // the run moves on; a right answer's or a reveal's stays with its step.
    m_picker->setMarks({});
    if (!std::exchange(m_feedbackForStep, false)) {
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
