#pragma once

#include "flowchart/FlowGrid.h"
#include "flowchart/SortChart.h"
#include "model/ConstructionSteps.h"
#include "model/OneBased.h"

#include <variant>

class BlockPainter;
class ImageView;
class PictureRecord;

// The sorting chart on the picture's image, drawn for the n it is given.
// Every block drawn is noted in the image's record, so that a language
// switch can draw the same picture again.
//
// The view knows what the image shows of the chart, and a drawing draws only
// the blocks whose pixels change: no block's drawing sets a pixel that
// another block's drawing sets to another colour, at any scale, so a block
// drawn again out of the chart's order leaves the image as the whole chart
// drawn in order would. A chart for another n, and any chart after the image
// was drawn on by others, is drawn whole.
class ChartView {
  public:
    ChartView(ImageView& image, PictureRecord& record) : m_image(image), m_record(record) {}

    static constexpr FlowGrid grid{};
    // The lowest row of the image that the picture shows: the image stands
    // 8 px below the picture's top and runs on past its lower edge, over
    // the bottom row's boxes.
    static constexpr int shownBottom = 557;

    // The chart beside the listing, with the active block highlighted; none
    // is for a number outside 1 to 17. Drawn whole, it takes two passes over
    // the same pixels: the first draws every block plain, which removes an
    // earlier highlight, the second draws the chart that stays. Where the
    // image already shows this chart, only the block that loses its
    // highlight and the block that gains it are drawn.
    void drawChart(int activeBlock, int itemCount);
    // The chart as the construction walkthrough has built it up to a step:
    // each earlier block painted over in its place, which removes the
    // previous highlight. Where the image shows an earlier step of the same
    // construction, only the blocks the step adds or changes are drawn.
    void drawConstructionStep(const ConstructionStep& step, int itemCount);
    // Draws again every block that a record holds, as it was last drawn.
    void drawRecordedBlocks(const PictureRecord& drawn);
    // The program the chart shows from the next drawing on: the right one, or
    // one with a planted fault in one block's text.
    void setFault(ProgramFault fault);
    ProgramFault fault() const { return m_fault; }
    // The image no longer shows what this view drew last (it was drawn on by
    // others, or put back as it stood before): the next chart is drawn whole.
    void forgetShown() { m_shown = {}; }

    // 1 for the block the last chart beside the listing highlighted, 0 for
    // the others.
    const OneBased<int, 50>& blockHighlight() const { return m_blockHighlight; }

  private:
    // The chart beside the listing, drawn whole for the item count, then
    // with its highlight moved.
    struct ListingChart {
        int itemCount = 0;
        int activeBlock = 0;
    };
    // The construction's blocks up to a step, drawn over whatever the image
    // showed before them.
    struct BuiltChart {
        int itemCount = 0;
        ConstructionStep step;
    };

    template <typename Chart> const Chart* shown(int itemCount) const;
    void moveHighlight(BlockPainter& painter, int fromBlock, int toBlock, int itemCount);
    void drawConstructionBlocks(BlockPainter& painter, int firstPlainBlock,
                                const ConstructionStep& step, int itemCount);
    void drawBlock(BlockPainter& painter, int block, int highlight, int itemCount,
                   SortChart::Wording wording);
    void drawAllBlocks(BlockPainter& painter, int activeBlock, int itemCount,
                       SortChart::Wording wording);

    ImageView& m_image;
    PictureRecord& m_record;
    OneBased<int, 50> m_blockHighlight;
    ProgramFault m_fault = ProgramFault::None;
    std::variant<std::monostate, ListingChart, BuiltChart> m_shown;
};
