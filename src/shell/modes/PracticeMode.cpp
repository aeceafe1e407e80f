#include "shell/modes/PracticeMode.h"

#include "app/TForm1.h"
#include "model/RunSteps.h"
#include "modes/ModeSwitch.h"
#include "picture/ChartBlockPicker.h"
#include "shell/window/WindowParts.h"

#include "shell/modes/PracticeSettingsDialog.h"
#include "shell/modes/PracticeSummaryDialog.h"
#include "shell/modes/QuestionBar.h"
#include "shell/trace/TraceViews.h"
#include "shell/window/ZoomSteps.h"
#include "texts/NumberText.h"
#include "texts/PracticeTexts.h"
#include "walkthroughs/RunSide.h"
#include <QMainWindow>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>
#include <memory>
#include <utility>

using PracticeKind = PracticeQuestions::Kind;
using PracticeQuestion = PracticeQuestions::Question;

namespace {

QuestionBar::Answering answeringOf(PracticeKind kind) {
    switch (kind) {
    case PracticeKind::NextBlock:
        return QuestionBar::Answering::Block;
    case PracticeKind::ArrayAfterPass:
        return QuestionBar::Answering::Numbers;
    case PracticeKind::Exchange:
    case PracticeKind::AnotherPass:
        return QuestionBar::Answering::YesNo;
    }
    return QuestionBar::Answering::Continue;
}

} // namespace

PracticeMode::PracticeMode(WindowParts& window, ModeSwitch& modes, QSettings& settings,
                           std::function<void()> roomChanged)
    : m_window(window), m_walkthroughs(window.picture().walkthroughs()), m_storedSettings(settings),
      m_roomChanged(std::move(roomChanged)), m_settings(PracticeSettings::read(settings)),
      m_dock(new QDockWidget(&window.mainWindow())), m_bar(new QuestionBar),
      m_scoreLabel(new QLabel),
      m_picker(new ChartBlockPicker(window.picture(), *window.picture().Image1)) {
    m_wallClock.start();
    m_now = [this] { return m_wallClock.elapsed(); };
    m_dock->setObjectName(QStringLiteral("questionBarDock"));
    m_dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_dock->setTitleBarWidget(new QWidget(m_dock));
    m_dock->setWidget(m_bar);
    window.mainWindow().addDockWidget(Qt::BottomDockWidgetArea, m_dock, Qt::Vertical);
    m_dock->hide();
    m_scoreLabel->setObjectName(QStringLiteral("practiceStatusScore"));
    window.mainWindow().statusBar()->addPermanentWidget(m_scoreLabel);
    m_scoreLabel->hide();
    m_bar->setYesNoHandler([this](bool yes) { answerYesNo(yes); });
    m_bar->setNumbersHandler([this](const QString& text) { answerNumbers(text); });
    m_bar->setContinueHandler([this] { nextStep(); });
    m_picker->setObjectName(QStringLiteral("practiceBlockPicker"));
    m_picker->setPickedHandler([this](int block) { answerBlock(block); });
    addActions(modes);
}

// The bar's dock and the score's label outlive the mode by a moment, as
// children of the window; the run is left to its own stepping.
PracticeMode::~PracticeMode() {
    m_picker->setPickedHandler({});
    m_bar->setYesNoHandler({});
    m_bar->setNumbersHandler({});
    m_bar->setContinueHandler({});
    QObject::disconnect(m_practiceAction, nullptr, &m_window.mainWindow(), nullptr);
}

// Beside the start of the animated run.
void PracticeMode::addActions(ModeSwitch& modes) {
    QMenu* menu = m_window.programMenu();
    QAction* before = m_window.mainWindow().findChild<QAction*>(QStringLiteral("numbersAction"));
    m_practiceAction = m_window.addMenuAction(menu, QStringLiteral("practiceAction"), {},
                                              QKeySequence(Qt::CTRL | Qt::Key_K), {}, before);
    modes.addEntry(m_practiceAction, *this);
    QObject::connect(m_practiceAction, &QAction::triggered, &m_window.mainWindow(),
                     [this](bool on) { on ? enter() : leave(); });
    m_settingsAction = m_window.addMenuAction(
        menu, QStringLiteral("practiceSettingsAction"), {}, {}, [this] { chooseSettings(); },
        before);
    menu->insertSeparator(before);
}

void PracticeMode::enter() {
    if (!m_on) {
        turnOn([this] { showBarAndStartRun(); });
    }
}

void PracticeMode::showBarAndStartRun() {
    m_on = true;
    m_practiceAction->setChecked(true);
    m_dock->show();
    m_scoreLabel->show();
    m_roomChanged();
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
    m_dock->hide();
    m_scoreLabel->hide();
    pickBlocks(false);
    m_picker->setMarks({});
    if (m_summaryDialog != nullptr) {
        m_summaryDialog->hide();
    }
    offersChanged();
    m_roomChanged();
}

// Kinds chosen anew are asked from the step the run stands at: the run moves
// on no further than here without them.
void PracticeMode::setSettings(const PracticeSettings& settings) {
    m_settings = settings;
    m_reached = run().stepsTaken();
    m_settings.write(m_storedSettings);
    refresh();
}

void PracticeMode::chooseSettings() {
    if (m_settingsDialog == nullptr) {
        m_settingsDialog = new PracticeSettingsDialog(&m_window.mainWindow());
        QObject::connect(m_settingsDialog, &QDialog::accepted, &m_window.mainWindow(),
                         [this] { setSettings(m_settingsDialog->settings()); });
    }
    m_settingsDialog->setSettings(m_settings);
    m_settingsDialog->open();
}

int PracticeMode::itemCount() const {
    return m_window.picture().stage().itemCount.value();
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
            m_bar->focusAnswer();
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
        answeringOf(question->kind) == QuestionBar::Answering::YesNo) {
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
        m_bar->focusAnswer();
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
    m_bar->focusAnswer();
    if (question.kind == PracticeKind::ArrayAfterPass) {
        m_bar->showRightNumbers(NumberText::write(question.expected.values));
    }
}

void PracticeMode::showFeedback(std::function<QString()> feedback) {
    m_feedback = std::move(feedback);
    m_bar->showFeedback(m_feedback ? m_feedback() : QString());
}

void PracticeMode::showScore() {
    const QString score = PracticeTexts::score(m_record);
    m_bar->showScore(score);
    m_scoreLabel->setText(score);
}

// What the bar shows before the run's next step.
void PracticeMode::refresh() {
    if (!m_on) {
        return;
    }
    showScore();
    if (run().state().lastStep == RunSteps::Finish) {
        m_bar->ask(tr("Výpočet skončil. Nové procvičování začne tlačítkem Animovaný výpočet."),
                   QuestionBar::Answering::Continue);
        m_bar->continueButton()->setEnabled(false);
        pickBlocks(false);
        showSummary();
        return;
    }
    m_bar->continueButton()->setEnabled(true);
    const std::optional<PracticeQuestion> open = openQuestion();
    pickBlocks(open && open->kind == PracticeKind::NextBlock && !m_settings.teacherReveals);
    const auto question = PracticeQuestions::before(run().state(), itemCount(), m_settings.kinds);
    if (!question) {
        m_bar->ask(tr("Další krok ukáže tlačítko Krok dál."), QuestionBar::Answering::Continue);
    } else if (open) {
        askOpenQuestion(*question);
    } else {
        // Answered already: it stands as it was asked, and is not asked again.
        m_bar->ask(PracticeTexts::question(*question, run(), itemCount()),
                   QuestionBar::Answering::Continue);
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
    const QWidget* focused = QApplication::focusWidget();
    const bool inBar = focused == nullptr || !focused->isVisible() || m_bar->isAncestorOf(focused);
    if (newQuestion || inBar) {
        m_bar->focusAnswer();
    }
}

void PracticeMode::askOpenQuestion(const PracticeQuestion& question) {
    const QString text = PracticeTexts::question(question, run(), itemCount());
    if (m_settings.teacherReveals) {
        m_bar->ask(text + QLatin1Char(' ') + tr("Odpověď ukáže Enter nebo Page Down."),
                   QuestionBar::Answering::Continue);
        return;
    }
    m_bar->ask(text, answeringOf(question.kind));
}

// Once per practice run, when it ends.
void PracticeMode::showSummary() {
    if (m_summaryShown) {
        return;
    }
    m_summaryShown = true;
    if (m_summaryDialog == nullptr) {
        m_summaryDialog = new PracticeSummaryDialog(&m_window.mainWindow());
    }
    m_summaryDialog->setSummary(PracticeTexts::summary(m_record, m_now() - m_startedAt));
    m_summaryDialog->show();
}

// A new practice: the run started again, by whichever command.
void PracticeMode::startPractice() {
    m_record.clear();
    m_reached = 0;
    m_askedStep = 0;
    m_summaryShown = false;
    m_startedAt = m_now();
    showFeedback({});
    if (m_summaryDialog != nullptr) {
        m_summaryDialog->hide();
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
    // the run moves on; a right answer's or a reveal's stays with its step.
    m_picker->setMarks({});
    if (!std::exchange(m_feedbackForStep, false)) {
        showFeedback({});
    }
    m_reached = std::max(m_reached, run().stepsTaken());
    refresh();
}

void PracticeMode::retranslate() {
    // Every letter of the Czech entry leads to another entry already; Ctrl+K
    // is its key.
    m_practiceAction->setText(tr("Co bude dál?"));
    m_practiceAction->setStatusTip(
        tr("Procvičování: před kroky výpočtu se zeptá, co udělají, a počítá správné odpovědi"));
    m_settingsAction->setText(tr("Nastavení procvičo&vání…"));
    m_settingsAction->setStatusTip(tr("Na které otázky se procvičování ptá a zda odpověď ukáže "
                                      "učitel"));
    m_bar->retranslate();
    if (m_summaryDialog != nullptr) {
        m_summaryDialog->retranslate();
    }
    refresh();
    if (m_on) {
        showFeedback(m_feedback);
    }
}

void PracticeMode::setZoomPercent(int percent) {
    m_bar->setZoomPercent(percent);
}

int PracticeMode::heightBelowPicture(int zoomPercent) const {
    if (m_dock->isHidden()) {
        return 0;
    }
    const int dockChrome = m_dock->sizeHint().height() - m_bar->sizeHint().height();
    return QuestionBar::heightAt(zoomPercent) + dockChrome +
           m_window.mainWindow().style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
}

int PracticeMode::largestFittingZoom(QSize screen, const TraceViews& traceViews) const {
    for (auto step = ZoomSteps::percents.rbegin(); step != ZoomSteps::percents.rend(); ++step) {
        const QSize room(screen.width(), screen.height() - heightBelowPicture(*step));
        if (traceViews.largestFittingZoom(room) >= *step) {
            return *step;
        }
    }
    return ZoomSteps::percents.front();
}
