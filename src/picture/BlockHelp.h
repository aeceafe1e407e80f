#pragma once

#include "flowchart/BlockCatalogue.h"
#include "flowchart/HitTest.h"
#include "model/OneBased.h"

#include <QString>

#include <optional>

class NotesPanel;

// The help behind the chart's blocks: a left click on a block writes what it
// does into the notes panel, a right click explains it for the n in force,
// and moving the pointer away puts the notes' heading back.
class BlockHelp {
  public:
    explicit BlockHelp(NotesPanel& notes) : m_notes(notes) {}

    // The blocks that answer a click, their right-click help explained for n.
    void fillCatalogue(int itemCount);

    // itemCount is the n in force, for a block explained before any
    // catalogue was filled.
    void mouseDown(Qt::MouseButton button, int x, int y, ConstructionStepButton stepButton,
                   int itemCount);
    void mouseMove(int x, int y);

    const OneBasedGrid<bool, 10, 10>& blockExists() const { return m_blockExists; }
    // The block clicked last (0, 0 before any) and where the click was.
    const int& selectedColumn() const { return m_selected.column; }
    const int& selectedRow() const { return m_selected.row; }
    const int& clickX() const { return m_clickX; }
    const int& clickY() const { return m_clickY; }

  private:
    NotesPanel& m_notes;
    OneBasedGrid<bool, 10, 10> m_blockExists;
    GridCell m_selected{0, 0};
    int m_clickX = 0;
    int m_clickY = 0;
    // The item count that the catalogue's help texts were filled for.
    std::optional<int> m_catalogueItemCount;
};
