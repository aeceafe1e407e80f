/*
 * Drives the main window the way a user would, through its named menu actions, keys and the
 * picture's own buttons, and checks what then shows in the picture, the status bar, the help and
 * the settings. Time does not pass by itself in the timed cases: a test starts a walkthrough,
 * moves the clock with advance(), then reads the step counters or the status text. The window
 * tests reach their window through window, form() and action(); two plain tests cover the step
 * counter and the slider's wording without a window. Checks of geometry or real key presses first
 * show the window and wait for it.
 */
#include "MainWindowFixture.h"

#include "app/WalkthroughActions.h"
#include "shell/commandline/CommandLine.h"
#include "shell/window/HelpWindow.h"
#include "shell/window/ZoomSteps.h"
#include "texts/RunStatusText.h"
#include "texts/SpeedHint.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

namespace {

using MainWindowTest = MainWindowFixture;

// Turns a menu into a flat list so that one comparison covers order, wording and grouping. A
// separator becomes "-", and the texts keep their "&", so moving a mnemonic to another letter
// fails the comparison just as a renamed entry does.
QStringList actionTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

TEST_F(MainWindowTest, HoldsThePictureUnderItsCaptionWithCzechMenus) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Třídění čísel podle velikosti"));
    // The picture need not be the central widget itself, since that widget is a scroll area with
    // the picture inside; asking for an ancestor allows for the layers between.
    EXPECT_TRUE(window->centralWidget()->isAncestorOf(&form()));
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(actionTexts(window->menuBar()->actions()),
              QStringList({"&Program", "&Zobrazení", "&Nápověda"}));
    EXPECT_EQ(actionTexts(window->programMenu()->actions()),
              QStringList({"&Tvorba algoritmu",
                           "&Program v Delphi",
                           "&Animovaný výpočet",
                           "Sestav sám",
                           "-",
                           "Krok &dál",
                           "Krok &zpět",
                           "P&ozastavit",
                           "Z&novu od začátku",
                           "Na da&lší záměnu",
                           "Na předchozí zá&měnu",
                           "Na konec p&růchodu",
                           "Na začátek průc&hodu",
                           "-",
                           "Co bude dál?",
                           "Nastavení procvičo&vání…",
                           "-",
                           "Čí&sla…",
                           "Opakovat s&e stejnými čísly",
                           "-",
                           "&Uložit obrázek…",
                           "T&isk…",
                           "Uložit ta&bulku…",
                           "Pra&covní list…",
                           "-",
                           "Na&jdi chybu",
                           "Vybrat ch&ybu…",
                           "Uka&ž chybu",
                           "-",
                           "Ž&ák…",
                           "U&čitel",
                           "-",
                           "&Konec"}));
    EXPECT_EQ(actionTexts(window->viewMenu()->actions()),
              QStringList({"&Nabídka a stavový řádek", "-", "&Trasovací tabulka", "&Komentář kroků",
                           "Zvýraznit &porovnávanou dvojici", "-", "&Zvětšit", "Z&menšit",
                           "&Skutečná velikost (100 %)", "-", "&Celá obrazovka", "-",
                           "&Jazyk / Language"}));
    EXPECT_EQ(actionTexts(window->helpMenu()->actions()),
              QStringList({"&Nápověda k programu", "&Klávesové zkratky", "&O programu"}));
    EXPECT_EQ(action("quitAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(action("barsAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
    EXPECT_EQ(action("helpAction")->shortcut(), QKeySequence(QStringLiteral("F1")));
    EXPECT_EQ(action("stepAction")->shortcut(), QKeySequence(QStringLiteral("F8")));
}

// Everything a walkthrough leaves that a user can see or that drives it on.
struct PictureState {
    // Stays a null image until the chart has a surface. Two null images compare equal, so two
    // windows that have both drawn nothing yet still match.
    QImage chart;
    QImage client;
    QString notes;
    std::vector<bool> buttons;
    std::vector<bool> timers;
    // Construction, listing and run steps, in that order. Two windows can look alike while
    // standing at different steps, so the counters are compared along with the images.
    int counters[3];

    // The images, the notes and the counters are copied in the initialiser list and the two flag
    // lists are filled in the body. The result is a snapshot: later steps of the form do not
    // change it.
    explicit PictureState(TForm1& form)
        : chart(form.Image1->hasSurface() ? form.Image1->canvas().image() : QImage()),
          client(form.windowCanvas().image()),
          notes(form.Memo1->toPlainText()), counters{form.BuildStep, form.ListingStep,
                                                     form.RunStep} {
        for (QPushButton* button :
             {form.Button1, form.Button2, form.Button3, form.Button4, form.Button5, form.Button6}) {
            buttons.push_back(button->isEnabled());
        }
        for (const Timer* timer :
             {&form.Timer2, &form.Timer3, &form.Timer4, &form.Timer6, &form.Timer7, &form.Timer8}) {
            timers.push_back(timer->enabled());
        }
    }
    // The counters are a plain array, for which == would compare addresses, hence std::equal over
    // the elements. The other members compare by value.
    bool operator==(const PictureState& other) const {
        return chart == other.chart && client == other.client && notes == other.notes &&
               buttons == other.buttons && timers == other.timers &&
               std::equal(std::begin(counters), std::end(counters), std::begin(other.counters));
    }
};

// The menu and its keys do what the buttons do: a window driven by the menu
// and one driven by the buttons look alike after every stretch of time.
TEST_F(MainWindowTest, MenuDrivesTheWalkthroughsExactlyAsTheButtonsDo) {
    // The second window has its own clock and language settings and shares just the seed with the
    // first. Both clocks must therefore be moved by the same amount before the two are compared,
    // or their timers drift apart.
    ManualClock buttonClock;
    TestLanguage buttonLanguage;
    MainWindow byButtons(buttonClock, seed, buttonLanguage.settings(), buttonLanguage.switcher());
    const struct {
        const char* action;
        Walkthrough walkthrough;
        int steps;
        std::int64_t wait;
    } rows[] = {
        {"constructionAction", Walkthrough::Construction, 3, 2500},
        {"listingAction", Walkthrough::Listing, 4, 3000},
        {"runAction", Walkthrough::Run, 6, 30000},
    };
    // The rows run one after another on the same two windows, so the listing starts on what the
    // construction left and the run on what both left. Each row compares three times: after the
    // start, after steps by hand, and after time has passed. The run waits 30000 ms because a step
    // takes 22050 ms at the slider position a new window opens with.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        action(row.action)->trigger();
        byButtons.picture().startButton(row.walkthrough)->click();
        EXPECT_TRUE(PictureState(form()) == PictureState(byButtons.picture()));
        for (int step = 0; step < row.steps; ++step) {
            action("stepAction")->trigger();
            byButtons.picture().stepButton(row.walkthrough)->click();
        }
        EXPECT_TRUE(PictureState(form()) == PictureState(byButtons.picture()));
        advance(row.wait);
        buttonClock.advance(row.wait);
        EXPECT_TRUE(PictureState(form()) == PictureState(byButtons.picture()));
        EXPECT_EQ(window->walkthroughStatusText(), byButtons.walkthroughStatusText());
    }
}

// The action has one target at a time, and a start or a step by button moves it. Button5 steps the
// listing without a start and still makes it the target, so the next trigger takes ListingStep
// from 1 to 2. Starting the run and then the construction redirects the action again, while the
// counters of the walkthroughs left behind keep their values.
TEST_F(MainWindowTest, StepActionFollowsTheWalkthroughStartedOrSteppedLast) {
    QAction* step = action("stepAction");
    EXPECT_FALSE(step->isEnabled()) << "nothing to step before a start";
    form().Button5->click();
    EXPECT_TRUE(step->isEnabled());
    EXPECT_EQ(form().ListingStep, 1);
    step->trigger();
    EXPECT_EQ(form().ListingStep, 2);
    form().Button3->click();
    step->trigger();
    step->trigger();
    EXPECT_EQ(form().RunStep, 2);
    EXPECT_EQ(form().ListingStep, 2);
    EXPECT_EQ(window->walkthroughStatusText(), RunStatusText::of(form().sortRun()));
    action("constructionAction")->trigger();
    step->trigger();
    EXPECT_EQ(form().BuildStep, 1);
    EXPECT_EQ(form().RunStep, 2);
}

// The status bar follows the run as the timer drives it, with the run's own
// counts, and gives its result at the end; "Krok dál" then rests.
TEST_F(MainWindowTest, StatusBarFollowsARunToItsEnd) {
    // Position 20 is the fastest pace checked here, 50 ms a step, so advance(50) is one step and
    // advance(50 * 6) six more.
    form().TrackBar2->setValue(20);
    EXPECT_EQ(window->walkthroughStatusText().left(12), QStringLiteral("Vyberte, co "));
    form().Button3->click();
    EXPECT_EQ(window->walkthroughStatusText(), QStringLiteral("Animovaný výpočet, začátek"));
    advance(50);
    EXPECT_EQ(window->walkthroughStatusText(), RunStatusText::of(form().sortRun()));
    advance(50 * 6);
    EXPECT_EQ(window->walkthroughStatusText(), RunStatusText::of(form().sortRun()));
    // Seven steps have already been taken by the timer. Button4 takes the rest by hand, and the
    // bound of 2000 turns a run that never finishes into a failed expectation instead of a test
    // that hangs.
    int steps = 7;
    while (form().Button4->isEnabled() && steps < 2000) {
        form().Button4->click();
        ++steps;
    }
    EXPECT_TRUE(window->walkthroughStatusText().startsWith(QStringLiteral("Seřazeno: ")));
    EXPECT_EQ(window->walkthroughStatusText(), RunStatusText::of(form().sortRun()));
    EXPECT_FALSE(action("stepAction")->isEnabled());
}

// Both walkthroughs are left to their timers, with waits long enough to reach the end. The
// expected verbs differ because the Czech nouns differ in gender: "skončila" for the construction,
// "skončil" for the listing.
TEST_F(MainWindowTest, StatusBarSaysWhenTheConstructionAndTheListingEnd) {
    form().Button1->click();
    advance(60000);
    EXPECT_EQ(window->walkthroughStatusText(),
              QStringLiteral("Tvorba algoritmu skončila po 18 krocích"));
    form().Button2->click();
    advance(120000);
    EXPECT_EQ(window->walkthroughStatusText(),
              QStringLiteral("Program v Delphi skončil po 21 krocích"));
}

// The construction shows 17 blocks and then the finished chart; the step
// after it only ends the walkthrough, and the count stays at what the
// pupils saw, also when that end is taken back.
TEST_F(MainWindowTest, TheConstructionCountsTheStepsThePupilsSee) {
    form().Button1->click();
    for (int step = 1; step <= 18; ++step) {
        form().Button6->click();
        EXPECT_EQ(window->walkthroughStatusText(),
                  QStringLiteral("Tvorba algoritmu, krok %1").arg(step));
    }
    // The nineteenth click. It disables the button but adds nothing to the count, so the text
    // still says 18.
    form().Button6->click();
    ASSERT_FALSE(form().Button6->isEnabled());
    EXPECT_EQ(window->walkthroughStatusText(),
              QStringLiteral("Tvorba algoritmu skončila po 18 krocích"));
    // Taking back the closing step subtracts nothing, as it had added nothing: the text returns to
    // step 18. The second step back undoes a counted step and gives 17.
    form().walkthroughs().stepBack();
    EXPECT_EQ(window->walkthroughStatusText(), QStringLiteral("Tvorba algoritmu, krok 18"));
    form().walkthroughs().stepBack();
    EXPECT_EQ(window->walkthroughStatusText(), QStringLiteral("Tvorba algoritmu, krok 17"));
}

// The listing's last step takes its mark away, which the pupils see; the
// construction's last step shows nothing new.
TEST(WalkthroughStatusTest, CountsStepsFromEachStart) {
    // The second argument of stepped() says whether that step ended the walkthrough. Counts are
    // kept per walkthrough, and started() resets just the one it names.
    WalkthroughStatus status;
    EXPECT_FALSE(status.current());
    status.stepped(Walkthrough::Listing, false);
    EXPECT_EQ(status.text(), QStringLiteral("Program v Delphi, krok 1"));
    status.started(Walkthrough::Construction);
    EXPECT_EQ(status.current(), Walkthrough::Construction);
    EXPECT_EQ(status.text(), QStringLiteral("Tvorba algoritmu, začátek"));
    // The listing stands at 1 from before the construction was started, and its closing step
    // counts, so it ends at 2. The construction, given one ordinary step and one closing step,
    // ends at 1 and needs the singular "kroku".
    status.stepped(Walkthrough::Listing, true);
    EXPECT_EQ(status.text(), QStringLiteral("Program v Delphi skončil po 2 krocích"));
    status.stepped(Walkthrough::Construction, false);
    status.stepped(Walkthrough::Construction, true);
    EXPECT_EQ(status.text(), QStringLiteral("Tvorba algoritmu skončila po 1 kroku"));
    status.started(Walkthrough::Construction);
    EXPECT_EQ(status.steps(Walkthrough::Construction), 0);
    EXPECT_EQ(status.steps(Walkthrough::Listing), 2);
}

TEST_F(MainWindowTest, StatusBarShowsTheHintOfTheControlUnderThePointer) {
    // The control is held as a plain QWidget because the rows mix buttons, a label and a slider.
    struct Row {
        QWidget* control;
        QString hint;
    };
    const Row rows[] = {
        {form().Button3, QStringLiteral("Provede postupně jednotlivé příkazy programu")},
        {form().Button5, QStringLiteral("Provede posun o jeden příkaz programu")},
        {form().Button6, QStringLiteral("Přidá do vývojového diagramu další blok")},
        {form().Label2, QStringLiteral("Indikuje počet prvků v poli")},
        {form().TrackBar2, QStringLiteral("Rychlost animovaného výpočtu: 22,05 s na krok")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hint.toStdString());
        // The events are sent straight to the widget, so no real pointer is needed, and sendEvent
        // returns after delivery, so the message can be read at once. Leaving must clear it,
        // otherwise a row could pass on the text of the row before.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(row.control, &enter);
        EXPECT_EQ(window->statusBar()->currentMessage(), row.hint);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(row.control, &leave);
        EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
    }
    EXPECT_EQ(form().Button6->toolTip(), QStringLiteral("*")) << "the picture's own hint stays";
}

TEST(SpeedHintTest, SaysTheStepTimeWithADecimalComma) {
    // The expected times follow 50 ms times the square of 21 minus the position: position 0 gives
    // 441 * 50 = 22050 ms, position 15 gives 36 * 50 = 1800 ms and position 20 gives 50 ms.
    // Trailing zeros are dropped, so 5000 ms reads "5 s" and 12800 ms reads "12,8 s".
    const std::pair<int, const char*> rows[] = {{0, "22,05 s na krok"}, {5, "12,8 s na krok"},
                                                {11, "5 s na krok"},    {15, "1,8 s na krok"},
                                                {19, "0,2 s na krok"},  {20, "0,05 s na krok"}};
    for (const auto& [position, text] : rows) {
        EXPECT_EQ(SpeedHint::stepTime(position), QString::fromUtf8(text)) << position;
    }
}

TEST_F(MainWindowTest, SpeedSliderSaysItsStepTimeAsItMoves) {
    // One move of the slider must reach three places: its tooltip, the status bar without any
    // pointer over the slider, and the interval of the run's timer. The text and the interval have
    // to agree, 1,8 s and 1800 ms.
    form().TrackBar2->setValue(15);
    const QString expected = QStringLiteral("Rychlost animovaného výpočtu: 1,8 s na krok");
    EXPECT_EQ(form().TrackBar2->toolTip(), expected);
    EXPECT_EQ(window->statusBar()->currentMessage(), expected);
    EXPECT_EQ(form().Timer3.interval(), 1800) << "the slider still sets the run's pace";
}

// Hidden, the bars leave exactly the picture; the key works without the
// menu, and the next start remembers the choice.
TEST_F(MainWindowTest, MenuAndStatusBarHideTogetherAndTheChoiceIsRemembered) {
    window->show();
    // The bar heights and the window size are read below, and they are settled once the window is
    // really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(window->barsShown());
    EXPECT_EQ(form().size(), QSize(792, 566));
    // The bars are added to the window's height and not taken from the picture, which keeps its
    // 792 by 566 pixels either way.
    EXPECT_EQ(window->height(), 566 + window->menuBar()->height() + window->statusBar()->height());
    action("barsAction")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(window->barsShown());
    EXPECT_FALSE(window->statusBar()->isVisible());
    EXPECT_EQ(window->size(), QSize(792, 566));
    EXPECT_EQ(form().geometry(), QRect(0, 0, 792, 566));
    EXPECT_FALSE(action("barsAction")->isChecked());

    // Opens a new window on the same settings, which stands for the next start of the program.
    // Pointers taken from the former window must not be used after this.
    openWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_FALSE(window->barsShown());
    EXPECT_EQ(window->size(), QSize(792, 566));
    // A shortcut is delivered to the active window, so the key press waits until this one is
    // active.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(window->barsShown());
    EXPECT_EQ(form().size(), QSize(792, 566));
    EXPECT_TRUE(settings.value(QStringLiteral("view/menuAndStatusBar")).toBool());
}

// The signature line is placed from the picture's own size and the standard
// frame, whatever the bars add around it.
TEST_F(MainWindowTest, SignatureLineKeepsItsPlaceInThePicture) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (const bool bars : {true, false}) {
        window->setBarsShown(bars);
        QApplication::processEvents();
        // The frame counts as 16 pixels in width and 38 in height: 792 + 16 = 808 and 566 + 38 =
        // 604. The sum must be the same with and without the bars.
        EXPECT_EQ(form().outerSize(), QSize(808, 604)) << bars;
    }
}

TEST_F(MainWindowTest, HelpOpensAtTheTopOrAtTheKeys) {
    // The help window does not exist until it is first asked for. Closing it later hides it but
    // keeps the object, so the same pointer stays valid and is shown again by the keys action.
    EXPECT_EQ(window->helpWindow(), nullptr);
    action("helpAction")->trigger();
    HelpWindow* help = window->helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Nápověda – Třídění čísel podle velikosti"));
    const QString page = help->plainText();
    for (const char* phrase :
         {"Co program učí", "Tvorba algoritmu", "Program v Delphi", "Animovaný výpočet", "Krok dál",
          "levým tlačítkem", "pravým tlačítkem", "kolečko myši", "PgDn", "Počet čísel", "1,8 s",
          "Ctrl+M", "--help", "--version"}) {
        EXPECT_TRUE(page.contains(QString::fromUtf8(phrase))) << phrase;
    }
    help->close();
    action("keysAction")->trigger();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(window->helpWindow(), help) << "one help window";
}

// "Klávesové zkratky" opens the help with the keys' heading at the top, the
// room above it in view as well, and the section before it out of view.
TEST_F(MainWindowTest, TheKeysOpenWithTheirWholeHeadingInView) {
    window->show();
    action("keysAction")->trigger();
    const auto* browser = window->helpWindow()->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    const QTextDocument* page = browser->document();
    QTextBlock heading = page->begin();
    // Walks the page block by block for a paragraph that is exactly this word. Past the last block
    // the iterator is invalid, which the assertion below turns into a clear failure before the
    // layout is asked about it.
    while (heading.isValid() && heading.text() != QStringLiteral("Klávesy")) {
        heading = heading.next();
    }
    ASSERT_TRUE(heading.isValid());
    const QRectF box = page->documentLayout()->blockBoundingRect(heading);
    const QRectF before = page->documentLayout()->blockBoundingRect(heading.previous());
    // The scroll bar's value is the page's vertical position at the top edge of the view, so it
    // can be compared with block rectangles directly. With a value of 400 and a top margin of 12,
    // the heading's box must start at 412 or lower and the block before it must end at 400 or
    // higher up.
    const int top = browser->verticalScrollBar()->value();
    EXPECT_GE(box.top() - heading.blockFormat().topMargin(), top);
    EXPECT_LE(box.bottom(), top + browser->viewport()->height());
    EXPECT_LE(before.bottom(), top);
}

// Every key of the window is in the help page and in --help.
TEST_F(MainWindowTest, EveryShortcutIsDocumented) {
    action("helpAction")->trigger();
    const QString page = window->helpWindow()->plainText();
    const QString usage = CommandLine::helpText();
    for (const QAction* each : window->actions()) {
        for (const QKeySequence& shortcut : each->shortcuts()) {
            // toString() gives the portable spelling, such as "Ctrl+Q", whatever the language of
            // the system, so both texts have to use that spelling for the window's own keys.
            const QString key = shortcut.toString();
            EXPECT_TRUE(page.contains(key)) << key.toStdString();
            EXPECT_TRUE(usage.contains(key)) << key.toStdString();
        }
    }
    // The picture's keys for stepping, as the Czech texts name them.
    const std::map<QString, QString> czechNames = {
        {QStringLiteral("PgUp"), QStringLiteral("PgUp")},
        {QStringLiteral("PgDown"), QStringLiteral("PgDn")},
        {QStringLiteral("Left"), QStringLiteral("šipka vlevo")},
        {QStringLiteral("Right"), QStringLiteral("šipka vpravo")},
        {QStringLiteral("P"), QStringLiteral("P")},
        {QStringLiteral("Pause"), QStringLiteral("Pause")},
        {QStringLiteral("Home"), QStringLiteral("Home")}};
    for (const QAction* each : form().walkthroughActions()->actions()) {
        for (const QKeySequence& shortcut : each->shortcuts()) {
            const auto name = czechNames.find(shortcut.toString());
            // A stepping key without an entry in the table stops the test here, before the end
            // iterator is dereferenced. A new key therefore needs its Czech name added above and
            // in both texts.
            ASSERT_NE(name, czechNames.end()) << shortcut.toString().toStdString();
            EXPECT_TRUE(page.contains(name->second)) << name->second.toStdString();
            EXPECT_TRUE(usage.contains(name->second)) << name->second.toStdString();
        }
    }
}

// Step back, pause and restart from the menu act on the walkthrough that
// "Krok dál" steps; the status bar counts the step taken back and says
// "pozastaveno" while the automatic steps wait.
TEST_F(MainWindowTest, StepBackAndPauseFromTheMenuShowInTheStatusBar) {
    form().Button3->click();
    action("stepAction")->trigger();
    action("stepAction")->trigger();
    EXPECT_EQ(window->walkthroughStatusText(), RunStatusText::of(form().sortRun()));
    action("stepBackAction")->trigger();
    // Two steps forward and one back leave 1. Stepping back also pauses the run, so the automatic
    // steps do not at once redo what was taken back.
    EXPECT_EQ(form().RunStep, 1);
    EXPECT_EQ(window->walkthroughStatusText(), RunStatusText::of(form().sortRun()));
    EXPECT_EQ(form().walkthroughActions()->statusText(), QStringLiteral("pozastaveno"));
    // Looks through the labels of the status bar afresh at each call and asks whether one has
    // exactly this text, so the test does not depend on which label carries the pause.
    const auto statusSays = [this](const QString& text) {
        const auto labels = window->statusBar()->findChildren<QLabel*>();
        return std::any_of(labels.begin(), labels.end(),
                           [&text](const QLabel* label) { return label->text() == text; });
    };
    EXPECT_TRUE(statusSays(QStringLiteral("pozastaveno")));
    // The run is already paused by the step back, so this trigger resumes it and the word goes
    // away.
    action("pauseAction")->trigger();
    EXPECT_FALSE(statusSays(QStringLiteral("pozastaveno")));
    action("restartAction")->trigger();
    EXPECT_EQ(window->walkthroughStatusText(), QStringLiteral("Animovaný výpočet, začátek"));
}

// Full screen takes the largest zoom step that fits the screen and hides the
// bars; leaving it puts back the zoom and bars chosen before, which it never
// overwrites, and a run goes on through both changes.
TEST_F(MainWindowTest, FullScreenFitsThePictureAndLeavingItRestoresTheWindow) {
    window->setZoomPercent(150);
    window->show();
    form().Button3->click();
    advance(1500);
    // No time is advanced between here and the check after the switch, so a different step or a
    // stopped timer could come only from entering full screen.
    const int step = form().RunStep;
    action("fullScreenAction")->trigger();
    EXPECT_TRUE(window->isPictureFullScreen());
    EXPECT_TRUE(window->isFullScreen())
        << "taking the screen's geometry keeps the window full screen";
    EXPECT_FALSE(window->menuBar()->isVisible());
    EXPECT_FALSE(window->statusBar()->isVisible());
    EXPECT_EQ(window->zoomPercent(),
              ZoomSteps::largestFitting(TForm1::pictureSize, window->screen()->size()));
    EXPECT_EQ(form().RunStep, step);
    EXPECT_TRUE(form().Timer3.enabled());
    // Zooming stays possible in full screen, but that zoom is temporary: the stored value must
    // remain the 150 chosen in the normal window, and leaving returns to it.
    action("zoomInAction")->trigger();
    EXPECT_EQ(settings.value("view/zoomPercent").toInt(), 150);
    // The default of true matters because the bars were never switched in this test, so the key
    // may be absent. A stored false would mean that full screen had saved its own hiding of the
    // bars.
    EXPECT_TRUE(settings.value("view/menuAndStatusBar", true).toBool());
    action("leaveFullScreenAction")->trigger();
    EXPECT_FALSE(window->isPictureFullScreen());
    EXPECT_TRUE(window->menuBar()->isVisible());
    EXPECT_EQ(window->zoomPercent(), 150);
    EXPECT_TRUE(form().Timer3.enabled());
    EXPECT_FALSE(action("leaveFullScreenAction")->isEnabled());
}

// A picture zoomed larger than the screen leaves the window no larger than
// the screen's free area and scrolls in it to every edge; back at 100 % the
// window fits the picture again. Ctrl+= zooms in as Ctrl++ does, for
// keyboards where + needs the shift key.
TEST_F(MainWindowTest, PictureLargerThanTheScreenScrollsInTheWindow) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Taken at 100 % after the window is settled, to compare with the size after Ctrl+0.
    const QSize normalSize = window->size();
    const QRect area = window->screen()->availableGeometry();
    auto* scrollArea = qobject_cast<QScrollArea*>(window->centralWidget());
    ASSERT_NE(scrollArea, nullptr);
    // Each press moves one zoom step, 100 to 125, 150 and 175. At 175 % the picture is about 1386
    // by 990 pixels, which is why the assertion after the loop requires a screen with less free
    // height than that.
    for (const auto& [key, percent] : {std::pair{Qt::Key_Plus, 125}, std::pair{Qt::Key_Equal, 150},
                                       std::pair{Qt::Key_Equal, 175}}) {
        QTest::keyClick(window.get(), key, Qt::ControlModifier);
        QApplication::processEvents();
        ASSERT_EQ(window->zoomPercent(), percent);
    }
    const QSize picture = form().size();
    ASSERT_GT(picture.height(), area.height()) << "the test needs a picture taller than the screen";
    EXPECT_TRUE(area.contains(window->frameGeometry())) << "window within the screen";
    for (QScrollBar* bar : {scrollArea->horizontalScrollBar(), scrollArea->verticalScrollBar()}) {
        bar->setValue(bar->maximum());
    }
    // A rectangle at the origin with the view's size holds the positions visible in the view. The
    // picture's last pixel is at width - 1 and height - 1, so the corner is mapped from there and
    // not from the size itself.
    const QRect shown(QPoint(), scrollArea->viewport()->size());
    EXPECT_TRUE(shown.contains(
        form().mapTo(scrollArea->viewport(), QPoint(picture.width() - 1, picture.height() - 1))))
        << "bottom-right corner within reach";
    for (QScrollBar* bar : {scrollArea->horizontalScrollBar(), scrollArea->verticalScrollBar()}) {
        bar->setValue(bar->minimum());
    }
    EXPECT_EQ(form().mapTo(scrollArea->viewport(), QPoint()), QPoint()) << "top-left corner";
    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(window->size(), normalSize);
    EXPECT_FALSE(scrollArea->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scrollArea->verticalScrollBar()->isVisible());
}

// With the menu bar hidden, F10 and Alt pressed alone open its menus as one
// pop-up menu, and Alt with a menu's letter opens that menu; Alt used with
// another key, or with the bar shown, opens no pop-up menu of its own.
TEST_F(MainWindowTest, HiddenMenuBarStillOpensByItsKeys) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* allMenus = window->findChild<QMenu*>(QStringLiteral("hiddenMenuBar"));
    ASSERT_NE(allMenus, nullptr);
    // Events are processed after the key so that a menu opened or a layout changed in response is
    // in place before visibility is checked.
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window.get(), key, modifiers);
        QApplication::processEvents();
    };
    press(Qt::Key_Alt);
    EXPECT_FALSE(allMenus->isVisible()) << "the menu bar shown answers Alt itself";
    // Alt may have left the menu bar with an active entry. It is cleared so that the presses below
    // start from a neutral state.
    window->menuBar()->setActiveAction(nullptr);

    window->setBarsShown(false);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QMenu* opened;
    } rows[] = {
        {Qt::Key_F10, {}, allMenus},
        {Qt::Key_Alt, {}, allMenus},
        {Qt::Key_P, Qt::AltModifier, window->programMenu()},
        {Qt::Key_Z, Qt::AltModifier, window->viewMenu()},
        {Qt::Key_N, Qt::AltModifier, window->helpMenu()},
    };
    for (const auto& row : rows) {
        press(row.key, row.modifiers);
        const QString key = QKeySequence(row.key | row.modifiers).toString();
        EXPECT_TRUE(row.opened->isVisible()) << key.toStdString();
        // Checks that the other menus stay closed as well, so a key that opens both its own menu
        // and the joint one fails. The opened menu is closed before the next row, since an open
        // pop-up would take the next key.
        for (QMenu* other :
             {allMenus, window->programMenu(), window->viewMenu(), window->helpMenu()}) {
            if (other != row.opened) {
                EXPECT_FALSE(other->isVisible()) << key.toStdString();
            }
        }
        row.opened->close();
    }
    // Press and release are sent separately so that Shift falls while Alt is down. The release of
    // Alt must then not count as Alt pressed alone.
    QTest::keyPress(window.get(), Qt::Key_Alt);
    QTest::keyClick(window.get(), Qt::Key_Shift, Qt::AltModifier);
    QTest::keyRelease(window.get(), Qt::Key_Alt);
    EXPECT_FALSE(allMenus->isVisible()) << "Alt with another key";
}

// Closing has to stop a run in progress, take the open help window along and clear the picture's
// balls. The window object outlives its closing, which is why the form's timers can still be read.
TEST_F(MainWindowTest, ClosingTheWindowClosesThePicture) {
    form().Button3->click();
    action("helpAction")->trigger();
    action("quitAction")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->helpWindow()->isVisible());
    EXPECT_FALSE(form().Timer3.enabled());
    EXPECT_FALSE(form().Timer9.enabled());
    EXPECT_EQ(form().ValueBalls[1], nullptr);
    advance(60000); // no tick may reach a handler now
}

} // namespace
