#include "shell/window/LoneAltKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

LoneAltKey::LoneAltKey(QWidget* window, std::function<void()> pressed)
    : QObject(window), m_window(window), m_pressed(std::move(pressed)) {
    QApplication::instance()->installEventFilter(this);
}

bool LoneAltKey::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Held down, Alt repeats and stays alone; Shift or Ctrl with it do not.
        m_armed =
            key->key() == Qt::Key_Alt && (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        break;
    }
    case QEvent::KeyRelease:
        // A key event that no widget takes goes on to the parents and passes
        // here again; the first release of Alt is the one that counts.
        if (m_armed && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
            m_armed = false;
            if (m_window->isActiveWindow() && QApplication::activePopupWidget() == nullptr) {
                m_pressed();
            }
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
        m_armed = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
