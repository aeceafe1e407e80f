/*
 * Words the speed slider's hint from the run's interval in milliseconds.
 */
#include "app/SpeedHint.h"

#include "app/RunnerFigure.h"

#include <QLocale>

namespace SpeedHint {

QString stepTime(int sliderPosition) {
    // Dividing by 1000.0 keeps the fraction: 1500 ms reads "1,5 s na krok", with the Czech comma.
    const double seconds = normalRunInterval(sliderPosition) / 1000.0;
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    return czech.toString(seconds, 'g', QLocale::FloatingPointShortest) +
           QStringLiteral(" s na krok");
}

QString description(int sliderPosition) {
    return QStringLiteral("Rychlost animovaného výpočtu: ") + stepTime(sliderPosition);
}

} // namespace SpeedHint
