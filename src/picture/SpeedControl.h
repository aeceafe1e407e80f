#pragma once

class ImageView;
class QSlider;
class QWidget;

// The speed slider and the little runner beside it, whose stride shows the
// speed.
class SpeedControl {
  public:
    SpeedControl(QWidget& picture, QSlider& slider);

    // The runner's image stands at runnerLeft, level with the slider.
    void place(int runnerLeft);
    // Null once the window is closed.
    ImageView* const& runner() const { return m_runner; }
    int speed() const;
    void drawRunner();
    void close();

  private:
    QSlider& m_slider;
    ImageView* m_runner;
};
