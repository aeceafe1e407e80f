/*
 * Drives a NumbersDialog mostly by key presses and checks both what it shows and the NumberChoice
 * it holds. Buttons and field are only a draft: accept() turns them into the choice if the text
 * can be read, otherwise the dialog stays open with a problem sentence. Escape drops the draft.
 * The fixture opens the dialog before each of its tests, while the layout test builds its own
 * dialog for each language and compares geometries.
 */
#include "shell/dialogs/NumbersDialog.h"

#include "TestLanguage.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = NumberChoice::Kind;

class NumbersDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { open(); }

    // Shows the dialog with the choice in force, as the menu opens it.
    void open() {
        // Handing the dialog its own choice puts the buttons and the field back to it, so an
        // opening never starts from a draft left behind by Escape.
        dialog.setChoice(dialog.choice());
        dialog.show();
        dialog.activateWindow();
        // Focus exists only in an active window; before that QApplication::focusWidget() may be
        // null and the key helpers would have no target.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // The target is looked up at each call, so a Tab or arrow key sent before decides where the
    // next text lands.
    void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    NumbersDialog dialog;
};

TEST_F(NumbersDialogTest, StartsWithRandomNumbersChosen) {
    EXPECT_EQ(dialog.choice(), NumberChoice{});
    EXPECT_TRUE(dialog.kindButton(Kind::Random)->isChecked());
    EXPECT_TRUE(dialog.problem().isEmpty());
}

TEST_F(NumbersDialogTest, NumbersAreTypedAndConfirmedByKeyboardAlone) {
    ASSERT_EQ(QApplication::focusWidget(), dialog.kindButton(Kind::Random));
    // An arrow key both moves the focus and checks the button it reaches, so no Space is needed
    // before going on to the field.
    press(Qt::Key_Down);
    EXPECT_TRUE(dialog.kindButton(Kind::Given)->isChecked());
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), dialog.numbersField());
    type(QStringLiteral("9, 3; 7"));
    press(Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.choice(), (NumberChoice{Kind::Given, {9, 3, 7}}));
}

TEST_F(NumbersDialogTest, PresetsAreChosenByArrowKeysAndEscapeKeepsTheChoice) {
    // From Random, three steps down pass Given and BestCase and end on WorstCase.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(dialog.choice(), (NumberChoice{Kind::WorstCase, {}}));

    open();
    // Up moves the mark to BestCase, but without Return the choice must stay WorstCase. The third
    // opening proves that the mark went back too: one Up from WorstCase gives BestCase again.
    press(Qt::Key_Up);
    press(Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.choice(), (NumberChoice{Kind::WorstCase, {}}));

    open();
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    EXPECT_EQ(dialog.choice(), (NumberChoice{Kind::BestCase, {}}));
}

// Each choice has a letter of its own for Alt.
TEST_F(NumbersDialogTest, EachChoiceHasItsOwnAltLetter) {
    // Qt takes a button's shortcut from the ampersand in its text, so these letters belong to the
    // Czech captions and change with them.
    const struct {
        Kind kind;
        const char* keys;
    } table[] = {{Kind::Random, "Alt+N"},
                 {Kind::Given, "Alt+Z"},
                 {Kind::BestCase, "Alt+S"},
                 {Kind::WorstCase, "Alt+V"}};
    for (const auto& row : table) {
        EXPECT_EQ(dialog.kindButton(row.kind)->shortcut(),
                  QKeySequence(QString::fromUtf8(row.keys)));
    }
}

// Alt+Z goes on into the field, whatever it holds, so that what is typed
// next is the numbers.
TEST_F(NumbersDialogTest, AltZChoosesTypedNumbersAndLeadsIntoTheField) {
    // The second choice fills the field with "4 8" beforehand; the typed "9 3 7" must replace that
    // text, not join it.
    for (const NumberChoice& before : {NumberChoice{}, NumberChoice{Kind::Given, {4, 8}}}) {
        dialog.setChoice(before);
        open();
        QTest::keyClick(&dialog, Qt::Key_Z, Qt::AltModifier);
        EXPECT_TRUE(dialog.kindButton(Kind::Given)->isChecked());
        ASSERT_EQ(QApplication::focusWidget(), dialog.numbersField());
        type(QStringLiteral("9 3 7"));
        press(Qt::Key_Return);
        EXPECT_EQ(dialog.choice(), (NumberChoice{Kind::Given, {9, 3, 7}}));
    }
}

TEST_F(NumbersDialogTest, TypingNumbersChoosesThem) {
    // Only the focus is moved here, with Random still in force from the opening, so it is the
    // typing that must check the Given button.
    dialog.numbersField()->setFocus();
    type(QStringLiteral("1 2"));
    EXPECT_TRUE(dialog.kindButton(Kind::Given)->isChecked());
}

// A refused text leaves the dialog open with its sentence, the field keeps
// the text to be mended, and the choice in force stays.
TEST_F(NumbersDialogTest, RefusesBadNumbersAndKeepsThePreviousChoice) {
    // A valid choice other than the default, so that a refusal which reset the choice to Random
    // would show.
    const NumberChoice previous{Kind::Given, {4, 8}};
    const struct {
        const char* text;
        const char* problem;
    } table[] = {
        {"9 x 7", "„x“ není celé číslo od 0 do 99."},
        {"9 120", "Číslo „120“ leží mimo rozsah 0 až 99."},
        {"7", "Zadané je jen jedno číslo, „7“: třídit se dají 2 až 10 čísel."},
        {"1 2 3 4 5 6 7 8 9 10 11", "Čísel je víc než deset: „11“ je jedenácté."},
        {"", "Zadejte 2 až 10 celých čísel od 0 do 99 oddělených mezerou, čárkou nebo středníkem."},
    };
    for (const auto& row : table) {
        dialog.setChoice(previous);
        open();
        dialog.numbersField()->setFocus();
        // The field opens holding "4 8", so it is emptied first; otherwise the row's text could be
        // joined to it.
        dialog.numbersField()->selectAll();
        press(Qt::Key_Backspace);
        type(QString::fromUtf8(row.text));
        press(Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << row.text;
        EXPECT_EQ(dialog.problem(), QString::fromUtf8(row.problem));
        EXPECT_EQ(dialog.numbersField()->text(), QString::fromUtf8(row.text));
        // The focus must be back in the field after Return, so that the text can be mended at
        // once.
        EXPECT_EQ(QApplication::focusWidget(), dialog.numbersField());
        EXPECT_EQ(dialog.choice(), previous) << row.text;
        // Leaving after a refusal must not let the bad draft through either; it also closes the
        // dialog for the next row.
        press(Qt::Key_Escape);
        EXPECT_EQ(dialog.choice(), previous) << row.text;
    }
}

TEST_F(NumbersDialogTest, AMendedTextIsTakenAndTheSentenceGoes) {
    dialog.numbersField()->setFocus();
    type(QStringLiteral("5"));
    press(Qt::Key_Return);
    ASSERT_FALSE(dialog.problem().isEmpty());
    // Typed straight after the refusal, " 6" makes the field "5 6". This holds only if the refused
    // text stays, the field keeps the focus and its text is not selected.
    type(QStringLiteral(" 6"));
    press(Qt::Key_Return);
    EXPECT_TRUE(dialog.problem().isEmpty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.choice(), (NumberChoice{Kind::Given, {5, 6}}));
}

// Where the dialog and each of its parts stand.
std::vector<QRect> layoutOf(const NumbersDialog& dialog) {
    // rect() holds the size without the place on the screen, so a window put elsewhere still
    // compares equal. The parts are measured within their parents and listed in the same order
    // each time.
    std::vector<QRect> geometries{dialog.rect()};
    for (const QWidget* part : dialog.findChildren<QWidget*>()) {
        geometries.push_back(part->geometry());
    }
    return geometries;
}

// The dialog keeps one size and layout: the sentence of any refusal, its
// longest items included, has its room from the start and leaves every text
// whole, in either language, and a second opening looks as the first did.
TEST(NumbersDialogLayoutTest, KeepsOneSizeAndLayoutWithARefusalAndBetweenOpenings) {
    TestLanguage testLanguage;
    const char* const refused[] = {"",
                                   " , ; ",
                                   "00000000000099",
                                   "9 xxxxxxxxxxxxxxxxxxxx",
                                   "9 99999999999999999",
                                   "1 2 3 4 5 6 7 8 9 10 1111111111111111"};
    for (const auto language :
         {LanguageSwitcher::Language::Czech, LanguageSwitcher::Language::English}) {
        testLanguage.switchTo(language);
        // Built after the switch, so that its room is worked out from the sentences of this
        // language.
        NumbersDialog dialog;
        const auto open = [&dialog] {
            dialog.setChoice({Kind::Given, {4, 8}});
            dialog.show();
            // Lets the pending layout work finish before any geometry is read.
            QApplication::processEvents();
        };
        open();
        const std::vector<QRect> first = layoutOf(dialog);
        for (const char* typed : refused) {
            SCOPED_TRACE(typed);
            dialog.numbersField()->setText(QString::fromUtf8(typed));
            dialog.accept();
            QApplication::processEvents();
            // Makes sure the text was refused; without a sentence on show the comparison below
            // would prove nothing.
            ASSERT_FALSE(dialog.problem().isEmpty());
            EXPECT_EQ(layoutOf(dialog), first);
            for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                // heightForWidth() is the height the text needs when wrapped at the label's
                // present width; a lower label would cut its last lines.
                EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                    << label->text().toStdString();
            }
            dialog.reject();
            // Compared with the very first opening, not the one before, so that small shifts
            // cannot add up unnoticed.
            open();
            EXPECT_EQ(layoutOf(dialog), first);
        }
        dialog.reject();
    }
}

// Opened again with typed numbers in force, the field has the focus with its
// numbers selected: what is typed replaces them.
TEST_F(NumbersDialogTest, TypedNumbersInForceAreReplacedByWhatIsTyped) {
    dialog.setChoice({Kind::Given, {4, 8}});
    open();
    ASSERT_EQ(QApplication::focusWidget(), dialog.numbersField());
    type(QStringLiteral("9 3 7"));
    press(Qt::Key_Return);
    EXPECT_EQ(dialog.choice(), (NumberChoice{Kind::Given, {9, 3, 7}}));
}

TEST_F(NumbersDialogTest, ShowsTheChoiceInForce) {
    // The dialog is already open here, so setChoice() must refresh the buttons and the field at
    // once, keeping the numbers in their given order.
    dialog.setChoice({Kind::Given, {97, 3}});
    EXPECT_TRUE(dialog.kindButton(Kind::Given)->isChecked());
    EXPECT_EQ(dialog.numbersField()->text(), QStringLiteral("97 3"));
    dialog.setChoice({Kind::BestCase, {}});
    EXPECT_TRUE(dialog.kindButton(Kind::BestCase)->isChecked());
}

} // namespace
