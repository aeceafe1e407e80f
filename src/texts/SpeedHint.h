#pragma once

#include <QString>

// What a position of the speed slider means to the user: how long one step
// of the animated run takes there, in seconds with a Czech decimal comma.
namespace SpeedHint {

// "1,8 s na krok" at position 15, "22,05 s na krok" at 0, "0,05 s na krok" at 20.
QString stepTime(int sliderPosition);
// The slider's tooltip and status bar text.
QString description(int sliderPosition);

} // namespace SpeedHint
