/*
 * Carries the practice's traffic between PracticeMode and the window. Menu entries and the
 * question bar's handlers call the mode, and the mode answers through the view methods, which set
 * the bar, the dock, the score label and the summary. The settings and summary dialogs are made at
 * first use and then kept, so both are checked for null. The handlers capture this object, while
 * the widgets they hang on belong to the window, so the destructor has to detach them.
 */
#include "shell/modes/PracticeControls.h"

#include "modes/ModeSwitch.h"
#include "modes/PracticeMode.h"
#include "shell/modes/PracticeSettingsDialog.h"
#include "shell/modes/PracticeSummaryDialog.h"
#include "shell/modes/QuestionBar.h"
#include "shell/window/WindowParts.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>

#include <utility>

// The practice receives *this while the members declared after m_practice, the actions and
// dialogs, are not yet initialised. Its constructor must therefore not call view methods that use
// them.
PracticeControls::PracticeControls(WindowParts& window, ModeSwitch& modes, QSettings& settings,
                                   std::function<void()> roomChanged)
    : m_window(window), m_roomChanged(std::move(roomChanged)),
      m_dock(new QDockWidget(&window.mainWindow())), m_bar(new QuestionBar),
      m_scoreLabel(new QLabel), m_practice(&modes.emplace<PracticeMode>(
                                    window.stage(), window.walkthroughs(), settings, *this)) {
    m_dock->setObjectName(QStringLiteral("questionBarDock"));
    m_dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty widget in place of the title bar leaves the dock without a visible one.
    m_dock->setTitleBarWidget(new QWidget(m_dock));
    m_dock->setWidget(m_bar);
    window.mainWindow().addDockWidget(Qt::BottomDockWidgetArea, m_dock, Qt::Vertical);
    m_dock->hide();
    m_scoreLabel->setObjectName(QStringLiteral("practiceStatusScore"));
    window.mainWindow().statusBar()->addPermanentWidget(m_scoreLabel);
    m_scoreLabel->hide();
    m_bar->setYesNoHandler([this](bool yes) { m_practice->answerYesNo(yes); });
    m_bar->setNumbersHandler([this](const QString& text) { m_practice->answerNumbers(text); });
    m_bar->setContinueHandler([this] { m_practice->nextStep(); });
    addActions(modes);
    // A hidden dock takes no room, so height changes are passed on only while it is shown.
    // isHidden() tells whether the dock itself was hidden, even if the main window is not on
    // screen yet.
    m_bar->setHeightChangedHandler([this] {
        if (!m_dock->isHidden()) {
            m_roomChanged();
        }
    });
}

// The bar's dock and the score's label outlive the controls by a moment, as
// children of the window.
PracticeControls::~PracticeControls() {
    m_bar->setYesNoHandler({});
    m_bar->setNumbersHandler({});
    m_bar->setContinueHandler({});
    m_bar->setHeightChangedHandler({});
    // The connection made in addActions() has the main window as its context, so it would outlast
    // this object and call into it. The null arguments match every signal and slot between the
    // two.
    QObject::disconnect(m_practiceAction, nullptr, &m_window.mainWindow(), nullptr);
}

void PracticeControls::addActions(ModeSwitch& modes) {
    QMenu* menu = m_window.programMenu();
    m_practiceAction = m_window.addMenuAction(menu, QStringLiteral("practiceAction"), {},
                                              QKeySequence(Qt::CTRL | Qt::Key_K), {});
    modes.addEntry(m_practiceAction, *m_practice);
    QObject::connect(m_practiceAction, &QAction::triggered, &m_window.mainWindow(),
                     [this](bool on) { on ? m_practice->enter() : m_practice->leave(); });
    m_settingsAction = m_window.addMenuAction(menu, QStringLiteral("practiceSettingsAction"), {},
                                              {}, [this] { chooseSettings(); });
}

void PracticeControls::chooseSettings() {
    // The dialog is connected once, when it is made. It is filled from the practice's settings at
    // each opening, so ticks changed before a cancel do not come back.
    if (m_settingsDialog == nullptr) {
        m_settingsDialog = new PracticeSettingsDialog(&m_window.mainWindow());
        QObject::connect(m_settingsDialog, &QDialog::accepted, &m_window.mainWindow(),
                         [this] { m_practice->setSettings(m_settingsDialog->settings()); });
    }
    m_settingsDialog->setSettings(m_practice->settings());
    m_settingsDialog->open();
}

// Turned on, the menu entry shows its mark.
void PracticeControls::setShown(bool shown) {
    if (shown) {
        // Only showing touches the mark; hiding leaves it as it is. setChecked() does not emit
        // triggered, so this does not call enter() again.
        m_practiceAction->setChecked(true);
    }
    m_dock->setVisible(shown);
    m_scoreLabel->setVisible(shown);
}

void PracticeControls::fitWindow() {
    m_roomChanged();
}

// Tells how much height the bar would take at the given zoom, which need not be the current one.
// The dock's own share is measured at the current zoom and added unchanged. If the dock's least
// height is 130 and the bar's 120, the dock adds 10; a bar of 180 at the asked zoom and a
// separator of 6 then give 196.
int PracticeControls::heightBelowPicture(int zoomPercent) const {
    if (m_dock->isHidden()) {
        return 0;
    }
    // The bar's height is fixed; what the dock adds is read from its least
    // height, which follows the bar's at once.
    const int dockChrome = m_dock->minimumSizeHint().height() - m_bar->minimumHeight();
    return m_bar->heightFor(zoomPercent) + dockChrome +
           m_window.mainWindow().style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
}

void PracticeControls::ask(const QString& question, Answering answering) {
    m_bar->ask(question, answering);
}

void PracticeControls::setContinueEnabled(bool enabled) {
    m_bar->continueButton()->setEnabled(enabled);
}

void PracticeControls::showFeedback(const QString& feedback) {
    m_bar->showFeedback(feedback);
}

void PracticeControls::showScore(const QString& score) {
    m_bar->showScore(score);
    m_scoreLabel->setText(score);
}

void PracticeControls::showNumbersCompared(const std::vector<int>& typed,
                                           const std::vector<int>& right) {
    m_bar->showNumbersCompared(typed, right);
}

void PracticeControls::focusAnswer() {
    m_bar->focusAnswer();
}

// The answer is also true when no widget has the focus or the focused one is not visible, as
// moving the keys to the bar then takes them from nothing in view.
bool PracticeControls::holdsKeys() const {
    const QWidget* focused = QApplication::focusWidget();
    return focused == nullptr || !focused->isVisible() || m_bar->isAncestorOf(focused);
}

void PracticeControls::showSummary(const QString& summary) {
    if (m_summaryDialog == nullptr) {
        m_summaryDialog = new PracticeSummaryDialog(&m_window.mainWindow());
        m_summaryDialog->setZoomPercent(m_zoomPercent);
    }
    // The pupil source is optional, and calling an empty std::function would throw. With the pupil
    // "Eva" the summary gets "Eva" as a line above it; an empty name adds no blank line.
    const QString pupil = m_pupil ? m_pupil() : QString();
    m_summaryDialog->setSummary(pupil.isEmpty() ? summary : pupil + QLatin1Char('\n') + summary);
    m_summaryDialog->show();
}

void PracticeControls::hideSummary() {
    if (m_summaryDialog != nullptr) {
        m_summaryDialog->hide();
    }
}

// The entries' texts are translated as the practice's own.
void PracticeControls::retranslate() {
    // Every letter of the Czech entry leads to another entry already; Ctrl+K
    // is its key.
    m_practiceAction->setText(QCoreApplication::translate("PracticeMode", "Co bude dál?"));
    m_practiceAction->setStatusTip(QCoreApplication::translate(
        "PracticeMode",
        "Procvičování: před kroky výpočtu se zeptá, co udělají, a počítá správné odpovědi"));
    m_settingsAction->setText(
        QCoreApplication::translate("PracticeMode", "Nastavení procvičo&vání…"));
    m_settingsAction->setStatusTip(QCoreApplication::translate(
        "PracticeMode", "Na které otázky se procvičování ptá a zda odpověď ukáže "
                        "učitel"));
    m_bar->retranslate();
    if (m_summaryDialog != nullptr) {
        m_summaryDialog->retranslate();
    }
}

void PracticeControls::setZoomPercent(int percent) {
    // Kept because the summary dialog may not exist yet; showSummary() gives it this zoom when it
    // makes it.
    m_zoomPercent = percent;
    m_bar->setZoomPercent(percent);
    if (m_summaryDialog != nullptr) {
        m_summaryDialog->setZoomPercent(percent);
    }
}
