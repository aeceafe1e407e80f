/*
 * Frames the picture, a TForm1 that holds the walkthroughs and their buttons, with menus, a status
 * bar, a numbers dialog and a help window. Menu commands click the picture's buttons or call its
 * methods, so the picture stays the one place where a walkthrough advances. It reports back
 * through an observer, which updates m_walkthroughStatus; the status text and the enabled state of
 * the step and repeat commands are then worked out again. retranslate() writes the texts at
 * construction and after a language change, so the menus, actions and labels must exist before it
 * runs.
 */
#include "app/MainWindow.h"

#include "app/AppIcon.h"
#include "app/ApplicationInfo.h"
#include "app/HelpWindow.h"
#include "app/LanguageSwitcher.h"
#include "app/NumbersDialog.h"
#include "app/RunStatusText.h"
#include "app/SpeedHint.h"
#include "app/TForm1.h"
#include "app/WalkthroughActions.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QToolTip>

namespace {

// Under another key a stored choice would no longer be found, and the bars would come back shown.
const QString barsSetting = QStringLiteral("view/menuAndStatusBar");
// How long the step time stays in the status bar after a move of the speed
// slider made without the pointer on it.
constexpr int speedMessageMs = 2000;

} // namespace

// The order of the calls matters. The menus and the status bar read the picture's buttons and
// actions, retranslate() writes to the menus, their actions and the status label, and the observer
// writes to that label as well. setBarsShown() needs m_barsAction and measures the bars, so it
// follows the texts. The QSettings object is held by reference and must outlive the window, which
// writes to it at each change of the bars.
MainWindow::MainWindow(Clock& clock, std::uint32_t randomSeed, QSettings& settings,
                       LanguageSwitcher& languages)
    : m_settings(settings), m_languages(languages), m_picture(new TForm1(clock, randomSeed)) {
    setWindowIcon(AppIcon::icon());
    // From here on the window owns the picture, which was made without a parent.
    setCentralWidget(m_picture);
    createProgramMenu();
    createViewMenu();
    createHelpMenu();
    createStatusBar();
    retranslate();
    m_picture->setWalkthroughObserver([this](Walkthrough walkthrough, WalkthroughEvent event) {
        onWalkthroughEvent(walkthrough, event);
    });
    connect(m_picture->TrackBar2, &QSlider::valueChanged, this, [this] { showSpeed(); });
    // With nothing stored the bars are shown. The value just read is also written back.
    setBarsShown(m_settings.value(barsSetting, true).toBool());
}

// The action belongs to the window, not to the menu. An empty text is filled in later by
// retranslate(), and an empty shortcut leaves the action without a key. The handler is moved into
// the connection, so it may hold only what lives as long as the window: the window itself, its
// picture's buttons, or copied values.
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
        // The enum value is the index, and retranslate() turns the index back into the enum value.
        // The handler clicks the picture's button, so the menu and the mouse take the same path,
        // and a disabled button ignores both.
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
    m_quitAction = addMenuAction(m_programMenu, QStringLiteral("quitAction"), {},
                                 QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    // Sets the state the command starts with; onWalkthroughEvent() keeps it up to date afterwards.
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
    // These actions belong to the picture's WalkthroughActions. They get only a name and a place
    // in the menu here, and no handler, since they already have their own.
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
    // The dialog is made at the first use and then kept, so accepted is connected just once;
    // connecting at each opening would apply one confirmation several times.
    if (m_numbersDialog == nullptr) {
        m_numbersDialog = new NumbersDialog(this);
        connect(m_numbersDialog, &QDialog::accepted, this,
                [this] { m_picture->setNumberChoice(m_numbersDialog->choice()); });
    }
    // Set at each opening, so that an edit cancelled last time does not come back as if it were in
    // force.
    m_numbersDialog->setChoice(m_picture->numberChoice());
    // open() returns at once. The new choice arrives later through accepted, and a cancelled
    // dialog leaves the picture's choice alone.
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
    // Qt flips the check mark before the handler runs. The handler goes by the bars themselves,
    // and setBarsShown() then sets the mark from the result, so the two cannot drift apart.
    m_barsAction->setCheckable(true);
    createLanguageMenu();
}

// Named in both languages, and each language in its own: whoever cannot read
// the language in force still finds the way to the other.
void MainWindow::createLanguageMenu() {
    QMenu* languageMenu = m_viewMenu->addMenu(QStringLiteral("&Jazyk / Language"));
    languageMenu->setObjectName(QStringLiteral("languageMenu"));
    // A QActionGroup is exclusive by default: checking one language unchecks the other.
    auto* group = new QActionGroup(this);
    const auto addLanguage = [&](const char* objectName, const QString& text,
                                 LanguageSwitcher::Language language) {
        QAction* action = languageMenu->addAction(text);
        action->setObjectName(QString::fromLatin1(objectName));
        action->setCheckable(true);
        group->addAction(action);
        // The language is captured by value, because the connection outlives this call of
        // addLanguage.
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
    // The label takes the free width. As an ordinary status bar widget it is covered by temporary
    // messages such as hints and the step time, and reappears when they go; the permanent pause
    // label stays visible beside them.
    m_statusLabel = new QLabel(this);
    statusBar()->addWidget(m_statusLabel, 1);
    // "pozastaveno" stands at the right end while the walkthrough is paused.
    const WalkthroughActions* stepping = m_picture->walkthroughActions();
    // The signal reports only later changes, so the label takes the present text at once.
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

// Writes texts and status tips without touching the state of a walkthrough, so it can run at any
// time once the create methods have finished. The start commands and several controls take their
// tips from the picture's tooltips, which must already be in the new language.
void MainWindow::retranslate() {
    setWindowTitle(ApplicationInfo::title());
    m_programMenu->setTitle(tr("&Program"));
    // The texts stand in the order of the Walkthrough values: index 0 is Construction, 1 Listing,
    // 2 Run. The array needs as many entries as m_startActions, or the loop reads past its end.
    // QT_TR_NOOP only marks them for translation; tr() in the loop looks them up.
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
    m_quitAction->setText(tr("&Konec"));
    m_quitAction->setStatusTip(tr("Ukončí program"));
    m_viewMenu->setTitle(tr("&Zobrazení"));
    m_barsAction->setText(tr("&Nabídka a stavový řádek"));
    m_barsAction->setStatusTip(
        tr("Skryje nebo ukáže nabídku a stavový řádek; skryté vrátí ctrl+M zpět"));
    // The marks follow the language in force rather than the last click, so they are right at the
    // start too. setChecked() does not emit triggered, so no language is chosen again from here.
    m_czechAction->setChecked(m_languages.language() == LanguageSwitcher::Language::Czech);
    m_englishAction->setChecked(m_languages.language() == LanguageSwitcher::Language::English);
    m_helpMenu->setTitle(tr("&Nápověda"));
    m_helpAction->setText(tr("&Nápověda k programu"));
    m_helpAction->setStatusTip(tr("Otevře nápovědu k programu"));
    m_keysAction->setText(tr("&Klávesové zkratky"));
    m_keysAction->setStatusTip(tr("Otevře nápovědu u seznamu kláves"));
    m_aboutAction->setText(tr("&O programu"));
    m_aboutAction->setStatusTip(tr("Název, verze a licence programu"));
    describeControls();
    // The status text is composed from translated pieces, so it is built anew rather than kept.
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
    // This hint depends on the slider's position, so it is built from the present value;
    // showSpeed() renews it at each move.
    form.TrackBar2->setToolTip(SpeedHint::description(form.TrackBar2->value()));
    form.TrackBar2->setStatusTip(form.TrackBar2->toolTip());
}

// The event is recorded first, because statusText() and updateStepAction() read
// m_walkthroughStatus. The repeat command is checked after each event as well, since whether a run
// can be repeated is asked of the picture.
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
    // While no step of the run is taken, or another walkthrough is current, the general text from
    // m_walkthroughStatus is shown instead.
    if (m_walkthroughStatus.current() == Walkthrough::Run &&
        m_picture->sortRun().stepsTaken() > 0) {
        return RunStatusText::of(m_picture->sortRun());
    }
    return m_walkthroughStatus.text();
}

void MainWindow::stepCurrentWalkthrough() {
    // Before any walkthrough is current there is nothing to step, and the call does nothing.
    if (const auto current = m_walkthroughStatus.current()) {
        m_picture->stepButton(*current)->click();
    }
}

// "Krok dál" in the menu can be used exactly when the button it stands for can.
void MainWindow::updateStepAction() {
    const auto current = m_walkthroughStatus.current();
    // The empty case is tested first, so that *current is never read without a value; the command
    // is then disabled.
    m_stepAction->setEnabled(current && m_picture->stepButton(*current)->isEnabled());
}

void MainWindow::showSpeed() {
    QSlider* slider = m_picture->TrackBar2;
    const QString text = SpeedHint::description(slider->value());
    slider->setToolTip(text);
    slider->setStatusTip(text);
    // Only a dragged handle gets the tooltip at the pointer; with keys or the wheel the pointer
    // may be elsewhere.
    if (slider->isSliderDown()) {
        QToolTip::showText(QCursor::pos(), text, slider);
    }
    // A time of 0 keeps the message until another replaces or clears it, which suits a pointer
    // resting on the slider. Otherwise it goes after speedMessageMs and the status label shows
    // again.
    statusBar()->showMessage(text, slider->underMouse() ? 0 : speedMessageMs);
}

void MainWindow::showAbout() {
    // The two-argument arg() fills %1 and %2 in one pass, so a percent sign inside the title is
    // not taken for a placeholder.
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
    // isHidden() tells whether the bar itself was hidden. isVisible() would also be false while
    // the window is not yet on screen, as during construction, and the window would then be sized
    // without its bars.
    return !menuBar()->isHidden();
}

// Each change is stored at once, not at closing. The window is fitted last, because
// fitWindowToPicture() asks barsShown() for the new state.
void MainWindow::setBarsShown(bool shown) {
    menuBar()->setVisible(shown);
    statusBar()->setVisible(shown);
    m_barsAction->setChecked(shown);
    m_settings.setValue(barsSetting, shown);
    fitWindowToPicture();
}

// The picture keeps its own size: the window grows or shrinks by the bars.
// A maximised or full-screen window keeps the size the screen gives it.
void MainWindow::fitWindowToPicture() {
    if (isMaximized() || isFullScreen()) {
        return;
    }
    // With a picture of 800 by 600 and bars 22 and 20 high, the window becomes 800 by 642, and 800
    // by 600 once they are hidden.
    QSize size = m_picture->sizeHint();
    if (barsShown()) {
        size.rheight() += menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    }
    resize(size);
}

QString MainWindow::walkthroughStatusText() const {
    return m_statusLabel->text();
}

// The help window is made at the first call and kept, so it stays where the user moved it. An
// empty section shows the top of the page.
void MainWindow::showHelp(const QString& section) {
    if (m_helpWindow == nullptr) {
        m_helpWindow = new HelpWindow(this);
    }
    m_helpWindow->showSection(section);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A child widget gets no close event when its window closes, so the picture is told directly
    // to stop its timers. A repeated call returns at once.
    m_picture->FormClose();
    if (m_helpWindow != nullptr) {
        m_helpWindow->close();
    }
    event->accept();
}
