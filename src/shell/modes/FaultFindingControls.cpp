/*
 * Connects the fault-finding mode to the main window through program menu entries, a score label
 * in the status bar, a fault dialog and an explanation box. Choices in the menu or the dialog go
 * to the mode, and the methods here read the state and texts to show back from it. The constructor
 * registers the object as the mode's view, so the mode can ask for a redraw. The dialog and the
 * box are made on demand and delete themselves when closed.
 */
#include "shell/modes/FaultFindingControls.h"

#include "modes/FaultFinding.h"
#include "modes/ModeSwitch.h"
#include "shell/window/WindowParts.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

FaultFindingControls::FaultFindingControls(WindowParts& window, ModeSwitch& modes,
                                           FaultFinding& mode)
    : m_window(window), m_mode(mode), m_scoreLabel(new QLabel(&window.mainWindow())) {
    m_scoreLabel->setObjectName(QStringLiteral("faultScoreLabel"));
    window.mainWindow().statusBar()->addPermanentWidget(m_scoreLabel);
    m_scoreLabel->hide();
    // The actions must exist before the mode gets its view and before retranslate(), because
    // showState() and retranslate() use them without a null check.
    addActions(modes);
    m_mode.setView(this);
    retranslate();
}

void FaultFindingControls::addActions(ModeSwitch& modes) {
    QMenu* menu = m_window.programMenu();
    m_findAction = m_window.addMenuAction(menu, QStringLiteral("findFaultAction"), {}, {}, {});
    modes.addEntry(m_findAction, m_mode);
    // The signal triggered comes from the user's activation and not from setChecked(), so
    // showState() can set the mark without entering or leaving the mode again.
    QObject::connect(m_findAction, &QAction::triggered, m_findAction, [this](bool on) {
        if (on) {
            m_mode.enterWithRandomFault();
        } else {
            m_mode.leave();
        }
    });
    m_chooseAction = m_window.addMenuAction(menu, QStringLiteral("chooseFaultAction"), {}, {},
                                            [this] { chooseFault(); });
    m_revealAction = m_window.addMenuAction(menu, QStringLiteral("revealFaultAction"), {}, {},
                                            [this] { m_mode.reveal(); });
}

// The texts are translated under the mode's name, as are the mode's own.
void FaultFindingControls::retranslate() {
    m_findAction->setText(QCoreApplication::translate("FaultFinding", "Na&jdi chybu"));
    m_findAction->setStatusTip(QCoreApplication::translate(
        "FaultFinding", "Program dostane jednu chybu a žák hledá blok, který ji způsobuje"));
    m_chooseAction->setText(QCoreApplication::translate("FaultFinding", "Vybrat ch&ybu…"));
    m_chooseAction->setStatusTip(
        QCoreApplication::translate("FaultFinding", "Učitel vybere, jakou chybu program dostane"));
    m_revealAction->setText(QCoreApplication::translate("FaultFinding", "Uka&ž chybu"));
    m_revealAction->setStatusTip(
        QCoreApplication::translate("FaultFinding", "Ukáže chybný blok a vysvětlí, co chyba dělá"));
    showState();
}

void FaultFindingControls::showState() {
    m_findAction->setChecked(m_mode.isOn());
    m_revealAction->setEnabled(m_mode.isOn() && !m_mode.isSolved());
    m_scoreLabel->setText(m_mode.scoreText());
    m_scoreLabel->setVisible(m_mode.isOn());
}

void FaultFindingControls::explain() {
    // The guarded pointer turns null once the closed box is deleted, and the next call then builds
    // a new one. A box that still exists is refilled.
    if (!m_explanationBox) {
        m_explanationBox = new QMessageBox(&m_window.mainWindow());
        m_explanationBox->setObjectName(QStringLiteral("faultExplanation"));
        m_explanationBox->setIcon(QMessageBox::Information);
        m_explanationBox->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_explanationBox->setWindowTitle(QCoreApplication::translate("FaultFinding", "Najdi chybu"));
    m_explanationBox->setText(m_mode.verdictText());
    m_explanationBox->setInformativeText(m_mode.explanationText());
    m_explanationBox->open();
}

void FaultFindingControls::closeExplanation() {
    if (m_explanationBox) {
        m_explanationBox->close();
    }
}

void FaultFindingControls::chooseFault() {
    // Made afresh each time, so that it speaks the language in force.
    if (!m_dialog) {
        m_dialog = new FaultDialog(&m_window.mainWindow());
        m_dialog->setAttribute(Qt::WA_DeleteOnClose);
        FaultDialog* dialog = m_dialog;
        // The deletion on close is deferred to the event loop, so the dialog can still be asked
        // for its fault when accepted arrives. A cancelled dialog leaves the mode untouched.
        QObject::connect(dialog, &QDialog::accepted, dialog,
                         [this, dialog] { m_mode.enter(dialog->fault()); });
    }
    m_dialog->setFault(m_mode.fault());
    m_dialog->open();
}
