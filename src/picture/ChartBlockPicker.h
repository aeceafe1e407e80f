#pragma once

#include <QRect>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class ImageView;

// Where the chart's 17 blocks stand on the image, numbered 1 to 17 as the
// chart draws them, whether a block is drawn at its place or not.
namespace ChartPlaces {

// The logical rectangle just outside the block's box, where a frame around
// the block stands; empty for a number outside 1 to 17.
QRect blockFrame(int block);
// The block whose box holds the logical point, both bounds included; 0 for a
// point outside every box.
int blockAt(QPoint logical);
// The place an arrow key moves to from a block: up and down within its
// column, left and right to the nearest row of the next column that has a
// block there or above; the block itself at an edge or for any other key.
int neighbour(int block, Qt::Key arrow);

} // namespace ChartPlaces

// Lets the pupil point at one of the chart's block places, by a click or by
// the arrow keys and Enter, while a mode asks for a block. It lies over the
// chart's image and paints its frames itself, so the image's surface stays
// exactly as it is: the selection as a dashed frame, and marks that a mode
// sets (a right or a wrong block) as a solid frame with a tick or a cross in
// its corner, so that none of them is told by colour alone. Off and without
// marks it is hidden, and the chart answers clicks as before.
class ChartBlockPicker : public QWidget {
  public:
    enum class Mark { Right, Wrong };
    using Marks = std::vector<std::pair<int, Mark>>;

    ChartBlockPicker(QWidget& picture, ImageView& image);

    // On, it takes the clicks on the chart and the focus for its keys.
    void setPicking(bool picking);
    bool isPicking() const { return m_picking; }

    // 0 for none.
    int selectedBlock() const { return m_selected; }
    // The block place under a point of the picker, which stands exactly over
    // the image; 0 for none.
    int blockUnder(QPointF position) const;
    void selectBlock(int block);
    // Where the arrows start while no block is selected: the first arrow
    // moves from it; 0 for the first block itself.
    void setStartBlock(int block) { m_start = block; }

    // The selection's dashed frame is hidden while another control shows a
    // dashed frame of its own, so that one shows at a time.
    void setSelectionShown(bool shown);

    const Marks& marks() const { return m_marks; }
    void setMarks(Marks marks);

    // Called for a click on a block's place, and for Enter or Space on the
    // selected one.
    void setPickedHandler(std::function<void(int block)> handler) { m_picked = std::move(handler); }
    // What a screen reader says of the selected block; the block's number
    // until a mode says more.
    void setBlockDescriber(std::function<QString(int block)> describer);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void followImage();
    void updateVisibility();
    void pick(int block);
    void describe();

    ImageView& m_image;
    bool m_picking = false;
    int m_selected = 0;
    int m_start = 0;
    bool m_selectionShown = true;
    Marks m_marks;
    std::function<void(int)> m_picked;
    std::function<QString(int)> m_describer;
};
