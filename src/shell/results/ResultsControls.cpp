/*
 * Joins the results' dialogs, menu actions and status bar label to the one ResultsKeeper held
 * here. The actions open dialogs, whose accepted values come back through setPupil() and
 * setSettings() into the keeper; the keeper in turn calls back when it wants a pupil's name or has
 * a problem to show. The actions are created without texts, so retranslate() has to run once after
 * construction as well as on a change of language.
 */
#include "shell/results/ResultsControls.h"

#include "shell/results/ClassResultsDialog.h"
#include "shell/results/PupilDialog.h"
#include "shell/results/ResultsSettingsDialog.h"
#include "shell/window/ElidingLabel.h"
#include "shell/window/WindowParts.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>

namespace {

// Long enough to be read, short enough to leave the rest of the bar its room.
constexpr int longestPupilLabel = 220;
// In milliseconds: the line leaves the status bar after 15 seconds.
constexpr int problemMessageMs = 15000;

} // namespace

ResultsControls::ResultsControls(WindowParts& window, const Clock& clock, QSettings& settings)
    : m_window(window), m_settings(settings), m_keeper(clock, ResultsJournal::newStartToken()),
      m_pupilLabel(new ElidingLabel(&window.mainWindow())) {
    // The stored settings go in first, so the keeper knows whether and where to keep results
    // before an activity can start.
    m_keeper.setSettings(ResultsSettings::read(settings));
    // Both callbacks hold this object's address; they stay valid because the keeper is a member
    // and the class cannot be copied.
    m_keeper.setPupilWanted([this] { choosePupil(); });
    m_keeper.setProblemHandler([this](const QString& line) { showProblem(line); });
    m_pupilLabel->setObjectName(QStringLiteral("pupilLabel"));
    m_pupilLabel->setMaximumWidth(longestPupilLabel);
    m_window.mainWindow().statusBar()->addPermanentWidget(m_pupilLabel);
    addActions();
    showPupil();
}

ResultsControls::~ResultsControls() = default;

void ResultsControls::addActions() {
    QMenu* program = m_window.programMenu();
    // The empty arguments leave the texts to retranslate(), which reaches the action through the
    // pointer stored here.
    m_pupilAction = m_window.addMenuAction(program, QStringLiteral("pupilAction"), {}, {},
                                           [this] { choosePupil(); });
    m_teacherMenu = new QMenu(program);
    m_teacherMenu->setObjectName(QStringLiteral("teacherMenu"));
    program->addMenu(m_teacherMenu);
    m_classResultsAction =
        m_window.addMenuAction(m_teacherMenu, QStringLiteral("classResultsAction"), {}, {},
                               [this] { showClassResults(); });
    m_settingsAction =
        m_window.addMenuAction(m_teacherMenu, QStringLiteral("resultsSettingsAction"), {}, {},
                               [this] { chooseSettings(); });
}

void ResultsControls::setFolderForThisStart(const QString& folder) {
    m_keeper.setFolderForThisStart(folder);
}

// Window-modal and not waited for: the activity that asked goes on behind it.
void ResultsControls::choosePupil() {
    // Made at the first use and then reused; the main window is its parent and deletes it. The
    // connection is made only here, so one OK sets the pupil once however often the dialog was
    // opened.
    if (m_pupilDialog == nullptr) {
        m_pupilDialog = new PupilDialog(&m_window.mainWindow());
        QObject::connect(m_pupilDialog, &QDialog::accepted, m_pupilDialog,
                         [this] { setPupil(m_pupilDialog->pupil()); });
    }
    // Filled afresh at each opening: IDs may have been switched since the last time, and text
    // typed before a Cancel must not come back.
    m_pupilDialog->setIdsAsked(m_keeper.settings().ids);
    m_pupilDialog->setPupil(m_keeper.pupil());
    m_pupilDialog->open();
}

void ResultsControls::setPupil(const Pupil& pupil) {
    m_keeper.setPupil(pupil);
    // The label does not watch the keeper, so it has to be refreshed after each change of pupil.
    showPupil();
}

QString ResultsControls::pupilText() const {
    const Pupil& pupil = m_keeper.pupil();
    if (!pupil.isNamed()) {
        return {};
    }
    //: %1 is the pupil's name.
    const QString named = tr("Žák: %1").arg(pupil.name);
    //: %1 is the pupil and their name, %2 the class.
    return pupil.className.isEmpty() ? named : tr("%1 (%2)").arg(named, pupil.className);
}

void ResultsControls::showPupil() {
    m_pupilLabel->setText(pupilText());
    m_pupilLabel->setVisible(m_keeper.pupil().isNamed());
}

void ResultsControls::showProblem(const QString& line) {
    m_window.mainWindow().statusBar()->showMessage(line, problemMessageMs);
}

void ResultsControls::showClassResults() {
    if (m_classResults == nullptr) {
        m_classResults = new ClassResultsDialog(&m_window.mainWindow());
    }
    // Read again at each opening, so records written since the last one appear. The keeper's
    // folder() is used rather than the settings' folder, so a folder given for this start is the
    // one shown.
    m_classResults->readFolder(m_keeper.folder());
    m_classResults->show();
    // The window may be open already behind another one; show() alone would not bring it forward.
    m_classResults->raise();
}

void ResultsControls::chooseSettings() {
    if (m_settingsDialog == nullptr) {
        m_settingsDialog = new ResultsSettingsDialog(&m_window.mainWindow());
        QObject::connect(m_settingsDialog, &QDialog::accepted, m_settingsDialog,
                         [this] { setSettings(m_settingsDialog->settings()); });
    }
    // These are the stored settings, without the folder given for this start. Confirming the
    // dialog therefore does not make that folder permanent.
    m_settingsDialog->setSettings(m_keeper.settings());
    m_settingsDialog->open();
}

void ResultsControls::setSettings(const ResultsSettings& settings) {
    // Written to the store for later starts and given to the keeper at once, so the next record
    // already follows the new choice.
    settings.write(m_settings);
    m_keeper.setSettings(settings);
}

void ResultsControls::retranslate() {
    m_pupilAction->setText(tr("Ž&ák…"));
    m_pupilAction->setStatusTip(tr("Kdo pracuje: jméno a třída žáka, pod kterými se ukládají "
                                   "jeho výsledky"));
    m_teacherMenu->setTitle(tr("U&čitel"));
    m_classResultsAction->setText(tr("&Výsledky třídy…"));
    m_classResultsAction->setStatusTip(
        tr("Tabulka výsledků všech žáků ve složce s výsledky a jejich export pro známky"));
    m_settingsAction->setText(tr("&Nastavení výsledků…"));
    m_settingsAction->setStatusTip(
        tr("Zda se výsledky ukládají, do které složky a zda žáci zadávají ID"));
    // The label's text holds translated words too, so it is built again in the new language.
    showPupil();
}
