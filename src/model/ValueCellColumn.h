#pragma once

// Where the value cells stand in the picture's own pixels: cells 1 to 10
// (p[1]..p[10]) in a column beside the n slider, 40 px apart, and the
// held-value cell (pp) to their right. The cells, the held cell's moves and
// the transfer arrows between them all take their places from here.
namespace ValueCellColumn {

inline constexpr int cellSize = 25;
inline constexpr int columnLeft = 605;
inline constexpr int heldCellLeft = 665;
// Level with the top of the n slider.
inline constexpr int columnTop = 28;
inline constexpr int pitch = 40;

// The top of cell k, 1 to 10; cell 11, the held value, starts level with cell 1.
constexpr int cellTop(int k) {
    return columnTop + pitch * (k - 1);
}
constexpr int cellLeft(int k) {
    return k <= 10 ? columnLeft : heldCellLeft;
}

// The held-value cell's top for loop index i: beside the pair p[i-1], p[i].
constexpr int heldCellTop(int loopIndex) {
    return pitch * (loopIndex - 1) + 7;
}

} // namespace ValueCellColumn
