/*
 * Drives the whole window through its buttons, actions, mouse and timers and gathers a line of
 * hashes for each event in m_lines, numbered from zero. The helpers trigger, click, tickWhileArmed
 * and stepUntilDisabled act first and record afterwards; a change made in another way needs its
 * own call of record. compareWith comes last in every script, since it writes or checks the lines
 * gathered so far. Lines are compared by position, so an event added to a script or taken out of
 * it shifts the rest and no longer fits the recording. The export script hashes rendered images
 * and builds its lines itself.
 */
#include "MainWindowFixture.h"

#include "export/ChartExport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

#include <functional>
#include <vector>

// Seeded scripts that hash every surface of the picture, and the whole
// window as the screen shows it, after every event, and compare the hashes
// with the files under tests/golden, which were recorded from the program
// before its window side was reshaped. A drawing that moved, vanished or came
// in another order changes a hash at the first event where it shows.
//
// TRIDENI_GOLDEN_RECORD=1 writes the files instead of comparing; the recorded
// files are the reference and are not written again while code moves.

namespace {

// Twelve hex digits of an MD5 over the width and then the rows. The width goes in first because
// the pixels alone do not tell a 2x3 image from a 3x2 one: both are 24 bytes. The conversion to
// ARGB32 makes the hash independent of the format the image came in and fixes four bytes a pixel.
// A null image adds nothing and gives the hash of empty input.
QString shortHash(const QImage& image) {
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!image.isNull()) {
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
        const int width = pixels.width();
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&width), sizeof width));
        for (int y = 0; y < pixels.height(); ++y) {
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(pixels.constScanLine(y)),
                                        qsizetype(pixels.width()) * 4));
        }
    }
    return QString::fromLatin1(hash.result().toHex().left(12));
}

// Tells three states apart: no view at all, a view nothing was drawn on, and a drawn surface.
// hasSurface() has to be asked first, because canvas() creates a white surface when there is none,
// and recording would then change the window it observes.
QString surfaceHash(const ImageView* view) {
    if (view == nullptr) {
        return QStringLiteral("closed");
    }
    return view->hasSurface() ? shortHash(const_cast<ImageView*>(view)->canvas().image())
                              : QStringLiteral("none");
}

class GoldenTest : public MainWindowFixture {
  protected:
    // Qt's style settles the shade of the sliders' ticks with the first
    // picture of a process and the first run started in it: a picture made,
    // started and dropped first gives every script the same start, whether
    // it runs alone (as CTest runs it) or after others.
    static void SetUpTestSuite() {
        // Declared before the form that uses it, so that it is destroyed after it.
        ManualClock clock;
        TForm1 picture(clock, seed);
        picture.grab();
        picture.Button3->click();
        picture.grab();
    }
    // One line of hashes: the chart image, the window's own surface, the
    // eleven value cells, the runner and the whole window.
    void record(const QString& what) {
        // The number is the count of lines so far, so the first event is 0. It fills %1 alone; the
        // second arg call then fills %2 to %7 in one pass, so a percent sign in an event's name
        // would not be taken for a placeholder.
        TForm1& picture = form();
        QStringList cells;
        for (int k = 1; k <= 11; ++k) {
            cells << surfaceHash(picture.ValueBalls[k]);
        }
        m_lines << QStringLiteral("%1 %2 chart=%3 window=%4 cells=%5 runner=%6 grab=%7")
                       .arg(m_lines.size())
                       .arg(what, surfaceHash(picture.Image1),
                            shortHash(picture.windowCanvas().image()), cells.join(QLatin1Char(',')),
                            surfaceHash(picture.SpeedFigure), shortHash(window->grab().toImage()));
    }

    void trigger(const char* name) {
        action(name)->trigger();
        record(QString::fromLatin1(name));
    }
    // A disabled button ignores click(), yet the line is still recorded, so the script keeps its
    // number of events.
    void click(QPushButton* button, const QString& name) {
        button->click();
        record(name);
    }
    // Each tick of the walkthrough's timer is an event, until it stops or
    // the limit of ticks is reached; the other timers tick on the way.
    void tickWhileArmed(const Timer& timer, int limit = 2000) {
        for (int tick = 0; tick < limit; ++tick) {
            // Asked again before each tick, because a handler may have stopped the timer or
            // changed its interval. With the clock at 100 and a tick due at 150, the clock
            // advances by 50. A timer that is not armed at the start records nothing.
            const std::optional<std::int64_t> due = clock.nextTick(timer);
            if (!due) {
                return;
            }
            advance(*due - clock.now());
            record(QStringLiteral("tick %1").arg(QString::fromStdString(timer.name())));
        }
    }
    void stepUntilDisabled(QPushButton* button, const QString& name, int limit = 1000) {
        // The button is checked before each click, so the click that disables it is the last one
        // recorded. The limit ends the loop if the button stays enabled.
        for (int step = 0; step < limit && button->isEnabled(); ++step) {
            click(button, name);
        }
    }
    void fastest() {
        form().TrackBar2->setValue(20);
        record(QStringLiteral("speed 20"));
    }

    void compareWith(const char* script) {
        const QString path =
            QStringLiteral(TRIDENI_GOLDEN_DIR "/%1.txt").arg(QLatin1String(script));
        QFile file(path);
        // Recording returns before any comparison, so such a run passes whatever the window shows.
        if (qEnvironmentVariableIntValue("TRIDENI_GOLDEN_RECORD") == 1) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text)) << path.toStdString();
            file.write(m_lines.join(QLatin1Char('\n')).toUtf8() + '\n');
            return;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
        // The file ends with a newline; without SkipEmptyParts the empty piece after it would
        // count as one more expected line.
        const QStringList expected =
            QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Only the part both lists have is compared line by line, and the first difference ends
        // it, as later lines mostly carry the same change along. With 12 lines against 10
        // recorded, the first 10 are compared and the check of the sizes then fails.
        for (qsizetype k = 0; k < std::min(expected.size(), m_lines.size()); ++k) {
            ASSERT_EQ(m_lines[k].toStdString(), expected[k].toStdString())
                << "the first event whose surfaces differ from the recording";
        }
        EXPECT_EQ(m_lines.size(), expected.size());
    }

    // Each test runs in a new fixture object, so every script starts with no lines and with number
    // 0.
    QStringList m_lines;
};

// The construction runs to its end by Timer2, then starts again and is restarted after a single
// step, so that the restart meets an unfinished chart.
TEST_F(GoldenTest, ConstructionByTimerAndByStep) {
    record(QStringLiteral("open"));
    click(form().Button1, QStringLiteral("Button1"));
    tickWhileArmed(form().Timer2);
    click(form().Button1, QStringLiteral("Button1"));
    click(form().Button6, QStringLiteral("Button6"));
    trigger("restartAction");
    stepUntilDisabled(form().Button6, QStringLiteral("Button6"), 60);
    compareWith("construction");
}

TEST_F(GoldenTest, ListingByTimerAndByStep) {
    click(form().Button2, QStringLiteral("Button2"));
    tickWhileArmed(form().Timer6);
    click(form().Button2, QStringLiteral("Button2"));
    stepUntilDisabled(form().Button5, QStringLiteral("Button5"), 200);
    compareWith("listing");
}

TEST_F(GoldenTest, RunByTimerAndByStep) {
    fastest();
    click(form().Button3, QStringLiteral("Button3"));
    tickWhileArmed(form().Timer3);
    // Timer3 has stopped by now; the extra time records what the other timers still draw after the
    // run.
    advance(500);
    record(QStringLiteral("advance 500"));
    click(form().Button3, QStringLiteral("Button3"));
    stepUntilDisabled(form().Button4, QStringLiteral("Button4"));
    compareWith("run");
}

TEST_F(GoldenTest, TenNumbersWithStepsBackAndOn) {
    fastest();
    form().TrackBar1->setValue(10);
    record(QStringLiteral("n 10"));
    trigger("runAction");
    for (int step = 0; step < 40; ++step) {
        trigger("stepAction");
    }
    // Five steps back and five on go over the same stretch of the run, so a change in how a step
    // is undone or made again shows here.
    for (int step = 0; step < 5; ++step) {
        trigger("stepBackAction");
    }
    for (int step = 0; step < 5; ++step) {
        trigger("stepAction");
    }
    trigger("pauseAction");
    tickWhileArmed(form().Timer3);
    compareWith("ten-numbers");
}

// The limits of 25 and 5 ticks leave each walkthrough unfinished, so that pausing, restarting and
// changing to another walkthrough all happen in the middle of one.
TEST_F(GoldenTest, PauseResumeAndRestart) {
    fastest();
    trigger("runAction");
    tickWhileArmed(form().Timer3, 25);
    trigger("pauseAction");
    // Time passes between the two pauseAction events, so a timer that went on drawing during the
    // pause would change this line.
    advance(2000);
    record(QStringLiteral("advance 2000"));
    trigger("pauseAction");
    tickWhileArmed(form().Timer3, 25);
    trigger("restartAction");
    tickWhileArmed(form().Timer3, 25);
    trigger("constructionAction");
    tickWhileArmed(form().Timer2, 5);
    trigger("stepBackAction");
    trigger("listingAction");
    tickWhileArmed(form().Timer6, 5);
    trigger("restartAction");
    tickWhileArmed(form().Timer6, 5);
    compareWith("pause-restart");
}

TEST_F(GoldenTest, OwnNumbersAndRepeat) {
    fastest();
    // Set directly and not through an action, so the event is recorded by hand.
    form().setNumberChoice({NumberChoice::Kind::Given, {3, 8, 5, 1}});
    record(QStringLiteral("given 3 8 5 1"));
    click(form().Button3, QStringLiteral("Button3"));
    tickWhileArmed(form().Timer3);
    trigger("repeatAction");
    stepUntilDisabled(form().Button4, QStringLiteral("Button4"));
    form().setNumberChoice({NumberChoice::Kind::WorstCase, {}});
    record(QStringLiteral("worst case"));
    trigger("runAction");
    tickWhileArmed(form().Timer3);
    compareWith("own-numbers");
}

// Each of the three walkthroughs is switched part of the way through and then goes on, so the
// lines cover both the redrawn picture and the steps drawn after it.
TEST_F(GoldenTest, LanguageSwitchMidRun) {
    fastest();
    trigger("runAction");
    tickWhileArmed(form().Timer3, 20);
    trigger("englishAction");
    tickWhileArmed(form().Timer3, 20);
    trigger("constructionAction");
    tickWhileArmed(form().Timer2, 6);
    trigger("czechAction");
    tickWhileArmed(form().Timer2);
    trigger("listingAction");
    tickWhileArmed(form().Timer6, 6);
    trigger("englishAction");
    tickWhileArmed(form().Timer6);
    trigger("czechAction");
    compareWith("language");
}

// The zoom changes between stretches of at most 15 ticks, so the surfaces are remade while a run
// is on them. Full screen is entered and left in the same way during the construction.
TEST_F(GoldenTest, ZoomMidRunAndFullScreen) {
    fastest();
    trigger("runAction");
    tickWhileArmed(form().Timer3, 15);
    window->setZoomPercent(150);
    record(QStringLiteral("zoom 150"));
    tickWhileArmed(form().Timer3, 15);
    window->setZoomPercent(250);
    record(QStringLiteral("zoom 250"));
    tickWhileArmed(form().Timer3, 15);
    trigger("zoomResetAction");
    tickWhileArmed(form().Timer3, 10);
    trigger("constructionAction");
    tickWhileArmed(form().Timer2, 4);
    trigger("fullScreenAction");
    tickWhileArmed(form().Timer2, 4);
    trigger("leaveFullScreenAction");
    tickWhileArmed(form().Timer2);
    compareWith("zoom");
}

TEST_F(GoldenTest, ClickHelpOnTheChart) {
    trigger("constructionAction");
    tickWhileArmed(form().Timer2);
    const QPoint points[] = {{130, 60},  {130, 110}, {200, 170}, {90, 230},
                             {300, 300}, {130, 350}, {10, 10},   {250, 400}};
    // Moving and pressing are recorded apart, which gives two lines a point and 16 for the eight
    // points, so a change in either handler can be told from the other.
    for (const QPoint point : points) {
        QTest::mouseMove(form().Image1, point);
        record(QStringLiteral("move %1,%2").arg(point.x()).arg(point.y()));
        QTest::mouseClick(form().Image1, Qt::LeftButton, {}, point);
        record(QStringLiteral("click %1,%2").arg(point.x()).arg(point.y()));
    }
    // The same point as the first left click, so only the button differs.
    QTest::mouseClick(form().Image1, Qt::RightButton, {}, {130, 60});
    record(QStringLiteral("right click"));
    compareWith("click-help");
}

TEST_F(GoldenTest, ChartExport) {
    // The second argument is the count of numbers, 7 here and 10 below. These lines hold a single
    // hash, as no window surface takes part.
    for (const double scale : {1.0, 2.0}) {
        m_lines << QStringLiteral("%1 export %2 %3")
                       .arg(m_lines.size())
                       .arg(scale)
                       .arg(shortHash(ChartExport::render(scale, 7)));
    }
    m_lines << QStringLiteral("%1 export n 10 %2")
                   .arg(m_lines.size())
                   .arg(shortHash(ChartExport::render(1.0, 10)));
    compareWith("chart-export");
}

} // namespace
