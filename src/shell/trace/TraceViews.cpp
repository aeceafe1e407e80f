#include "shell/trace/TraceViews.h"

#include "export/TraceCsv.h"
#include "export/TraceExport.h"
#include "export/Worksheet.h"
#include "model/TraceRows.h"
#include "picture/PictureZoom.h"
#include "shell/window/WindowParts.h"

#include "export/TraceCsv.h"
#include "export/Worksheet.h"
#include "modes/ModeSwitch.h"
#include "shell/trace/StepCaption.h"
#include "shell/trace/TraceDock.h"
#include "shell/window/ZoomSteps.h"
#include "texts/RunStatusText.h"
#include "texts/StepSentence.h"
#include "walkthroughs/RunSide.h"
#include "walkthroughs/WalkthroughList.h"
#include <QMainWindow>

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QStyle>

using RunLandmarks::Landmark;

namespace {

const QString tableSetting = QStringLiteral("view/traceTable");
const QString captionSetting = QStringLiteral("view/stepCaption");
const QString pairSetting = QStringLiteral("view/comparedPair");
// The numbers of a run to save are known; no number is drawn for it.
constexpr std::uint32_t anySeed = 1;

// The bigger steps, in the order of the menu, with their keys.
struct MoveEntry {
    Landmark landmark;
    const char* objectName;
    QKeyCombination key;
};
const MoveEntry moveEntries[] = {
    {Landmark::NextExchange, "nextExchangeAction", Qt::CTRL | Qt::Key_Right},
    {Landmark::PreviousExchange, "previousExchangeAction", Qt::CTRL | Qt::Key_Left},
    {Landmark::PassEnd, "passEndAction", Qt::CTRL | Qt::Key_Down},
    {Landmark::PassStart, "passStartAction", Qt::CTRL | Qt::Key_Up},
};

} // namespace

TraceViews::TraceViews(WindowParts& window, QSettings& settings, std::function<void()> roomChanged)
    : m_window(window), m_walkthroughs(window.walkthroughs()), m_settings(settings),
      m_roomChanged(std::move(roomChanged)),
      m_dock(new TraceDock(m_walkthroughs, &window.mainWindow())),
      m_captionDock(new QDockWidget(&window.mainWindow())), m_caption(new StepCaption) {
    // The table stands the whole height of the window; the caption only
    // under the picture.
    window.mainWindow().setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    window.mainWindow().addDockWidget(Qt::RightDockWidgetArea, m_dock);
    m_dock->hide();
    m_captionDock->setObjectName(QStringLiteral("stepCaptionDock"));
    m_captionDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_captionDock->setTitleBarWidget(new QWidget(m_captionDock));
    m_captionDock->setWidget(m_caption);
    window.mainWindow().addDockWidget(Qt::BottomDockWidgetArea, m_captionDock);
    m_captionDock->hide();
    addViewActions(window.viewMenu());
    addMoveActions(window.programMenu());
    addSaveAction(window.programMenu());
    // As they were left, before the window is fitted around them.
    m_dock->setVisible(m_settings.value(tableSetting, false).toBool());
    m_captionDock->setVisible(m_settings.value(captionSetting, false).toBool());
    m_captionAction->setChecked(!m_captionDock->isHidden());
    markComparedPair(m_settings.value(pairSetting, false).toBool());
    // Its entry is unticked also when the dock's own button closes it.
    QObject::connect(m_tableAction, &QAction::toggled, &m_window.mainWindow(),
                     [this](bool shown) { m_settings.setValue(tableSetting, shown); });
    // Told once the dock is shown or hidden, when it takes its room or gives
    // it back; not when the window closes and takes it away with itself.
    QObject::connect(m_dock, &QDockWidget::visibilityChanged, &m_window.mainWindow(),
                     [this](bool visible) {
                         if (visible == m_dock->isHidden()) {
                             return;
                         }
                         m_roomChanged();
                         m_window.mainWindow().resizeDocks({m_dock}, {m_dock->sizeHint().width()},
                                                           Qt::Horizontal);
                     });
    QObject::connect(m_dock, &QDockWidget::topLevelChanged, &m_window.mainWindow(),
                     [this] { m_roomChanged(); });
    walkthroughEvent();
}

// The docks and the table's entry (the dock's own toggle) outlive the views
// by a moment, as children of the window, and are hidden as it closes.
TraceViews::~TraceViews() {
    QObject::disconnect(m_dock, nullptr, &m_window.mainWindow(), nullptr);
    QObject::disconnect(m_tableAction, nullptr, &m_window.mainWindow(), nullptr);
    QObject::disconnect(m_captionDock, nullptr, &m_window.mainWindow(), nullptr);
}

QAction* TraceViews::addToggle(QMenu* menu, const char* objectName, const QKeySequence& shortcut,
                               std::function<void(bool)> handler) {
    QAction* action =
        m_window.addMenuAction(menu, QString::fromLatin1(objectName), {}, shortcut, {});
    action->setCheckable(true);
    QObject::connect(action, &QAction::triggered, &m_window.mainWindow(),
                     [handler = std::move(handler)](bool checked) { handler(checked); });
    return action;
}

void TraceViews::addViewActions(QMenu* menu) {
    m_tableAction = m_dock->toggleViewAction();
    m_tableAction->setObjectName(QStringLiteral("traceTableAction"));
    m_tableAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    menu->addAction(m_tableAction);
    m_window.mainWindow().addAction(m_tableAction);
    m_captionAction =
        addToggle(menu, "stepCaptionAction", {}, [this](bool shown) { showCaption(shown); });
    m_pairAction = addToggle(menu, "comparedPairAction", {},
                             [this](bool marked) { markComparedPair(marked); });
}

void TraceViews::addMoveActions(QMenu* menu) {
    for (std::size_t k = 0; k < m_moveActions.size(); ++k) {
        const MoveEntry& entry = moveEntries[k];
        WalkthroughList& walkthroughs = m_walkthroughs;
        const Landmark landmark = entry.landmark;
        m_moveActions[k] = m_window.addMenuAction(
            menu, QString::fromLatin1(entry.objectName), {}, QKeySequence(entry.key),
            [&walkthroughs, landmark] { walkthroughs.moveRunTo(landmark); });
    }
}

void TraceViews::addSaveAction(QMenu* menu) {
    m_saveTableAction = m_window.addMenuAction(menu, QStringLiteral("saveTableAction"), {}, {},
                                               [this] { saveTable(); });
    m_worksheetAction = m_window.addMenuAction(menu, QStringLiteral("worksheetAction"), {}, {},
                                               [this] { printWorksheet(); });
    // A choice of numbers made meanwhile may give the worksheet its numbers.
    QObject::connect(menu, &QMenu::aboutToShow, &m_window.mainWindow(),
                     [this] { updateActions(); });
}

void TraceViews::showCaption(bool shown) {
    m_captionDock->setVisible(shown);
    m_captionAction->setChecked(shown);
    m_settings.setValue(captionSetting, shown);
    m_roomChanged();
}

void TraceViews::markComparedPair(bool marked) {
    m_walkthroughs.run().setComparedPairMarked(marked);
    m_pairAction->setChecked(marked);
    m_settings.setValue(pairSetting, marked);
}

void TraceViews::walkthroughEvent() {
    m_dock->walkthroughEvent(runShown());
    updateCaption();
    updateActions();
}

bool TraceViews::runShown() const {
    return m_modes == nullptr || m_modes->shows(Walkthrough::Run);
}

// The sentence of the step the run stands at, while the run is the
// walkthrough in hand; a mode's word on the pupil's answer goes before it,
// and while the run shows nothing, the mode on says so.
void TraceViews::updateCaption() {
    const SortRun& run = m_walkthroughs.run().model();
    const bool stepShown = runShown() && m_walkthroughs.canMoveRun() && run.stepsTaken() > 0;
    const QString counts = stepShown ? RunStatusText::of(run) : QString();
    const QString feedback = m_modes != nullptr ? m_modes->answerFeedback() : QString();
    if (!feedback.isEmpty()) {
        m_caption->showStep(feedback, counts);
    } else if (stepShown) {
        const TraceRow row = TraceRows::row(run.trace(), run.stepsTaken());
        m_caption->showStep(StepSentence::of(row.description), counts);
    } else {
        m_caption->showStep(m_modes != nullptr ? m_modes->announcement() : QString(), {});
    }
}

void TraceViews::updateActions() {
    const bool movable = m_walkthroughs.canMoveRun();
    const bool ahead = movable && !m_walkthroughs.hasEnded(Walkthrough::Run);
    const bool behind = movable && m_walkthroughs.run().model().stepsTaken() > 1;
    for (std::size_t k = 0; k < m_moveActions.size(); ++k) {
        m_moveActions[k]->setEnabled(RunLandmarks::isForward(moveEntries[k].landmark) ? ahead
                                                                                      : behind);
    }
    m_saveTableAction->setEnabled(m_walkthroughs.run().model().trace().size() > 0 &&
                                  m_walkthroughs.run().model().numbersToRead().has_value());
    m_worksheetAction->setEnabled(worksheetNumbers().has_value());
}

void TraceViews::retranslate() {
    m_dock->retranslate();
    m_tableAction->setText(tr("&Trasovací tabulka"));
    m_tableAction->setStatusTip(
        tr("Tabulka kroků výpočtu vedle obrazu; výběrem řádku se výpočet přenese do toho kroku"));
    m_captionAction->setText(tr("&Komentář kroků"));
    m_captionAction->setStatusTip(tr("Pod obrazem řekne větou, co udělal právě provedený krok"));
    m_pairAction->setText(tr("Zvýraznit &porovnávanou dvojici"));
    m_pairAction->setStatusTip(tr("Orámuje dvě čísla, která se právě porovnávají nebo vyměňují"));
    const char* const moveTexts[] = {
        QT_TR_NOOP("Na da&lší záměnu"), QT_TR_NOOP("Na předchozí zá&měnu"),
        QT_TR_NOOP("Na konec p&růchodu"), QT_TR_NOOP("Na začátek průc&hodu")};
    const char* const moveTips[] = {
        QT_TR_NOOP("Provede výpočet až k první operaci další záměny a pozastaví jej"),
        QT_TR_NOOP("Vrátí výpočet k první operaci předchozí záměny a pozastaví jej"),
        QT_TR_NOOP("Provede výpočet až k poslednímu kroku průchodu a pozastaví jej"),
        QT_TR_NOOP("Vrátí výpočet k prvnímu kroku průchodu a pozastaví jej")};
    for (std::size_t k = 0; k < m_moveActions.size(); ++k) {
        m_moveActions[k]->setText(tr(moveTexts[k]));
        m_moveActions[k]->setStatusTip(tr(moveTips[k]));
    }
    m_saveTableAction->setText(tr("Uložit ta&bulku…"));
    m_saveTableAction->setStatusTip(
        tr("Uloží jako soubor CSV trasovací tabulku celého výpočtu s těmito čísly"));
    m_worksheetAction->setText(tr("Pra&covní list…"));
    m_worksheetAction->setStatusTip(
        tr("Vytiskne pracovní list s čísly výpočtu, tabulkou k vyplnění a řešením"));
    updateCaption();
}

void TraceViews::setZoomPercent(int percent) {
    m_zoomPercent = percent;
    m_caption->setZoomPercent(percent);
}

int TraceViews::widthBesidePicture() const {
    if (m_dock->isHidden() || m_dock->isFloating()) {
        return 0;
    }
    return m_dock->sizeHint().width() +
           m_window.mainWindow().style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
}

// The caption at the zoom, with what its dock and the separator above it add.
int TraceViews::heightBelowPicture(int zoomPercent) const {
    if (m_captionDock->isHidden()) {
        return 0;
    }
    const int dockChrome = m_captionDock->sizeHint().height() - m_caption->sizeHint().height();
    return StepCaption::heightAt(zoomPercent) + dockChrome +
           m_window.mainWindow().style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
}

int TraceViews::largestFittingZoom(QSize screen) const {
    for (auto step = ZoomSteps::percents.rbegin(); step != ZoomSteps::percents.rend(); ++step) {
        const QSize room(screen.width() - widthBesidePicture(),
                         screen.height() - heightBelowPicture(*step));
        if (ZoomSteps::largestFitting(PictureZoom::pictureSize, room) >= *step) {
            return *step;
        }
    }
    return ZoomSteps::percents.front();
}

// Where to save the table; a name typed without an extension gets ".csv".
// The file holds the whole run with its numbers, as the command line writes
// it: a run not at its end yet is completed on a run of its own, and the
// run in the window stays where it stands. Its numbers are known once read,
// or kept for it from before; the action waits for them.
void TraceViews::saveTable() {
    const SortRun& run = m_walkthroughs.run().model();
    const auto numbers = run.numbersToRead();
    if (!numbers) {
        return;
    }
    QString path = QFileDialog::getSaveFileName(
        &m_window.mainWindow(), tr("Uložit tabulku"),
        QDir::home().filePath(QStringLiteral("trideni.csv")), tr("Tabulka CSV (*.csv)"));
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".csv");
    }
    const auto wholeRun = TraceExport::wholeRun(numbers, anySeed, run.fault());
    if (const auto failure = TraceCsv::writeFile(wholeRun->trace(), path)) {
        QMessageBox::warning(&m_window.mainWindow(), tr("Uložit tabulku"), *failure);
    }
}

std::optional<std::vector<int>> TraceViews::worksheetNumbers() const {
    const SortRun& run = m_walkthroughs.run().model();
    if (const auto read = run.numbersRead()) {
        return read;
    }
    if (run.numberChoice().kind == NumberChoice::Kind::Given) {
        return run.numberChoice().given;
    }
    return std::nullopt;
}

std::optional<Worksheet> TraceViews::worksheet() const {
    const auto numbers = worksheetNumbers();
    if (!numbers) {
        return std::nullopt;
    }
    std::optional<Worksheet> sheet(std::in_place, *numbers);
    if (m_pupil) {
        const Pupil pupil = m_pupil();
        sheet->setPupil(pupil.name, pupil.className);
    }
    return sheet;
}

void TraceViews::printWorksheet() {
    const std::optional<Worksheet> sheet = worksheet();
    if (!sheet) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Pracovní list"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, &m_window.mainWindow());
    if (dialog.exec() == QDialog::Accepted) {
        sheet->print(printer);
    }
}
