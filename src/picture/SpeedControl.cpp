/*
 * Sets a small image level with a slider and paints the runner on it for the slider's value;
 * place() has to come before close(), after which drawRunner() does nothing.
 */
#include "picture/SpeedControl.h"

#include "picture/RunnerFigure.h"
#include "platform/ImageView.h"

#include <QSlider>

SpeedControl::SpeedControl(QWidget& picture, QSlider& slider)
    : m_slider(slider), m_runner(new ImageView(&picture)) {}

void SpeedControl::place(int runnerLeft) {
    m_runner->setGeometry(runnerLeft, m_slider.y(), 25, 25);
    m_runner->show();
}

int SpeedControl::speed() const {
    return m_slider.value();
}

void SpeedControl::drawRunner() {
    if (m_runner != nullptr) {
        RunnerFigure::paint(m_runner->canvas(), m_slider.value());
    }
}

void SpeedControl::close() {
    delete m_runner;
    m_runner = nullptr;
}
