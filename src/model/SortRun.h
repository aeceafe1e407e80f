#pragma once

#include "model/NumberChoice.h"
#include "model/RunNumbers.h"
#include "model/RunStepChange.h"
#include "model/RunTrace.h"
#include "model/SortRunState.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The animated run apart from any widget: the sort described as data
// (SortProgram), with the fault planted in it, executed one flowchart block
// per step by the interpreter (ProgramRun); the run keeps the numbers, the
// trace and the steps taken back.
class SortRun {
  public:
    // Draws one number from 0 to 99 for the step that reads the values.
    using NumberSource = std::function<int()>;

    explicit SortRun(NumberSource drawNumber);

    // A new run from its first step, with no arrow blinking. The variables
    // keep their values until the steps change them. Fresh numbers come from the choice in force at
    // the start, whenever the run reads them. With Numbers::Kept the run sorts the numbers it had
    // read again (fresh ones from its own choice if it had read none); with Numbers::Last the
    // numbers read last, by whichever run.
    enum class Numbers { Fresh, Kept, Last };
    void start(Numbers numbers = Numbers::Fresh);

    // Where the numbers of the runs started from now on come from.
    void setNumberChoice(NumberChoice choice) { m_choice = std::move(choice); }
    const NumberChoice& numberChoice() const { return m_choice; }
    // p[1..n] as the run that read numbers last read them, n being the item
    // count at that step; none before a run has read its numbers.
    std::optional<std::vector<int>> numbersRead() const;
    // The choice the numbers read last came from.
    const NumberChoice& numbersReadChoice() const { return m_numbersChoice; }
    // The numbers the run's second step will read, when they are known
    // before it: kept from before.
    std::optional<std::vector<int>> numbersToRead() const;
    // The n this run sorts when its numbers decide it: the count of the
    // numbers it reads again, or of the numbers typed for it; none while the
    // slider decides.
    std::optional<int> itemCount() const;

    // The program the steps from now on run: the right one, or one with a
    // planted fault.
    void setFault(ProgramFault fault) { m_fault = fault; }
    ProgramFault fault() const { return m_fault; }

    // Executes the next step; itemCount is n as the slider stands now. A run
    // that is over takes no more steps.
    RunStepChange advance(int itemCount);
    // The run has taken its last step, or a faulty program stopped it.
    bool isOver() const;

    // Whether a step of this run can be taken back, and taking it back: the
    // state becomes exactly the one before the last step.
    bool canStepBack() const { return m_stepsTaken > 0; }
    void stepBack();
    // How many steps the run has taken since its start.
    int stepsTaken() const { return m_stepsTaken; }
    // The states after the steps taken since the start, and after those
    // taken back since.
    const RunTrace& trace() const { return m_trace; }
    // Back or on to `steps` steps from the start, as stepping there one step
    // at a time would; it goes no further on than the run's last step.
    void moveTo(int steps, int itemCount);

    const SortRunState& state() const { return m_state; }

    // The state `steps` steps of the run ahead of `from` or, sooner, the
    // first one that `reached` holds for, run from `from` without moving any
    // run; the last state where the run ends before. The numbers are read
    // already.
    static SortRunState ahead(const SortRunState& from, int itemCount,
                              const std::function<bool(const SortRunState&)>& reached,
                              int steps = RunSteps::mostStepsOfAnyProgram(RunNumbers::most));

  private:
    // Draws or keeps the numbers the read block reads.
    void settleNumbers(int itemCount);

    NumberSource m_drawNumber;
    ProgramFault m_fault = ProgramFault::None;
    SortRunState m_state;
    // The state before each step taken is the trace's state after the one
    // before it, so stepping back reads it there.
    RunTrace m_trace;
    int m_stepsTaken = 0;
    NumberChoice m_choice;
    // The choice in force when this run started, and the one the numbers
    // read last came from.
    NumberChoice m_runChoice;
    NumberChoice m_numbersChoice;
    // The numbers last read and the item count then: read again by a step
    // taken anew and by a run started with Numbers::Kept. A fresh start reads
    // new ones at its second step and keeps the old ones until then.
    std::optional<std::array<int, 10>> m_numbers;
    int m_numbersItemCount = 0;
    bool m_readFreshNumbers = true;
};
