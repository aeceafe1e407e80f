#pragma once

#include <QPoint>

// The grid the flowchart stands on: one block per cell, three columns of up
// to seven rows. Every measure of a block symbol is a multiple of `scale`.
struct FlowGrid {
    int scale = 12;
    int originX = 60;
    int originY = 40;

    // Centre x of a column and centre y of a row, both counted from 1.
    constexpr int columnX(int column) const { return 10 * scale * (column - 1) + originX; }
    constexpr int rowY(int row) const { return 7 * scale * (row - 1) + originY; }
    QPoint cellCentre(int column, int row) const { return {columnX(column), rowY(row)}; }
};

// A box given by the two corners handed to the canvas: a shape drawn in it
// leaves the right and bottom bounds out.
struct CornerBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const CornerBox&) const = default;
};

// The box around a cell centre that every block symbol is drawn in, 6 units
// wide and 4 units high.
inline CornerBox blockBox(const FlowGrid& grid, int column, int row) {
    const int x = grid.columnX(column);
    const int y = grid.rowY(row);
    const int s = grid.scale;
    return {x - 3 * s, y - 2 * s, x + 3 * s, y + 2 * s};
}

// A box, or a frame drawn around one, that ends where the picture's lower
// edge cuts it off, shortened to end `margin` pixels above the image row
// `shownBottom`; a box within it stays as it is.
inline CornerBox keptAbove(CornerBox box, int shownBottom, int margin) {
    if (box.bottom + margin > shownBottom) {
        box.bottom = shownBottom - margin;
    }
    return box;
}
