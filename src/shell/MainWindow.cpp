#include "shell/MainWindow.h"

#include "app/AppIcon.h"
#include "app/TForm1.h"
#include "shell/BuildYourselfMode.h"
#include "shell/FaultFinding.h"
#include "shell/HelpWindow.h"
#include "shell/HiddenMenuKeys.h"
#include "shell/PracticeMode.h"
#include "shell/ProgramMenu.h"
#include "shell/StatusLine.h"
#include "shell/TraceViews.h"
#include "shell/ViewMenu.h"
#include "shell/WindowFitting.h"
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
    m_statusLine = std::make_unique<StatusLine>(*this, *m_picture, m_walkthroughStatus);
    m_traceViews = std::make_unique<TraceViews>(*this, settings, [this] { fitWindowToPicture(); });
    // The modes are exclusive: entering one leaves the others.
    m_buildYourself = std::make_unique<BuildYourselfMode>(*this, randomSeed, [this] {
        m_practice->leave();
        m_faultFinding->leave();
    });
    m_practice = std::make_unique<PracticeMode>(
        *this, settings, [this] { fitWindowToPicture(); },
        [this] {
            m_buildYourself->leave();
            m_faultFinding->leave();
        });
    m_faultFinding = std::make_unique<FaultFinding>(*this, randomSeed, [this] {
        m_buildYourself->leave();
        m_practice->leave();
    });
    retranslate();
    m_picture->setWalkthroughObserver([this](Walkthrough walkthrough, WalkthroughEvent event) {
        onWalkthroughEvent(walkthrough, event);
    });
    setBarsShown(m_settings.barsShown());
    setZoomPercent(m_settings.zoomPercent());
}

MainWindow::~MainWindow() = default;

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
    m_buildYourself->setZoomPercent(percent);
    m_practice->setZoomPercent(percent);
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
    applyZoom(m_practice->largestFittingZoom(area, *m_traceViews));
    showFullScreen();
    // A window manager gives a full-screen window the whole screen; in a
    // session without one (a kiosk, a bare X server) the window takes it.
    if (shown != nullptr) {
        setGeometry(shown->geometry());
    }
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
                                   const QKeySequence& shortcut, std::function<void()> handler,
                                   QAction* before) {
    auto* action = new QAction(text, this);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    if (handler) {
        connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    }
    menu->insertAction(before, action);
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
    m_buildYourself->retranslate();
    m_practice->retranslate();
    m_faultFinding->retranslate();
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
    m_buildYourself->walkthroughTookPicture(event);
    switch (event) {
    case WalkthroughEvent::Started:
        m_walkthroughStatus.started(walkthrough);
        break;
    case WalkthroughEvent::Stepped:
        // A walkthrough disables its own step button when it ends.
        m_walkthroughStatus.stepped(walkthrough, !m_picture->stepButton(walkthrough)->isEnabled());
        break;
    case WalkthroughEvent::SteppedBack:
        m_walkthroughStatus.steppedBack(walkthrough);
        break;
    case WalkthroughEvent::Moved:
        m_walkthroughStatus.moved(walkthrough, m_picture->sortRun().stepsTaken(),
                                  !m_picture->stepButton(walkthrough)->isEnabled());
        break;
    }
    m_statusLine->showWalkthroughs();
    m_programMenu->updateActions();
    m_traceViews->walkthroughEvent();
    m_practice->walkthroughEvent(walkthrough, event);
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
        m_traceViews->heightBelowPicture(zoomPercent()) + practiceBarHeight();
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

// The practice's bar is made after the trace views, which fit the window
// while they are made.
int MainWindow::practiceBarHeight() const {
    return m_practice ? m_practice->heightBelowPicture(zoomPercent()) : 0;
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
