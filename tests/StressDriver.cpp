/*
 * Draws random user actions from a seed, carries them out on the form or the whole window and
 * checks that the program's rules still hold. StressEventSource hands out events in bursts;
 * StressDriver::apply() turns an event into clicks, keys, menu entries or calls and then runs the
 * caller's afterEach, several times when time passes over timer ticks. The invariant classes
 * return the broken rules as text, an empty list meaning none. They remember what the previous
 * check saw, so they have to be called in step with the events. Events that need a window do
 * nothing on a bare form.
 */
#include "StressDriver.h"

#include "ArrowProbes.h"
#include "model/ReferenceRun.h"

#include "app/TForm1.h"
#include "flowchart/SortChart.h"
#include "model/ProgramFault.h"
#include "model/RunNumbers.h"
#include "model/RunSteps.h"
#include "model/TaughtProgram.h"
#include "model/TraceRows.h"
#include "modes/BuildYourselfMode.h"
#include "modes/BuildYourselfPanel.h"
#include "modes/FaultFinding.h"
#include "modes/ModeSwitch.h"
#include "modes/PracticeMode.h"
#include "picture/BlockTray.h"
#include "picture/ChartBlockPicker.h"
#include "picture/ListingOrderBoard.h"
#include "platform/ManualClock.h"
#include "results/ResultLine.h"
#include "results/ResultsFolder.h"
#include "shell/modes/FaultFindingControls.h"
#include "shell/modes/PracticeControls.h"
#include "shell/modes/PracticeSettingsDialog.h"
#include "shell/modes/QuestionBar.h"
#include "shell/results/PupilDialog.h"
#include "shell/results/ResultsControls.h"
#include "shell/trace/TraceDock.h"
#include "shell/trace/TraceTableModel.h"
#include "shell/trace/TraceViews.h"
#include "shell/window/LanguageSwitcher.h"
#include "shell/window/MainWindow.h"
#include "shell/window/ZoomSteps.h"
#include "texts/NumberText.h"
#include "texts/PracticeTexts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using Kind = StressEvent::Kind;

// Image1's size once the window is laid out; the lower rows lie below the
// client area but still take mouse events in a test.
constexpr int imageWidth = 560;
// StartupTest puts the image at y = 8 in a client area 566 high, so image rows 558 to 571 are the
// ones below its edge.
constexpr int imageHeight = 572;

// Gives the opening words of StressEvent::describe(), which appends the event's values. The switch
// has no default branch, so a compiler that warns of unhandled enumerators points at a kind added
// later; until it gets a name it reads as a question mark.
const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::ClickButton:
        return "click Button";
    case Kind::SetItemCount:
        return "TrackBar1 to";
    case Kind::SetSpeed:
        return "TrackBar2 to";
    case Kind::MouseDown:
        return "mouse down";
    case Kind::MouseMove:
        return "mouse move";
    case Kind::AdvanceTime:
        return "advance ms";
    case Kind::ProcessEvents:
        return "process events";
    case Kind::StepBack:
        return "step back";
    case Kind::StepForward:
        return "step forward by key";
    case Kind::TogglePause:
        return "pause or resume";
    case Kind::Restart:
        return "restart";
    case Kind::Close:
        return "close window";
    case Kind::ChooseNumbers:
        return "choose numbers";
    case Kind::RepeatRun:
        return "repeat the run";
    case Kind::Zoom:
        return "zoom to per cent";
    case Kind::FullScreen:
        return "full screen on or off";
    case Kind::Language:
        return "language";
    case Kind::ToggleTable:
        return "show or hide the trace table (0) or the caption (1)";
    case Kind::ChooseRow:
        return "choose a row of the trace table";
    case Kind::MoveRun:
        return "bigger step";
    case Kind::BuildExercise:
        return "build it yourself";
    case Kind::PlaceBlock:
        return "put block";
    case Kind::TakeBackBlock:
        return "take back block";
    case Kind::MoveLine:
        return "move listing line";
    case Kind::CheckExercise:
        return "check the exercise";
    case Kind::LeaveExercise:
        return "leave the exercise";
    case Kind::Practice:
        return "practice on or off";
    case Kind::PracticeAnswer:
        return "practice answer";
    case Kind::PracticeSettings:
        return "practice settings";
    case Kind::FindFault:
        return "find the fault";
    case Kind::AnswerFault:
        return "answer the fault";
    case Kind::Pupil:
        return "name the pupil";
    }
    return "?";
}

// Turns the 1, 2 or 3 that choose() draws into a Qt button. Whatever is neither 1 nor 2 counts as
// the middle button.
Qt::MouseButton mouseButton(int value) {
    switch (value) {
    case 1:
        return Qt::LeftButton;
    case 2:
        return Qt::RightButton;
    default:
        return Qt::MiddleButton;
    }
}

template <typename Item> std::string text(const Item& item) {
    std::ostringstream out;
    out << item;
    return out.str();
}

// Preferred over the template above for a list of numbers, which has no stream operator: {9, 7, 3}
// becomes "9 7 3" and an empty list an empty string.
std::string text(const std::vector<int>& numbers) {
    std::string result;
    for (const int number : numbers) {
        result += (result.empty() ? "" : " ") + std::to_string(number);
    }
    return result;
}

// The value is an index into the table and has to be 0 to 3, the range choose() draws. Index 1 is
// the typed choice, which next to its kind needs the numbers themselves, so chooseNumbers()
// handles it separately.
NumberChoice::Kind choiceKind(int value) {
    const NumberChoice::Kind kinds[] = {NumberChoice::Kind::Random, NumberChoice::Kind::Given,
                                        NumberChoice::Kind::BestCase,
                                        NumberChoice::Kind::WorstCase};
    return kinds[value];
}

// The numbers a run read are the ones its choice gives: exactly the typed
// ones, or distinct numbers in the preset's order.
void checkNumbersAreTheChoices(const NumberChoice& choice, const std::vector<int>& numbers,
                               std::vector<std::string>& broken) {
    // Holds when sorting a copy changes nothing and no two neighbours are equal. 9 7 3 passes for
    // descending order; 9 7 7 survives the sorting too, but is turned down for its repeated 7.
    const auto ordered = [&](auto order) {
        std::vector<int> sorted = numbers;
        std::sort(sorted.begin(), sorted.end(), order);
        return sorted == numbers &&
               std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
    };
    switch (choice.kind) {
    // Random numbers promise no order, so there is nothing to compare them with here.
    case NumberChoice::Kind::Random:
        return;
    case NumberChoice::Kind::Given:
        if (numbers != choice.given) {
            broken.push_back("the run read " + text(numbers) + " for the typed numbers " +
                             text(choice.given));
        }
        return;
    case NumberChoice::Kind::BestCase:
        // The program sorts in descending order, so its best case is numbers that already descend
        // and its worst case numbers that ascend.
        if (!ordered(std::greater<>())) {
            broken.push_back("the best case read " + text(numbers));
        }
        return;
    case NumberChoice::Kind::WorstCase:
        if (!ordered(std::less<>())) {
            broken.push_back("the worst case read " + text(numbers));
        }
        return;
    }
}

// A canvas keeps its pen and brush from one drawing to the next. A drawing that changes them and
// does not put them back would colour whatever is drawn after it, which is what this test catches.
bool surfaceHolds(const Canvas& canvas, QColor pen, QColor brush) {
    return canvas.penColor() == pen && canvas.penWidth() == 1 && canvas.brushColor() == brush;
}

// Whether any step of the run ran a faulty program: its result is then no
// plain sort's.
bool runRanAPlantedFault(const SortRun& run) {
    // Steps are numbered from 1. The whole run is searched and not just its last state, because a
    // fault can be planted and taken away again in mid-run.
    for (int step = 1; step <= run.stepsTaken(); ++step) {
        if (run.trace().after(step).fault != ProgramFault::None) {
            return true;
        }
    }
    return false;
}

} // namespace

// The entries try what a name field and a stored record have to carry: one name in two classes,
// quotes, commas and semicolons, a slash, accents, an empty class, spaces around the text, and a
// name of spaces alone, for which namePupil() finds the button disabled. namePupil() takes an
// index one past the end as cancelling the dialog.
const std::vector<Pupil> stressPupils{
    {QStringLiteral("Eva Nováková"), QStringLiteral("7.A"), {}},
    {QStringLiteral("Eva Nováková"), QStringLiteral("7.B"), {}},
    {QStringLiteral("Ondřej \"Ondra\" Šťastný, ml."), {}, {}},
    {QStringLiteral("  Jan Dvořák  "), QStringLiteral(" 7.A "), {}},
    {QStringLiteral("Zoë O'Brien; Ž/ž"), QStringLiteral("8.C"), {}},
    {QStringLiteral("   "), QStringLiteral("7.A"), {}},
};

// Writes the event as one line with the values that matter for its kind. A PlaceBlock with value
// 4, x 9 and y 0 reads "put block 4 on 9 by clicks". A value that apply() uses has to appear here
// too, or the line does not say what was done.
std::string StressEvent::describe() const {
    std::ostringstream out;
    out << kindName(kind);
    switch (kind) {
    case Kind::ClickButton:
    case Kind::SetItemCount:
    case Kind::SetSpeed:
    case Kind::AdvanceTime:
    case Kind::Zoom:
    case Kind::ChooseRow:
    case Kind::MoveRun:
    case Kind::BuildExercise:
    case Kind::TakeBackBlock:
    case Kind::PracticeAnswer:
    case Kind::PracticeSettings:
    case Kind::FindFault:
    case Kind::AnswerFault:
    case Kind::Pupil:
        out << ' ' << value;
        break;
    case Kind::PlaceBlock:
        out << ' ' << value << " on " << x << (y == 0 ? " by clicks" : " by a drag");
        break;
    case Kind::MoveLine:
        out << ' ' << value << (x == 0 ? " up" : " down");
        break;
    case Kind::CheckExercise:
    case Kind::LeaveExercise:
        break;
    case Kind::Language:
        out << (value == 0 ? " Czech" : " English");
        break;
    case Kind::MouseDown:
        out << " button " << value << " at " << x << ',' << y
            << (throughQt ? " (QMouseEvent)" : "");
        break;
    case Kind::MouseMove:
        out << " to " << x << ',' << y << (throughQt ? " (QMouseEvent)" : "");
        break;
    case Kind::ChooseNumbers:
        out << ' ' << value << (value == 1 ? " \"" + text + '"' : std::string());
        break;
    case Kind::ProcessEvents:
    case Kind::Close:
    case Kind::StepBack:
    case Kind::StepForward:
    case Kind::TogglePause:
    case Kind::Restart:
    case Kind::RepeatRun:
    case Kind::FullScreen:
    case Kind::ToggleTable:
    case Kind::Practice:
        break;
    }
    return out.str();
}

// The draws in this class go through between() on the one generator seeded here. Adding, dropping
// or reordering a draw therefore changes the events that follow for a given seed, and a seed noted
// earlier no longer leads to the same run.
StressEventSource::StressEventSource(std::uint32_t seed) : m_random(seed) {}

// Hands out the current burst event by event. The kind stays the same through a burst, while the
// time to advance, the mouse position and the exercise values are drawn anew for each event; other
// values, such as the button to click, are repeated as choose() drew them.
StressEvent StressEventSource::next() {
    // choose() leaves m_burstLeft at 1 or more on every path, so the decrement below cannot take
    // it under zero.
    if (m_burstLeft == 0) {
        m_burst = choose();
    }
    --m_burstLeft;
    StressEvent event = m_burst;
    if (event.kind == Kind::AdvanceTime) {
        event.value = advanceAmount();
    } else if (event.kind == Kind::MouseMove) {
        const QPoint at = pointOnImage();
        event.x = at.x();
        event.y = at.y();
    } else {
        drawExerciseValues(event);
    }
    return event;
}

// The share of each action in percent of the bursts. Most time passes in
// short steps, as between a user's clicks; the walkthroughs advance mostly
// through "Krok dál", whose bursts are long enough to finish a run.
StressEvent StressEventSource::choose() {
    StressEvent event;
    m_burstLeft = 1;
    // One burst in 200 closes the window. This is drawn before the exercise and practice periods
    // are looked at, so a close can also fall in the middle of those.
    if (between(1, 200) == 1) {
        event.kind = Kind::Close;
        return event;
    }
    // While an exercise period lasts, four bursts in five belong to the exercise and the fifth
    // falls through to the usual mix, so that other actions get in between. The period shrinks by
    // one either way.
    if (m_pupilBurstsLeft > 0) {
        --m_pupilBurstsLeft;
        if (between(1, 5) <= 4) {
            chooseExerciseEvent(event);
            return event;
        }
    }
    // Reached when no exercise period took the burst, so a practice period running at the same
    // time is used up more slowly until the exercise period ends.
    if (m_practiceBurstsLeft > 0) {
        --m_practiceBurstsLeft;
        if (between(1, 5) <= 4) {
            choosePracticeAnswer(event);
            return event;
        }
    }
    // Now and then the numbers of the next runs are chosen, or the last run
    // repeated: often enough that runs of every choice finish.
    const int numbersRoll = between(1, 100);
    // Values 1 to 11 of this roll belong to the rarer actions, tested below in no particular
    // order; the other 89 go on to the second roll. A new action here needs a value of its own,
    // and it takes its share from the second roll.
    if (numbersRoll <= 2) {
        event.kind = Kind::ChooseNumbers;
        event.value = between(0, 3);
        if (event.value == 1) {
            event.text = typedNumbers();
        }
        return event;
    }
    if (numbersRoll == 3) {
        event.kind = Kind::RepeatRun;
        return event;
    }
    // And now and then the teacher changes the view: the zoom, full screen,
    // the language, in the middle of whatever walkthrough runs.
    if (numbersRoll == 4) {
        event.kind = Kind::Zoom;
        // The last valid index is size() - 1, since between() includes both of its ends.
        event.value =
            ZoomSteps::percents.at(between(0, static_cast<int>(ZoomSteps::percents.size()) - 1));
        return event;
    }
    if (numbersRoll == 9) {
        chooseExerciseEvent(event);
        return event;
    }
    if (numbersRoll == 5) {
        event.kind = between(0, 1) == 0 ? Kind::FullScreen : Kind::Language;
        // The value picks the language, 0 for Czech and 1 for English. Full screen is a toggle and
        // pays no attention to it.
        event.value = between(0, 1);
        return event;
    }
    if (numbersRoll == 6) {
        choosePracticeEvent(event);
        return event;
    }
    // A teacher plants a fault, or takes it away, and the pupils point at
    // blocks a few times in a row.
    if (numbersRoll == 7) {
        event.kind = Kind::FindFault;
        // findFault() reads 0 as leaving the mode, numbers up to ProgramFaults::count() as
        // planting that fault, and larger ones as choosing the menu entry.
        event.value = between(0, 7);
        return event;
    }
    if (numbersRoll == 8) {
        event.kind = Kind::AnswerFault;
        // findFault() reads 0 as revealing the fault, numbers up to SortChart::blockCount as
        // pointing at that block, and larger ones as closing the explanation. The value is not
        // drawn again, so the burst repeats the same answer.
        event.value = between(0, 18);
        m_burstLeft = between(1, 5);
        return event;
    }
    // A pupil sits down and gives a name, or another one takes over.
    if (numbersRoll == 10 || numbersRoll == 11) {
        event.kind = Kind::Pupil;
        // The upper end is one past the last pupil and stands for cancelling the dialog.
        event.value = between(0, static_cast<int>(stressPupils.size()));
        return event;
    }
    const int roll = between(1, 100);
    if (roll <= 9) {
        event.kind = Kind::ClickButton;
        // Of the nine values that start a walkthrough, three go to Button1, two to Button2 and
        // four to Button3.
        event.value = roll <= 3 ? 1 : roll <= 5 ? 2 : 3;
    } else if (roll <= 23) {
        event.kind = Kind::ClickButton;
        event.value = roll <= 17 ? 4 : roll <= 20 ? 5 : 6;
        // Button4 steps the run, which can take far more steps than the other two walkthroughs, so
        // three of its bursts in ten may reach 150 clicks. For Button5 and Button6 up to 22 are
        // enough: check() allows ListingStep to reach 21 and BuildStep 18, so a long burst also
        // clicks past the end.
        const int longest = event.value == 4 ? (between(1, 10) <= 7 ? 10 : 150) : 22;
        m_burstLeft = between(1, longest);
    } else if (roll <= 29) {
        event.kind = Kind::SetItemCount;
        // 1 is drawn as well although the form does not keep it: the slider goes on to 2.
        event.value = between(1, 10);
    } else if (roll <= 35) {
        event.kind = Kind::SetSpeed;
        // A quarter of the draws go straight to 20, the slider's upper end, which an even draw
        // from 0 to 20 would hit once in 21.
        event.value = between(1, 4) == 1 ? 20 : between(0, 20);
    } else if (roll <= 45) {
        event.kind = Kind::MouseDown;
        const int button = between(1, 10);
        // Draws 1 to 9 give 1 + button % 2: the five odd ones become 2, the right button, and the
        // four even ones 1, the left button. A 10 becomes the middle button.
        event.value = button <= 9 ? 1 + button % 2 : 3;
        const QPoint at = pointOnImage();
        event.x = at.x();
        event.y = at.y();
        // Half the clicks travel as real Qt events through Image1, the other half call the form's
        // handler directly, so both ways in are used.
        event.throughQt = between(0, 1) == 1;
    } else if (roll <= 57) {
        event.kind = Kind::MouseMove;
        event.throughQt = between(0, 1) == 1;
        m_burstLeft = between(1, 30);
    } else if (roll <= 60) {
        // A presenter goes back a few steps, or a long way, to show them again.
        event.kind = Kind::StepBack;
        // The inner draw sets the upper limit of the outer one: 5 in eight cases of ten, otherwise
        // 60.
        m_burstLeft = between(1, between(1, 10) <= 8 ? 5 : 60);
    } else if (roll <= 61) {
        event.kind = Kind::StepForward;
        m_burstLeft = between(1, 10);
    } else if (roll <= 63) {
        // One time in three the walkthrough restarts, otherwise it is paused or resumed.
        event.kind = between(1, 3) == 1 ? Kind::Restart : Kind::TogglePause;
    } else if (roll <= 65) {
        chooseTableEvent(event);
    } else if (roll <= 99) {
        // The widest share, 34 of the 100 values. A burst consists of up to 40 separate advances,
        // and next() draws the length of each.
        event.kind = Kind::AdvanceTime;
        m_burstLeft = between(1, 40);
    } else {
        event.kind = Kind::ProcessEvents;
    }
    return event;
}

// A teacher shows the table now and then, and moves along it a few rows, or
// by a bigger step, at a time.
void StressEventSource::chooseTableEvent(StressEvent& event) {
    const int roll = between(1, 4);
    if (roll == 1) {
        event.kind = Kind::ToggleTable;
        event.value = between(0, 1);
    } else if (roll <= 3) {
        event.kind = Kind::ChooseRow;
        // chooseRow() takes 0 to 599 as a click on a row and 600 to 999 as a key. The value holds
        // for the whole burst, so a burst with the Down key walks up to eight rows down the table.
        event.value = between(0, 999);
        m_burstLeft = between(1, 8);
    } else {
        event.kind = Kind::MoveRun;
        // apply() casts this to RunLandmarks::Landmark, so the range has to match that
        // enumeration.
        event.value = between(0, 3);
        m_burstLeft = between(1, 4);
    }
}

// A pupil opens an exercise and then places blocks or moves lines in
// bursts, checks now and then and leaves.
void StressEventSource::chooseExerciseEvent(StressEvent& event) {
    const int roll = between(1, 20);
    if (roll <= 3) {
        event.kind = Kind::BuildExercise;
        event.value = between(0, 1);
        // Opening an exercise starts a period of 5 to 60 bursts in which choose() favours exercise
        // events. Opening one again within it draws a new length.
        m_pupilBurstsLeft = between(5, 60);
    } else if (roll <= 11) {
        // Eight values of twenty place blocks. An event that does not fit the exercise in hand,
        // such as a block while the listing is being ordered, is dropped by applyToExercise().
        event.kind = Kind::PlaceBlock;
        m_burstLeft = between(1, 20);
    } else if (roll <= 13) {
        event.kind = Kind::TakeBackBlock;
        m_burstLeft = between(1, 3);
    } else if (roll <= 17) {
        event.kind = Kind::MoveLine;
        m_burstLeft = between(1, 12);
    } else if (roll <= 19) {
        event.kind = Kind::CheckExercise;
    } else {
        event.kind = Kind::LeaveExercise;
    }
    drawExerciseValues(event);
}

// Each event of a burst puts another block or moves another line.
void StressEventSource::drawExerciseValues(StressEvent& event) {
    switch (event.kind) {
    case Kind::PlaceBlock:
        event.value = between(1, 17);
        // Block and place share their numbers, so x = value is the right place. Three draws in
        // four take it; the fourth picks any of the 17 places. Charts therefore fill up mostly
        // right but with errors for the check to find.
        event.x = between(1, 4) == 1 ? between(1, 17) : event.value;
        // 0 puts the block by two clicks, 1 by a drag.
        event.y = between(0, 1);
        break;
    case Kind::TakeBackBlock:
        event.value = between(1, 17);
        break;
    case Kind::MoveLine:
        event.value = between(1, 20);
        // 0 moves the line up, 1 down.
        event.x = between(0, 1);
        break;
    default:
        break;
    }
}

// A teacher turns the practice on or off and chooses its questions; a pupil
// answers a run of questions, mostly right, and after turning the practice
// on mostly works in it for a while.
void StressEventSource::choosePracticeEvent(StressEvent& event) {
    const int roll = between(1, 10);
    if (roll <= 2) {
        event.kind = Kind::Practice;
    } else if (roll == 3) {
        event.kind = Kind::PracticeSettings;
        // Five bits: the lowest four tick the kinds of question and 16 ticks the box that lets the
        // teacher reveal the answers. The value 0 ticks nothing, which is how the dialog's refusal
        // gets tried.
        event.value = between(0, 31);
    } else {
        choosePracticeAnswer(event);
    }
    if (event.kind == Kind::Practice) {
        // The menu entry is a toggle and this class does not know which way it goes, so a period
        // of answers follows when the practice is turned off as well. The answers then press the
        // continue button.
        m_practiceBurstsLeft = between(5, 60);
    }
}

void StressEventSource::choosePracticeAnswer(StressEvent& event) {
    event.kind = Kind::PracticeAnswer;
    // answerPractice() takes 0 to 6 as a right answer and 7 to 9 as a wrong one. The value stays
    // the same through the burst, so a burst answers all its questions in the same manner.
    event.value = between(0, 9);
    m_burstLeft = between(1, 60);
}

// Draws a number from low to high, both included: between(5, 60) takes the remainder by 56, which
// is 0 to 55, and adds 5. low must not exceed high, since high = low - 1 would divide by zero. The
// plain remainder gives the same result with every standard library, which
// std::uniform_int_distribution does not promise.
int StressEventSource::between(int low, int high) {
    return low + static_cast<int>(m_random() % static_cast<std::uint32_t>(high - low + 1));
}

// 88 advances in 100 last at most 30 ms, eleven last 30 to 300 ms, and one is a long wait of up to
// 5 seconds in which slow timers come due.
int StressEventSource::advanceAmount() {
    const int roll = between(1, 100);
    if (roll <= 88) {
        return between(1, 30);
    }
    return roll <= 99 ? between(30, 300) : between(300, 5000);
}

// Numbers as a person types them: mostly right, now and then with a number
// too many or too few, out of range or not a number at all.
std::string StressEventSource::typedNumbers() {
    const char* const separators[] = {" ", ",", ";", ", ", " ; ", "  "};
    // Nine texts in ten hold 2 to 10 numbers, which the program can sort. The tenth draws 0 to 12
    // and so may be empty, too short or too long.
    const int count = between(1, 10) == 1 ? between(0, 12) : between(2, 10);
    std::string typed;
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            typed += separators[between(0, 5)];
        }
        // Three values of forty spoil an entry: a letter, a number above 99 or one below 0. The
        // other 37 write a number from 0 to 99.
        const int roll = between(1, 40);
        typed += roll == 1   ? "x"
                 : roll == 2 ? "100"
                 : roll == 3 ? "-1"
                             : std::to_string(between(0, 99));
    }
    return typed;
}

// Half the points fall on or near a block of the flowchart, where the click
// help hits; the rest anywhere on the image.
QPoint StressEventSource::pointOnImage() {
    if (between(0, 1) == 0) {
        return {between(0, imageWidth - 1), between(0, imageHeight - 1)};
    }
    const int column = between(1, 3);
    const int row = between(1, 7);
    // The centre of a grid cell moved by at most 40 across and 28 down. Column 2, row 3 has its
    // centre at 60 + 120 = 180 and 40 + 168 = 208, so the point falls within x 140 to 220 and y
    // 180 to 236. The 60 and 40 are the FlowOriginX and FlowOriginY that StartupTest expects.
    return {60 + 120 * (column - 1) + between(-40, 40), 40 + 84 * (row - 1) + between(-28, 28)};
}

// Drives a form that stands alone. The methods below take a null m_window as the sign of this and
// leave out what needs the whole window.
StressDriver::StressDriver(TForm1& form, ManualClock& clock) : m_form(form), m_clock(clock) {}

// Drives the form inside the main window, so that both constructors act on a TForm1 in the same
// way. The window and the language switcher are kept as pointers and have to outlive the driver.
StressDriver::StressDriver(MainWindow& window, LanguageSwitcher& languages, ManualClock& clock)
    : m_form(window.picture()), m_clock(clock), m_window(&window), m_languages(&languages) {}

// Carries out one event and runs afterEach at least once, also when the event is held back or does
// nothing, so the caller gets to check after each event.
void StressDriver::apply(const StressEvent& event, const std::function<void()>& afterEach) {
    if (heldByExercise(event)) {
        afterEach();
        return;
    }
    QPushButton* const buttons[] = {m_form.Button1, m_form.Button2, m_form.Button3,
                                    m_form.Button4, m_form.Button5, m_form.Button6};
    switch (event.kind) {
    case Kind::ClickButton:
        // value is 1 to 6. click() does nothing on a disabled button, just as for a user, so no
        // test of its state is needed.
        buttons[event.value - 1]->click();
        break;
    case Kind::SetItemCount:
        // As a user: a slider that rests cannot be moved.
        if (m_form.TrackBar1->isEnabled()) {
            // setValue() moves a disabled slider too, which is why the state is asked for first.
            m_form.TrackBar1->setValue(event.value);
        }
        break;
    case Kind::SetSpeed:
        m_form.TrackBar2->setValue(event.value);
        break;
    case Kind::MouseDown:
        if (event.throughQt) {
            sendMouse(QEvent::MouseButtonPress, mouseButton(event.value), event.x, event.y);
            sendMouse(QEvent::MouseButtonRelease, mouseButton(event.value), event.x, event.y);
        } else {
            m_form.Image1MouseDown(mouseButton(event.value), event.x, event.y);
        }
        break;
    case Kind::MouseMove:
        if (event.throughQt) {
            sendMouse(QEvent::MouseMove, Qt::NoButton, event.x, event.y);
        } else {
            m_form.Image1MouseMove(event.x, event.y);
        }
        break;
    case Kind::AdvanceTime:
        // advanceByMoments() has already run afterEach for the last moment, so this returns
        // instead of breaking out to the call at the end.
        advanceByMoments(event.value, afterEach);
        return;
    case Kind::ProcessEvents:
        // Delivers what Qt has queued, such as repaints, which otherwise wait while the driver
        // calls the form directly.
        QCoreApplication::processEvents();
        break;
    case Kind::Close:
        m_form.close();
        break;
    case Kind::StepBack:
        m_form.walkthroughs().stepBack();
        break;
    case Kind::StepForward:
        m_form.walkthroughs().stepForward();
        break;
    case Kind::TogglePause:
        m_form.walkthroughs().setPaused(!m_form.walkthroughs().isPaused());
        break;
    case Kind::Restart:
        m_form.walkthroughs().restart();
        break;
    case Kind::ChooseNumbers:
        chooseNumbers(event);
        break;
    case Kind::RepeatRun:
        m_form.walkthroughs().repeatRun();
        break;
    case Kind::Zoom:
    case Kind::FullScreen:
    case Kind::Language:
    case Kind::ToggleTable:
    case Kind::FindFault:
    case Kind::AnswerFault:
    case Kind::Pupil:
        applyToWindow(event);
        break;
    case Kind::ChooseRow:
        chooseRow(event);
        break;
    case Kind::MoveRun:
        m_form.walkthroughs().moveRunTo(static_cast<RunLandmarks::Landmark>(event.value));
        break;
    case Kind::BuildExercise:
    case Kind::PlaceBlock:
    case Kind::TakeBackBlock:
    case Kind::MoveLine:
    case Kind::CheckExercise:
    case Kind::LeaveExercise:
        applyToExercise(event);
        break;
    case Kind::Practice:
    case Kind::PracticeAnswer:
    case Kind::PracticeSettings:
        applyToPractice(event);
        break;
    }
    afterEach();
}

// The events listed here call the walkthroughs directly and not through a control that an exercise
// could disable, so the driver has to hold them back itself. checkExercises() demands that no
// walkthrough timer runs under an exercise. A bare form has no exercise and holds nothing back.
bool StressDriver::heldByExercise(const StressEvent& event) const {
    if (m_window == nullptr || !m_window->buildYourself().isOn()) {
        return false;
    }
    switch (event.kind) {
    case Kind::StepBack:
    case Kind::TogglePause:
    case Kind::Restart:
    case Kind::RepeatRun:
    case Kind::MoveRun:
        return true;
    default:
        return false;
    }
}

void StressDriver::applyToExercise(const StressEvent& event) {
    if (m_window == nullptr) {
        return;
    }
    BuildYourselfMode& exercises = m_window->buildYourself();
    // Read before the event acts, so the branches below judge by the exercise that was on when the
    // event came.
    const auto exercise = exercises.exercise();
    const auto pictureNow = [this] {
        return PictureBeforeExercise{m_form.image1Canvas().image(), m_form.zoomPercent(),
                                     static_cast<int>(m_languages->language())};
    };
    // An exercise can also end by another way than LeaveExercise. The picture kept for it is then
    // out of date and must not be compared with a later one.
    if (!exercises.isOn()) {
        m_pictureBeforeExercise.reset();
    }
    switch (event.kind) {
    case Kind::BuildExercise:
        // Entering the exercise leaves "Najdi chybu" first, which draws the
        // right program again: the picture given back is that one.
        if (!exercises.isOn() && !m_window->faultFinding().isOn() && m_form.Image1->hasSurface()) {
            // Taken when an exercise is entered from outside. Changing from one exercise to the
            // other leaves the first picture in place, since that is the one to be given back at
            // the end.
            m_pictureBeforeExercise = pictureNow();
        }
        // The menu entries are looked up by object name and the result is used without a test for
        // null, so renaming an action has to be followed here.
        m_window
            ->findChild<QAction*>(event.value == 0 ? QStringLiteral("buildChartAction")
                                                   : QStringLiteral("buildListingAction"))
            ->trigger();
        break;
    case Kind::PlaceBlock:
        if (exercise != BuildYourselfMode::Exercise::Chart) {
            break;
        }
        if (event.y == 0) {
            // Two calls stand for the two clicks: the block is chosen first, then the place it
            // goes to.
            exercises.chooseBlock(event.value);
            exercises.pickPlace(event.x);
        } else {
            // blockFrame() is in the picture's unzoomed coordinates, while mapToGlobal() expects
            // those of the widget. At 150 per cent a centre at (180, 208) is therefore dropped at
            // (270, 312) within Image1.
            const QPoint place = ChartPlaces::blockFrame(event.x).center();
            const double zoom = m_form.Image1->zoom();
            exercises.dropBlock(event.value, m_form.Image1->mapToGlobal(
                                                 QPoint(static_cast<int>(place.x() * zoom),
                                                        static_cast<int>(place.y() * zoom))));
        }
        break;
    case Kind::TakeBackBlock:
        // Called without asking which exercise is on, or whether one is, like check() below; the
        // mode has to take such calls.
        exercises.takeBack(event.value);
        break;
    case Kind::MoveLine:
        if (exercise == BuildYourselfMode::Exercise::Listing) {
            // The board moves its current line, so the line is made current before Alt with an
            // arrow key moves it.
            exercises.board().setCurrentPosition(event.value);
            QTest::keyClick(&exercises.board(), event.x == 0 ? Qt::Key_Up : Qt::Key_Down,
                            Qt::AltModifier);
        }
        break;
    case Kind::CheckExercise:
        exercises.check();
        break;
    case Kind::LeaveExercise:
        if (exercises.isOn()) {
            // Escape goes to the widget that belongs to the exercise in hand. The casts give both
            // branches the common type QWidget*, which the conditional operator needs for pointers
            // to two different classes.
            QTest::keyClick(exercise == BuildYourselfMode::Exercise::Chart
                                ? static_cast<QWidget*>(&exercises.picker())
                                : static_cast<QWidget*>(&exercises.board()),
                            Qt::Key_Escape);
        }
        if (m_pictureBeforeExercise) {
            const PictureBeforeExercise after = pictureNow();
            // A change of zoom or language during the exercise draws the picture differently, so
            // the two images can be compared pixel by pixel only when both are as before. A
            // difference fails the test directly instead of going into a list of broken rules.
            if (after.zoomPercent == m_pictureBeforeExercise->zoomPercent &&
                after.language == m_pictureBeforeExercise->language) {
                EXPECT_TRUE(after.image == m_pictureBeforeExercise->image)
                    << "leaving the exercise did not give the picture back as it was";
            }
            m_pictureBeforeExercise.reset();
        }
        break;
    default:
        break;
    }
}

void StressDriver::applyToWindow(const StressEvent& event) {
    if (m_window == nullptr) {
        return;
    }
    switch (event.kind) {
    case Kind::Zoom:
        m_window->setZoomPercent(event.value);
        break;
    case Kind::FullScreen:
        // A toggle, so the same event enters full screen or leaves it depending on where the
        // window stands.
        m_window->setPictureFullScreen(!m_window->isPictureFullScreen());
        break;
    case Kind::Language:
        m_languages->setLanguage(event.value == 0 ? LanguageSwitcher::Language::Czech
                                                  : LanguageSwitcher::Language::English);
        break;
    case Kind::ToggleTable:
        m_window
            ->findChild<QAction*>(event.value == 0 ? QStringLiteral("traceTableAction")
                                                   : QStringLiteral("stepCaptionAction"))
            ->trigger();
        break;
    case Kind::FindFault:
    case Kind::AnswerFault:
        findFault(event);
        break;
    case Kind::Pupil:
        namePupil(event.value);
        break;
    default:
        break;
    }
}

// As a user: the name and class typed into "Žák…" and confirmed by its
// button, which a name of spaces leaves disabled; else the dialog
// cancelled.
void StressDriver::namePupil(int value) {
    // trigger() has to come back with the dialog open, since the code after it fills the dialog
    // in. A dialog run by exec() would hold the driver here.
    m_window->findChild<QAction*>(QStringLiteral("pupilAction"))->trigger();
    PupilDialog& dialog = *m_window->results().pupilDialog();
    if (value >= static_cast<int>(stressPupils.size())) {
        dialog.reject();
        return;
    }
    const Pupil& pupil = stressPupils[static_cast<std::size_t>(value)];
    dialog.findChild<QLineEdit*>(QStringLiteral("pupilName"))->setText(pupil.name);
    dialog.findChild<QLineEdit*>(QStringLiteral("pupilClass"))->setText(pupil.className);
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // The button is looked at after both fields are filled. For the entry whose name is all spaces
    // it is disabled, and the dialog is cancelled so that it does not stay open for the next
    // event.
    if (ok->isEnabled()) {
        ok->click();
    } else {
        dialog.reject();
    }
}

// As the menu and the block picker do it: a block is pointed at by the
// picker's keys, Enter answering.
void StressDriver::findFault(const StressEvent& event) {
    FaultFinding& mode = m_window->faultFinding();
    if (event.kind == Kind::FindFault) {
        // 0 leaves the mode and a number from 1 to count() enters it with that fault directly,
        // also when another one is already planted. Larger numbers go through the menu entry.
        if (event.value == 0) {
            mode.leave();
        } else if (event.value <= ProgramFaults::count()) {
            mode.enter(*ProgramFaults::fromNumber(event.value));
        } else {
            m_window->findChild<QAction*>(QStringLiteral("findFaultAction"))->trigger();
        }
        return;
    }
    if (event.value == 0) {
        m_window->findChild<QAction*>(QStringLiteral("revealFaultAction"))->trigger();
    } else if (event.value > SortChart::blockCount) {
        // The pointer is null when there is no explanation box, and the event then does nothing.
        QMessageBox* explanation = m_window->faultFindingControls().explanationBox();
        if (explanation != nullptr) {
            explanation->close();
        }
    } else if (mode.picker().isPicking()) {
        // Reached with a block number while the picker takes answers. Selecting the block only
        // moves the picker to it; the Return key gives the answer.
        mode.picker().selectBlock(event.value);
        QTest::keyClick(&mode.picker(), Qt::Key_Return);
    }
}

// As a user: a row is chosen only in a table that is shown and takes it,
// by a click on it or by a key.
void StressDriver::chooseRow(const StressEvent& event) {
    if (m_window == nullptr) {
        return;
    }
    const TraceDock& dock = *m_window->traceViews().dock();
    if (dock.isHidden() || !dock.table()->isEnabled()) {
        return;
    }
    QTableView& table = *dock.table();
    const int rows = dock.model().rowCount();
    if (event.value < 600) {
        if (rows > 0) {
            // Spreads the values 0 to 599 evenly over the rows there are. With 50 rows, 0 gives
            // row 0 and 599 gives 29950 / 600 = 49, the last one, so the index stays in range for
            // any number of rows above zero.
            table.selectionModel()->setCurrentIndex(dock.model().index(event.value * rows / 600, 0),
                                                    QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
        }
        return;
    }
    const Qt::Key keys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                            Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    // Values from 600 on choose a key by their remainder: 600 gives Up, 601 Down and 605 End.
    QTest::keyClick(&table, keys[event.value % 6]);
}

// Typed numbers are read as the dialog reads them; a refused text changes
// nothing.
void StressDriver::chooseNumbers(const StressEvent& event) {
    // Kinds other than the typed one need no numbers, so the list is left empty.
    if (event.value != 1) {
        m_form.setNumberChoice({choiceKind(event.value), {}});
        return;
    }
    const NumberText::Reading reading = NumberText::read(QString::fromStdString(event.text));
    if (reading.ok()) {
        m_form.setNumberChoice({NumberChoice::Kind::Given, reading.numbers});
    }
}

void StressDriver::sendMouse(QEvent::Type type, Qt::MouseButton button, int x, int y) {
    const QPointF local(x, y);
    // Qt's buttons() is the state after the event: it includes the button of a press and leaves
    // out that of a release, and a plain move holds none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent event(type, local, m_form.Image1->mapToGlobal(local), button, held, Qt::NoModifier);
    // sendEvent() handles the event before it returns and does not take it over, so the event may
    // live on the stack.
    QCoreApplication::sendEvent(m_form.Image1, &event);
}

// Finds the nearest moment at which something can happen: the earliest tick of the seven timers,
// or the target when none comes before it. A timer added to the form has to be listed here, or its
// ticks pass without a check of their own.
std::int64_t StressDriver::nextMoment(std::int64_t target) const {
    std::int64_t moment = target;
    for (const Timer* timer : {&m_form.Timer2, &m_form.Timer3, &m_form.Timer4, &m_form.Timer6,
                               &m_form.Timer7, &m_form.Timer8, &m_form.Timer9}) {
        if (const auto due = m_clock.nextTick(*timer)) {
            moment = std::min(moment, *due);
        }
    }
    return moment;
}

// Moves the clock from tick to tick so that afterEach sees the state after each moment and not
// just at the end. With 30 ms to go and ticks at 10 and 20, it advances three times by 10 and runs
// afterEach three times. Timers that tick at the same moment share one check.
void StressDriver::advanceByMoments(int ms, const std::function<void()>& afterEach) {
    const std::int64_t target = m_clock.now() + ms;
    for (;;) {
        // Asked again in each round, because a handler that has just run may have started, stopped
        // or changed a timer.
        const std::int64_t moment = nextMoment(target);
        m_clock.advance(moment - m_clock.now());
        if (moment == target) {
            break;
        }
        afterEach();
    }
    afterEach();
}

// Meant for an open window: it demands that Timer9 runs, which closing stops, so checkClosed()
// takes its place after a close. The rules about the present state come first, then those that
// follow the run from one check to the next.
std::vector<std::string> FormInvariants::check(TForm1& form) {
    ++m_checks;
    std::vector<std::string> broken;
    // The description is only built for a rule that is broken.
    const auto require = [&broken](bool holds, const auto& describe) {
        if (!holds) {
            broken.push_back(describe());
        }
    };
    require(form.ItemCount >= 2 && form.ItemCount <= 10,
            [&] { return "ItemCount " + text(form.ItemCount) + " outside 2..10"; });
    require(form.ItemCount == form.TrackBar1->value(), [&] {
        return "ItemCount " + text(form.ItemCount) + " differs from TrackBar1 at " +
               text(form.TrackBar1->value());
    });
    // 0 means that no run has begun and 19 that the run is finished, as followRun() and the rule
    // on finished runs below use them.
    require(form.RunStep >= 0 && form.RunStep <= 19,
            [&] { return "RunStep " + text(form.RunStep); });
    require(form.BuildStep >= 0 && form.BuildStep <= 18,
            [&] { return "BuildStep " + text(form.BuildStep); });
    require(form.ListingStep >= 0 && form.ListingStep <= 21,
            [&] { return "ListingStep " + text(form.ListingStep); });
    // Values takes indices outside 1 to 10 and has to answer 0 for them, unlike a plain array,
    // where such a read would be undefined.
    require(form.Values[-1] == 0 && form.Values[0] == 0 && form.Values[11] == 0,
            [] { return "p[] reads non-zero outside 1..10"; });
    for (int k = 1; k <= 10; ++k) {
        require(form.Values[k] >= 0 && form.Values[k] <= 99, [&] {
            return "p[" + text(k) + "] = " + text(form.Values[k]) + " was never drawn";
        });
    }
    require(form.HeldValue >= 0 && form.HeldValue <= 99,
            [&] { return "pp = " + text(form.HeldValue); });

    // Looks only at a view that already has a surface, here as for the runner figure and the value
    // cells below.
    if (form.Image1->hasSurface()) {
        require(surfaceHolds(form.image1Canvas(), Qt::black, Qt::white),
                [] { return "Image1 left without its white brush and black pen of width 1"; });
    }
    require(form.windowCanvas().penColor() == Qt::black && form.windowCanvas().penWidth() == 1,
            [] { return "window surface left without its black pen of width 1"; });
    if (form.SpeedFigure != nullptr && form.SpeedFigure->hasSurface()) {
        require(surfaceHolds(form.SpeedFigure->canvas(), Qt::black, Qt::white), [] {
            return "runner figure left without its white brush and black pen of width 1";
        });
    }
    for (int k = 1; k <= 11; ++k) {
        ImageView* cell = form.ValueBalls[k];
        if (cell != nullptr && cell->hasSurface()) {
            require(surfaceHolds(cell->canvas(), Qt::blue, QColor(230, 240, 240)),
                    [&] { return "value cell " + text(k) + " lost its disc brush or blue pen"; });
        }
    }

    // Counts the timers that step a walkthrough, among them Timer3 for the run and Timer6 for the
    // listing. Two at once would mean that two walkthroughs draw into the same image.
    const int walkthroughsTicking =
        int(form.Timer2.enabled()) + int(form.Timer3.enabled()) + int(form.Timer6.enabled());
    require(walkthroughsTicking <= 1, [] { return "more than one walkthrough timer runs"; });
    require(form.Timer9.enabled(), [] { return "the signature ticker stopped"; });
    require(!form.walkthroughs().isPaused() || walkthroughsTicking == 0,
            [] { return "a paused walkthrough still steps on its timer"; });
    // A pause must leave something to go on with: a walkthrough at its end is finished and not
    // paused.
    require(!form.walkthroughs().isPaused() || form.walkthroughs().canStepForward(),
            [] { return "a paused walkthrough cannot step on"; });
    // The slider rests exactly while a run is in progress, in both directions: movable during a
    // run and resting without one are equally wrong. The run relies on its item count staying put.
    require(form.TrackBar1->isEnabled() == !form.runInProgress(), [&] {
        std::string message =
            form.TrackBar1->isEnabled() ? "TrackBar1 movable" : "TrackBar1 resting";
        message += form.runInProgress() ? " during a run" : " with no run in progress";
        return message;
    });
    // strayArrows() returns its finding as text, so the message is built whether or not it is
    // needed and is added only when it is not empty.
    if (const std::string stray = strayArrows(form); !stray.empty()) {
        broken.push_back(stray);
    }
    require(form.RunStep != 19 || (!form.Timer3.enabled() && !form.Button4->isEnabled()),
            [] { return "a finished run can still step"; });
    require(form.ListingStep != 21 || (!form.Timer6.enabled() && !form.Button5->isEnabled()),
            [] { return "a finished listing walkthrough can still step"; });

    followRun(form, broken);
    checkFaultyRun(form, broken);
    checkTable(form, broken);
    checkTracedVariables(form, broken);
    checkExercises(form, broken);
    // Updated last, since followRun() compares the step of this check with that of the previous
    // one.
    m_previousRunStep = form.RunStep;
    return broken;
}

namespace {

// An unassigned variable reads as "blank" and not as 0, so the message tells a missing value from
// a zero.
std::string cellText(const std::optional<int>& value) {
    return value ? std::to_string(*value) : "blank";
}

std::string cellText(const std::optional<bool>& value) {
    return value ? (*value ? "true" : "false") : "blank";
}

// What differs between a row and the walk's step, empty when nothing does.
std::string rowDiffers(const TraceRow& row, const TracedStep& walked) {
    std::string found;
    const auto compare = [&found](const std::string& name, const auto& shown,
                                  const auto& expected) {
        // Compares optionals: two blanks are equal, and a blank differs from a 0. A variable shown
        // before the program assigned it is therefore found.
        if (!(shown == expected)) {
            found += (found.empty() ? "" : ", ") + name + " " + cellText(shown) + ", not " +
                     cellText(expected);
        }
    };
    compare("i", row.loopIndex, walked.i);
    compare("pp", row.heldValue, walked.pp);
    compare("zmena", row.swapFlag, walked.zmena);
    for (std::size_t k = 0; k < row.values.size(); ++k) {
        // Until the walk has read the numbers it holds no array, and all the cells of the row are
        // expected blank. k counts from 0 while the program's array counts from 1, hence the k + 1
        // in the name.
        compare("p[" + std::to_string(k + 1) + "]", row.values[k],
                walked.p ? std::optional<int>(walked.p->at(k)) : std::nullopt);
    }
    return found;
}

} // namespace

std::string tracedVariablesDiffer(const RunTrace& trace, int firstStep, int lastStep) {
    // Steps outside the trace leave nothing to compare and count as no difference. This covers a
    // run that has not taken its first step, where lastStep is 0.
    if (lastStep < 1 || lastStep > trace.size()) {
        return {};
    }
    // The walk follows one program; a fault planted in the middle of a run
    // (and taken out again) makes another, which no walk of one program
    // traces.
    const ProgramFault fault = trace.after(1).fault;
    for (int step = 2; step <= lastStep; ++step) {
        if (trace.after(step).fault != fault) {
            return {};
        }
    }
    const int n = trace.itemCount();
    std::optional<ReferenceRun> walk;
    // The walk needs the numbers the run read, and these are in the trace only from the step
    // ReadValues on. Before that there is no walk, and the rows are compared with an empty
    // TracedStep.
    if (trace.size() >= RunSteps::ReadValues) {
        std::vector<int> numbers;
        for (int k = 1; k <= n; ++k) {
            numbers.push_back(trace.after(RunSteps::ReadValues).values[k]);
        }
        walk.emplace(numbers, fault);
    }
    for (int step = std::max(firstStep, 1); step <= lastStep; ++step) {
        const auto index = static_cast<std::size_t>(step - 1);
        // A trace longer than the walk means that the run took a step the program does not have.
        // It is reported before the walk's list is read past its end.
        if (walk && index >= walk->tracedSteps().size()) {
            return "the trace has a row " + text(step) + " that a walk by hand has not";
        }
        const TracedStep walked = walk ? walk->tracedSteps()[index] : TracedStep{};
        if (const std::string found = rowDiffers(TraceRows::row(trace, step), walked);
            !found.empty()) {
            return "trace row " + text(step) + " holds " + found;
        }
    }
    return {};
}

// The row of the step the run stands at, each time the run takes or takes
// back a step: only the variables the run assigned, as a walk by hand has
// them.
void FormInvariants::checkTracedVariables(TForm1& form, std::vector<std::string>& broken) {
    const int step = form.sortRun().stepsTaken();
    // Many events leave the run where it is, so its row is compared only when the number of steps
    // taken has changed.
    if (step == m_tracedStep) {
        return;
    }
    // Noted before the comparison, so a wrong row is reported once and not at every check until
    // the run moves on.
    m_tracedStep = step;
    if (std::string found = tracedVariablesDiffer(form.sortRun().trace(), step, step);
        !found.empty()) {
        broken.push_back(std::move(found));
    }
}

// The table holds no row for a step the run has not taken, and follows the
// run: its current row is the run's step, and it can be chosen from while
// the run is the walkthrough in hand.
void FormInvariants::checkTable(TForm1& form, std::vector<std::string>& broken) {
    const SortRun& run = form.sortRun();
    const int rows = run.trace().size();
    // The trace got shorter, so another run has begun and the highest step count starts again from
    // zero.
    if (rows < m_traceRows) {
        m_mostStepsTaken = 0;
    }
    m_traceRows = rows;
    // The maximum is kept because stepping back lowers stepsTaken() while rows of steps taken
    // earlier may stay. After 12 steps and 5 back the run stands at 7, but 12 rows are still in
    // order.
    m_mostStepsTaken = std::max(m_mostStepsTaken, run.stepsTaken());
    if (rows > m_mostStepsTaken || rows > RunSteps::mostStepsOfAnyProgram(RunNumbers::most)) {
        broken.push_back("the trace holds " + text(rows) + " rows after at most " +
                         text(m_mostStepsTaken) + " steps");
    }
    // The rules below speak of a table with one row per step, so they are left out without a table
    // or when it shows rows of another sort.
    if (m_table == nullptr || m_table->model().rows() != TraceTableModel::Rows::Steps) {
        return;
    }
    const TraceTableModel& model = m_table->model();
    // A mode can keep the run out of sight, and the table must then show no rows. Without a mode
    // switch to ask, the run counts as shown.
    const bool shown = m_modes == nullptr || m_modes->shows(Walkthrough::Run);
    if (model.rowCount() != (shown ? rows : 0)) {
        broken.push_back("the trace table shows " + text(model.rowCount()) + " rows of " +
                         text(rows) + (shown ? "" : " kept out of sight by the mode on"));
    }
    const int current = m_table->table()->currentIndex().row();
    // Rows count from 0 and steps from 1, so a run that stands at step 5 has row 4 as its current
    // one.
    if (shown && run.stepsTaken() > 0 && current != run.stepsTaken() - 1) {
        broken.push_back("the trace table's current row " + text(current) + " is not step " +
                         text(run.stepsTaken()));
    }
    // An exercise holds the table still while it is on.
    const bool exerciseOn = m_exercises != nullptr && m_exercises->isOn();
    // Wrong in either direction: a table that takes rows while the run cannot move, or one that
    // refuses them while it can.
    if (m_table->table()->isEnabled() != (form.walkthroughs().canMoveRun() && !exerciseOn)) {
        broken.push_back(
            "the trace table takes rows while the run cannot move, or not while it can");
    }
}

// Follows the run through its steps: the numbers drawn at step 2, the item
// count each pass starts with at step 3, and the result at step 19.
void FormInvariants::followRun(TForm1& form, std::vector<std::string>& broken) {
    const int step = form.RunStep;
    // Back at the start, the numbers of the run before must not be taken for those of the next
    // one.
    if (step == 0) {
        m_haveDrawnValues = false;
    }
    // Caught in the one check in which the step goes from 1 to 2: the numbers have just been read
    // and nothing has been exchanged yet. All ten slots are kept, including those beyond the item
    // count.
    if (m_previousRunStep == 1 && step == 2) {
        for (int k = 1; k <= 10; ++k) {
            m_drawnValues[k - 1] = form.Values[k];
        }
        m_haveDrawnValues = true;
    }
    if (m_previousRunStep == 2 && step == 3) {
        m_passItemCount = form.ItemCount;
    }
    // Comes before the test for the end, because a single move can take the run straight to step
    // 19. The numbers drawn and the item count of the last pass are then known from the record
    // alone.
    followMove(form);
    // Lets the end of a run through once, at the first check that finds step 19. Later checks of
    // the same finished run stop here, so it is counted once.
    if (step != 19 || m_previousRunStep == 19) {
        return;
    }
    ++m_completedRuns;
    // A faulty run counts as completed, but the order and counts demanded below hold only for the
    // right program.
    if (runRanAPlantedFault(form.sortRun())) {
        return;
    }
    checkFinishedRun(form, broken);
    if (!m_haveDrawnValues) {
        broken.push_back("a run ended without drawing its numbers at step 2");
        return;
    }
    std::array<int, 10> result{};
    for (int k = 1; k <= 10; ++k) {
        result[k - 1] = form.Values[k];
    }
    // The last pass compared every pair from its item count down to 2 and
    // exchanged none: those first items stand in descending order.
    if (!std::is_sorted(result.begin(), result.begin() + m_passItemCount, std::greater<>())) {
        broken.push_back("p[1.." + text(m_passItemCount) + "] not descending after the run");
    }
    // Sorts copies, so m_drawnValues keeps the order of the draw. All ten slots are compared,
    // which also catches a run that writes beyond its item count.
    std::array<int, 10> drawn = m_drawnValues;
    std::sort(result.begin(), result.end());
    std::sort(drawn.begin(), drawn.end());
    if (result != drawn) {
        broken.push_back("p[1..10] after the run is not a permutation of the numbers drawn");
    }
}

// A move along the run's steps passes over the steps followed above without
// showing them: what they did is in the run's record of its steps, the
// numbers read at step 2 and the item count the last pass started with (one
// less than its first loop index).
void FormInvariants::followMove(TForm1& form) {
    using namespace RunSteps;
    const int before = m_previousLastStep;
    const int now = form.sortRun().state().lastStep;
    m_previousLastStep = now;
    // These are the changes that need no look into the record: staying, going to a lower step,
    // going one step on, and the jumps that the program's own branches make, such as from Compare
    // to LoopEnd. Anything else has passed over steps.
    const bool followed =
        now <= before || now == before + 1 || (before == Compare && now == LoopEnd) ||
        (before == LoopEnd && now == LoopStart) || (before == AskSwap && now == ClearSwapFlag);
    if (followed) {
        return;
    }
    const RunTrace& trace = form.sortRun().trace();
    // The second step is asked what it was, so numbers are taken from a trace in which they have
    // really been read.
    if (trace.size() >= 2 && trace.after(2).lastStep == RunSteps::ReadValues) {
        for (int k = 1; k <= 10; ++k) {
            m_drawnValues[k - 1] = trace.after(2).values[k];
        }
        m_haveDrawnValues = true;
    }
    // Searches from the newest step backwards, so the first match is the start of the latest pass.
    // A loop index of 8 there gives an item count of 7.
    for (int taken = form.sortRun().stepsTaken(); taken >= 1; --taken) {
        if (trace.after(taken).lastStep == RunSteps::ClearSwapFlag) {
            m_passItemCount = trace.after(taken).loopIndex - 1;
            break;
        }
    }
}

// A faulty program's run ends, or stops itself within its pass limit, and
// once stopped it takes no step by its timer or its button.
void FormInvariants::checkFaultyRun(TForm1& form, std::vector<std::string>& broken) const {
    const SortRunState& state = form.sortRun().state();
    // Both ways to step have to be shut: the timer that would go on by itself and the button the
    // user could click.
    if (state.halt != RunHalt::None && (form.Timer3.enabled() || form.Button4->isEnabled())) {
        broken.push_back("a run its faulty program stopped can still step");
    }
    // With 7 numbers a faulty run may still count pass 8, and pass 9 is reported.
    const int n = form.sortRun().trace().itemCount();
    // No run begins round n + 2 of its outermost loop.
    if (state.fault != ProgramFault::None && state.statistics.pass > n + 1) {
        broken.push_back("a faulty run went on to pass " + text(state.statistics.pass) +
                         " with n = " + text(n));
    }
}

// The run sorted exactly the numbers it read, with the slider resting all
// along, and counted what a plain sort of them counts.
void FormInvariants::checkFinishedRun(TForm1& form, std::vector<std::string>& broken) {
    // Called once per completed run, and only for runs without a fault: followRun() turns back
    // before this for the others.
    const auto numbers = form.sortRun().numbersRead();
    if (!numbers) {
        broken.push_back("a run ended without numbers read");
        return;
    }
    const int n = static_cast<int>(numbers->size());
    // The slider rests during a run, so the two counts have to agree. If they do not, the
    // comparisons below would read the wrong part of the array, so this stops here.
    if (n != form.ItemCount) {
        broken.push_back("the run read " + text(n) +
                         " numbers but ended with n = " + text(form.ItemCount));
        return;
    }
    std::vector<int> expected = *numbers;
    std::sort(expected.begin(), expected.end(), std::greater<>());
    std::vector<int> result;
    for (int k = 1; k <= n; ++k) {
        result.push_back(form.Values[k]);
    }
    if (result != expected) {
        broken.push_back("the run on " + text(*numbers) + " ended with " + text(result));
    }
    checkNumbersAreTheChoices(form.sortRun().numbersReadChoice(), *numbers, broken);
    // The reference run gets no fault and sorts the numbers as read, not the result. Its counts
    // therefore depend on the order the numbers had at the start.
    const RunStatistics counted = ReferenceRun(*numbers).counts();
    const RunStatistics& statistics = form.sortRun().state().statistics;
    if (!(statistics == counted)) {
        broken.push_back("the run on " + text(*numbers) + " counted " + text(statistics.pass) +
                         " passes, " + text(statistics.comparisons) + " comparisons, " +
                         text(statistics.exchanges) + " exchanges, " +
                         text(statistics.assignments) + " assignments; a plain sort counts " +
                         text(counted.pass) + ", " + text(counted.comparisons) + ", " +
                         text(counted.exchanges) + ", " + text(counted.assignments));
    }
}

// Takes the place of check() once the window is closed. The form object is still there, and its
// timers and pointers can be read although the widgets are gone.
std::vector<std::string> FormInvariants::checkClosed(TForm1& form, const ManualClock& clock) {
    std::vector<std::string> broken;
    const std::pair<const Timer*, const char*> timers[] = {
        {&form.Timer2, "Timer2"}, {&form.Timer3, "Timer3"}, {&form.Timer4, "Timer4"},
        {&form.Timer6, "Timer6"}, {&form.Timer7, "Timer7"}, {&form.Timer8, "Timer8"},
        {&form.Timer9, "Timer9"}};
    for (const auto& [timer, name] : timers) {
        // Asks both the timer and the clock: a tick that the clock still holds would reach a
        // handler even if the timer calls itself stopped.
        if (timer->enabled() || clock.nextTick(*timer)) {
            broken.push_back(std::string(name) + " still ticks after the window closed");
        }
    }
    for (int k = 1; k <= 11; ++k) {
        // The pointers have to be null. One that still holds an address would let a late handler
        // use a freed widget.
        if (form.ValueBalls[k] != nullptr) {
            broken.push_back("value cell " + text(k) + " outlived the window");
        }
    }
    if (form.SpeedFigure != nullptr) {
        broken.push_back("the runner figure outlived the window");
    }
    return broken;
}

// An exercise on: no walkthrough steps on its timer under it, the tray holds
// exactly the blocks off the chart, a check's marks are the wrong places.
// Off: nothing of it lies over the picture.
void FormInvariants::checkExercises(TForm1& form, std::vector<std::string>& broken) {
    if (m_exercises == nullptr) {
        return;
    }
    const BuildYourselfMode& exercises = *m_exercises;
    const auto require = [&broken](bool holds, const char* rule) {
        if (!holds) {
            broken.emplace_back(rule);
        }
    };
    if (!exercises.isOn()) {
        // Looked at whenever no exercise is on, also when there has not been one yet, so the parts
        // have to start out hidden.
        require(exercises.tray().isHidden() && exercises.board().isHidden() &&
                    exercises.panel().isHidden(),
                "an exercise's tray, board or panel outlived it");
        require(!exercises.picker().isPicking() && exercises.picker().marks().empty(),
                "the block picker still picks or marks after the exercise");
        return;
    }
    require(!form.Timer2.enabled() && !form.Timer3.enabled() && !form.Timer6.enabled(),
            "a walkthrough steps on its timer under an exercise");
    if (exercises.exercise() != BuildYourselfMode::Exercise::Chart) {
        return;
    }
    const BlockPlacing& placing = exercises.placing();
    // Compares two truth values, so both mistakes are found: an empty tray left in sight and a
    // tray hidden while blocks remain.
    require(exercises.tray().isHidden() == (placing.placedCount() == BlockPlacing::blockCount),
            "the tray shown with no block in it, or hidden with blocks");
    const ChartBlockPicker::Marks& marks = exercises.picker().marks();
    const std::vector<int> wrong = placing.wrongPlaces();
    // No marks is right as well, since marks appear only after a check. If there are some, they
    // have to match the wrong places in number and, in the loop below, in order.
    require(marks.empty() || marks.size() == wrong.size(),
            "a check marks other places than the wrong ones");
    // Bounded by both lists: when their sizes differ, which has been reported above, the shorter
    // one ends the loop.
    for (std::size_t k = 0; k < marks.size() && k < wrong.size(); ++k) {
        require(marks[k].first == wrong[k] && marks[k].second == ChartBlockPicker::Mark::Wrong,
                "a check marks other places than the wrong ones");
    }
}

// Through the practice's own menu entries, dialog and bar, as a teacher and
// a pupil use them.
void StressDriver::applyToPractice(const StressEvent& event) {
    if (m_window == nullptr) {
        return;
    }
    switch (event.kind) {
    case Kind::Practice:
        m_window->findChild<QAction*>(QStringLiteral("practiceAction"))->trigger();
        break;
    case Kind::PracticeSettings: {
        m_window->findChild<QAction*>(QStringLiteral("practiceSettingsAction"))->trigger();
        PracticeSettingsDialog& dialog = *m_window->practiceControls().settingsDialog();
        for (int k = 0; k < PracticeQuestions::kindCount; ++k) {
            // Bit k of the value ticks the box of kind k: the value 5, binary 00101, ticks kinds 0
            // and 2 and leaves the teacher's box clear. The shift binds tighter than the mask, so
            // no inner brackets are needed.
            dialog.kindBox(static_cast<PracticeQuestions::Kind>(k))
                ->setChecked((event.value >> k & 1) != 0);
        }
        dialog.teacherBox()->setChecked((event.value & 16) != 0);
        dialog.accept();
        // None chosen is refused: the teacher gives up.
        dialog.reject();
        break;
    }
    case Kind::PracticeAnswer:
        answerPractice(event.value);
        break;
    default:
        break;
    }
}

void StressDriver::answerPractice(int value) {
    PracticeMode& practice = m_window->practiceMode();
    QuestionBar& bar = *m_window->practiceControls().bar();
    const auto question = practice.openQuestion();
    // With the practice off, no question open or the teacher revealing the answers there is
    // nothing to answer, and the event presses the bar's continue button instead.
    if (!practice.isOn() || !question || practice.settings().teacherReveals) {
        bar.continueButton()->click();
        return;
    }
    // Seven of the ten values answer correctly.
    const bool right = value < 7;
    using PracticeKind = PracticeQuestions::Kind;
    switch (question->kind) {
    case PracticeKind::NextBlock:
        // A wrong answer names block 8, 9 or 10, which can now and then be the expected one.
        practice.answerBlock(right ? question->expected.block : 1 + value);
        break;
    // The yes button is pressed when the expected answer and right agree. If no is expected, a
    // right answer presses no and a wrong one yes.
    case PracticeKind::Exchange:
    case PracticeKind::AnotherPass:
        (question->expected.yes == right ? bar.yesButton() : bar.noButton())->click();
        break;
    case PracticeKind::ArrayAfterPass: {
        std::vector<int> values = question->expected.values;
        // Values 7 and 8 type the numbers in reverse order, and 9 types a text that is not a list
        // of numbers, so the field's refusal is tried too.
        if (!right) {
            std::reverse(values.begin(), values.end());
        }
        bar.numbersField()->setText(value == 9 ? QStringLiteral("9 x") : NumberText::write(values));
        QTest::keyClick(bar.numbersField(), Qt::Key_Return);
        break;
    }
    }
}

std::vector<std::string> PracticeInvariants::check(const PracticeControls& controls,
                                                   const TForm1& form) {
    const PracticeMode& practice = controls.practice();
    std::vector<std::string> broken;
    const PracticeRecord& record = practice.record();
    const int steps = form.sortRun().stepsTaken();
    // m_questionStep comes from the previous check and names the step a question was open about.
    // If the run has taken that step since, the record must hold an outcome for it; otherwise the
    // run went on without waiting for the answer.
    if (m_questionStep > 0 && practice.isOn() && steps >= m_questionStep &&
        !record.outcome(m_questionStep)) {
        broken.push_back("the practice's run passed the unanswered question before step " +
                         std::to_string(m_questionStep));
    }
    if (record.right() > record.scored()) {
        broken.push_back("the practice counts more right answers than answers");
    }
    if (practice.isOn() && controls.scoreLabel()->text() != PracticeTexts::score(record)) {
        broken.push_back("the status bar says " + controls.scoreLabel()->text().toStdString() +
                         " of the practice's score");
    }
    // Three traces the practice can leave: a picker still active, marks on blocks, and room kept
    // below the picture for the bar. The last is asked at 100 per cent zoom, where 0 means no
    // room.
    const bool leftOver = practice.picker()->isPicking() || !practice.picker()->marks().empty() ||
                          practice.heightBelowPicture(100) != 0;
    if (!practice.isOn() && leftOver) {
        broken.push_back("the practice left its picker or its bar behind");
    }
    // A question open after 4 steps is about step 5, so steps + 1 is kept for the next check. 0
    // stands for no open question. This has to come last, because the first rule above needs the
    // old value.
    m_questionStep = practice.openQuestion() ? steps + 1 : 0;
    return broken;
}

ResultsInvariants::ResultsInvariants(const ResultsControls& results, QString folder)
    : m_results(results), m_folder(std::move(folder)) {}

// Collects the pupils named so far, each once. It has to be called after each event that may
// change the pupil: one missed here would make checkFolder() report that pupil's records as
// belonging to nobody.
void ResultsInvariants::follow() {
    const Pupil& pupil = m_results.keeper().pupil();
    if (pupil.isNamed() && std::find(m_named.begin(), m_named.end(), pupil) == m_named.end()) {
        m_named.push_back(pupil);
    }
}

std::vector<std::string> ResultsInvariants::checkFolder() {
    std::vector<std::string> broken;
    const auto reading = ResultsFolder::read(m_folder);
    if (!reading) {
        // Returns before m_records is replaced, so the next check that can read the folder still
        // compares with the records seen last.
        return {"the results folder cannot be read"};
    }
    for (const QString& problem : reading->problems) {
        broken.push_back("the results folder holds a bad file: " + problem.toStdString());
    }
    std::vector<std::string> records;
    for (const ResultRecord& record : reading->records) {
        // The records are compared as the lines they are stored as, which gives them an order to
        // sort by and a text for the messages.
        records.push_back(ResultLine::write(record).toStdString());
        if (std::find(m_named.begin(), m_named.end(), record.pupil) == m_named.end()) {
            broken.push_back("a record is kept for a pupil nobody named: " + records.back());
        }
        if (record.scorePercent < 0 || record.scorePercent > 100 || record.wrongTries < 0 ||
            record.seconds < 0 || !record.finished.isValid()) {
            broken.push_back("a record holds no score in per cent, tries or time: " +
                             records.back());
        }
    }
    // std::includes needs both ranges sorted; m_records was sorted by the call that stored it.
    // Equal lines are counted, so two identical records seen before have to be there twice now.
    // New records may be added freely.
    std::sort(records.begin(), records.end());
    if (!std::includes(records.begin(), records.end(), m_records.begin(), m_records.end())) {
        broken.push_back("a record kept before is no longer in the results folder");
    }
    m_records = std::move(records);
    return broken;
}
