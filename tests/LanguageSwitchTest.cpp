/*
 * Checks how the start language is chosen and that an open window follows a switch made at any of
 * several points in its walkthroughs. The scenarios bring a window into a state, shownBy takes
 * down what it shows, and expectSame compares that with a second window or with an earlier state
 * of the same one. Both windows get the same seed, so they sort the same numbers and can be
 * compared pixel by pixel. The second window has to be built after the switch, because it stands
 * for a program started in the new language.
 */
#include "LanguageFixture.h"

#include "platform/ManualClock.h"

#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

#include <functional>

namespace {

using Language = LanguageSwitcher::Language;

// --- Which language the program starts in -------------------------------------

struct StartCase {
    const char* name;
    // std::nullopt means that the command line asks for no language.
    std::optional<Language> requested;
    QString remembered;
    // A locale name from which the test builds a QLocale, so the result does not depend on the
    // machine's own settings.
    const char* system;
    Language expected;
};

class StartLanguageTest : public LanguageFixture,
                          public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartLanguageTest, CommandLineThenLastChoiceThenSystem) {
    const StartCase& c = GetParam();
    // With nothing remembered the key is not written at all, as at a first start.
    if (!c.remembered.isEmpty()) {
        testLanguage.settings().setValue(QStringLiteral("language"), c.remembered);
    }
    EXPECT_EQ(
        testLanguage.switcher().startLanguage(c.requested, QLocale(QString::fromLatin1(c.system))),
        c.expected);
}

// Each source decides only when those before it give nothing. "RememberedOverSystem" has cs
// against en_GB and gives Czech; in "UnknownRememberedIgnored" xx is no language code, so en_US
// decides and gives English. A system that is neither Czech nor English, such as de_DE or C, gives
// Czech.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartLanguageTest,
    ::testing::Values(
        StartCase{"CzechSystem", std::nullopt, {}, "cs_CZ", Language::Czech},
        StartCase{"EnglishSystem", std::nullopt, {}, "en_GB", Language::English},
        StartCase{"OtherSystem", std::nullopt, {}, "de_DE", Language::Czech},
        StartCase{"PosixSystem", std::nullopt, {}, "C", Language::Czech},
        StartCase{"RememberedOverSystem", std::nullopt, "cs", "en_GB", Language::Czech},
        StartCase{"RememberedEnglish", std::nullopt, "en", "cs_CZ", Language::English},
        StartCase{"UnknownRememberedIgnored", std::nullopt, "xx", "en_US", Language::English},
        StartCase{"CommandLineOverAll", Language::Czech, "en", "en_GB", Language::Czech}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageFixture, AChoiceIsRememberedForTheNextStart) {
    testLanguage.switcher().chooseLanguage(Language::English);
    EXPECT_EQ(testLanguage.switcher().language(), Language::English);
    EXPECT_EQ(testLanguage.settings().value(QStringLiteral("language")).toString(),
              QStringLiteral("en"));
    // A second switcher on the same settings stands for the next start. The locale passed to it is
    // Czech, so English can only come from the remembered choice.
    const LanguageSwitcher nextStart(testLanguage.settings());
    EXPECT_EQ(nextStart.startLanguage(std::nullopt, QLocale(QLocale::Czech)), Language::English);
}

// The context menus of the text fields and the buttons of the dialogs are
// Qt's own texts: Czech in Czech, English in English.
TEST_F(LanguageFixture, QtsOwnTextsFollowTheLanguage) {
    switchTo(Language::English);
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
    switchTo(Language::Czech);
    // The Czech half needs Qt's own translation file. It is looked for only after the English
    // half, which therefore runs on every machine.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_cs.qm"))) {
        GTEST_SKIP() << "Qt's Czech translation is not installed";
    }
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Zpět"));
}

// The codes are matched exactly: capitals, a locale name such as en_US and a leading space all
// give std::nullopt, not a near match.
TEST(LanguageCodeTest, OnlyCsAndEnNameALanguage) {
    EXPECT_EQ(LanguageSwitcher::fromCode(QStringLiteral("cs")), Language::Czech);
    EXPECT_EQ(LanguageSwitcher::fromCode(QStringLiteral("en")), Language::English);
    for (const char* other : {"", "CS", "en_US", "de", " en"}) {
        EXPECT_EQ(LanguageSwitcher::fromCode(QString::fromLatin1(other)), std::nullopt) << other;
    }
    EXPECT_EQ(LanguageSwitcher::code(Language::English), QStringLiteral("en"));
    EXPECT_EQ(LanguageSwitcher::code(Language::Czech), QStringLiteral("cs"));
}

// --- The window's texts ---------------------------------------------------------

TEST_F(LanguageFixture, ControlsTakeTheEnglishTextsAtOnce) {
    // No time is advanced between the switch and the checks, so the texts have to be in place when
    // switchTo returns.
    switchTo(Language::English);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Sorting Numbers by Size"));
    EXPECT_EQ(form->Button1->text(), QStringLiteral("Build the chart"));
    EXPECT_EQ(form->Button2->text(), QStringLiteral("Program in Delphi"));
    EXPECT_EQ(form->Button3->text(), QStringLiteral("Animated run"));
    for (QPushButton* step : {form->Button4, form->Button5, form->Button6}) {
        EXPECT_EQ(step->text(), QStringLiteral("Next step"));
    }
    EXPECT_EQ(form->Button1->toolTip(), QStringLiteral("Builds the flowchart block by block"));
    EXPECT_EQ(form->Button6->toolTip(), QStringLiteral("*"));
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Item count"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("n = 7"));
    EXPECT_EQ(form->Label4->text(), QStringLiteral("Helper variable"));
    EXPECT_EQ(form->Label5->text(), QStringLiteral("Swap made"));
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("NOTES:"));
    EXPECT_EQ(form->ValueBalls[3]->accessibleName(), QStringLiteral("p[3], empty"));
    EXPECT_EQ(form->Button3->accessibleName(), QStringLiteral("Animated run"));
}

// The labels wrap within the widths the start-up gave them, in either language.
TEST_F(LanguageFixture, SwitchingBackGivesTheCzechControlsTheirPlacesAndSizes) {
    // Geometries are kept in the order of the label list. The loop after the switches must name
    // the same labels in the same order, as k only counts along.
    std::vector<QRect> czech;
    for (QLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5}) {
        czech.push_back(label->geometry());
    }
    switchTo(Language::English);
    switchTo(Language::Czech);
    std::size_t k = 0;
    for (QLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5}) {
        EXPECT_EQ(label->geometry(), czech[k++]) << label->text().toStdString();
    }
    EXPECT_EQ(form->Label5->text(), QStringLiteral("Proběhla zaměna"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Třídění čísel podle velikosti"));
}

// --- The picture in the state it is in ------------------------------------------

struct Scenario {
    const char* name;
    // Run on two windows in turn, so it has to lead to the same state each time and may depend
    // only on the form it is given.
    std::function<void(TForm1&)> bringAbout;
};

void clickTimes(const std::function<void()>& click, int times) {
    for (int k = 0; k < times; ++k) {
        click();
    }
}

// Starts a run and steps it by hand until RunStep has the wanted value; no step is made if the
// start already gives it. The bound of 400 ends the loop when the value never comes. The assertion
// then fails, but it returns only from this function and the caller goes on.
void stepRunTo(TForm1& form, int step) {
    form.Button3Click();
    for (int k = 0; k < 400 && form.RunStep != step; ++k) {
        form.Button4Click();
    }
    ASSERT_EQ(form.RunStep, step);
}

// The scenarios call the handlers directly and do not click the buttons, so a disabled button does
// not hold them up. Eight steps leave the construction unfinished and nineteen bring it to its
// end.
const Scenario scenarios[] = {
    {"NothingDrawnYet", [](TForm1&) {}},
    {"ConstructionHalfWay",
     [](TForm1& f) {
         f.Button1Click();
         clickTimes([&] { f.Button6Click(); }, 8);
     }},
    {"ConstructionFinished",
     [](TForm1& f) {
         f.Button1Click();
         clickTimes([&] { f.Button6Click(); }, 19);
     }},
    {"ListingAtTheLoopHeader",
     [](TForm1& f) {
         f.Button2Click();
         clickTimes([&] { f.Button5Click(); }, 9);
     }},
    {"ListingShortenedLoopHeader",
     [](TForm1& f) {
         // The listing starts with 10 numbers and the count drops to 4 before the first step, so
         // the steps that follow are made with another count than the one the listing began with.
         f.TrackBar1->setValue(10);
         f.Button2Click();
         f.TrackBar1->setValue(4);
         clickTimes([&] { f.Button5Click(); }, 3);
     }},
    {"RunInAnExchange", [](TForm1& f) { stepRunTo(f, 10); }},
    {"RunFinished",
     [](TForm1& f) {
         f.Button3Click();
         // The number of steps depends on the numbers being sorted, so the loop goes by the button
         // and not by a fixed count.
         while (f.Button4->isEnabled()) {
             f.Button4Click();
         }
     }},
    {"HelpAfterTheListing",
     [](TForm1& f) {
         // The chart is finished before the listing starts, so the press for help meets a window
         // that has been through both.
         f.Button1Click();
         clickTimes([&] { f.Button6Click(); }, 19);
         f.Button2Click();
         f.Image1MouseDown(Qt::RightButton, 60, 292);
     }},
    {"StepsBeforeAnyWalkthrough",
     [](TForm1& f) {
         // Steps of all three walkthroughs without the button that starts them, and the
         // construction's steps again after the run's.
         clickTimes([&] { f.Button5Click(); }, 3);
         clickTimes([&] { f.Button6Click(); }, 5);
         clickTimes([&] { f.Button4Click(); }, 2);
         clickTimes([&] { f.Button6Click(); }, 2);
     }},
};

// What the window shows, to compare two windows by.
struct Shown {
    QImage chart;
    QString notes;
    QString loopIndex;
    std::vector<QImage> cells;
    std::vector<bool> cellsShown;
};

// canvas() creates a white surface for a view not drawn on yet, so an untouched cell is compared
// as a white picture. The vectors start at 0 and the cells at 1: cells[0] holds ValueBalls[1].
Shown shownBy(const TForm1& form) {
    Shown shown{
        form.Image1->canvas().image(), form.Memo1->toPlainText(), form.Edit1->text(), {}, {}};
    for (int k = 1; k <= 11; ++k) {
        shown.cells.push_back(form.ValueBalls[k]->canvas().image());
        // isVisibleTo tells whether the cell would appear once the form is shown; isVisible would
        // be false for every cell of a form that is not on the screen.
        shown.cellsShown.push_back(form.ValueBalls[k]->isVisibleTo(&form));
    }
    return shown;
}

// Every part is checked even if an earlier one differs, so one failure shows all that went wrong.
// The images are compared inside EXPECT_TRUE, which reports the sentence given here and does not
// try to print the pictures.
void expectSame(const Shown& actual, const Shown& expected) {
    EXPECT_TRUE(actual.chart == expected.chart) << "the chart and listing differ";
    EXPECT_EQ(actual.notes, expected.notes);
    EXPECT_EQ(actual.loopIndex, expected.loopIndex);
    EXPECT_TRUE(actual.cells == expected.cells) << "the value cells differ";
    EXPECT_EQ(actual.cellsShown, expected.cellsShown);
}

class PresentStateTest : public LanguageFixture, public ::testing::WithParamInterface<Scenario> {};

TEST_P(PresentStateTest, SwitchingShowsWhatAWindowStartedInTheNewLanguageShows) {
    GetParam().bringAbout(*form);
    switchTo(Language::English);

    ManualClock englishClock;
    // Built only after the switch, so that its texts are English from the start. It has a clock of
    // its own, and time spent on one window does not reach the other.
    TForm1 englishFromStart(englishClock, seed);
    GetParam().bringAbout(englishFromStart);
    expectSame(shownBy(*form), shownBy(englishFromStart));
}

TEST_P(PresentStateTest, SwitchingThereAndBackLeavesTheCzechPictureAsItWas) {
    GetParam().bringAbout(*form);
    // Taken before the first switch; the window is later compared with its own earlier state, and
    // no second window is needed.
    const Shown czech = shownBy(*form);
    switchTo(Language::English);
    switchTo(Language::Czech);
    expectSame(shownBy(*form), czech);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, PresentStateTest, ::testing::ValuesIn(scenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// Zoomed, the switch gives the picture and the captions a window started in
// the new language at that zoom has, whether the zoom came first or second.
TEST_F(LanguageFixture, ASwitchAtAZoomShowsWhatAWindowStartedSoShows) {
    constexpr int percent = 200;
    for (const bool zoomFirst : {true, false}) {
        SCOPED_TRACE(zoomFirst ? "zoom, then switch" : "switch, then zoom");
        switchTo(Language::Czech);
        // The pass before has left the form zoomed and in its final state, so each pass starts
        // with a new one, built after the switch back to Czech.
        form = std::make_unique<TForm1>(clock, seed);
        if (zoomFirst) {
            form->setZoomPercent(percent);
        }
        stepRunTo(*form, 10);
        switchTo(Language::English);
        // Sets the zoom in the second pass; in the first it repeats the percentage already set,
        // which must change nothing.
        form->setZoomPercent(percent);

        ManualClock englishClock;
        TForm1 english(englishClock, seed);
        english.setZoomPercent(percent);
        stepRunTo(english, 10);
        expectSame(shownBy(*form), shownBy(english));
        // Pointers to members pick the same label out of both windows.
        for (const auto label : {&TForm1::Label1, &TForm1::Label4, &TForm1::Label5}) {
            EXPECT_EQ((form.get()->*label)->geometry(), (english.*label)->geometry())
                << (english.*label)->text().toStdString();
        }
    }
}

// --- The walkthroughs go on -------------------------------------------------------

TEST_F(LanguageFixture, ARunGoesOnAtItsPaceThroughTheSwitch) {
    form->TrackBar2->setValue(20);
    form->Button3Click();
    // At position 20 the timer's interval is 50 ms, so 200 ms make four ticks and bring RunStep to
    // 4.
    advance(50 * 4);
    ASSERT_EQ(form->RunStep, 4);
    switchTo(Language::English);
    EXPECT_TRUE(form->Timer3.enabled());
    EXPECT_EQ(form->Timer3.interval(), 50);
    EXPECT_EQ(form->RunStep, 4);
    // One more interval must give exactly one more step. A timer started afresh or slowed by the
    // switch would show here or in the checks above.
    advance(50);
    // The comparison either goes on to the exchange or jumps to the loop end.
    EXPECT_TRUE(form->RunStep == 5 || form->RunStep == 11) << form->RunStep;
    EXPECT_EQ(form->ListingLines[17], QStringLiteral("  until not(swap);"));
    const QStringList lines = form->Memo1->lines();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("step = ")));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("swap = ")));
}

TEST_F(LanguageFixture, TheTraceAndTheHelpAreWrittenAgainInEnglish) {
    stepRunTo(*form, 3);
    switchTo(Language::English);
    // The numbers come from the seed, so the expected lines read them from the window: with "step
    // = 8" the trace shows Values[8] and its neighbour Values[7].
    EXPECT_EQ(form->Memo1->lines(),
              (QStringList{QStringLiteral("i3 = 3"), QStringLiteral("step = 8"),
                           QStringLiteral("p[i] = %1").arg(form->Values[8]),
                           QStringLiteral("p[i-1] = %1").arg(form->Values[7]),
                           QStringLiteral("swap = 0")}));

    switchTo(Language::Czech);
    form->Button1Click();
    clickTimes([&] { form->Button6Click(); }, 19);
    // The help is opened in Czech and has to be replaced by the English text for the same block,
    // without another press.
    form->Image1MouseDown(Qt::LeftButton, 60, 208);
    switchTo(Language::English);
    EXPECT_TRUE(form->Memo1->toPlainText().startsWith(
        QStringLiteral("block 1,3  An assignment statement sets variables")));
    // Moving off to this point takes the help away, and the heading that comes back has to be the
    // English one.
    form->Image1MouseMove(200, 300);
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("NOTES:"));
}

TEST_F(LanguageFixture, NotesTheUserWroteStayAsTheyAre) {
    // Text the program did not write itself has no counterpart in the other language, so a switch
    // must leave it alone.
    form->Memo1->setPlainText(QStringLiteral("Moje poznámka"));
    switchTo(Language::English);
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("Moje poznámka"));
}

TEST_F(LanguageFixture, TheLoopIndexFieldSaysUnknownInTheNewLanguage) {
    form->Button1Click();
    switchTo(Language::English);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("Unknown"));
    // The field now holds a typed value in place of the program's own word, so the switch back
    // must not overwrite it.
    form->Edit1->setText(QStringLiteral("5"));
    switchTo(Language::Czech);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("5"));
}

TEST_F(LanguageFixture, AValueCellTellsItsNumberInEitherLanguage) {
    stepRunTo(*form, 2);
    // The name of a filled cell has no words to translate and stays equal through the switch. The
    // description is translated, and so is the word for an empty cell, as ValueBalls[11] shows.
    const QString name = form->ValueBalls[3]->accessibleName();
    switchTo(Language::English);
    EXPECT_EQ(form->ValueBalls[3]->accessibleName(), name);
    EXPECT_EQ(form->ValueBalls[3]->accessibleDescription(),
              QStringLiteral("Cell holding number 3 of those being sorted"));
    EXPECT_EQ(form->ValueBalls[11]->accessibleName(), QStringLiteral("pp, empty"));
}

TEST_F(LanguageFixture, AClosedWindowIgnoresASwitch) {
    form->Button3Click();
    form->close();
    switchTo(Language::English);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Sorting Numbers by Size"));
}

} // namespace
