#pragma once

#include <cstdint>
#include <vector>

// The parts of a block's drawing on the chart: its symbol with its texts,
// the stub that joins it to the block above, the stub (and a decision's
// bottom label) that joins it to the block below, and the side branch (a
// decision's with its label, or a loop end's way back).
struct BlockParts {
    enum Part : std::uint8_t {
        None = 0,
        Symbol = 1,
        EntryStub = 2,
        ExitStub = 4,
        Branch = 8,
        All = Symbol | EntryStub | ExitStub | Branch,
    };
    std::uint8_t parts = All;

    bool has(Part part) const { return (parts & part) != 0; }
    friend bool operator==(const BlockParts&, const BlockParts&) = default;
};

// The pupil's chart: the 17 blocks of the sorting chart, each lying in the
// tray or standing on one of the chart's 17 places. The places are numbered
// like the blocks, block k belonging on place k. The tray keeps one slot per
// block in the order it was dealt; a block taken off the tray leaves its slot
// empty, and a block taken back returns to it.
class BlockPlacing {
  public:
    static constexpr int blockCount = 17;

    // The blocks in the tray's slots, slot 1 first: a permutation of 1 to 17.
    explicit BlockPlacing(const std::vector<int>& trayOrder);

    // The block dealt to a tray slot, whether it lies there or not.
    int dealtBlock(int slot) const;
    // The slot a block is dealt to.
    int traySlot(int block) const;
    // The place a block stands on; 0 while it lies in the tray.
    int placeOf(int block) const;
    // The block standing on a place; 0 for an empty place.
    int blockAt(int place) const;
    bool inTray(int block) const { return placeOf(block) == 0; }

    // Puts a block on a place, from the tray or from another place. A block
    // that stood there goes back to the tray. Numbers outside 1 to 17 change
    // nothing.
    void put(int block, int place);
    void takeBack(int block);

    // How many blocks stand on the chart, right or wrong.
    int placedCount() const;
    bool standsRight(int block) const { return placeOf(block) == block; }
    int rightCount() const;
    // The places whose block does not belong there, in place order.
    std::vector<int> wrongPlaces() const;
    bool isComplete() const { return rightCount() == blockCount; }
    // The lowest-numbered place with no block on it; 0 when all are taken.
    int firstEmptyPlace() const;

    // What of a block's drawing shows: its symbol wherever it stands, and a
    // line to another block once both stand where they belong. A block in
    // the tray shows nothing on the chart.
    BlockParts shownParts(int block) const;

  private:
    bool valid(int number) const { return number >= 1 && number <= blockCount; }

    std::vector<int> m_dealt;
    std::vector<int> m_places;
};
