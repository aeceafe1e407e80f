#pragma once

#include "model/BlockCode.h"
#include "model/ProgramRunState.h"
#include "model/RunStepChange.h"

#include <span>

// The one interpreter of the chart's language: it runs any compiled program
// one block per step and says what each step changed, as the views draw it.
// A run ends at the end of the program's closing steps, or stops by itself
// when an index leaves the array, when the outermost loop would begin round n + 2,
// or when its step budget is spent. A step takes no memory.
class ProgramRun {
  public:
    // The program must outlive the run.
    explicit ProgramRun(const CompiledProgram& program);

    // A new run from the first block. The variables and the array keep their
    // values until the steps change them; the block that reads the numbers
    // reads `numbers` into p[1..], and the array is as long as they are: an
    // index outside it stops the run.
    void start(std::span<const int> numbers);
    // Goes on from a state that a run of this program, or of an edit of it,
    // left, reading `numbers` if it comes to the read block.
    void resume(const ProgramRunState& state, std::span<const int> numbers);
    // Takes the next step with n = itemCount (at most mostItems); n may change
    // from step to step, as the slider does, within the array.
    RunStepChange advance(int itemCount);
    bool isOver() const { return m_state.stop != RunStop::None; }

    const ProgramRunState& state() const { return m_state; }
    const CompiledProgram& program() const { return *m_program; }

  private:
    void takeNumbers(std::span<const int> numbers);
    void runBlock(int number, RunStepChange& change);
    void assign(const CompiledBlock& code, RunStepChange& change);
    void decide(const ProgramBlock& block, const CompiledBlock& code);
    void stepLoop(const ProgramBlock& block, const CompiledBlock& code, RunStepChange& change);
    void endLoop(const ProgramBlock& block);
    void applyFacts(const BlockFacts& facts, RunStepChange& change);
    void stopBlinkingArrow(RunStepChange& change);
    void startArrowFor(RunStepChange::Transfer transfer, RunStepChange& change);
    struct CellValue {
        int cell;
        int value;
    };
    bool evaluate(const BlockExpression& expression, int& result);
    static int combined(OpCode code, int left, int right);
    void noteComparison(OpCode code, CellValue left, CellValue right);
    void noteOutside(int index);
    void stopRun(RunStop why, RunStepChange& change);

    const CompiledProgram* m_program;
    std::array<int, ProgramRunState::mostItems> m_numbers{};
    int m_numberCount = 0;
    ProgramRunState m_state;
    int m_itemCount = 0;
    // The cell this step's evaluation read last, for an assignment that moves
    // a value and for the cell an index outside was to meet; none yet.
    int m_lastCellRead = StepAction::noCell;
    // The block's step read or wrote outside the array.
    bool m_indexOutside = false;
};
