/*
 * Event filter that turns a left press, a move and a release on a watched widget into one call of
 * the drop handler. The press notes the piece and the pointer's place, a move that goes far enough
 * calls lift(), and follow() then keeps the image at the pointer. While a piece is carried, moves
 * and the left release are kept from the widget; presses still reach it.
 */
#include "picture/PieceDragging.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

PieceDragging::PieceDragging(QWidget& picture, PieceImage image, Dropped dropped)
    : QObject(&picture), m_picture(picture), m_image(std::move(image)),
      m_dropped(std::move(dropped)), m_carried(new QLabel(&picture)) {
    m_carried->setObjectName(QStringLiteral("carriedPiece"));
    // The label lies right under the pointer while it is carried, so it must let mouse events
    // through to what is below.
    m_carried->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_carried->hide();
}

void PieceDragging::watch(QWidget& source, PieceUnder pieceUnder) {
    m_sources.push_back({&source, std::move(pieceUnder)});
    source.installEventFilter(this);
}

void PieceDragging::cancel() {
    m_carried->hide();
    m_carrying = false;
    m_pressedPiece = 0;
}

void PieceDragging::lift() {
    const QPixmap image = m_image(m_pressedPiece);
    m_carried->setPixmap(image);
    // An image of 100 x 60 pixels at a device pixel ratio of 2 needs a label of 50 x 30.
    m_carried->resize(image.deviceIndependentSize().toSize());
    m_carried->show();
    m_carried->raise();
    m_carrying = true;
}

void PieceDragging::follow(QPoint globalPos) {
    const QPoint at = m_picture.mapFromGlobal(globalPos);
    // Centres the image on the pointer: 40 x 20 with the pointer at (100, 50) goes to (80, 40).
    m_carried->move(at - QPoint(m_carried->width() / 2, m_carried->height() / 2));
}

bool PieceDragging::eventFilter(QObject* watched, QEvent* event) {
    const auto source = std::find_if(m_sources.begin(), m_sources.end(),
                                     [watched](const Source& s) { return s.widget == watched; });
    if (source == m_sources.end()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // A press beside the pieces stores 0, which keeps later moves from lifting anything.
            m_pressedPiece = source->pieceUnder(mouse->position().toPoint());
            m_pressedAt = mouse->globalPosition().toPoint();
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->globalPosition().toPoint();
        if (!m_carrying && m_pressedPiece != 0 && (mouse->buttons() & Qt::LeftButton) &&
            (at - m_pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
            lift();
        }
        if (m_carrying) {
            follow(at);
        }
        return m_carrying;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            return false;
        }
        // cancel() resets both values, so they are copied first; the handler then already finds
        // isCarrying() false.
        const bool carried = m_carrying;
        const int piece = m_pressedPiece;
        cancel();
        if (carried && m_dropped) {
            m_dropped(piece, mouse->globalPosition().toPoint());
        }
        return carried;
    }
    default:
        return false;
    }
}
