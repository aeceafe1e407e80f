#include "modes/FaultFinding.h"

#include "modes/ActivityObserver.h"

#include "flowchart/SortChart.h"
#include "listing/ListingPanel.h"
#include "model/TaughtProgram.h"
#include "modes/FaultFindingView.h"
#include "picture/BlockNames.h"
#include "picture/ChartBlockPicker.h"
#include "picture/ChartImage.h"
#include "picture/Stage.h"
#include "texts/FaultTexts.h"
#include "walkthroughs/RunSide.h"
#include "walkthroughs/WalkthroughList.h"

#include <QSlider>
#include <QStringList>

#include <algorithm>

// A block's words on one line, as the chart shows them.
FaultFinding::FaultFinding(Stage& stage, WalkthroughList& walkthroughs, std::uint32_t seed)
    : m_stage(stage), m_walkthroughs(walkthroughs), m_random(seed),
      m_picker(new ChartBlockPicker(stage.picture, stage.image.surface())) {
    m_picker->setObjectName(QStringLiteral("faultBlockPicker"));
    m_picker->setPickedHandler([this](int block) { answer(block); });
    // A screen reader reads the selected block's words, as the chart shows
    // them.
    m_picker->setBlockDescriber([this](int block) {
        const QString words = BlockNames::chartWords(block, m_stage.itemCount.value(), m_fault);
        //: %1 is the block's number, %2 its words in the chart.
        return words.isEmpty() ? tr("Blok %1").arg(block) : tr("Blok %1: %2").arg(block).arg(words);
    });
}

FaultFinding::~FaultFinding() = default;

void FaultFinding::retranslate() {
    tellView(&FaultFindingView::retranslate);
}

// No key of its own leaves it: the pupil's keys point at blocks.
QString FaultFinding::announcement() const {
    return tr("Režim „Najdi chybu“ je zapnutý; ukončíte jej v nabídce Program volbou Najdi chybu.");
}

// The block named by its words, as the chart shows no numbers.
QString FaultFinding::answerFeedback() const {
    switch (m_lastAnswer) {
    case LastAnswer::Wrong: {
        const QString words =
            BlockNames::chartWords(m_lastWrongBlock, m_stage.itemCount.value(), m_fault);
        //: %1 is the block's words in the chart.
        return words.isEmpty() ? tr("Tento blok je v pořádku, chyba je jinde.")
                               : tr("Blok „%1“ je v pořádku, chyba je jinde.").arg(words);
    }
    case LastAnswer::Found:
    case LastAnswer::Shown:
        return verdictText();
    case LastAnswer::None:
        break;
    }
    return {};
}

void FaultFinding::enterWithRandomFault() {
    enter(*ProgramFaults::fromNumber(1 + m_random.below(ProgramFaults::count())));
}

void FaultFinding::enter(ProgramFault fault) {
    if (fault == ProgramFault::None) {
        leave();
        return;
    }
    turnOn([this, fault] { plant(fault); });
}

void FaultFinding::plant(ProgramFault fault) {
    m_fault = fault;
    m_wrongAnswers = 0;
    m_wrongBlocks.clear();
    m_solved = false;
    m_lastAnswer = LastAnswer::None;
    tellView(&FaultFindingView::closeExplanation);
    m_walkthroughs.run().setFault(fault);
    // Over every other part of the picture, so that the clicks on the chart
    // reach it.
    m_picker->raise();
    m_picker->setPicking(true);
    m_picker->selectBlock(0);
    showMarks();
    tellView(&FaultFindingView::showState);
    if (m_observer != nullptr) {
        m_observer->activityStarted(ScoredActivity::FindFault);
    }
}

void FaultFinding::leave() {
    if (!isOn()) {
        tellView(&FaultFindingView::showState);
        return;
    }
    m_fault = ProgramFault::None;
    tellView(&FaultFindingView::closeExplanation);
    m_walkthroughs.run().setFault(ProgramFault::None);
    m_picker->setPicking(false);
    m_picker->selectBlock(0);
    showMarks();
    tellView(&FaultFindingView::showState);
    offersChanged();
}

void FaultFinding::answer(int block) {
    if (!isOn() || m_solved || block < 1 || block > SortChart::blockCount) {
        return;
    }
    if (block == ProgramFaults::faultyBlock(m_fault)) {
        solve(LastAnswer::Found);
        return;
    }
    if (std::find(m_wrongBlocks.begin(), m_wrongBlocks.end(), block) == m_wrongBlocks.end()) {
        m_wrongBlocks.push_back(block);
    }
    ++m_wrongAnswers;
    m_lastAnswer = LastAnswer::Wrong;
    m_lastWrongBlock = block;
    showMarks();
    tellView(&FaultFindingView::showState);
    answered();
}

void FaultFinding::reveal() {
    if (isOn() && !m_solved) {
        solve(LastAnswer::Shown);
    }
}

void FaultFinding::solve(LastAnswer how) {
    m_solved = true;
    m_lastAnswer = how;
    m_picker->selectBlock(ProgramFaults::faultyBlock(m_fault));
    showMarks();
    tellView(&FaultFindingView::showState);
    tellView(&FaultFindingView::explain);
    if (m_observer != nullptr) {
        m_observer->faultSolved(how == LastAnswer::Found, m_wrongAnswers);
    }
    answered();
}

QString FaultFinding::verdictText() const {
    const int block = ProgramFaults::faultyBlock(m_fault);
    return m_lastAnswer == LastAnswer::Found ? tr("Správně, chyba je v bloku %1.").arg(block)
                                             : tr("Chyba je v bloku %1.").arg(block);
}

QString FaultFinding::explanationText() const {
    return blockTexts() + QStringLiteral("\n\n") + FaultTexts::explanation(m_fault);
}

// The faulty block's words beside the right ones, and the same for the
// listing's line.
QString FaultFinding::blockTexts() const {
    const int n = m_stage.itemCount.value();
    const int block = ProgramFaults::faultyBlock(m_fault);
    const int line = ProgramFaults::faultyListingLine(m_fault);
    //: %1 is the faulty block's text, %2 the right one; %3 and %4 the same listing line.
    return tr("V diagramu je:  %1\nSprávně má být:  %2\nVe výpisu je:  %3\nSprávně má být:  %4")
        .arg(BlockNames::chartWords(block, n, m_fault),
             BlockNames::chartWords(block, n, ProgramFault::None),
             ListingPanel::listingLine(line, n, m_fault).trimmed(),
             ListingPanel::listingLine(line, n).trimmed());
}

QString FaultFinding::scoreText() const {
    if (!isOn()) {
        return {};
    }
    const int block = ProgramFaults::faultyBlock(m_fault);
    QString said;
    switch (m_lastAnswer) {
    case LastAnswer::None:
        said = tr("Najdi chybu: spusťte výpočet a ukažte na blok, který je špatně");
        break;
    case LastAnswer::Wrong:
        said = tr("Tento blok je v pořádku");
        break;
    case LastAnswer::Found:
        said = tr("Správně, chyba je v bloku %1").arg(block);
        break;
    case LastAnswer::Shown:
        said = tr("Chyba je v bloku %1").arg(block);
        break;
    }
    //: %1 says what the last answer was, %2 counts the wrong answers.
    return tr("%1 · špatných odpovědí: %2").arg(said).arg(m_wrongAnswers);
}

// The blocks pointed at wrongly are crossed, and the faulty one ticked once
// it is found or shown; nothing is marked while the mode is off.
void FaultFinding::showMarks() {
    ChartBlockPicker::Marks marks;
    if (isOn()) {
        for (const int block : m_wrongBlocks) {
            marks.emplace_back(block, ChartBlockPicker::Mark::Wrong);
        }
        if (m_solved) {
            marks.emplace_back(ProgramFaults::faultyBlock(m_fault), ChartBlockPicker::Mark::Right);
        }
    }
    m_picker->setMarks(std::move(marks));
}

void FaultFinding::tellView(void (FaultFindingView::*what)()) {
    if (m_view != nullptr) {
        (m_view->*what)();
    }
}
