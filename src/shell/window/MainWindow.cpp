#include "shell/window/MainWindow.h"

#include "app/AppIcon.h"
#include "app/TForm1.h"
#include "modes/BuildYourselfMode.h"
#include "modes/FaultFinding.h"
#include "modes/ModeSwitch.h"
#include "modes/PracticeMode.h"
#include "platform/Clock.h"
#include "shell/modes/BuildYourselfMenu.h"
#include "shell/modes/FaultFindingControls.h"
#include "shell/modes/PracticeControls.h"
#include "shell/results/ResultsControls.h"
#include "shell/trace/TraceViews.h"
#include "shell/window/HelpWindow.h"
#include "shell/window/HiddenMenuKeys.h"
#include "shell/window/MenuLayout.h"
#include "shell/window/ProgramMenu.h"
#include "shell/window/StatusLine.h"
#include "shell/window/ViewMenu.h"
#include "shell/window/WindowFitting.h"
#include "shell/window/ZoomSteps.h"
#include "texts/ApplicationInfo.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>

MainWindow::MainWindow(Clock& clock, std::uint32_t randomSeed, QSettings& settings,
                       LanguageSwitcher& languages)
    : m_settings(settings), m_picture(new TForm1(clock, randomSeed)) {
    setWindowIcon(AppIcon::icon());
    // The picture keeps its own size and stands in the middle of whatever
    // room the window has, as in full screen; when the window is smaller than
    // the zoomed picture, the picture scrolls. The scroll area takes no focus
    // of its own, so the keys stay with the picture's controls.
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("pictureScrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setAlignment(Qt::AlignCenter);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidget(m_picture);
    setCentralWidget(scrollArea);
    m_programMenu = std::make_unique<ProgramMenu>(*this, m_walkthroughStatus);
    m_viewMenu = std::make_unique<ViewMenu>(*this, languages);
    createHelpMenu();
    m_hiddenMenuKeys = std::make_unique<HiddenMenuKeys>(*this);
    m_statusLine = std::make_unique<StatusLine>(*this, m_picture->walkthroughs(),
                                                *m_picture->walkthroughActions(),
                                                *m_picture->TrackBar2, m_walkthroughStatus);
    m_traceViews = std::make_unique<TraceViews>(*this, settings, [this] { fitWindowToPicture(); });
    createModes(settings, randomSeed);
    createResults(clock, settings);
    MenuLayout::arrange(*programMenu(), MenuLayout::programMenu());
    MenuLayout::arrange(*viewMenu(), MenuLayout::viewMenu());
    retranslate();
    m_picture->walkthroughs().setObserver([this](Walkthrough walkthrough, WalkthroughEvent event) {
        onWalkthroughEvent(walkthrough, event);
    });
    setBarsShown(m_settings.barsShown());
    setZoomPercent(m_settings.zoomPercent());
}

// The modes go before the picture whose walkthroughs they hold.
MainWindow::~MainWindow() {
    m_picture->walkthroughs().setGate(nullptr);
    m_modes.reset();
    m_results.reset();
}

// The switch holds the walkthroughs' commands for the mode on.
void MainWindow::createModes(QSettings& settings, std::uint32_t randomSeed) {
    m_modes = std::make_unique<ModeSwitch>(this);
    m_buildYourself = &m_modes->emplace<BuildYourselfMode>(
        stage(), walkthroughs(), randomSeed, [this](BuildYourselfMode& exercises) {
            return std::make_unique<BuildYourselfMenu>(*this, *m_modes, exercises);
        });
    m_practiceControls = std::make_unique<PracticeControls>(*this, *m_modes, settings,
                                                            [this] { fitWindowToPicture(); });
    m_faultFinding = &m_modes->emplace<FaultFinding>(stage(), walkthroughs(), randomSeed);
    m_faultFindingControls =
        std::make_unique<FaultFindingControls>(*this, *m_modes, *m_faultFinding);
    m_picture->walkthroughs().setGate(m_modes.get());
    m_modes->setChangedHandler([this] { updateCommands(); });
    m_statusLine->setModes(*m_modes);
    m_traceViews->setModes(*m_modes);
}

// The modes tell the results of the pupil's activities, timed on the clock
// the program runs on, which the practice's summary reads too; the summary
// and the worksheet name the pupil.
void MainWindow::createResults(const Clock& clock, QSettings& settings) {
    m_results = std::make_unique<ResultsControls>(*this, clock, settings);
    ActivityObserver* observer = &m_results->keeper();
    practiceMode().setTimeSource([source = &clock] { return source->now(); });
    practiceMode().setActivityObserver(observer);
    m_faultFinding->setActivityObserver(observer);
    m_buildYourself->setActivityObserver(observer);
    m_practiceControls->setPupilSource([this] { return m_results->pupilText(); });
    m_traceViews->setPupilSource([this] { return m_results->keeper().pupil(); });
}

PracticeMode& MainWindow::practiceMode() const {
    return m_practiceControls->practice();
}

WalkthroughList& MainWindow::walkthroughs() {
    return m_picture->walkthroughs();
}

Stage& MainWindow::stage() {
    return m_picture->stage();
}

WalkthroughActions& MainWindow::walkthroughActions() {
    return *m_picture->walkthroughActions();
}

QString MainWindow::startHint(Walkthrough walkthrough) const {
    return m_picture->startButton(walkthrough)->toolTip();
}

QMenu* MainWindow::programMenu() const {
    return m_programMenu->menu();
}

QMenu* MainWindow::viewMenu() const {
    return m_viewMenu->menu();
}

int MainWindow::zoomPercent() const {
    return m_picture->zoomPercent();
}

// The walkthrough in progress, its timers and its picture go on as they were.
// A zoom chosen in full screen lasts only while it does.
void MainWindow::setZoomPercent(int percent) {
    applyZoom(percent);
    if (!isPictureFullScreen()) {
        m_settings.setZoomPercent(percent);
    }
}

void MainWindow::applyZoom(int percent) {
    m_picture->setZoomPercent(percent);
    m_traceViews->setZoomPercent(percent);
    m_modes->setZoomPercent(percent);
    fitWindowToPicture();
}

void MainWindow::setPictureFullScreen(bool fullScreen) {
    if (fullScreen == isPictureFullScreen()) {
        return;
    }
    if (fullScreen) {
        enterPictureFullScreen();
    } else {
        leavePictureFullScreen();
    }
    m_viewMenu->setFullScreen(fullScreen);
}

void MainWindow::enterPictureFullScreen() {
    m_beforeFullScreen = WindowView{zoomPercent(), barsShown(), isMaximized()};
    showBars(false);
    const QScreen* shown = screen();
    const QSize area = shown != nullptr ? shown->size() : m_picture->sizeHint();
    applyZoom(largestFittingZoom(area));
    // A window manager gives a full-screen window the whole screen; in a
    // session without one (a kiosk, a bare X server) the window takes it
    // first, since a new geometry would end the full-screen state.
    if (shown != nullptr) {
        setGeometry(shown->geometry());
    }
    showFullScreen();
}

// The largest zoom step at which the picture, the trace views and the bar of
// the mode on fit into a screen.
int MainWindow::largestFittingZoom(QSize screen) const {
    for (auto step = ZoomSteps::percents.rbegin(); step != ZoomSteps::percents.rend(); ++step) {
        const QSize room(screen.width(), screen.height() - modeBarHeight(*step));
        if (m_traceViews->largestFittingZoom(room) >= *step) {
            return *step;
        }
    }
    return ZoomSteps::percents.front();
}

void MainWindow::leavePictureFullScreen() {
    const WindowView before = *m_beforeFullScreen;
    m_beforeFullScreen.reset();
    if (before.maximized) {
        showMaximized();
    } else {
        showNormal();
    }
    showBars(before.barsShown);
    applyZoom(before.zoomPercent);
}

QAction* MainWindow::addMenuAction(QMenu* menu, const QString& objectName, const QString& text,
                                   const QKeySequence& shortcut, std::function<void()> handler) {
    auto* action = new QAction(text, this);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    if (handler) {
        connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    }
    menu->addAction(action);
    // Added to the window as well, so that the key works with the menu bar hidden.
    addAction(action);
    return action;
}

// The menu is made without texts: retranslate() writes them.
void MainWindow::createHelpMenu() {
    m_helpMenu = menuBar()->addMenu(QString());
    m_helpAction = addMenuAction(m_helpMenu, QStringLiteral("helpAction"), {},
                                 QKeySequence(Qt::Key_F1), [this] { showHelp(); });
    m_keysAction = addMenuAction(m_helpMenu, QStringLiteral("keysAction"), {}, {},
                                 [this] { showHelp(HelpWindow::keysSection()); });
    m_aboutAction =
        addMenuAction(m_helpMenu, QStringLiteral("aboutAction"), {}, {}, [this] { showAbout(); });
}

bool MainWindow::event(QEvent* event) {
    // QMainWindow passes the change on to the picture, whose hints some of the
    // window's texts repeat; so the window writes its own texts afterwards.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    return handled;
}

// The keys of the hidden menu bar take their letters from the menus' titles,
// so they follow the menus.
void MainWindow::retranslate() {
    setWindowTitle(ApplicationInfo::title());
    m_programMenu->retranslate();
    m_viewMenu->retranslate();
    retranslateHelpMenu();
    m_hiddenMenuKeys->retranslate();
    m_statusLine->retranslate();
    m_traceViews->retranslate();
    m_modes->retranslate();
    m_results->retranslate();
}

void MainWindow::retranslateHelpMenu() {
    m_helpMenu->setTitle(tr("&Nápověda"));
    m_helpAction->setText(tr("&Nápověda k programu"));
    m_helpAction->setStatusTip(tr("Otevře nápovědu k programu"));
    m_keysAction->setText(tr("&Klávesové zkratky"));
    m_keysAction->setStatusTip(tr("Otevře v nápovědě seznam kláves"));
    m_aboutAction->setText(tr("&O programu"));
    m_aboutAction->setStatusTip(tr("Název, verze a licence programu"));
}

void MainWindow::onWalkthroughEvent(Walkthrough walkthrough, WalkthroughEvent event) {
    m_modes->walkthroughShown(walkthrough);
    const bool ended = m_picture->walkthroughs().hasEnded(walkthrough);
    switch (event) {
    case WalkthroughEvent::Started:
        m_walkthroughStatus.started(walkthrough);
        break;
    case WalkthroughEvent::Stepped:
        // A walkthrough disables its own step button when it ends.
        m_walkthroughStatus.stepped(walkthrough, ended);
        break;
    case WalkthroughEvent::SteppedBack:
        m_walkthroughStatus.steppedBack(walkthrough);
        break;
    case WalkthroughEvent::Moved:
        m_walkthroughStatus.moved(walkthrough, m_picture->sortRun().stepsTaken(), ended);
        break;
    }
    m_statusLine->showWalkthroughs();
    m_programMenu->updateActions();
    m_traceViews->walkthroughEvent();
    m_modes->walkthroughEvent(walkthrough, event);
}

// A mode came on or went, and with it what the walkthroughs' commands offer
// and what the window says of the mode.
void MainWindow::updateCommands() {
    m_picture->walkthroughs().commandsChanged();
    m_programMenu->updateActions();
    m_statusLine->showWalkthroughs();
    m_traceViews->walkthroughEvent();
}

void MainWindow::showAbout() {
    QMessageBox::about(
        this, tr("O programu"),
        tr("<h3>%1</h3><p>Verze %2</p>"
           "<p>Výukový program o třídění čísel podle velikosti. Vysvětluje jeden algoritmus: "
           "průchody polem se opakují, dokud předchozí průchod něco vyměnil (proměnná "
           "<i>zmena</i>), a v každém se sousední čísla, která nejsou seřazena sestupně, "
           "vymění přes pomocnou proměnnou. Algoritmus ukazuje třikrát současně: vývojovým "
           "diagramem, výpisem procedury a animovaným výpočtem s buňkami hodnot.</p>"
           "<p>Licence MIT.</p>")
            .arg(ApplicationInfo::title(), ApplicationInfo::version()));
}

bool MainWindow::barsShown() const {
    return !menuBar()->isHidden();
}

void MainWindow::setBarsShown(bool shown) {
    showBars(shown);
    m_settings.setBarsShown(shown);
}

void MainWindow::showBars(bool shown) {
    menuBar()->setVisible(shown);
    statusBar()->setVisible(shown);
    m_hiddenMenuKeys->setBarsShown(shown);
    m_viewMenu->setBarsShown(shown);
    fitWindowToPicture();
}

// The picture keeps its own size: the window grows or shrinks by the bars,
// as far as the screen has room, and stays on the screen. A maximised or
// full-screen window keeps the size the screen gives it.
void MainWindow::fitWindowToPicture() {
    if (isMaximized() || isFullScreen() || isPictureFullScreen()) {
        return;
    }
    const int bars =
        (barsShown() ? menuBar()->sizeHint().height() + statusBar()->sizeHint().height() : 0) +
        m_traceViews->heightBelowPicture(zoomPercent()) + modeBarHeight(zoomPercent());
    const QRect area = screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    // The trace table stands beside the picture; the picture keeps its room.
    const QSize beside(m_traceViews->widthBesidePicture(), 0);
    resize(WindowFitting::windowSize(m_picture->sizeHint() + beside, bars, area.size() - frame,
                                     style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    if (isVisible()) {
        move(WindowFitting::keptOnScreen(frameGeometry(), area).topLeft());
    }
}

// The modes are made after the trace views, which fit the window while they
// are made.
int MainWindow::modeBarHeight(int zoomPercent) const {
    return m_modes ? m_modes->heightBelowPicture(zoomPercent) : 0;
}

QString MainWindow::walkthroughStatusText() const {
    return m_statusLine->walkthroughText();
}

void MainWindow::showSavedPicture(const QString& path) {
    m_statusLine->showSavedPicture(path);
}

void MainWindow::showHelp(const QString& section) {
    if (m_helpWindow == nullptr) {
        m_helpWindow = new HelpWindow(this);
    }
    m_helpWindow->showSection(section);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    m_picture->FormClose();
    if (m_helpWindow != nullptr) {
        m_helpWindow->close();
    }
    event->accept();
}
