/*
 * Follows the numbers from the menu to the run: the menu action opens the dialog, a confirmed
 * choice reaches the form, and the run started from the menu sorts those numbers while the status
 * bar reports its counts. The tests step the run with Button4 until it is disabled, which marks
 * the end, and then read the result or repeat the run.
 */
#include "MainWindowFixture.h"

#include "shell/dialogs/NumbersDialog.h"
#include "texts/RunStatusText.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

using Kind = NumberChoice::Kind;

class NumbersMenuTest : public MainWindowFixture {
  protected:
    // trigger() returns with the dialog still open, so the caller can fill it in and must close it
    // by accept() or reject().
    NumbersDialog* openDialog() {
        action("numbersAction")->trigger();
        return window->findChild<NumbersDialog*>();
    }
    void stepRunToEnd() {
        // The guard bounds the loop, so a run that never disables Button4 fails the test instead
        // of hanging it.
        for (int guard = 0; guard < 2000 && form().Button4->isEnabled(); ++guard) {
            form().Button4->click();
            // The last step disables the button and puts the result in place of the progress text,
            // so progress is compared only while steps remain.
            if (form().Button4->isEnabled()) {
                EXPECT_EQ(window->walkthroughStatusText(),
                          RunStatusText::progress(form().sortRun().state().statistics));
            }
        }
    }
};

TEST_F(NumbersMenuTest, TheActionsHaveTheirKeys) {
    EXPECT_EQ(action("numbersAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    EXPECT_EQ(action("repeatAction")->shortcut(), QKeySequence(QStringLiteral("R")));
}

TEST_F(NumbersMenuTest, TheDialogShowsTheChoiceAndAConfirmedChoiceTakesEffect) {
    NumbersDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->kindButton(Kind::Random)->isChecked());
    dialog->numbersField()->setText(QStringLiteral("9,3,7"));
    dialog->kindButton(Kind::Given)->setChecked(true);
    dialog->accept();
    EXPECT_EQ(form().numberChoice(), (NumberChoice{Kind::Given, {9, 3, 7}}));
    // The slider follows the count of the given numbers: 9, 3, 7 are three.
    EXPECT_EQ(form().TrackBar1->value(), 3);

    dialog = openDialog();
    EXPECT_EQ(dialog->numbersField()->text(), QStringLiteral("9 3 7"));
    dialog->numbersField()->setText(QStringLiteral("9 x"));
    dialog->accept();
    EXPECT_FALSE(dialog->problem().isEmpty());
    dialog->reject();
    EXPECT_EQ(form().numberChoice(), (NumberChoice{Kind::Given, {9, 3, 7}}));
}

// Opened after a language switch, the dialog speaks the language in force.
TEST_F(NumbersMenuTest, TheDialogSpeaksTheLanguageInForce) {
    // Opened once before the switch, so a dialog already made in Czech must not come back with its
    // old texts.
    openDialog()->reject();
    languages.setLanguage(LanguageSwitcher::Language::English);
    NumbersDialog* dialog = openDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Numbers"));
    EXPECT_EQ(dialog->kindButton(Kind::Random)->text(), QStringLiteral("&Random"));
    dialog->reject();
    languages.setLanguage(LanguageSwitcher::Language::Czech);
    EXPECT_EQ(openDialog()->windowTitle(), QStringLiteral("Čísla"));
}

// The status bar follows the run's own counts and keeps its result until
// another walkthrough starts.
TEST_F(NumbersMenuTest, TheStatusBarSaysWhatTheRunCounted) {
    form().setNumberChoice({Kind::Given, {9, 3, 7}});
    action("runAction")->trigger();
    stepRunToEnd();
    // The sort is descending: the first pass compares 9 with 3 and 3 with 7 and swaps once, the
    // second makes two comparisons and no swap, which ends the run.
    const QString result = QStringLiteral("Seřazeno: 9 7 3 · 2 průchody · 4 porovnání · 1 záměna");
    EXPECT_EQ(window->walkthroughStatusText(), result);
    advance(60'000);
    EXPECT_EQ(window->walkthroughStatusText(), result);
    action("constructionAction")->trigger();
    EXPECT_NE(window->walkthroughStatusText(), result);
}

TEST_F(NumbersMenuTest, RepeatingIsPossibleOnceARunHasReadItsNumbers) {
    EXPECT_FALSE(action("repeatAction")->isEnabled());
    form().setNumberChoice({Kind::Given, {5, 50}});
    action("runAction")->trigger();
    stepRunToEnd();
    ASSERT_TRUE(action("repeatAction")->isEnabled());
    // The choice now differs from the run's numbers; the result 50 5 below shows that repeating
    // takes the numbers last read, 5 and 50, not the new choice.
    form().setNumberChoice({Kind::BestCase, {}});
    action("repeatAction")->trigger();
    EXPECT_TRUE(form().Timer3.enabled());
    EXPECT_FALSE(form().TrackBar1->isEnabled());
    stepRunToEnd();
    EXPECT_EQ(window->walkthroughStatusText(),
              QStringLiteral("Seřazeno: 50 5 · 2 průchody · 2 porovnání · 1 záměna"));
}

} // namespace
