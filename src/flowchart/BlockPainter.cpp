/*
 * Draws each flowchart symbol from shapes and anchors that SymbolGeometry works out for its cell.
 * A public routine sets the fill, draws the outline and then the texts, and after them come the
 * flow stubs and, for decisions and loop ends, the branch line. The parts chosen with setParts
 * decide which of these steps reach the canvas, so each step tests its own part. The canvas's
 * brush and pen are shared by all steps, so a routine that changes them has to put white and black
 * back before the next symbol.
 */
#include "flowchart/BlockPainter.h"

#include "platform/Canvas.h"

namespace {

const QColor highlightYellow(255, 255, 0);
const QColor white(255, 255, 255);
const QColor black(0, 0, 0);

} // namespace

using namespace SymbolGeometry;

// Sets only the highlight colour and leaves the brush alone otherwise: a plain symbol comes out
// white only because the symbol before it put the white brush back.
void BlockPainter::beginShape(int highlight) {
    if (isHighlighted(highlight)) {
        m_canvas.setBrushColor(highlightYellow);
    }
}

// Has to run after the outline is filled, or the fill would cover the letters, and before the
// brush turns white again, since the texts' backgrounds take the highlight too.
void BlockPainter::drawTexts(int column, int row, TextLayout layout, const QString& topText,
                             const QString& middleText, const QString& bottomText) {
    const auto anchors = textAnchors(m_grid, column, row, layout);
    m_canvas.textOut(anchors[0].x(), anchors[0].y(), topText);
    m_canvas.textOut(anchors[1].x(), anchors[1].y(), middleText);
    m_canvas.textOut(anchors[2].x(), anchors[2].y(), bottomText);
}

// The brush goes back to white before the stubs, so anything drawn after the
// shape and its texts stands on white.
void BlockPainter::finishBoxedSymbol(int column, int row) {
    m_canvas.setBrushColor(white);
    drawSegmentPart(BlockParts::EntryStub, entryStub(m_grid, column, row, SymbolHeight::Boxed));
    drawSegmentPart(BlockParts::ExitStub, exitStub(m_grid, column, row, SymbolHeight::Boxed));
}

void BlockPainter::drawSegment(const Segment& segment) {
    m_canvas.moveTo(segment.from.x(), segment.from.y());
    m_canvas.lineTo(segment.to.x(), segment.to.y());
}

void BlockPainter::drawSegmentPart(BlockParts::Part part, const Segment& segment) {
    if (m_parts.has(part)) {
        drawSegment(segment);
    }
}

void BlockPainter::drawBranch(const Branch& branch) {
    if (!m_parts.has(BlockParts::Branch)) {
        return;
    }
    // The path needs at least one point, as its front is read without a test.
    m_canvas.moveTo(branch.path.front().x(), branch.path.front().y());
    for (auto point = branch.path.begin() + 1; point != branch.path.end(); ++point) {
        m_canvas.lineTo(point->x(), point->y());
    }
    // The pen still stands at the path's last point, so the first wing continues from there; the
    // second wing needs the pen taken back to the tip.
    const ArrowHead& head = branch.head;
    m_canvas.lineTo(head.firstWing.x(), head.firstWing.y());
    m_canvas.moveTo(head.tip.x(), head.tip.y());
    m_canvas.lineTo(head.secondWing.x(), head.secondWing.y());
}

// Two round caps joined by a rectangle that hides the caps' inner halves; the
// straight edges are then drawn in black. The rectangle is outlined in its own
// fill colour, so a highlighted terminal shows no pale seams where its sides
// cross the yellow.
void BlockPainter::drawStadium(int column, int row, int highlight, const QString& word) {
    if (!drawsSymbol()) {
        // Nothing has touched the brush or the pen yet, so there is nothing to put back.
        return;
    }
    const int x = m_grid.columnX(column);
    const int y = m_grid.rowY(row);
    const int s = m_grid.scale;
    beginShape(highlight);
    // With x 100, y 50 and s 10 the caps span 70 to 90 and 110 to 130, and the rectangle runs from
    // 80 to 120, from the middle of one cap to the middle of the other. The straight edges then
    // lie at heights 40 and 59.
    m_canvas.ellipse(x - 3 * s, y - s, x - s, y + s);
    m_canvas.ellipse(x + s, y - s, x + 3 * s, y + s);
    m_canvas.setPenColor(m_canvas.brushColor());
    m_canvas.rectangle(x - 2 * s, y - s, x + 2 * s, y + s);
    // Black must be back before the edges are drawn, and it also has to stay for the stub and
    // every later symbol.
    m_canvas.setPenColor(black);
    drawSegment({{x - 2 * s, y - s}, {x + 2 * s, y - s}});
    drawSegment({{x - 2 * s, y + s - 1}, {x + 2 * s, y + s - 1}});
    const QPoint at = terminalTextAnchor(m_grid, column, row);
    m_canvas.textOut(at.x(), at.y(), word);
    // Terminals do not pass through finishBoxedSymbol, so the brush is reset here, before the
    // caller draws its stub.
    m_canvas.setBrushColor(white);
}

void BlockPainter::DrawStartTerminal(int Column, int Row, int Highlight) {
    drawStadium(Column, Row, Highlight, startTerminalText());
    // The stub is drawn outside drawStadium, so it still appears when the symbol itself is left
    // out. A start has only an exit and an end only an entry.
    drawSegmentPart(BlockParts::ExitStub, exitStub(m_grid, Column, Row, SymbolHeight::Round));
}

void BlockPainter::DrawEndTerminal(int Column, int Row, int Highlight) {
    drawStadium(Column, Row, Highlight, endTerminalText());
    drawSegmentPart(BlockParts::EntryStub, entryStub(m_grid, Column, Row, SymbolHeight::Round));
}

void BlockPainter::DrawProcessBlock(int Column, int Row, int Highlight, const QString& TopText,
                                    const QString& MiddleText, const QString& BottomText) {
    if (drawsSymbol()) {
        const CornerBox box = blockBox(m_grid, Column, Row);
        beginShape(Highlight);
        m_canvas.rectangle(box.left, box.top, box.right, box.bottom);
        drawTexts(Column, Row, TextLayout::Process, TopText, MiddleText, BottomText);
    }
    // Stands outside the test because the stubs are parts of their own and may be wanted without
    // the symbol.
    finishBoxedSymbol(Column, Row);
}

void BlockPainter::DrawSubroutineBlock(int Column, int Row, int Highlight, const QString& TopText,
                                       const QString& MiddleText, const QString& BottomText) {
    if (drawsSymbol()) {
        const CornerBox box = blockBox(m_grid, Column, Row);
        beginShape(Highlight);
        m_canvas.rectangle(box.left, box.top, box.right, box.bottom);
        // The second rectangle keeps the top and bottom and moves each side in by 2, which gives
        // the double side lines: a box from 10 to 90 gets inner sides at 12 and 88. The inset does
        // not grow with the grid's scale. This rectangle is filled as well, so the texts must come
        // after it.
        m_canvas.rectangle(box.left + 2, box.top, box.right - 2, box.bottom);
        drawTexts(Column, Row, TextLayout::Process, TopText, MiddleText, BottomText);
    }
    finishBoxedSymbol(Column, Row);
}

void BlockPainter::DrawOutputBlock(int Column, int Row, int Highlight, const QString& TopText,
                                   const QString& MiddleText, const QString& BottomText) {
    if (drawsSymbol()) {
        beginShape(Highlight);
        m_canvas.polygon(parallelogram(m_grid, Column, Row));
        drawTexts(Column, Row, TextLayout::Output, TopText, MiddleText, BottomText);
    }
    finishBoxedSymbol(Column, Row);
}

// The symbol part is split around the flow line: circle first, then the line, then the number, so
// the number lies on top wherever they meet. The brush keeps its highlight until the number is
// drawn, because the number's background uses it.
void BlockPainter::drawConnectorCircle(int column, int row, int highlight, int number,
                                       BlockParts::Part flowPart, const Segment& flowLine) {
    const int x = m_grid.columnX(column);
    const int y = m_grid.rowY(row);
    const int s = m_grid.scale;
    if (drawsSymbol()) {
        beginShape(highlight);
        m_canvas.ellipse(x - s, y - s, x + s, y + s);
    }
    drawSegmentPart(flowPart, flowLine);
    if (drawsSymbol()) {
        const QPoint at = connectorNumberAnchor(m_grid, column, row);
        m_canvas.textOut(at.x(), at.y(), QString::number(number));
        m_canvas.setBrushColor(white);
    }
}

void BlockPainter::DrawConnectorIn(int Column, int Row, int Highlight, int Number) {
    // The flow comes in by way of the number, so this connector has only a line leaving it;
    // DrawConnectorOut is the mirror case, with only an entry.
    drawConnectorCircle(Column, Row, Highlight, Number, BlockParts::ExitStub,
                        exitStub(m_grid, Column, Row, SymbolHeight::Round));
}

void BlockPainter::DrawConnectorOut(int Column, int Row, int Highlight, int Number) {
    drawConnectorCircle(Column, Row, Highlight, Number, BlockParts::EntryStub,
                        entryStub(m_grid, Column, Row, SymbolHeight::Round));
}

void BlockPainter::DrawDecisionBlock(int Column, int Row, int Highlight, int YesBelow,
                                     int BranchLeft, int BranchRows, int BranchColumn,
                                     const QString& TopText, const QString& MiddleText,
                                     const QString& BottomText) {
    if (drawsSymbol()) {
        beginShape(Highlight);
        m_canvas.polygon(diamond(m_grid, Column, Row));
        drawTexts(Column, Row, TextLayout::Decision, TopText, MiddleText, BottomText);
    }
    finishBoxedSymbol(Column, Row);
    // Both labels are drawn after finishBoxedSymbol, so they stand on white even when the diamond
    // is highlighted. Each belongs to the line it names: the bottom one appears with the exit stub
    // and the side one with the branch, not with the symbol.
    const DecisionLabels labels = decisionLabels(m_grid, Column, Row, YesBelow, BranchLeft);
    if (m_parts.has(BlockParts::ExitStub)) {
        m_canvas.textOut(labels.bottom.at.x(), labels.bottom.at.y(), labels.bottom.text);
    }
    if (m_parts.has(BlockParts::Branch)) {
        m_canvas.textOut(labels.side.at.x(), labels.side.at.y(), labels.side.text);
    }
    // drawBranch tests for its part itself, so the call needs no condition here.
    drawBranch(decisionBranch(m_grid, Column, Row, BranchLeft, BranchRows, BranchColumn));
}

void BlockPainter::drawLoopHexagon(int column, int row, int highlight, const QString& topText,
                                   const QString& middleText, const QString& bottomText) {
    if (drawsSymbol()) {
        beginShape(highlight);
        m_canvas.polygon(hexagon(m_grid, column, row));
        drawTexts(column, row, TextLayout::Loop, topText, middleText, bottomText);
    }
    finishBoxedSymbol(column, row);
}

void BlockPainter::DrawLoopStartBlock(int Column, int Row, int Highlight, int, int, int, int,
                                      const QString& TopText, const QString& MiddleText,
                                      const QString& BottomText) {
    // No line is drawn for the loop's exit; the head gets just its hexagon, texts and two stubs.
    drawLoopHexagon(Column, Row, Highlight, TopText, MiddleText, BottomText);
}

void BlockPainter::DrawLoopEndBlock(int Column, int Row, int Highlight, int BranchOffset,
                                    int BranchLeft, int BranchRows, int BranchColumn,
                                    const QString& TopText, const QString& MiddleText,
                                    const QString& BottomText) {
    drawLoopHexagon(Column, Row, Highlight, TopText, MiddleText, BottomText);
    // The return line is the one thing that sets a loop end apart from a loop start, so without
    // the branch part the two draw alike.
    drawBranch(
        loopReturnBranch(m_grid, Column, Row, BranchOffset, BranchLeft, BranchRows, BranchColumn));
}
