/*
 * Checks what assistive technology is told about the window's controls and how the controls answer
 * to keys. The accessibility tests ask Qt's accessible interface for names and descriptions, after
 * clicking through the form or calling CellAccessibility directly. The keyboard tests need a shown
 * window: they set the focus, send key events to the focused widget, and then look at the focus,
 * the clicks or the slider values.
 */
#include "FormFixture.h"

#include "picture/CellAccessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QSet>

namespace {

// Asks the accessible interface and not the widget's own property, so texts that Qt derives, such
// as a label's from its caption, count too. A widget without an interface gives an empty string,
// which fails the checks for a name without a crash.
QString accessibleText(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(kind) : QString();
}

// Direct children only, so that the inner widgets of a compound control, such as a text box's
// viewport, are not expected to have names.
QList<QWidget*> controlsOf(TForm1& form) {
    return form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

using AccessibilityTest = FormFixture;

// What a screen reader reads for each child of the window: a name for every
// one, and a description for everything but the plain labels.
TEST_F(AccessibilityTest, EveryControlAndSurfaceHasANameAndADescription) {
    for (QWidget* widget : controlsOf(*form)) {
        SCOPED_TRACE(widget->metaObject()->className());
        SCOPED_TRACE(accessibleText(widget, QAccessible::Name).toStdString());
        EXPECT_FALSE(accessibleText(widget, QAccessible::Name).isEmpty());
        if (qobject_cast<QLabel*>(widget) == nullptr) {
            EXPECT_FALSE(accessibleText(widget, QAccessible::Description).isEmpty());
        }
    }
}

TEST_F(AccessibilityTest, ControlsReachedByTabHaveDistinctNames) {
    QSet<QString> names;
    int focusable = 0;
    for (QWidget* widget : controlsOf(*form)) {
        // Tests one bit, because the strong and wheel focus policies contain TabFocus together
        // with other bits.
        if (widget->focusPolicy() & Qt::TabFocus) {
            ++focusable;
            names.insert(accessibleText(widget, QAccessible::Name));
        }
    }
    EXPECT_EQ(focusable, 11);
    // The set drops duplicates, so the sizes agree only if no two names are the same.
    EXPECT_EQ(names.size(), focusable);
}

TEST_F(AccessibilityTest, SurfacesAreNamedInCzech) {
    EXPECT_EQ(accessibleText(form->Image1, QAccessible::Name),
              QStringLiteral("Vývojový diagram a program"));
    EXPECT_EQ(accessibleText(form->SpeedFigure, QAccessible::Name), QStringLiteral("Běžec"));
    // Indexes 1 to 10 are the cells of p, and index 11 is the held value pp.
    EXPECT_EQ(accessibleText(form->ValueBalls[1], QAccessible::Name),
              QStringLiteral("p[1], prázdná"));
    EXPECT_EQ(accessibleText(form->ValueBalls[11], QAccessible::Name),
              QStringLiteral("pp, prázdná"));
}

TEST_F(AccessibilityTest, ValueCellsAnnounceTheNumberWrittenOnThem) {
    CellAccessibility::announceCellValue(form->ValueBalls[3], 3, 42);
    CellAccessibility::announceCellValue(form->ValueBalls[10], 10, -5);
    // Zero must be read out as a number and not taken for an empty cell.
    CellAccessibility::announceCellValue(form->ValueBalls[11], 11, 0);
    EXPECT_EQ(accessibleText(form->ValueBalls[3], QAccessible::Name), QStringLiteral("p[3] = 42"));
    EXPECT_EQ(accessibleText(form->ValueBalls[10], QAccessible::Name),
              QStringLiteral("p[10] = -5"));
    EXPECT_EQ(accessibleText(form->ValueBalls[11], QAccessible::Name), QStringLiteral("pp = 0"));
    EXPECT_FALSE(accessibleText(form->ValueBalls[3], QAccessible::Description).isEmpty());

    CellAccessibility::announceCellEmpty(form->ValueBalls[3], 3);
    EXPECT_EQ(accessibleText(form->ValueBalls[3], QAccessible::Name),
              QStringLiteral("p[3], prázdná"));
}

TEST_F(AccessibilityTest, TheRunAnnouncesItsNumbersAndAResetEmptiesThem) {
    form->Button3->click();
    form->Button4->click(); // start terminal
    form->Button4->click(); // the numbers are drawn
    // The numbers are drawn by the run, so the expected text is built from the form's own array.
    const QString third = QStringLiteral("p[3] = %1").arg(form->Values[3]);
    EXPECT_EQ(accessibleText(form->ValueBalls[3], QAccessible::Name), third);
    form->Button2->click();
    EXPECT_EQ(accessibleText(form->ValueBalls[3], QAccessible::Name),
              QStringLiteral("p[3], prázdná"));
}

TEST_F(AccessibilityTest, AnnouncingACellOfAClosedWindowDoesNothing) {
    // Closing leaves the cell pointers null, so both announcing calls below receive a null cell
    // and must accept it.
    form->FormClose();
    CellAccessibility::announceCellValue(form->ValueBalls[3], 3, 42);
    CellAccessibility::announceCellEmpty(form->ValueBalls[3], 3);
    EXPECT_EQ(form->ValueBalls[3], nullptr);
}

// The window shown and active, so that keys go to the focused control.
class KeyboardTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        form->show();
        form->activateWindow();
        // Lets the showing and the activation take effect before the first key is sent.
        QApplication::processEvents();
    }

    // The form's own focus widget is the child last given the focus, so it is known even if the
    // platform does not make the window active.
    QWidget* focused() const { return form->focusWidget(); }

    // A key pressed and released on whatever has the focus, carrying the
    // text a keyboard gives it, as a text box would receive it.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Looked up once: a Tab press already moves the focus, and a second lookup would send the
        // release to the next control.
        QWidget* target = focused();
        const QString text = key == Qt::Key_Tab     ? QStringLiteral("\t")
                             : key == Qt::Key_Space ? QStringLiteral(" ")
                                                    : QString();
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(target, &up);
    }

    // TabVisitsTheControlsInTheirStoredOrderAndComesRound compares against this list, whose length
    // must match the 11 focusable controls counted above.
    std::vector<QWidget*> tabOrder() const {
        return {form->Button1, form->Button2,   form->Button3,   form->Button4,
                form->Button5, form->Button6,   form->TrackBar1, form->Edit1,
                form->Memo1,   form->CheckBox1, form->TrackBar2};
    }
};

TEST_F(KeyboardTest, TabVisitsTheControlsInTheirStoredOrderAndComesRound) {
    // The notes panel and the swap indicator are shown during the walkthroughs.
    form->Memo1->show();
    form->CheckBox1->show();
    form->Button1->setFocus(Qt::TabFocusReason);
    const std::vector<QWidget*> order = tabOrder();
    for (std::size_t k = 1; k <= order.size(); ++k) {
        press(Qt::Key_Tab);
        SCOPED_TRACE(k);
        // The remainder closes the circle: with 11 controls, k = 11 gives index 0, which is
        // Button1 again.
        EXPECT_EQ(focused(), order[k % order.size()]);
    }
    // Starts from Button1, so the first step backwards must wrap to the last control, order[10],
    // and the last one ends at order[0].
    for (std::size_t k = order.size(); k > 0; --k) {
        // Qt reports Shift+Tab as a key of its own, Key_Backtab.
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        SCOPED_TRACE(k);
        EXPECT_EQ(focused(), order[k - 1]);
    }
}

TEST_F(KeyboardTest, TabPassesOverHiddenAndDisabledControls) {
    form->Button5->setEnabled(false);
    form->Button4->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), form->Button6);
    form->Edit1->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), form->TrackBar2) << "Memo1 and CheckBox1 are hidden at start";
}

TEST_F(KeyboardTest, SpaceClicksTheFocusedButton) {
    for (QPushButton* button : {form->Button1, form->Button2, form->Button3, form->Button4,
                                form->Button5, form->Button6}) {
        SCOPED_TRACE(button->accessibleName().toStdString());
        // A click on an earlier button in the loop can disable a later one, as Button3 does with
        // Button5 and Button6, and a disabled button takes neither focus nor keys.
        button->setEnabled(true);
        button->setFocus(Qt::TabFocusReason);
        int clicks = 0;
        const auto counter = QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
        press(Qt::Key_Space);
        // The lambda refers to this round's counter, so the connection must end before the counter
        // goes out of scope.
        QObject::disconnect(counter);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(KeyboardTest, ArrowKeysMoveTheFocusedSlider) {
    struct Row {
        const char* what;
        QSlider* slider;
        int start;
        int key;
        int expected;
    };
    // Each row sets its own start value, so the rows do not depend on each other. Rows that start
    // at a limit check that the value stays there; page up from 5 to 7 shows a page step of 2, and
    // End leads to the maximum, 20.
    const Row rows[] = {
        // The item-count slider has its minimum at the top: Down adds one.
        {"n down", form->TrackBar1, 7, Qt::Key_Down, 8},
        {"n up", form->TrackBar1, 7, Qt::Key_Up, 6},
        {"n up from 2 stays at 2", form->TrackBar1, 2, Qt::Key_Up, 2},
        {"n down from 10 stays at 10", form->TrackBar1, 10, Qt::Key_Down, 10},
        {"speed right", form->TrackBar2, 0, Qt::Key_Right, 1},
        {"speed left", form->TrackBar2, 5, Qt::Key_Left, 4},
        {"speed left from 0 stays at 0", form->TrackBar2, 0, Qt::Key_Left, 0},
        {"speed page up", form->TrackBar2, 5, Qt::Key_PageUp, 7},
        {"speed end", form->TrackBar2, 5, Qt::Key_End, 20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.slider->setValue(row.start);
        row.slider->setFocus(Qt::TabFocusReason);
        press(row.key);
        EXPECT_EQ(row.slider->value(), row.expected);
    }
}

TEST_F(KeyboardTest, ArrowKeysOnTheItemCountSliderRunItsChangeHandler) {
    form->TrackBar1->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down);
    // The slider starts at 7, so one Down makes 8.
    EXPECT_EQ(form->ItemCount, 8);
    EXPECT_EQ(form->Label2->text(), QStringLiteral("n = 8"));
}

} // namespace
