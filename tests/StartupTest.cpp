/*
 * Checks the state in which a newly built form comes up: the place, text and visibility of its
 * controls, the settings of its sliders and timers, the tab order and the look of the value cells.
 * FormFixture supplies the form, and the closing test also uses its advance() to move time on. The
 * last four tests act on the form first, through a cell's canvas, ResetValueBalls(), the TrackBar1
 * slider or the click handlers. The expected figures are literals, so a deliberate change of the
 * layout has to be made here too.
 */
#include "FormFixture.h"

#include "model/RunSteps.h"

#include "platform/SystemColors.h"

namespace {

using StartupTest = FormFixture;

TEST_F(StartupTest, WindowHasItsCaptionClientSizeAndFont) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Třídění čísel podle velikosti"));
    EXPECT_EQ(form->size(), QSize(792, 566));
    EXPECT_EQ(form->font().pixelSize(), 11);
    EXPECT_FALSE(form->windowIcon().isNull());
    // The point lies under Image1, but windowCanvas() is the window's own surface, so the
    // background is read here and not the chart image.
    EXPECT_EQ(form->windowCanvas().pixel(100, 100), SystemColors::face);
}

TEST_F(StartupTest, ControlsStandWhereTheStartUpPutsThem) {
    struct Row {
        const char* name;
        QWidget* control;
        QRect geometry;
        bool shown;
    };
    const Row rows[] = {
        {"Image1", form->Image1, {0, 8, 560, 572}, true},
        {"TrackBar1", form->TrackBar1, {570, 28, 31, 385}, true},
        {"Edit1", form->Edit1, {570, 458, 25, 23}, true},
        {"Memo1", form->Memo1, {260, 420, 290, 140}, false},
        {"CheckBox1", form->CheckBox1, {745, 33, 25, 17}, false},
        {"SpeedFigure", form->SpeedFigure, {616, 428, 25, 25}, true},
        {"TrackBar2", form->TrackBar2, {664, 428, 120, 30}, true},
        {"Button1", form->Button1, {616, 464, 106, 25}, true},
        {"Button2", form->Button2, {616, 495, 106, 25}, true},
        {"Button3", form->Button3, {616, 526, 106, 25}, true},
        {"Button6", form->Button6, {728, 463, 56, 25}, true},
        {"Button5", form->Button5, {728, 494, 56, 25}, true},
        {"Button4", form->Button4, {728, 525, 56, 25}, true},
        {"cell 11", form->ValueBalls[11], {665, 28, 25, 25}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.control->geometry(), row.geometry);
        // isVisibleTo() tells whether the control would show once the form is shown, so the check
        // does not depend on the form being on the screen.
        EXPECT_EQ(row.control->isVisibleTo(form.get()), row.shown);
    }
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        // The cells stand in one column, 40 pixels apart from top to top: cell 1 at y = 28, cell 3
        // at 28 + 80 = 108, cell 10 at 388.
        EXPECT_EQ(form->ValueBalls[k]->geometry(), QRect(605, 28 + 40 * (k - 1), 25, 25));
        EXPECT_FALSE(form->ValueBalls[k]->isVisibleTo(form.get()));
    }
}

TEST_F(StartupTest, LabelsCarryTheirCaptionsAtTheirPlaces) {
    struct Row {
        QLabel* label;
        QPoint topLeft;
        QString caption;
        bool shown;
    };
    const Row rows[] = {
        {form->Label1, {570, 3}, QStringLiteral("Počet čísel"), true},
        {form->Label2, {570, 416}, QStringLiteral("n = 7"), true},
        {form->Label3, {570, 441}, QStringLiteral("[i]"), true},
        {form->Label4, {652, 2}, QStringLiteral("Pomocná proměnná"), false},
        {form->Label5, {730, 2}, QStringLiteral("Proběhla zaměna"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption.toStdString());
        EXPECT_EQ(row.label->pos(), row.topLeft);
        EXPECT_EQ(row.label->text(), row.caption);
        EXPECT_EQ(row.label->isVisibleTo(form.get()), row.shown);
    }
    EXPECT_TRUE(form->Label1->wordWrap());
    EXPECT_GT(form->Label1->height(), form->Label2->height()); // two lines
}

TEST_F(StartupTest, ControlStateAfterStartUp) {
    EXPECT_EQ(form->ItemCount, 7);
    EXPECT_EQ(form->TrackBar1->value(), 7);
    // The range starts at 1 although the slider does not rest there: the slider test further down
    // shows a move to 1 ending at 2.
    EXPECT_EQ(form->TrackBar1->minimum(), 1);
    EXPECT_EQ(form->TrackBar1->maximum(), 10);
    EXPECT_EQ(form->TrackBar1->orientation(), Qt::Vertical);
    EXPECT_EQ(form->TrackBar2->value(), 0);
    EXPECT_EQ(form->TrackBar2->maximum(), 20);
    EXPECT_EQ(form->TrackBar2->tickInterval(), 2);
    for (QPushButton* button : {form->Button1, form->Button2, form->Button3, form->Button4,
                                form->Button5, form->Button6}) {
        EXPECT_TRUE(button->isEnabled());
    }
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("POZNÁMKY:"));
    EXPECT_EQ(form->Memo1->color(), QColor(240, 240, 240));
    EXPECT_EQ(form->Memo1->fontColor(), QColor(20, 20, 20));
    EXPECT_TRUE(form->Edit1->text().isEmpty());
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_TRUE(form->CheckBox1->text().isEmpty());
    EXPECT_EQ(form->FlowScale, 12);
    EXPECT_EQ(form->FlowOriginX, 60);
    EXPECT_EQ(form->FlowOriginY, 40);
    EXPECT_EQ(form->Button1->toolTip(), QStringLiteral("Postupně vytvoří vývojový diagram"));
    EXPECT_EQ(form->Button6->toolTip(), QStringLiteral("*"));
    EXPECT_EQ(form->CheckBox1->toolTip(), QStringLiteral("Indikuje prohození prvků pole"));
    EXPECT_EQ(form->Label2->toolTip(), QStringLiteral("Indikuje počet prvků v poli"));
}

TEST_F(StartupTest, OnlyTheSignatureTimerRuns) {
    struct Row {
        const Timer* timer;
        int interval;
    };
    const Row stopped[] = {{&form->Timer2, 15000}, {&form->Timer3, 15000}, {&form->Timer4, 50},
                           {&form->Timer6, 1},     {&form->Timer7, 50},    {&form->Timer8, 50}};
    for (const Row& row : stopped) {
        EXPECT_FALSE(row.timer->enabled());
        EXPECT_EQ(row.timer->interval(), row.interval);
    }
    EXPECT_TRUE(form->Timer9.enabled());
    EXPECT_EQ(form->Timer9.interval(), 100);
}

TEST_F(StartupTest, TabOrderFollowsTheStoredLayout) {
    QWidget* const order[] = {form->Button1, form->Button2,   form->Button3,   form->Button4,
                              form->Button5, form->Button6,   form->TrackBar1, form->Edit1,
                              form->Memo1,   form->CheckBox1, form->TrackBar2};
    for (std::size_t k = 1; k < std::size(order); ++k) {
        QWidget* next = order[k - 1]->nextInFocusChain();
        // The focus chain is a ring that also holds widgets the Tab key passes over. Skipping
        // those without the TabFocus bit gives the widget where Tab would land.
        while ((next->focusPolicy() & Qt::TabFocus) == 0) {
            next = next->nextInFocusChain();
        }
        EXPECT_EQ(next, order[k]) << k;
    }
}

TEST_F(StartupTest, CellsArePaintedAsEmptyDiscsOnTheFaceColour) {
    for (int k = 1; k <= 11; ++k) {
        SCOPED_TRACE(k);
        Canvas& cell = form->ValueBalls[k]->canvas();
        EXPECT_EQ(cell.size(), QSize(25, 25));
        EXPECT_EQ(cell.pixel(0, 0), SystemColors::face);
        EXPECT_EQ(cell.pixel(24, 24), SystemColors::face);
        // The middle of the top edge (12 of 0 to 24) lies on the black outline, while the corners
        // tested above lie outside the disc and keep the face colour.
        EXPECT_EQ(cell.pixel(12, 0), QColor(Qt::black));
        EXPECT_EQ(cell.pixel(12, 12), QColor(230, 240, 240));
        EXPECT_EQ(cell.brushColor(), QColor(230, 240, 240));
        // The pen left on the surface is blue although the outline is black.
        // FormInvariants::check() holds the cells to this brush and pen later on.
        EXPECT_EQ(cell.penColor(), QColor(Qt::blue));
    }
}

TEST_F(StartupTest, NumberWrittenOnACellStandsOnTheDiscColour) {
    Canvas& cell = form->ValueBalls[3]->canvas();
    // Spaces draw no glyph, so the pixel read next, inside the text cell that starts at (7, 5),
    // shows the background of the text alone.
    cell.textOut(7, 5, QStringLiteral("    "));
    EXPECT_EQ(cell.pixel(8, 6), QColor(230, 240, 240));
}

TEST_F(StartupTest, ResetValueBallsKeepsOrHidesTheCells) {
    form->ValueBalls[2]->show();
    form->ValueBalls[2]->canvas().textOut(7, 5, QStringLiteral("99"));
    form->ResetValueBalls(false);
    EXPECT_TRUE(form->ValueBalls[2]->isVisibleTo(form.get()));
    EXPECT_FALSE(form->ValueBalls[3]->isVisibleTo(form.get()));
    // Cell 2 stayed visible but was painted again: the place where 99 was written has the disc
    // colour.
    EXPECT_EQ(form->ValueBalls[2]->canvas().pixel(9, 8), QColor(230, 240, 240));
    form->ResetValueBalls(true);
    for (int k = 1; k <= 11; ++k) {
        EXPECT_FALSE(form->ValueBalls[k]->isVisibleTo(form.get())) << k;
    }
}

TEST_F(StartupTest, ItemCountSliderNeverStaysAtOne) {
    struct Row {
        int moveTo;
        int position;
    };
    // The first move starts from 7 and is carried on from 1 to 2. The second asks for the position
    // already reached, and the label and count must still agree with it.
    const Row rows[] = {{1, 2}, {2, 2}, {5, 5}, {10, 10}};
    for (const Row& row : rows) {
        form->TrackBar1->setValue(row.moveTo);
        EXPECT_EQ(form->TrackBar1->value(), row.position);
        EXPECT_EQ(form->ItemCount, row.position);
        EXPECT_EQ(form->Label2->text(), QStringLiteral("n = %1").arg(row.position));
    }
}

TEST_F(StartupTest, ClosingStopsEveryTimerAndFreesTheImages) {
    // A run with its left arrow blinking: its first pair is exchanged.
    form->setNumberChoice({NumberChoice::Kind::Given, {1, 2}});
    // The program sorts in descending order, so 1 before 2 is a pair that has to be exchanged.
    form->Button3Click();
    // The bound of 100 clicks ends the loop even if the run does not reach PutBack.
    for (int click = 0; click < 100 && form->RunStep != RunSteps::PutBack; ++click) {
        form->Button4Click();
    }
    // Both timers must run before the window closes, otherwise finding them stopped afterwards
    // would prove nothing.
    ASSERT_TRUE(form->Timer3.enabled());
    ASSERT_TRUE(form->Timer7.enabled());
    form->close();
    for (const Timer* timer : {&form->Timer2, &form->Timer3, &form->Timer4, &form->Timer6,
                               &form->Timer7, &form->Timer8, &form->Timer9}) {
        EXPECT_FALSE(timer->enabled());
    }
    // The form object outlives close(), so its pointers can still be read: they have to be null
    // and not point at freed widgets.
    EXPECT_EQ(form->ValueBalls[1], nullptr);
    EXPECT_EQ(form->SpeedFigure, nullptr);
    advance(60000); // no tick may reach a handler now
}

} // namespace
