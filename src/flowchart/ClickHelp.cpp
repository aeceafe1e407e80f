#include "app/TForm1.h"
#include "flowchart/BlockCatalogue.h"
#include "flowchart/HitTest.h"
#include "platform/SystemColors.h"

#include <cstdlib>

namespace {

const QColor notesFace{240, 240, 240};
const QColor notesInk{20, 20, 20};
const QColor helpPaper{240, 240, 180};
// A pointer moved farther than this from the click point (along x plus
// along y) puts the panel's heading back.
constexpr int helpKeepDistance = 15;

void showHelp(NotesPanel& panel, QColor background, QColor ink, GridCell cell,
              const QString& text) {
    panel.setColor(background);
    panel.setFontColor(ink);
    panel.setPlainText(QStringLiteral("blok%1,%2  ").arg(cell.column).arg(cell.row) + text);
}

} // namespace

void TForm1::FillBlockTexts() {
    for (const GridCell cell : BlockCatalogue::blockCells()) {
        BlockExists.set(cell.column, cell.row, true);
        BlockDescriptions.set(cell.column, cell.row, BlockCatalogue::description(cell));
        BlockExplanations.set(cell.column, cell.row, BlockCatalogue::explanation(cell, ItemCount));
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
                 BlockDescriptions.at(hit->column, hit->row));
    } else if (hit && Button == Qt::RightButton) {
        showHelp(*Memo1, SystemColors::desktop, helpPaper, *hit,
                 BlockExplanations.at(hit->column, hit->row));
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
    Memo1->setPlainText(QStringLiteral("POZNÁMKY:"));
}
