#include "texts/SpeedHint.h"

#include "model/RunTiming.h"

#include <QCoreApplication>
#include <QLocale>

namespace SpeedHint {

QString stepTime(int sliderPosition) {
    const double seconds = normalRunInterval(sliderPosition) / 1000.0;
    //: The locale whose decimal separator the step time is written with.
    const QLocale numbers(QCoreApplication::translate("SpeedHint", "cs_CZ"));
    //: %1 is the time of one step in seconds.
    return QCoreApplication::translate("SpeedHint", "%1 s na krok")
        .arg(numbers.toString(seconds, 'g', QLocale::FloatingPointShortest));
}

QString description(int sliderPosition) {
    return QCoreApplication::translate("SpeedHint", "Rychlost animovaného výpočtu: ") +
           stepTime(sliderPosition);
}

} // namespace SpeedHint
