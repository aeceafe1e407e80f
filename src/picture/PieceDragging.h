#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>

#include <functional>
#include <vector>

class QLabel;
class QWidget;

// Carries a piece of an exercise (a block of the chart) with the mouse: a
// press on a piece in one of the watched widgets and a move beyond the
// system's drag distance lift it, its image follows the pointer over the
// picture, and the release drops it where the pointer is. A press and
// release without a move is left to the widget as a click. The image is a
// widget of its own over the picture, so no surface is drawn on.
class PieceDragging : public QObject {
  public:
    // The piece under a point of a watched widget, in its own coordinates;
    // 0 for none.
    using PieceUnder = std::function<int(QPoint widgetPos)>;
    using PieceImage = std::function<QPixmap(int piece)>;
    using Dropped = std::function<void(int piece, QPoint globalPos)>;

    PieceDragging(QWidget& picture, PieceImage image, Dropped dropped);

    void watch(QWidget& source, PieceUnder pieceUnder);
    bool isCarrying() const { return m_carrying; }
    // The piece goes back where it was lifted from, as if never moved.
    void cancel();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Source {
        QWidget* widget;
        PieceUnder pieceUnder;
    };
    void lift();
    void follow(QPoint globalPos);

    QWidget& m_picture;
    PieceImage m_image;
    Dropped m_dropped;
    QLabel* m_carried;
    std::vector<Source> m_sources;
    int m_pressedPiece = 0;
    QPoint m_pressedAt;
    bool m_carrying = false;
};
