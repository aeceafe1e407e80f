#include "shell/MainWindow.h"

#include "shell/ZoomSteps.h"

#include "app/AppIcon.h"
#include "app/TForm1.h"
#include "app/WalkthroughActions.h"
#include "shell/ApplicationInfo.h"
#include "shell/HelpWindow.h"
#include "shell/LanguageSwitcher.h"
#include "shell/LoneAltKey.h"
#include "shell/NumbersDialog.h"
#include "shell/PictureExport.h"
#include "shell/PicturePrint.h"
#include "shell/RunStatusText.h"
#include "shell/SpeedHint.h"
#include "shell/WindowFitting.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <vector>

namespace {

const QString barsSetting = QStringLiteral("view/menuAndStatusBar");
const QString zoomSetting = QStringLiteral("view/zoomPercent");
// How long the step time stays in the status bar after a move of the speed
// slider made without the pointer on it.
constexpr int speedMessageMs = 2000;

} // namespace

MainWindow::MainWindow(Clock& clock, std::uint32_t randomSeed, QSettings& settings,
                       LanguageSwitcher& languages)
    : m_settings(settings), m_languages(languages), m_picture(new TForm1(clock, randomSeed)) {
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
    createProgramMenu();
    createViewMenu();
    createHelpMenu();
    addHiddenMenuBarKeys();
    createStatusBar();
    retranslate();
    m_picture->setWalkthroughObserver([this](Walkthrough walkthrough, WalkthroughEvent event) {
        onWalkthroughEvent(walkthrough, event);
    });
    connect(m_picture->TrackBar2, &QSlider::valueChanged, this, [this] { showSpeed(); });
    setBarsShown(m_settings.value(barsSetting, true).toBool());
    const int remembered = m_settings.value(zoomSetting, ZoomSteps::normal).toInt();
    setZoomPercent(ZoomSteps::isStep(remembered) ? remembered : ZoomSteps::normal);
}

int MainWindow::zoomPercent() const {
    return m_picture->zoomPercent();
}

// The walkthrough in progress, its timers and its picture go on as they were.
// A zoom chosen in full screen lasts only while it does.
void MainWindow::setZoomPercent(int percent) {
    applyZoom(percent);
    if (!isPictureFullScreen()) {
        m_settings.setValue(zoomSetting, percent);
    }
}

void MainWindow::applyZoom(int percent) {
    m_picture->setZoomPercent(percent);
    fitWindowToPicture();
}

void MainWindow::setPictureFullScreen(bool fullScreen) {
    if (fullScreen == isPictureFullScreen()) {
        return;
    }
    if (fullScreen) {
        m_beforeFullScreen = WindowView{zoomPercent(), barsShown(), isMaximized()};
        showBars(false);
        const QScreen* shown = screen();
        const QSize area = shown != nullptr ? shown->size() : m_picture->sizeHint();
        applyZoom(ZoomSteps::largestFitting(TForm1::pictureSize, area));
        showFullScreen();
        // A window manager gives a full-screen window the whole screen; in a
        // session without one (a kiosk, a bare X server) the window takes it.
        if (shown != nullptr) {
            setGeometry(shown->geometry());
        }
    } else {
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
    m_fullScreenAction->setChecked(fullScreen);
    m_leaveFullScreenAction->setEnabled(fullScreen);
    m_barsAction->setEnabled(!fullScreen);
}

// With the menu bar hidden, F10 opens its menus as one pop-up menu at the
// window's top-left corner; shown, F10 opens its first menu.
void MainWindow::openMenuByKey() {
    if (barsShown()) {
        menuBar()->setActiveAction(menuBar()->actions().constFirst());
        return;
    }
    m_hiddenMenuBar->popup(mapToGlobal(QPoint(0, 0)));
}

// The menu bar, hidden, still answers its keys: F10 and Alt alone open its
// menus as one pop-up menu, and Alt with a menu's underlined letter opens
// that menu, where the bar would be. Shown, the bar answers them itself. The
// letters are those of the language in force (retranslate() sets them).
void MainWindow::addHiddenMenuBarKeys() {
    m_hiddenMenuBar = new QMenu(this);
    m_hiddenMenuBar->setObjectName(QStringLiteral("hiddenMenuBar"));
    m_hiddenMenuBar->addActions(menuBar()->actions());
    auto* menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("menuKeyAction"));
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    connect(menuKey, &QAction::triggered, this, [this] { openMenuByKey(); });
    addAction(menuKey);
    new LoneAltKey(this, [this] {
        if (!barsShown()) {
            openMenuByKey();
        }
    });
    for (QAction* entry : menuBar()->actions()) {
        auto* key = new QAction(this);
        QMenu* menu = entry->menu();
        connect(key, &QAction::triggered, this,
                [this, menu] { menu->popup(mapToGlobal(QPoint(0, 0))); });
        addAction(key);
        m_hiddenMenuKeys.push_back(key);
    }
}

QAction* MainWindow::addMenuAction(QMenu* menu, const QString& objectName, const QString& text,
                                   const QKeySequence& shortcut, std::function<void()> handler) {
    auto* action = new QAction(text, this);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    menu->addAction(action);
    // Added to the window as well, so that the key works with the menu bar hidden.
    addAction(action);
    return action;
}

// The menus are made without texts: retranslate() writes them.
void MainWindow::createProgramMenu() {
    m_programMenu = menuBar()->addMenu(QString());
    const struct {
        Walkthrough walkthrough;
        const char* objectName;
    } starts[] = {
        {Walkthrough::Construction, "constructionAction"},
        {Walkthrough::Listing, "listingAction"},
        {Walkthrough::Run, "runAction"},
    };
    for (const auto& start : starts) {
        QPushButton* button = m_picture->startButton(start.walkthrough);
        m_startActions[static_cast<std::size_t>(start.walkthrough)] =
            addMenuAction(m_programMenu, QString::fromLatin1(start.objectName), {}, {},
                          [button] { button->click(); });
    }
    m_programMenu->addSeparator();
    m_stepAction = addMenuAction(m_programMenu, QStringLiteral("stepAction"), {},
                                 QKeySequence(Qt::Key_F8), [this] { stepCurrentWalkthrough(); });
    addSteppingActions();
    m_programMenu->addSeparator();
    addNumbersActions();
    m_programMenu->addSeparator();
    m_savePictureAction =
        addMenuAction(m_programMenu, QStringLiteral("savePictureAction"), {},
                      QKeySequence(Qt::CTRL | Qt::Key_S), [this] { savePicture(); });
    m_printAction = addMenuAction(m_programMenu, QStringLiteral("printAction"), {},
                                  QKeySequence(Qt::CTRL | Qt::Key_P), [this] { printChart(); });
    m_programMenu->addSeparator();
    m_quitAction = addMenuAction(m_programMenu, QStringLiteral("quitAction"), {},
                                 QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    updateStepAction();
}

// Step back, pause and restart act on the walkthrough that "Krok dál" steps;
// the picture answers their keys itself, the menu shows them.
void MainWindow::addSteppingActions() {
    const WalkthroughActions& stepping = *m_picture->walkthroughActions();
    const struct {
        QAction* action;
        const char* objectName;
    } items[] = {
        {stepping.stepBackAction(), "stepBackAction"},
        {stepping.pauseAction(), "pauseAction"},
        {stepping.restartAction(), "restartAction"},
    };
    for (const auto& item : items) {
        item.action->setObjectName(QString::fromLatin1(item.objectName));
        m_programMenu->addAction(item.action);
    }
}

// Where the run's numbers come from, and the last run again on its numbers.
void MainWindow::addNumbersActions() {
    m_numbersAction =
        addMenuAction(m_programMenu, QStringLiteral("numbersAction"), {},
                      QKeySequence(Qt::CTRL | Qt::Key_E), [this] { chooseNumbers(); });
    m_repeatAction =
        addMenuAction(m_programMenu, QStringLiteral("repeatAction"), {}, QKeySequence(Qt::Key_R),
                      [this] { m_picture->repeatRunWithSameNumbers(); });
    updateRepeatAction();
}

// The choice in force is shown; only a confirmed one replaces it.
void MainWindow::chooseNumbers() {
    if (m_numbersDialog == nullptr) {
        m_numbersDialog = new NumbersDialog(this);
        connect(m_numbersDialog, &QDialog::accepted, this,
                [this] { m_picture->setNumberChoice(m_numbersDialog->choice()); });
    }
    m_numbersDialog->setChoice(m_picture->numberChoice());
    m_numbersDialog->open();
}

void MainWindow::updateRepeatAction() {
    m_repeatAction->setEnabled(m_picture->canRepeatRun());
}

void MainWindow::createViewMenu() {
    m_viewMenu = menuBar()->addMenu(QString());
    m_barsAction =
        addMenuAction(m_viewMenu, QStringLiteral("barsAction"), {},
                      QKeySequence(Qt::CTRL | Qt::Key_M), [this] { setBarsShown(!barsShown()); });
    m_barsAction->setCheckable(true);
    m_viewMenu->addSeparator();
    m_zoomInAction = addMenuAction(m_viewMenu, QStringLiteral("zoomInAction"), {},
                                   QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                   [this] { setZoomPercent(ZoomSteps::larger(zoomPercent())); });
    // Where + needs the shift key, Ctrl and the key with = on it zoom in too.
    m_zoomInAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_zoomOutAction = addMenuAction(m_viewMenu, QStringLiteral("zoomOutAction"), {},
                                    QKeySequence(Qt::CTRL | Qt::Key_Minus),
                                    [this] { setZoomPercent(ZoomSteps::smaller(zoomPercent())); });
    m_zoomResetAction = addMenuAction(m_viewMenu, QStringLiteral("zoomResetAction"), {},
                                      QKeySequence(Qt::CTRL | Qt::Key_0),
                                      [this] { setZoomPercent(ZoomSteps::normal); });
    m_viewMenu->addSeparator();
    m_fullScreenAction =
        addMenuAction(m_viewMenu, QStringLiteral("fullScreenAction"), {}, QKeySequence(Qt::Key_F11),
                      [this] { setPictureFullScreen(!isPictureFullScreen()); });
    m_fullScreenAction->setCheckable(true);
    // Esc leaves full screen and does nothing otherwise.
    m_leaveFullScreenAction = new QAction(this);
    m_leaveFullScreenAction->setObjectName(QStringLiteral("leaveFullScreenAction"));
    m_leaveFullScreenAction->setShortcut(QKeySequence(Qt::Key_Escape));
    m_leaveFullScreenAction->setEnabled(false);
    connect(m_leaveFullScreenAction, &QAction::triggered, this,
            [this] { setPictureFullScreen(false); });
    addAction(m_leaveFullScreenAction);
    m_viewMenu->addSeparator();
    createLanguageMenu();
}

// Named in both languages, and each language in its own: whoever cannot read
// the language in force still finds the way to the other.
void MainWindow::createLanguageMenu() {
    QMenu* languageMenu = m_viewMenu->addMenu(QStringLiteral("&Jazyk / Language"));
    languageMenu->setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(this);
    const auto addLanguage = [&](const char* objectName, const QString& text,
                                 LanguageSwitcher::Language language) {
        QAction* action = languageMenu->addAction(text);
        action->setObjectName(QString::fromLatin1(objectName));
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, language] { m_languages.chooseLanguage(language); });
        return action;
    };
    m_czechAction =
        addLanguage("czechAction", QStringLiteral("&Česky"), LanguageSwitcher::Language::Czech);
    m_englishAction = addLanguage("englishAction", QStringLiteral("&English"),
                                  LanguageSwitcher::Language::English);
}

void MainWindow::createHelpMenu() {
    m_helpMenu = menuBar()->addMenu(QString());
    m_helpAction = addMenuAction(m_helpMenu, QStringLiteral("helpAction"), {},
                                 QKeySequence(Qt::Key_F1), [this] { showHelp(); });
    m_keysAction = addMenuAction(m_helpMenu, QStringLiteral("keysAction"), {}, {},
                                 [this] { showHelp(HelpWindow::keysSection()); });
    m_aboutAction =
        addMenuAction(m_helpMenu, QStringLiteral("aboutAction"), {}, {}, [this] { showAbout(); });
}

void MainWindow::createStatusBar() {
    m_statusLabel = new QLabel(this);
    statusBar()->addWidget(m_statusLabel, 1);
    // "pozastaveno" stands at the right end while the walkthrough is paused.
    const WalkthroughActions* stepping = m_picture->walkthroughActions();
    m_pauseLabel = new QLabel(stepping->statusText(), this);
    statusBar()->addPermanentWidget(m_pauseLabel);
    connect(stepping, &WalkthroughActions::statusTextChanged, m_pauseLabel, &QLabel::setText);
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

void MainWindow::retranslate() {
    setWindowTitle(ApplicationInfo::title());
    m_programMenu->setTitle(tr("&Program"));
    const char* const startTexts[] = {QT_TR_NOOP("&Tvorba algoritmu"),
                                      QT_TR_NOOP("&Program v Delphi"),
                                      QT_TR_NOOP("&Animovaný výpočet")};
    for (std::size_t k = 0; k < m_startActions.size(); ++k) {
        m_startActions[k]->setText(tr(startTexts[k]));
        m_startActions[k]->setStatusTip(
            m_picture->startButton(static_cast<Walkthrough>(k))->toolTip());
    }
    m_stepAction->setText(tr("Krok &dál"));
    m_stepAction->setStatusTip(
        tr("Provede jeden krok ukázky, která byla spuštěna nebo krokována naposledy"));
    const WalkthroughActions& stepping = *m_picture->walkthroughActions();
    stepping.stepBackAction()->setStatusTip(
        tr("Vrátí ukázku přesně do stavu po předchozím kroku a pozastaví ji"));
    stepping.pauseAction()->setStatusTip(tr("Zastaví nebo znovu spustí samočinné kroky ukázky"));
    stepping.restartAction()->setStatusTip(
        tr("Spustí ukázku znovu od začátku; výpočet si ponechá svá čísla"));
    m_numbersAction->setText(tr("Čí&sla…"));
    m_numbersAction->setStatusTip(tr("Zvolí, odkud vezme animovaný výpočet svá čísla"));
    m_repeatAction->setText(tr("Opakovat s&e stejnými čísly"));
    m_repeatAction->setStatusTip(
        tr("Spustí animovaný výpočet znovu se stejnými čísly jako posledně"));
    m_savePictureAction->setText(tr("&Uložit obrázek…"));
    m_savePictureAction->setStatusTip(
        tr("Uloží obraz programu, jak právě vypadá, jako obrázek PNG"));
    m_printAction->setText(tr("T&isk…"));
    m_printAction->setStatusTip(tr("Vytiskne hotový vývojový diagram s výpisem na jednu stránku"));
    m_quitAction->setText(tr("&Konec"));
    m_quitAction->setStatusTip(tr("Ukončí program"));
    m_viewMenu->setTitle(tr("&Zobrazení"));
    m_barsAction->setText(tr("&Nabídka a stavový řádek"));
    m_barsAction->setStatusTip(
        tr("Skryje nebo ukáže nabídku a stavový řádek; skryté vrátí ctrl+M zpět"));
    m_zoomInAction->setText(tr("&Zvětšit"));
    m_zoomOutAction->setText(tr("Z&menšit"));
    m_zoomResetAction->setText(tr("&Skutečná velikost (100 %)"));
    m_fullScreenAction->setText(tr("&Celá obrazovka"));
    m_fullScreenAction->setStatusTip(
        tr("Obraz v největším zvětšení, které se vejde na obrazovku; Esc nebo F11 se vrátí"));
    m_czechAction->setChecked(m_languages.language() == LanguageSwitcher::Language::Czech);
    m_englishAction->setChecked(m_languages.language() == LanguageSwitcher::Language::English);
    m_helpMenu->setTitle(tr("&Nápověda"));
    m_helpAction->setText(tr("&Nápověda k programu"));
    m_helpAction->setStatusTip(tr("Otevře nápovědu k programu"));
    m_keysAction->setText(tr("&Klávesové zkratky"));
    m_keysAction->setStatusTip(tr("Otevře nápovědu u seznamu kláves"));
    m_aboutAction->setText(tr("&O programu"));
    m_aboutAction->setStatusTip(tr("Název, verze a licence programu"));
    const QList<QAction*> menus = menuBar()->actions();
    for (std::size_t k = 0; k < m_hiddenMenuKeys.size(); ++k) {
        m_hiddenMenuKeys[k]->setShortcut(
            QKeySequence::mnemonic(menus.at(static_cast<qsizetype>(k))->text()));
    }
    describeControls();
    m_statusLabel->setText(statusText());
}

// The status bar shows a control's hint while the pointer is over it.
void MainWindow::describeControls() {
    TForm1& form = *m_picture;
    const std::initializer_list<QWidget*> hinted = {form.Button1,  form.Button2, form.Button3,
                                                    form.Button4,  form.Button5, form.Label2,
                                                    form.CheckBox1};
    for (QWidget* control : hinted) {
        control->setStatusTip(control->toolTip());
    }
    // The tooltip of the construction's step button is a bare "*"; the status
    // bar says what the button does.
    form.Button6->setStatusTip(tr("Přidá do vývojového diagramu další blok"));
    form.TrackBar1->setStatusTip(tr("Kolik čísel se třídí: 2 až 10"));
    form.Memo1->setStatusTip(
        tr("Poznámky: delší text posune kolečko myši nebo šipky a klávesy PgUp a PgDn"));
    form.TrackBar2->setToolTip(SpeedHint::description(form.TrackBar2->value()));
    form.TrackBar2->setStatusTip(form.TrackBar2->toolTip());
}

void MainWindow::onWalkthroughEvent(Walkthrough walkthrough, WalkthroughEvent event) {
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
    }
    m_statusLabel->setText(statusText());
    updateStepAction();
    updateRepeatAction();
}

// Once the animated run has taken a step, it says what it has counted, and
// at its end its result, until another walkthrough starts.
QString MainWindow::statusText() const {
    if (m_walkthroughStatus.current() == Walkthrough::Run &&
        m_picture->sortRun().stepsTaken() > 0) {
        return RunStatusText::of(m_picture->sortRun());
    }
    return m_walkthroughStatus.text();
}

void MainWindow::stepCurrentWalkthrough() {
    if (const auto current = m_walkthroughStatus.current()) {
        m_picture->stepButton(*current)->click();
    }
}

// "Krok dál" in the menu can be used exactly when the button it stands for can.
void MainWindow::updateStepAction() {
    const auto current = m_walkthroughStatus.current();
    m_stepAction->setEnabled(current && m_picture->stepButton(*current)->isEnabled());
}

void MainWindow::showSpeed() {
    QSlider* slider = m_picture->TrackBar2;
    const QString text = SpeedHint::description(slider->value());
    slider->setToolTip(text);
    slider->setStatusTip(text);
    if (slider->isSliderDown()) {
        QToolTip::showText(QCursor::pos(), text, slider);
    }
    statusBar()->showMessage(text, slider->underMouse() ? 0 : speedMessageMs);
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

// The picture is taken as it stands when the command is given, at every
// size offered, so the walkthrough going on behind the dialogs changes nothing.
void MainWindow::savePicture() {
    QStringList sizes;
    std::vector<QImage> images;
    for (const int scale : PictureExport::scales) {
        images.push_back(PictureExport::render(*m_picture, scale));
        //: %1 is the scale, %2 × %3 the picture's size in pixels.
        sizes << tr("%1× (%2 × %3 bodů)")
                     .arg(scale)
                     .arg(images.back().width())
                     .arg(images.back().height());
    }
    const auto preset = std::find(PictureExport::scales.begin(), PictureExport::scales.end(),
                                  PictureExport::defaultScale);
    bool chosen = false;
    const QString size = QInputDialog::getItem(
        this, tr("Uložit obrázek"), tr("Velikost obrázku:"), sizes,
        static_cast<int>(preset - PictureExport::scales.begin()), false, &chosen);
    if (!chosen) {
        return;
    }
    QString path = QFileDialog::getSaveFileName(
        this, tr("Uložit obrázek"), QDir::home().filePath(QStringLiteral("trideni.png")),
        tr("Obrázek PNG (*.png)"));
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".png");
    }
    const QImage& image = images.at(static_cast<std::size_t>(sizes.indexOf(size)));
    if (const auto failure = PictureExport::writePng(image, path)) {
        QMessageBox::warning(this, tr("Uložit obrázek"), *failure);
    }
}

void MainWindow::printChart() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ApplicationInfo::title());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) {
        PicturePrint::print(printer, QDate::currentDate());
    }
}

bool MainWindow::barsShown() const {
    return !menuBar()->isHidden();
}

void MainWindow::setBarsShown(bool shown) {
    showBars(shown);
    m_settings.setValue(barsSetting, shown);
}

void MainWindow::showBars(bool shown) {
    menuBar()->setVisible(shown);
    statusBar()->setVisible(shown);
    for (QAction* key : m_hiddenMenuKeys) {
        key->setEnabled(!shown);
    }
    m_barsAction->setChecked(shown);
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
        barsShown() ? menuBar()->sizeHint().height() + statusBar()->sizeHint().height() : 0;
    const QRect area = screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    resize(WindowFitting::windowSize(m_picture->sizeHint(), bars, area.size() - frame,
                                     style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    if (isVisible()) {
        move(WindowFitting::keptOnScreen(frameGeometry(), area).topLeft());
    }
}

QString MainWindow::walkthroughStatusText() const {
    return m_statusLabel->text();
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
