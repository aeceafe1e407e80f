#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QWidget;

// The whole picture as it stands at this moment, with every control, cell,
// arrow and line of text, drawn natively at a whole scale for a worksheet or
// a slide. It is drawn at the scale as a zoom and the zoom put back at once,
// so the walkthrough in progress and its timers go on untouched. A picture
// is written in the image format its file name's suffix names.
namespace PictureExport {

inline constexpr std::array<int, 3> scales{1, 2, 4};
inline constexpr int defaultScale = 2;

// The widget that shows the picture, and its zoom in percent.
struct ZoomablePicture {
    QWidget& widget;
    std::function<int()> zoomPercent;
    std::function<void(int percent)> setZoomPercent;
};

QImage render(const ZoomablePicture& picture, int scale);

enum class WriteFailure {
    // The name's suffix names no image format that can be written.
    UnknownSuffix,
    // The file could not be made or filled.
    NotWritten,
};

// The suffixes of the image formats a picture can be written in, in lower
// case: PNG, JPEG and BMP first, then the others Qt can write.
QStringList suffixes();
// The suffixes as a list of choices: "png, jpg, … or xpm".
QString suffixList();
// The format the suffix of a file name asks for, in upper or lower case;
// none when no format that can be written goes by that suffix.
std::optional<QByteArray> formatOf(const QString& path);
// Writes a rendered picture in the format its name asks for; a failed write
// leaves any file at the path as it was.
std::optional<WriteFailure> write(const QImage& image, const QString& path);
// Why a picture was not written, as one sentence for a message.
QString failureSentence(WriteFailure failure, const QString& path);

} // namespace PictureExport
