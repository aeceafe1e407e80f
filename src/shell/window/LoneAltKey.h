#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Alt pressed and let go with no other key or click between, as a person
// presses it to reach a hidden menu bar. Watches every key that reaches the
// application and tells only while the window is the active one.
class LoneAltKey : public QObject {
  public:
    LoneAltKey(QWidget* window, std::function<void()> pressed);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* m_window;
    std::function<void()> m_pressed;
    bool m_armed = false;
};
