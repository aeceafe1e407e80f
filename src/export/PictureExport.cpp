/*
 * Draws a widget into an image at a whole scale, and writes images in the format their file name
 * asks for. The formats come from what Qt can write at run time, and the check in formatOf and the
 * list in the error message both use them. Failures are returned as values, an empty optional from
 * write meaning success.
 */
#include "export/PictureExport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>

#include <algorithm>

namespace PictureExport {

QImage render(const ZoomablePicture& picture, int scale) {
    const int shownPercent = picture.zoomPercent();
    // Drawn one to one into the image, whatever the screen's pixel ratio.
    const double ratio = picture.widget.devicePixelRatioF();
    // The grab multiplies by the pixel ratio, so the zoom is divided by it first. Scale 2 at ratio
    // 1.5 gives 133.3, rounded to 133 percent, and the grab brings it back to about 200.
    picture.setZoomPercent(static_cast<int>(100 * scale / ratio + 0.5));
    QImage image = picture.widget.grab().toImage();
    picture.setZoomPercent(shownPercent);
    // The grabbed image carries the screen's ratio; with 1 its logical size equals its pixels.
    image.setDevicePixelRatio(1.0);
    return image;
}

QStringList suffixes() {
    QStringList found;
    for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
        found << QString::fromLatin1(format).toLower();
    }
    const QStringList first = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                               QStringLiteral("bmp")};
    QStringList ordered;
    // Going through the fixed list keeps its order and drops what Qt cannot write here; the rest
    // follow alphabetically.
    std::copy_if(first.begin(), first.end(), std::back_inserter(ordered),
                 [&found](const QString& suffix) { return found.contains(suffix); });
    found.sort();
    std::copy_if(found.begin(), found.end(), std::back_inserter(ordered),
                 [&first](const QString& suffix) { return !first.contains(suffix); });
    return ordered;
}

std::optional<QByteArray> formatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty() || !suffixes().contains(suffix)) {
        return std::nullopt;
    }
    return suffix.toLatin1();
}

std::optional<WriteFailure> write(const QImage& image, const QString& path) {
    const std::optional<QByteArray> format = formatOf(path);
    if (!format) {
        return WriteFailure::UnknownSuffix;
    }
    QSaveFile file(path);
    // The first failure ends the chain. QSaveFile collects the data in a temporary file, and only
    // commit puts it at the path.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, format->constData()) ||
        !file.commit()) {
        return WriteFailure::NotWritten;
    }
    return std::nullopt;
}

QString suffixList() {
    QStringList all = suffixes();
    // takeLast needs at least one suffix. From png, jpg and bmp it leaves "png, jpg" to be joined
    // and bmp to follow "nebo".
    const QString last = all.takeLast();
    //: The last two of a list of choices: "png, jpg or bmp".
    return QCoreApplication::translate("PictureExport", "%1 nebo %2")
        .arg(all.join(QStringLiteral(", ")), last);
}

QString failureSentence(WriteFailure failure, const QString& path) {
    // One arg call fills both places, so a "%2" within the file's name is not replaced by the
    // list.
    if (failure == WriteFailure::UnknownSuffix) {
        //: %1 is the file's name, %2 the list of the suffixes a picture can have.
        return QCoreApplication::translate(
                   "PictureExport",
                   "Obrázek nelze uložit do souboru „%1“: jméno nekončí příponou obrázku (%2).")
            .arg(QFileInfo(path).fileName(), suffixList());
    }
    //: %1 is the file's path.
    return QCoreApplication::translate("PictureExport", "Obrázek nelze zapsat do souboru „%1“.")
        .arg(path);
}

} // namespace PictureExport
