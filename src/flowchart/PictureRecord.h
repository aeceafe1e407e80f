#pragma once

#include "flowchart/SortChart.h"

#include <array>
#include <optional>

// What Image1 shows, kept as the drawings that made it. A chart block and the
// listing each cover their own pixels whenever they are drawn, so the last
// drawing of each block and of the listing is what shows, on a surface that
// is either as it came into being or emptied by the construction walkthrough.
// A language switch draws the same picture again in the new language.
class PictureRecord {
  public:
    struct BlockDrawing {
        SortChart::Wording wording = SortChart::Wording::Listing;
        int highlight = 0;
        int itemCount = 0;
    };
    struct ListingDrawing {
        int itemCount = 0;
        int activeLine = 0;
    };

    // The image was blanked to white with a black frame: nothing drawn before
    // shows any more.
    void noteEmptied();
    void noteBlock(int block, BlockDrawing drawing);
    void noteListing(ListingDrawing drawing);
    // Every drawing as it would be for another n.
    void changeItemCount(int itemCount);

    // Nothing has been drawn on the image since the program started.
    bool isBlank() const { return !m_drawn; }
    bool emptied() const { return m_emptied; }
    // The last drawing of block 1 to 17; nothing when it has not been drawn.
    std::optional<BlockDrawing> block(int block) const;
    std::optional<ListingDrawing> listing() const { return m_listing; }

  private:
    bool m_drawn = false;
    bool m_emptied = false;
    std::array<std::optional<BlockDrawing>, SortChart::blockCount> m_blocks;
    std::optional<ListingDrawing> m_listing;
};
