/*
 * Draws numbers on round discs, one image per cell, and shows, hides and moves those images.
 * paintEmpty() leaves a blank disc, with the brush in the disc's colour and a blue pen, and
 * write() then puts a number on it. The number last written is remembered per cell, so an
 * unchanged value costs no drawing. layOut() sets the starting places; close() ends the cells'
 * use.
 */
#include "picture/ValueCells.h"

#include "model/ValueCellColumn.h"
#include "picture/CellAccessibility.h"
#include "picture/PictureZoom.h"
#include "platform/ImageView.h"
#include "platform/SystemColors.h"

using namespace ValueCellColumn;

ValueCells::ValueCells(QWidget& picture, PictureZoom& zoom) : m_zoom(zoom) {
    for (int k = 1; k <= 11; ++k) {
        m_cells.set(k, new ImageView(&picture));
    }
}

void ValueCells::layOut() {
    for (int k = 1; k <= 11; ++k) {
        ImageView* cell = m_cells[k];
        cell->hide();
        cell->setGeometry(cellLeft(k), cellTop(k), cellSize, cellSize);
        paintEmpty(k);
    }
    // The held-value cell stands level with cell 1, to the right of the column.
    m_cells[11]->move(heldCellLeft, cellTop(1));
}

void ValueCells::paintEmpty(int k) {
    ImageView* cell = m_cells[k];
    if (cell == nullptr) {
        return;
    }
    Canvas& canvas = cell->canvas();
    const QSize size = cell->logicalSize();
    canvas.setBrushColor(SystemColors::face);
    canvas.setPenColor(SystemColors::face);
    // Covers old digits and the corners outside the disc; the right and bottom bounds are
    // exclusive, so the full width and height reach the last pixel.
    canvas.rectangle(0, 0, size.width(), size.height());
    canvas.setPenColor(Qt::black);
    canvas.setBrushColor(QColor(230, 240, 240));
    canvas.ellipse(0, 0, size.width(), size.height());
    canvas.setPenColor(Qt::blue);
    // Forgetting the number matters: if 7 was shown, write(k, 7) would otherwise return early and
    // leave the disc blank.
    m_shownValues.set(k, std::nullopt);
    CellAccessibility::announceCellEmpty(cell, k);
}

void ValueCells::reset(bool hide) {
    for (int k = 1; k <= 11; ++k) {
        paintEmpty(k);
        if (hide && m_cells[k] != nullptr) {
            m_cells[k]->hide();
        }
    }
}

void ValueCells::write(int k, int value) {
    ImageView* cell = m_cells[k];
    if (m_shownValues[k] == value) {
        return;
    }
    Canvas& canvas = cell->canvas();
    canvas.textOut(7, 5, QStringLiteral("    "));
    canvas.textOut(7, 5, QString::number(value));
    m_shownValues.set(k, value);
    CellAccessibility::announceCellValue(cell, k, value);
}

void ValueCells::showColumn(int count) {
    for (int k = 1; k <= count; ++k) {
        m_cells[k]->show();
    }
}

void ValueCells::hideColumn(int count) {
    for (int k = 1; k <= count; ++k) {
        m_cells[k]->hide();
    }
}

bool ValueCells::columnShown() const {
    for (int k = 1; k <= 10; ++k) {
        // isHidden() reads the cell's own flag, so the answer holds even while the parent window
        // is not visible.
        if (m_cells[k] != nullptr && !m_cells[k]->isHidden()) {
            return true;
        }
    }
    return false;
}

void ValueCells::showEmptyColumn(int count) {
    for (int k = 1; k <= 10; ++k) {
        paintEmpty(k);
        if (m_cells[k] != nullptr) {
            // With count 3, cells 1 to 3 appear and 4 to 10 are hidden; cell 11 is not touched.
            m_cells[k]->setHidden(k > count);
        }
    }
}

int ValueCells::heldCellTop() const {
    return m_zoom.logicalPos(m_cells[11]).y();
}

void ValueCells::moveHeldCell(int top) {
    m_zoom.moveLogically(m_cells[11], {m_zoom.logicalPos(m_cells[11]).x(), top});
}

void ValueCells::moveHeldCellBeside(int loopIndex) {
    moveHeldCell(ValueCellColumn::heldCellTop(loopIndex));
}

void ValueCells::close() {
    for (int k = 1; k <= 11; ++k) {
        delete m_cells[k];
        // The null is what the checks in paintEmpty(), reset(), columnShown() and
        // showEmptyColumn() rely on after the delete.
        m_cells.set(k, nullptr);
    }
}
