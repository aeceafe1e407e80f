#pragma once

#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

class BlockPlacing;
class Canvas;

// The tray beside the chart that the pupil takes the chart's blocks from:
// each block lies in its slot, drawn as the chart draws its symbol and
// texts, without lines; a block on the chart leaves its slot empty. It
// stands over the image's right-hand part, which the chart leaves blank.
// With the focus, the arrow keys move a dashed frame from block to block and
// Enter or Space choose the framed one; a click chooses the block clicked.
// The chosen block has a solid frame.
class BlockTray : public QWidget {
  public:
    // The tray in the picture's own pixels, and its 17 slots in two columns.
    static constexpr QRect area{364, 12, 192, 548};
    static constexpr int slotWidth = 96;
    static constexpr int slotHeight = 60;
    // The centre of a slot, 1 to 17, in the tray's own pixels.
    static QPoint slotCentre(int slot);
    // The slot under a point of the tray; 0 for none.
    static int slotAt(QPoint trayPoint);

    explicit BlockTray(QWidget& picture);
    ~BlockTray() override;

    // Shows the blocks that the placing keeps in the tray, for n items.
    void showPlacing(const BlockPlacing& placing, int itemCount);
    void setZoom(double zoom);

    int chosenBlock() const { return m_chosen; }
    void setChosenBlock(int block);
    // The block the dashed frame is on; 0 for none.
    int cursorBlock() const;
    // The block lying under a point of the tray; 0 for none.
    int blockUnder(QPoint trayPoint) const;

    // Enter or Space on a block, or a click on one.
    void setChosenHandler(std::function<void(int block)> handler) {
        m_chosenHandler = std::move(handler);
    }
    // What a screen reader says of a block.
    void setBlockDescriber(std::function<QString(int block)> describer) {
        m_describer = std::move(describer);
    }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void redraw();
    void moveCursor(int step);
    void choose(int block);
    void describe();
    QRect slotFrame(int slot) const;

    const BlockPlacing* m_placing = nullptr;
    int m_itemCount = 0;
    double m_zoom = 1.0;
    int m_cursorSlot = 0;
    int m_chosen = 0;
    std::unique_ptr<Canvas> m_canvas;
    std::function<void(int)> m_chosenHandler;
    std::function<QString(int)> m_describer;
};
