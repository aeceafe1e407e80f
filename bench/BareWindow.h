#pragma once

#include <QWidget>

#include <memory>

// A plain Qt window with the same controls as the program's window, at the
// same places, with their captions: the yardstick for the program's start-up.
// Nothing is drawn on it, no font is registered and no timer runs.
std::unique_ptr<QWidget> makeBareWindow();
