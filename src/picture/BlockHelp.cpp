#include "picture/BlockHelp.h"

#include "flowchart/ChartView.h"
#include "picture/NotesPanel.h"
#include "platform/SystemColors.h"

#include <QCoreApplication>

#include <cstdlib>
#include <functional>

namespace {

const QColor notesFace{240, 240, 240};
const QColor notesInk{20, 20, 20};
const QColor helpPaper{240, 240, 180};
// A pointer moved farther than this from the click point (along x plus
// along y) puts the panel's heading back.
constexpr int helpKeepDistance = 15;

// The help names the block's cell, then gives its text from the catalogue.
// A language switch writes it again, for the item count the catalogue was
// filled with when the block was clicked.
void showHelp(NotesPanel& panel, QColor background, QColor ink, GridCell cell,
              std::function<QString()> text) {
    panel.setColor(background);
    panel.setFontColor(ink);
    panel.showComposed([cell, text = std::move(text)] {
        //: Before a block's help: the block's column and row, then two spaces.
        return QCoreApplication::translate("TForm1", "blok%1,%2  ").arg(cell.column).arg(cell.row) +
               text();
    });
}

} // namespace

void BlockHelp::fillCatalogue(int itemCount) {
    m_catalogueItemCount = itemCount;
    for (const GridCell cell : BlockCatalogue::blockCells()) {
        m_blockExists.set(cell.column, cell.row, true);
    }
}

void BlockHelp::mouseDown(Qt::MouseButton button, int x, int y, ConstructionStepButton stepButton,
                          int itemCount) {
    m_clickX = x;
    m_clickY = y;
    const std::optional<GridCell> hit =
        hitTestBlock(ChartView::grid, m_blockExists, stepButton, x, y);
    if (hit) {
        m_selected = *hit;
    }
    if (hit && button == Qt::LeftButton) {
        showHelp(m_notes, helpPaper, SystemColors::desktop, *hit,
                 [cell = *hit] { return BlockCatalogue::description(cell); });
    } else if (hit && button == Qt::RightButton) {
        showHelp(m_notes, SystemColors::desktop, helpPaper, *hit,
                 [cell = *hit, n = m_catalogueItemCount.value_or(itemCount)] {
                     return BlockCatalogue::explanation(cell, n);
                 });
    } else {
        m_notes.setColor(notesFace);
        m_notes.clear();
    }
}

void BlockHelp::mouseMove(int x, int y) {
    if (std::abs(x - m_clickX) + std::abs(y - m_clickY) <= helpKeepDistance) {
        return;
    }
    m_notes.setColor(notesFace);
    m_notes.setFontColor(notesInk);
    m_notes.showComposed(&NotesPanel::heading);
}
