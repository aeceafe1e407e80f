#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

// The zoom steps of the picture, in per cent, and how to move between them.
namespace ZoomSteps {

inline constexpr std::array<int, 7> percents{100, 125, 150, 175, 200, 250, 300};
inline constexpr int normal = 100;

bool isStep(int percent);
// The next step up or down; the largest and smallest stay where they are.
int larger(int percent);
int smaller(int percent);
// The largest step at which a picture fits into an area; the smallest step
// when even that does not fit.
int largestFitting(QSize picture, QSize area);
// A zoom typed by a person: "150" or "150 %", one of the steps.
std::optional<int> parse(const QString& text);

// A size of the lines under the picture, given in pixels at 100 %, at a
// zoom: never below one pixel.
int pixelsAt(int pixels, int percent);
// The window's font with characters `pixels` high at 100 %, at a zoom.
QFont windowFontAt(int pixels, int percent);

} // namespace ZoomSteps
