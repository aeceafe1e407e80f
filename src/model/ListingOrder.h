#pragma once

#include <vector>

// The pupil's listing: the procedure's 20 lines in the order the pupil has
// put them, position 1 at the top. Where the program's meaning allows,
// lines may stand in another order than the listing's and still be right:
// the two declarations under "var" ("zmena : boolean;" and "p : array ...")
// in either order, and "zmena := true;" anywhere among the three statements
// of the exchange, which do not read it.
class ListingOrder {
  public:
    static constexpr int lineCount = 20;

    // The listing's line numbers in their positions, position 1 first: a
    // permutation of 1 to 20.
    explicit ListingOrder(std::vector<int> order);

    // The listing's line standing at a position; 0 outside 1 to 20.
    int lineAt(int position) const;
    int positionOf(int line) const;

    // Takes the line at `from` out and puts it in at `to`, the lines between
    // moving up or down by one. Positions outside 1 to 20 change nothing.
    void move(int from, int to);

    // Per position, 1 to 20: the line standing there is right.
    std::vector<bool> rightPositions() const;
    int rightCount() const;
    // The first position whose line stands wrong; 0 when none does.
    int firstWrongPosition() const;
    bool isRight() const { return firstWrongPosition() == 0; }

  private:
    std::vector<int> m_order;
};
