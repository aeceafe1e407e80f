#pragma once

#include "flowchart/FlowGrid.h"
#include "flowchart/SortChart.h"
#include "model/OneBased.h"

class BlockPainter;
class ImageView;
class PictureRecord;
struct ConstructionStep;

// The sorting chart on the picture's image, drawn for the n it is given.
// Every block drawn is noted in the image's record, so that a language
// switch can draw the same picture again.
class ChartView {
  public:
    ChartView(ImageView& image, PictureRecord& record) : m_image(image), m_record(record) {}

    static constexpr FlowGrid grid{};

    // Two passes over the same pixels: the first draws every block plain,
    // which removes an earlier highlight, the second draws the chart that
    // stays, with the active block highlighted.
    void drawChart(int activeBlock, int itemCount);
    // The chart as the construction walkthrough has built it up to a step:
    // each earlier block painted over in its place, which removes the
    // previous highlight.
    void drawConstructionStep(const ConstructionStep& step, int itemCount);
    // Draws again every block that a record holds, as it was last drawn.
    void drawRecordedBlocks(const PictureRecord& drawn);
    // The image becomes white with a black frame.
    void empty();

    // 1 for the block the last full chart highlighted, 0 for the others.
    const OneBased<int, 50>& blockHighlight() const { return m_blockHighlight; }

  private:
    void drawBlock(BlockPainter& painter, int block, int highlight, int itemCount,
                   SortChart::Wording wording);
    void drawAllBlocks(BlockPainter& painter, int itemCount, SortChart::Wording wording);

    ImageView& m_image;
    PictureRecord& m_record;
    OneBased<int, 50> m_blockHighlight;
};
