/*
 * Plants a fault in the program shown and judges the blocks the pupil points at. m_fault is also
 * the on/off state: isOn compares it with None, so it has to change before marks, menu entries and
 * score are refreshed. Control runs from enter to plant, then through answer or reveal to solve,
 * and leave puts None back. The counts and marks of a round are reset in plant, not in leave; the
 * methods that use them check isOn first.
 */
#include "shell/modes/FaultFinding.h"

#include "app/TForm1.h"
#include "flowchart/SortChart.h"
#include "listing/ListingPanel.h"
#include "modes/ModeSwitch.h"
#include "picture/ChartBlockPicker.h"
#include "shell/modes/FaultDialog.h"
#include "shell/window/WindowParts.h"
#include "texts/FaultTexts.h"

#include <QMainWindow>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>

#include <algorithm>

namespace {

// A block's words on one line, as the chart shows them.
QString blockWords(int block, int itemCount, ProgramFault fault) {
    const auto row = SortChart::sortBlock(block, itemCount, SortChart::Wording::Listing, fault);
    // A block without a row gives empty words, and the describer below then falls back to the
    // block's number alone.
    if (!row) {
        return {};
    }
    QStringList words;
    // Parts that are blank after trimming are dropped, so "a ", "" and " b" give "a b" with a
    // single space.
    for (const QString& text : {row->topText, row->middleText, row->bottomText}) {
        if (!text.trimmed().isEmpty()) {
            words.append(text.trimmed());
        }
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

// Members are initialised in the order of their declaration, so m_picture has to stay declared
// before m_picker, which is built on it.
FaultFinding::FaultFinding(WindowParts& window, ModeSwitch& modes, std::uint32_t seed)
    : m_window(window), m_picture(window.picture()), m_random(seed),
      m_scoreLabel(new QLabel(&window.mainWindow())),
      m_picker(new ChartBlockPicker(m_picture, *m_picture.Image1)) {
    m_picker->setObjectName(QStringLiteral("faultBlockPicker"));
    m_picker->setPickedHandler([this](int block) { answer(block); });
    // A screen reader reads the selected block's words, as the chart shows
    // them.
    m_picker->setBlockDescriber([this](int block) {
        // The item count and the fault are read when a description is asked for, so the words
        // follow a newly planted fault or a moved slider without setting the describer again.
        const QString words = blockWords(block, m_picture.TrackBar1->value(), m_fault);
        //: %1 is the block's number, %2 its words in the chart.
        return words.isEmpty() ? tr("Blok %1").arg(block) : tr("Blok %1: %2").arg(block).arg(words);
    });
    m_scoreLabel->setObjectName(QStringLiteral("faultScoreLabel"));
    window.mainWindow().statusBar()->addPermanentWidget(m_scoreLabel);
    m_scoreLabel->hide();
    // The entries have to exist before retranslate, which gives them their texts, and the score
    // label before both, as retranslate also refreshes the score.
    addActions(modes);
    retranslate();
}

FaultFinding::~FaultFinding() = default;

// The entries stand together before the program's last one, "Konec".
void FaultFinding::addActions(ModeSwitch& modes) {
    QMenu* menu = m_window.programMenu();
    QAction* quit = m_window.mainWindow().findChild<QAction*>(QStringLiteral("quitAction"));
    m_findAction =
        m_window.addMenuAction(menu, QStringLiteral("findFaultAction"), {}, {}, {}, quit);
    modes.addEntry(m_findAction, *this);
    // triggered comes from the user's choice and not from setChecked, so updateActions can correct
    // the tick without entering or leaving the mode again.
    QObject::connect(m_findAction, &QAction::triggered, m_findAction, [this](bool on) {
        if (on) {
            enterWithRandomFault();
        } else {
            leave();
        }
    });
    m_chooseAction = m_window.addMenuAction(
        menu, QStringLiteral("chooseFaultAction"), {}, {}, [this] { chooseFault(); }, quit);
    m_revealAction = m_window.addMenuAction(
        menu, QStringLiteral("revealFaultAction"), {}, {}, [this] { reveal(); }, quit);
    menu->insertSeparator(quit);
    updateActions();
}

// Ends with showScore because the label's text is translated too. An explanation already open
// keeps the words it was given.
void FaultFinding::retranslate() {
    m_findAction->setText(tr("Na&jdi chybu"));
    m_findAction->setStatusTip(
        tr("Program dostane jednu chybu a žák hledá blok, který ji způsobuje"));
    m_chooseAction->setText(tr("Vybrat ch&ybu…"));
    m_chooseAction->setStatusTip(tr("Učitel vybere, jakou chybu program dostane"));
    m_revealAction->setText(tr("Uka&ž chybu"));
    m_revealAction->setStatusTip(tr("Ukáže chybný blok a vysvětlí, co chyba dělá"));
    showScore();
}

void FaultFinding::enterWithRandomFault() {
    enter(*ProgramFaults::fromNumber(1 + m_random.below(ProgramFaults::count)));
}

void FaultFinding::enter(ProgramFault fault) {
    if (fault == ProgramFault::None) {
        leave();
        return;
    }
    // While the mode is on, the new fault replaces the old one in place. Otherwise planting is
    // handed to turnOn as a callback, and isOn stays false until plant has set m_fault.
    if (isOn()) {
        plant(fault);
    } else {
        turnOn([this, fault] { plant(fault); });
    }
}

void FaultFinding::plant(ProgramFault fault) {
    // The fresh round is set up in full before the refreshing calls below, which read these
    // fields: with m_wrongBlocks empty, showMarks removes the crosses of the round before.
    m_fault = fault;
    m_wrongAnswers = 0;
    m_wrongBlocks.clear();
    m_solved = false;
    m_lastAnswer = LastAnswer::None;
    // An explanation still open speaks of the previous fault.
    if (m_explanationBox) {
        m_explanationBox->close();
    }
    m_picture.setProgramFault(fault);
    // Over every other part of the picture, so that the clicks on the chart
    // reach it.
    m_picker->raise();
    m_picker->setPicking(true);
    // Blocks count from 1, so 0 means that none is selected.
    m_picker->selectBlock(0);
    showMarks();
    updateActions();
    showScore();
}

void FaultFinding::leave() {
    if (!isOn()) {
        // The menu entry may have been toggled by a click although the mode is off, so its tick is
        // brought back in line.
        updateActions();
        return;
    }
    // Cleared first, so that the calls below see the mode as off: no marks, no tick, the reveal
    // entry disabled and the score hidden.
    m_fault = ProgramFault::None;
    if (m_explanationBox) {
        m_explanationBox->close();
    }
    m_picture.setProgramFault(ProgramFault::None);
    m_picker->setPicking(false);
    m_picker->selectBlock(0);
    showMarks();
    updateActions();
    showScore();
    offersChanged();
}

void FaultFinding::answer(int block) {
    // Once the block is found or shown, further answers change nothing, so the count stays as it
    // was at the solution.
    if (!isOn() || m_solved || block < 1 || block > SortChart::blockCount) {
        return;
    }
    if (block == ProgramFaults::faultyBlock(m_fault)) {
        solve(LastAnswer::Found);
        return;
    }
    // Each wrong block is listed once for its cross, but every wrong answer counts: answers 4, 4
    // and 6 leave two crosses and a count of 3.
    if (std::find(m_wrongBlocks.begin(), m_wrongBlocks.end(), block) == m_wrongBlocks.end()) {
        m_wrongBlocks.push_back(block);
    }
    ++m_wrongAnswers;
    m_lastAnswer = LastAnswer::Wrong;
    showMarks();
    showScore();
}

void FaultFinding::reveal() {
    if (isOn() && !m_solved) {
        solve(LastAnswer::Shown);
    }
}

// Shared end of a right answer and of a reveal; how only changes the wording. m_solved is set
// before the refreshing calls, since it makes showMarks add the tick and updateActions disable the
// reveal entry.
void FaultFinding::solve(LastAnswer how) {
    m_solved = true;
    m_lastAnswer = how;
    m_picker->selectBlock(ProgramFaults::faultyBlock(m_fault));
    showMarks();
    updateActions();
    showScore();
    // The box deletes itself when closed, and the QPointer then turns null, so a later solution
    // builds a new one.
    if (!m_explanationBox) {
        m_explanationBox = new QMessageBox(&m_window.mainWindow());
        m_explanationBox->setObjectName(QStringLiteral("faultExplanation"));
        m_explanationBox->setIcon(QMessageBox::Information);
        m_explanationBox->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_explanationBox->setWindowTitle(tr("Najdi chybu"));
    m_explanationBox->setText(
        how == LastAnswer::Found
            ? tr("Správně, chyba je v bloku %1.").arg(ProgramFaults::faultyBlock(m_fault))
            : tr("Chyba je v bloku %1.").arg(ProgramFaults::faultyBlock(m_fault)));
    m_explanationBox->setInformativeText(blockTexts() + QStringLiteral("\n\n") +
                                         FaultTexts::explanation(m_fault));
    // open returns at once, so solve does not wait for the box to be closed.
    m_explanationBox->open();
}

// The faulty block's words beside the right ones, and the same for the
// listing's line.
QString FaultFinding::blockTexts() const {
    // Uses the slider's present value, so the quoted words match the chart as it stands. The four
    // texts go into one arg call, which replaces all places in a single pass: a percent sign
    // inside a quoted program line is not taken for a place.
    const int n = m_picture.TrackBar1->value();
    const int block = ProgramFaults::faultyBlock(m_fault);
    const int line = ProgramFaults::faultyListingLine(m_fault);
    //: %1 is the faulty block's text, %2 the right one; %3 and %4 the same listing line.
    return tr("V diagramu je:  %1\nSprávně má být:  %2\nVe výpisu je:  %3\nSprávně má být:  %4")
        .arg(blockWords(block, n, m_fault), blockWords(block, n, ProgramFault::None),
             ListingPanel::listingLine(line, n, m_fault).trimmed(),
             ListingPanel::listingLine(line, n).trimmed());
}

QString FaultFinding::scoreText() const {
    if (!isOn()) {
        return {};
    }
    const int block = ProgramFaults::faultyBlock(m_fault);
    QString said;
    // The last answer picks the first half and the count follows it: a third wrong answer reads
    // "Tento blok je v pořádku · špatných odpovědí: 3".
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

void FaultFinding::showScore() {
    m_scoreLabel->setText(scoreText());
    m_scoreLabel->setVisible(isOn());
}

// The blocks pointed at wrongly are crossed, and the faulty one ticked once
// it is found or shown; nothing is marked while the mode is off.
void FaultFinding::showMarks() {
    ChartBlockPicker::Marks marks;
    if (isOn()) {
        // The faulty block cannot be among these, because answer solves the round before it would
        // add it; no block gets both marks.
        for (const int block : m_wrongBlocks) {
            marks.emplace_back(block, ChartBlockPicker::Mark::Wrong);
        }
        if (m_solved) {
            marks.emplace_back(ProgramFaults::faultyBlock(m_fault), ChartBlockPicker::Mark::Right);
        }
    }
    m_picker->setMarks(std::move(marks));
}

// Has to follow each change of m_fault or m_solved, as the menu entries do not watch them.
void FaultFinding::updateActions() {
    m_findAction->setChecked(isOn());
    m_revealAction->setEnabled(isOn() && !m_solved);
}

void FaultFinding::chooseFault() {
    // Made afresh each time, so that it speaks the language in force.
    if (!m_dialog) {
        m_dialog = new FaultDialog(&m_window.mainWindow());
        m_dialog->setAttribute(Qt::WA_DeleteOnClose);
        FaultDialog* dialog = m_dialog;
        // The dialog is also the context object, so the connection ends with it. Confirming the
        // fault already in force plants it again and starts its score from zero.
        QObject::connect(dialog, &QDialog::accepted, dialog,
                         [this, dialog] { enter(dialog->fault()); });
    }
    // Runs for a dialog already open as well, moving its selection back to the fault in force;
    // while the mode is off, the number of None decides the row.
    m_dialog->setFault(m_fault);
    m_dialog->open();
}
