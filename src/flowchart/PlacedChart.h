#pragma once

#include <QPoint>

class BlockPlacing;
class Canvas;

// The pupil's chart as it stands: each block on the place the pupil put it,
// worded as the construction walkthrough words it, and each line between two
// blocks once both stand where they belong. With every block right the
// picture is the construction's finished chart, drawn in the same order.
namespace PlacedChart {

// The image emptied (white with a black frame) as the construction empties
// it, each empty place's box outlined in a pale grey, then the blocks in
// block order.
void draw(Canvas& canvas, const BlockPlacing& placing, int itemCount);

// A block's symbol with its texts and no line, centred on a point.
void drawSymbol(Canvas& canvas, QPoint centre, int block, int itemCount);

} // namespace PlacedChart
