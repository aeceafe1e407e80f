#include "app/TForm1.h"
#include "flowchart/BlockCatalogue.h"
#include "flowchart/HitTest.h"
#include "platform/SystemColors.h"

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
        return TForm1::tr("blok%1,%2  ").arg(cell.column).arg(cell.row) + text();
    });
}

} // namespace

void TForm1::FillBlockTexts() {
    fillCatalogue(ItemCount);
}

void TForm1::fillCatalogue(int itemCount) {
    m_catalogueItemCount = itemCount;
    for (const GridCell cell : BlockCatalogue::blockCells()) {
        BlockExists.set(cell.column, cell.row, true);
        BlockDescriptions.set(cell.column, cell.row, BlockCatalogue::description(cell));
        BlockExplanations.set(cell.column, cell.row, BlockCatalogue::explanation(cell, itemCount));
    }
}

void TForm1::Image1MouseDown(Qt::MouseButton Button, int X, int Y) {
    ClickX = X;
    ClickY = Y;
    const auto stepButton =
        Button6->isEnabled() ? ConstructionStepButton::Enabled : ConstructionStepButton::Disabled;
    const std::optional<GridCell> hit = hitTestBlock(flowGrid(), BlockExists, stepButton, X, Y);
    if (hit) {
        SelectedColumn = hit->column;
        SelectedRow = hit->row;
    }
    if (hit && Button == Qt::LeftButton) {
        showHelp(*Memo1, helpPaper, SystemColors::desktop, *hit,
                 [cell = *hit] { return BlockCatalogue::description(cell); });
    } else if (hit && Button == Qt::RightButton) {
        showHelp(*Memo1, SystemColors::desktop, helpPaper, *hit,
                 [cell = *hit, itemCount = m_catalogueItemCount.value_or(ItemCount)] {
                     return BlockCatalogue::explanation(cell, itemCount);
                 });
    } else {
        Memo1->setColor(notesFace);
        Memo1->clear();
    }
}

void TForm1::Image1MouseMove(int X, int Y) {
    if (std::abs(X - ClickX) + std::abs(Y - ClickY) <= helpKeepDistance) {
        return;
    }
    Memo1->setColor(notesFace);
    Memo1->setFontColor(notesInk);
    Memo1->showComposed(&NotesPanel::heading);
}
