#pragma once

#include "model/OneBased.h"

#include <optional>

class ImageView;
class PictureZoom;
class QWidget;

// The round value cells: cells 1 to 10 show p[1]..p[10] in a column beside
// the n slider, cell 11 shows pp, the held value, and moves beside the pair
// being compared. Each cell is an image of its own.
class ValueCells {
  public:
    ValueCells(QWidget& picture, PictureZoom& zoom);

    // Cell 1..11; null once the window is closed.
    ImageView* cell(int k) const { return m_cells[k]; }
    const OneBased<ImageView*, 11>& cells() const { return m_cells; }

    // Puts the cells in their places, hidden and empty.
    void layOut();
    void paintEmpty(int k);
    // Every cell empty, and hidden if asked.
    void reset(bool hide);
    // The four spaces first cover the number written there before; the text
    // background is the disc's own colour. A cell that shows the number
    // already is left as it is.
    void write(int k, int value);
    // Shows cells 1..count and hides the rest of the column; the held cell
    // stays as it is.
    void showColumn(int count);
    void hideColumn(int count);
    // Any of cells 1 to 10 is shown.
    bool columnShown() const;
    // Exactly cells 1..count shown, empty: the column waiting for numbers.
    void showEmptyColumn(int count);

    // The held cell's top in the picture's own pixels, whatever the zoom.
    int heldCellTop() const;
    void moveHeldCell(int top);
    // Shows the held cell beside the pair p[i-1], p[i].
    void moveHeldCellBeside(int loopIndex);

    // The cells are freed; nothing draws on them any more.
    void close();

  private:
    PictureZoom& m_zoom;
    OneBased<ImageView*, 11> m_cells;
    // The number each cell shows; none on an empty disc.
    OneBased<std::optional<int>, 11> m_shownValues;
};
