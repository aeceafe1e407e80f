#pragma once

#include "results/ResultRecord.h"

#include <QEvent>
#include <QImage>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

class LanguageSwitcher;
class MainWindow;
class RunTrace;
class ManualClock;
class TForm1;
class TraceDock;
class BuildYourselfMode;
class ModeSwitch;
class ResultsControls;

// The pupils a user names in "Žák…": names with accents, commas, quotes and
// spaces around them, two of one name told apart by their class, and one of
// spaces only, which the dialog does not take.
extern const std::vector<Pupil> stressPupils;

// One thing a user (or the passing of time) does to the window.
struct StressEvent {
    enum class Kind {
        ClickButton,   // value: button 1 to 6
        SetItemCount,  // value: TrackBar1 position 1 to 10
        SetSpeed,      // value: TrackBar2 position 0 to 20
        MouseDown,     // value: 1 left, 2 right, 3 middle; x, y on Image1
        MouseMove,     // x, y on Image1
        AdvanceTime,   // value: milliseconds of virtual time
        ProcessEvents, // the message loop delivers what is pending (repaints)
        StepBack,      // "Krok zpět" for the active walkthrough
        StepForward,   // "Krok dál" by key for the active walkthrough
        TogglePause,   // "Pozastavit" or "Pokračovat"
        Restart,       // "Znovu od začátku"
        Close,         // the user closes the window
        ChooseNumbers, // value: 0 random, 1 typed (text), 2 best case, 3 worst case
        RepeatRun,     // "Opakovat se stejnými čísly"
        Zoom,          // value: the zoom in per cent, one of the zoom steps
        FullScreen,    // full screen on or off
        Language,      // value: 0 Czech, 1 English
        ToggleTable,   // the trace table shown or hidden
        ChooseRow,     // value: below 600 a row at that share of the table, else a key
        MoveRun,       // value: a bigger step, 0 to 3 (RunLandmarks::Landmark)
        BuildExercise, // value: 0 the chart, 1 the listing ("Sestav sám")
        PlaceBlock,    // value: a block 1 to 17 put on place x, by a click (y 0) or a drag
        TakeBackBlock, // value: a block 1 to 17 taken back to the tray
        MoveLine,      // value: the listing's position 1 to 20 moved up (x 0) or down by Alt
        CheckExercise, // "Zkontrolovat"
        LeaveExercise, // Esc in the exercise
        // The practice "Co bude dál?" turned on or off.
        Practice,
        // value: below 7 the right answer, 7 and 8 a wrong one, 9 numbers
        // typed wrongly; "Krok dál" in the bar where no question stands.
        PracticeAnswer,
        // value: bits 0 to 3 the kinds asked, bit 4 the teacher reveals.
        PracticeSettings,
        FindFault,   // value: 0 leaves "Najdi chybu", 1 to 6 plants that fault, 7 a random one
        AnswerFault, // value: a block 1 to 17 pointed at, 0 "Ukaž chybu", 18 the answer closed
        // value: a pupil of stressPupils named in "Žák…", or one past the
        // last the dialog cancelled.
        Pupil,
    };

    Kind kind = Kind::AdvanceTime;
    int value = 0;
    int x = 0;
    int y = 0;
    // Mouse events go either straight to the handler or through Qt as a
    // QMouseEvent sent to Image1.
    bool throughQt = false;
    // The numbers typed for ChooseNumbers 1, right or wrong.
    std::string text;

    std::string describe() const;
};

// A user who does everything the window allows, in bursts the way people
// do (clicking "Krok dál" many times, wiggling the mouse), drawn from a
// seeded generator so that a sequence can be replayed from its seed alone.
class StressEventSource {
  public:
    explicit StressEventSource(std::uint32_t seed);

    StressEvent next();

  private:
    StressEvent choose();
    void chooseTableEvent(StressEvent& event);
    void chooseExerciseEvent(StressEvent& event);
    void drawExerciseValues(StressEvent& event);
    void choosePracticeEvent(StressEvent& event);
    void choosePracticeAnswer(StressEvent& event);
    int between(int low, int high);
    int advanceAmount();
    QPoint pointOnImage();
    std::string typedNumbers();

    std::mt19937 m_random;
    StressEvent m_burst;
    int m_burstLeft = 0;
    // After opening an exercise a pupil mostly works in it for a while.
    int m_pupilBurstsLeft = 0;
    // And after turning the practice on, answers its questions.
    int m_practiceBurstsLeft = 0;
};

// Applies events to a window, delivering every timer tick one moment at a
// time so that each tick can be checked like any other event. The zoom,
// full screen, the language and the trace table are the main window's; the
// picture alone ignores them.
class StressDriver {
  public:
    StressDriver(TForm1& form, ManualClock& clock);
    StressDriver(MainWindow& window, LanguageSwitcher& languages, ManualClock& clock);

    // Performs the event; calls afterEach after the event and after every
    // moment at which timers ticked while time advanced.
    void apply(const StressEvent& event, const std::function<void()>& afterEach);

  private:
    void chooseNumbers(const StressEvent& event);
    void chooseRow(const StressEvent& event);
    void sendMouse(QEvent::Type type, Qt::MouseButton button, int x, int y);
    // The earliest moment, no later than target, at which a timer of the
    // window is due; target when none is.
    std::int64_t nextMoment(std::int64_t target) const;
    void advanceByMoments(int ms, const std::function<void()>& afterEach);

    void applyToWindow(const StressEvent& event);
    // The pupils' exercises; while one is on, the commands that would move a
    // walkthrough without its buttons wait, as their entries do.
    void applyToExercise(const StressEvent& event);
    bool heldByExercise(const StressEvent& event) const;
    void applyToPractice(const StressEvent& event);
    void answerPractice(int value);
    void findFault(const StressEvent& event);
    void namePupil(int value);

    TForm1& m_form;
    ManualClock& m_clock;
    MainWindow* m_window = nullptr;
    LanguageSwitcher* m_languages = nullptr;
    // The image as it stood before an exercise, at its zoom and language:
    // leaving by Esc at the same zoom and language gives it back exactly.
    struct PictureBeforeExercise {
        QImage image;
        int zoomPercent = 0;
        int language = 0;
    };
    std::optional<PictureBeforeExercise> m_pictureBeforeExercise;
};

// Whether the trace's rows from `firstStep` to `lastStep` hold the program's
// variables at their steps, blank where the run has not assigned them yet,
// as a walk by hand of the run's numbers and program traces them: the first
// difference, empty when there is none.
std::string tracedVariablesDiffer(const RunTrace& trace, int firstStep, int lastStep);

// What must hold after every event, whatever the user did. Remembers what it
// needs across events: the numbers each run drew and the item count of the
// run's current pass.  Every finished run must hold its numbers sorted, with
// the counts a plain sort of them counts.
class FormInvariants {
  public:
    // The broken rules, empty when all hold. Call after every event.
    std::vector<std::string> check(TForm1& form);
    // The trace table to check as well.
    void watchTable(const TraceDock* table) { m_table = table; }
    // The pupils' exercises to check as well.
    void watchExercises(const BuildYourselfMode* exercises) { m_exercises = exercises; }
    // The window's modes, which keep out of the table what the run did
    // before one came on.
    void watchModes(const ModeSwitch* modes) { m_modes = modes; }
    // Call once the window has been closed.
    std::vector<std::string> checkClosed(TForm1& form, const ManualClock& clock);

    int completedRuns() const { return m_completedRuns; }
    std::int64_t checks() const { return m_checks; }

  private:
    void followRun(TForm1& form, std::vector<std::string>& broken);
    void checkFinishedRun(TForm1& form, std::vector<std::string>& broken);
    void followMove(TForm1& form);
    void checkTable(TForm1& form, std::vector<std::string>& broken);
    void checkTracedVariables(TForm1& form, std::vector<std::string>& broken);
    void checkExercises(TForm1& form, std::vector<std::string>& broken);

    int m_previousRunStep = 0;
    int m_previousLastStep = 0;
    bool m_haveDrawnValues = false;
    std::array<int, 10> m_drawnValues{};
    int m_passItemCount = 0;
    int m_completedRuns = 0;
    std::int64_t m_checks = 0;
    const TraceDock* m_table = nullptr;
    const BuildYourselfMode* m_exercises = nullptr;
    const ModeSwitch* m_modes = nullptr;
    // The rows of the run's trace at the last check, and the most steps the
    // run has taken since they last became fewer.
    int m_traceRows = 0;
    int m_mostStepsTaken = 0;
    // The step whose row was checked last against a walk by hand.
    int m_tracedStep = 0;
    void checkFaultyRun(TForm1& form, std::vector<std::string>& broken) const;
};

class PracticeControls;

// What must hold of the practice after every event: a question standing is
// passed only once answered or revealed, the score counts no more right
// answers than answers, the status bar says the score, and off the mode
// leaves nothing over the picture.
class PracticeInvariants {
  public:
    std::vector<std::string> check(const PracticeControls& controls, const TForm1& form);

  private:
    // The step the last check found a question standing before; 0 for none.
    int m_questionStep = 0;
};

// What must hold of the pupils' results the window keeps into a folder of the
// test's own: every file in it is read whole, and every record is for a
// pupil the user named, with its score in per cent. Records are only ever
// added: each one read once is read again at every later look.
class ResultsInvariants {
  public:
    ResultsInvariants(const ResultsControls& results, QString folder);

    // Call after every event: remembers each pupil named.
    void follow();
    // Reads the folder; call now and then and once the window has closed.
    std::vector<std::string> checkFolder();

    int recordsKept() const { return static_cast<int>(m_records.size()); }

  private:
    const ResultsControls& m_results;
    QString m_folder;
    std::vector<Pupil> m_named;
    // The records read at the last look, each as its line, in order.
    std::vector<std::string> m_records;
};
