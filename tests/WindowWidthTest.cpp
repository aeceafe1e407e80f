#include "MainWindowFixture.h"
#include "model/ProgramFault.h"
#include "model/SortFaults.h"
#include "modes/FaultFinding.h"
#include "shell/trace/StepCaption.h"
#include "shell/trace/TraceViews.h"
#include "shell/window/ElidingLabel.h"
#include "shell/window/ZoomSteps.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QToolTip>

#include <gtest/gtest.h>

#include <string>

namespace {

// No text under or beside the picture may push the window past the screen:
// the caption and the status bar wrap or elide their texts, at every zoom
// and in full screen, with the trace table and the caption open.
class WindowWidthTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        window->show();
        action("traceTableAction")->trigger();
        action("stepCaptionAction")->trigger();
    }

    // The longest run's end: a fault that keeps the flag set runs until the
    // program stops it after its fourth pass.
    void runTheEndlessFaultToItsStop() {
        window->faultFinding().enter(SortFaults::swapFlagNeverCleared);
        form().TrackBar2->setValue(20);
        form().Button3Click();
        for (int guard = 0; guard < 5000 && form().Button4->isEnabled(); ++guard) {
            advance(50);
        }
        ASSERT_FALSE(form().Button4->isEnabled());
    }

    void expectWithinTheScreenAtEveryZoom() {
        const QRect area = window->screen()->availableGeometry();
        for (int percent : ZoomSteps::percents) {
            window->setZoomPercent(percent);
            QApplication::processEvents();
            EXPECT_LE(window->frameGeometry().width(), area.width()) << percent << " %";
            EXPECT_LE(window->frameGeometry().height(), area.height()) << percent << " %";
        }
        window->setPictureFullScreen(true);
        QApplication::processEvents();
        EXPECT_LE(window->width(), window->screen()->size().width());
        EXPECT_LE(window->height(), window->screen()->size().height());
        window->setPictureFullScreen(false);
        QApplication::processEvents();
        window->setZoomPercent(ZoomSteps::normal);
        QApplication::processEvents();
    }
};

TEST_F(WindowWidthTest, TheStoppedRunsMessagesKeepTheWindowWithinTheScreen) {
    runTheEndlessFaultToItsStop();
    ASSERT_TRUE(window->walkthroughStatusText().contains(QStringLiteral("zastaven")));
    expectWithinTheScreenAtEveryZoom();
}

// Texts longer than any the program writes, in the caption and the status
// bar: they stay whole in the tooltip and for screen readers.
TEST_F(WindowWidthTest, TextsLongerThanAnyKeepTheWindowWithinTheScreen) {
    const QString longText = QStringLiteral("Výpočet zastaven po 4. průchodu, ").repeated(12);
    StepCaption& caption = *window->traceViews().caption();
    caption.showStep(longText, longText);
    auto* statusLabel =
        window->statusBar()->findChild<QLabel*>(QStringLiteral("walkthroughStatus"));
    ASSERT_NE(statusLabel, nullptr);
    statusLabel->setText(longText);
    expectWithinTheScreenAtEveryZoom();
    EXPECT_EQ(caption.sentence(), longText);
    EXPECT_GE(caption.sentenceLabel()->width(), caption.width() / 2)
        << "a long count leaves the sentence its room";
    for (QLabel* label : {caption.sentenceLabel(), statusLabel}) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), longText);
        QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), label->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(label, &help);
        EXPECT_EQ(QToolTip::text(), longText);
    }
}

} // namespace

namespace {

struct FittingCase {
    const char* text;
    int width;
    int maxLines;
    int lines;
    bool shortened;
};

// A text is shortened only when it does not fit its lines, and then its last
// line ends in "…" within the width.
TEST(ElidingLabelText, FillsItsLinesAndEndsInAnEllipsisOnlyWhenShortened) {
    const QFont font = ZoomSteps::windowFontAt(StepCaption::sentencePixels, 100);
    const QFontMetrics metrics(font);
    const char* longSentence = "Výpočet zastaven po 4. průchodu: program by průchody opakoval bez "
                               "konce, protože proměnná zmena zůstává true.";
    const FittingCase cases[] = {
        {"Krok dál", 400, 1, 1, false},   {"Výpočet zastaven po 4. průchodu…", 600, 1, 1, false},
        {longSentence, 400, 1, 1, true},  {longSentence, 400, 2, 2, true},
        {longSentence, 700, 3, 2, false},
    };
    for (const FittingCase& fitting : cases) {
        const QString text = QString::fromUtf8(fitting.text);
        const auto fitted = ElidingLabel::fittedText(text, font, fitting.width, fitting.maxLines);
        SCOPED_TRACE(text.toStdString() + " in " + std::to_string(fitting.width));
        EXPECT_EQ(fitted.lines.size(), fitting.lines);
        EXPECT_EQ(fitted.shortened, fitting.shortened);
        EXPECT_EQ(fitted.lines.back().endsWith(QStringLiteral("…")),
                  fitting.shortened || text.endsWith(QStringLiteral("…")));
        for (const QString& line : fitted.lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), fitting.width) << line.toStdString();
        }
    }
}

} // namespace
