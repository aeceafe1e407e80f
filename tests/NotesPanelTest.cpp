#include "FormFixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

namespace {

// The notes panel has no scroll bar, yet a text longer than the panel is
// read to its end with the wheel or the keys, and the pointer stays put.
class NotesPanelTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    QScrollBar* scroll() const { return form->Memo1->verticalScrollBar(); }

    // One notch of the wheel at a point of `target`: up (towards the text's
    // start) or down.
    static void wheel(QWidget* target, int notches) {
        const QPointF at(10, 10);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

    // The help of a block, shown as a click on it shows it.
    void clickBlock(int column, int row, Qt::MouseButton button) {
        form->Button1Click();
        form->Button2Click();
        const int x = 60 + 120 * (column - 1);
        const int y = 40 + 84 * (row - 1);
        QTest::mouseClick(form->Image1, button, Qt::NoModifier, QPoint(x, y));
    }

    // The line of the text at the top of the panel.
    QString firstVisibleText() const {
        return form->Memo1->cursorForPosition(QPoint(4, 4)).block().text();
    }
};

TEST_F(NotesPanelTest, KeepsNoScrollBar) {
    EXPECT_EQ(form->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// Help texts cut at the panel's bottom: the wheel over the panel, or over the
// chart where the pointer still stands after the click, reads them to the end.
TEST_F(NotesPanelTest, WheelScrollsALongHelpTextToItsEndAndBack) {
    const struct {
        int column;
        int row;
        Qt::MouseButton button;
    } rows[] = {{1, 4, Qt::LeftButton},
                {2, 7, Qt::LeftButton},
                {1, 5, Qt::RightButton},
                {2, 6, Qt::RightButton}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.column << "," << row.row);
        clickBlock(row.column, row.row, row.button);
        const QString help = form->Memo1->toPlainText();
        ASSERT_TRUE(help.startsWith(QStringLiteral("blok%1,%2").arg(row.column).arg(row.row)));
        ASSERT_GT(scroll()->maximum(), 0) << "the text fits the panel";
        EXPECT_EQ(scroll()->value(), 0);
        for (QWidget* under : {static_cast<QWidget*>(form->Image1), form->Memo1->viewport()}) {
            wheel(under, 20);
            EXPECT_EQ(scroll()->value(), scroll()->maximum());
            wheel(under, -20);
            EXPECT_EQ(scroll()->value(), 0);
        }
        EXPECT_EQ(form->Memo1->toPlainText(), help) << "the help stays up";
    }
}

// A run of ten numbers ends with its sorted list below the trace: the panel
// shows its end, and the keys inside it reach the top and the end again.
TEST_F(NotesPanelTest, KeysScrollATenNumberResultToBothEnds) {
    form->Button2Click();
    form->TrackBar1->setValue(10);
    form->Button3Click();
    while (form->Button4->isEnabled()) {
        form->Button4Click();
    }
    ASSERT_EQ(form->Memo1->lines().size(), 15);
    ASSERT_GT(scroll()->maximum(), 0);
    form->Memo1->setFocus();
    for (int k = 0; k < 4; ++k) {
        QTest::keyClick(form->Memo1, Qt::Key_PageUp);
    }
    EXPECT_EQ(scroll()->value(), 0);
    EXPECT_TRUE(firstVisibleText().startsWith(QStringLiteral("i3 = ")));
    for (int k = 0; k < 20; ++k) {
        QTest::keyClick(form->Memo1, Qt::Key_Down);
    }
    EXPECT_EQ(scroll()->value(), scroll()->maximum());
    for (int k = 0; k < 20; ++k) {
        QTest::keyClick(form->Memo1, Qt::Key_Up);
    }
    EXPECT_EQ(scroll()->value(), 0);
    for (int k = 0; k < 4; ++k) {
        QTest::keyClick(form->Memo1, Qt::Key_PageDown);
    }
    EXPECT_EQ(scroll()->value(), scroll()->maximum());
}

} // namespace
