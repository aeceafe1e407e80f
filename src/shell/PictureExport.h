#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <optional>

class TForm1;

// The whole picture as it stands at this moment, with every control, cell,
// arrow and line of text, drawn natively at a whole scale for a worksheet or
// a slide. It is drawn at the scale as a zoom and the zoom put back at once,
// so the walkthrough in progress and its timers go on untouched.
namespace PictureExport {

inline constexpr std::array<int, 3> scales{1, 2, 4};
inline constexpr int defaultScale = 2;

QImage render(TForm1& picture, int scale);
// Writes a rendered picture as PNG; on failure, the one Czech line to show.
std::optional<QString> writePng(const QImage& image, const QString& path);

} // namespace PictureExport
