#pragma once

#include "flowchart/FlowGrid.h"
#include "flowchart/SymbolGeometry.h"
#include "model/BlockPlacing.h"

#include <QString>

class Canvas;

// Draws the flowchart's block symbols, one per grid cell, onto a canvas.
//
// Every routine takes the cell and the highlight flag first: a flag above 0
// paints the symbol's fill and the backgrounds of its texts yellow. Each
// symbol draws its own flow stubs, so the blocks of a column join into one
// line without any connecting line from the caller. The routines expect a
// white brush and a black pen of width 1, and leave the canvas that way.
class BlockPainter {
  public:
    BlockPainter(Canvas& canvas, FlowGrid grid) : m_canvas(canvas), m_grid(grid) {}

    // The parts of each symbol drawn from now on, all of them unless told
    // otherwise; the parts drawn keep the order they have in the whole
    // symbol, so all of them drawn in any number of calls cover exactly the
    // pixels one call for the whole symbol covers.
    void setParts(BlockParts parts) { m_parts = parts; }

    void DrawStartTerminal(int Column, int Row, int Highlight);
    void DrawEndTerminal(int Column, int Row, int Highlight);
    void DrawProcessBlock(int Column, int Row, int Highlight, const QString& TopText,
                          const QString& MiddleText, const QString& BottomText);
    void DrawSubroutineBlock(int Column, int Row, int Highlight, const QString& TopText,
                             const QString& MiddleText, const QString& BottomText);
    void DrawOutputBlock(int Column, int Row, int Highlight, const QString& TopText,
                         const QString& MiddleText, const QString& BottomText);
    void DrawConnectorIn(int Column, int Row, int Highlight, int Number);
    void DrawConnectorOut(int Column, int Row, int Highlight, int Number);

    // YesBelow 1 labels the bottom exit "ano"; BranchLeft 1 sends the side
    // exit out of the left corner; the branch arrives BranchRows rows away
    // (negative is upward) on the axis of BranchColumn.
    void DrawDecisionBlock(int Column, int Row, int Highlight, int YesBelow, int BranchLeft,
                           int BranchRows, int BranchColumn, const QString& TopText,
                           const QString& MiddleText, const QString& BottomText);
    // The four integers are taken for a uniform call and not used.
    void DrawLoopStartBlock(int Column, int Row, int Highlight, int, int, int, int,
                            const QString& TopText, const QString& MiddleText,
                            const QString& BottomText);
    // The return line runs back to the loop start BranchRows rows away in
    // BranchColumn; BranchOffset moves its vertical run 5 px outward per unit.
    void DrawLoopEndBlock(int Column, int Row, int Highlight, int BranchOffset, int BranchLeft,
                          int BranchRows, int BranchColumn, const QString& TopText,
                          const QString& MiddleText, const QString& BottomText);

  private:
    using TextLayout = SymbolGeometry::TextLayout;
    using SymbolHeight = SymbolGeometry::SymbolHeight;

    void beginShape(int highlight);
    void drawTexts(int column, int row, TextLayout layout, const QString& topText,
                   const QString& middleText, const QString& bottomText);
    bool drawsSymbol() const { return m_parts.has(BlockParts::Symbol); }
    void finishBoxedSymbol(int column, int row);
    void drawSegment(const SymbolGeometry::Segment& segment);
    void drawSegmentPart(BlockParts::Part part, const SymbolGeometry::Segment& segment);
    void drawBranch(const SymbolGeometry::Branch& branch);
    void drawStadium(int column, int row, int highlight, const QString& word);
    void drawConnectorCircle(int column, int row, int highlight, int number,
                             BlockParts::Part flowPart, const SymbolGeometry::Segment& flowLine);
    void drawLoopHexagon(int column, int row, int highlight, const QString& topText,
                         const QString& middleText, const QString& bottomText);

    Canvas& m_canvas;
    FlowGrid m_grid;
    BlockParts m_parts;
};
