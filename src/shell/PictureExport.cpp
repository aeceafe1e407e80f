#include "shell/PictureExport.h"

#include "app/TForm1.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QSaveFile>

namespace PictureExport {

QImage render(TForm1& picture, int scale) {
    const int shownPercent = picture.zoomPercent();
    // Drawn one to one into the image, whatever the screen's pixel ratio.
    const double ratio = picture.devicePixelRatioF();
    picture.setZoomPercent(static_cast<int>(100 * scale / ratio + 0.5));
    QImage image = picture.grab().toImage();
    picture.setZoomPercent(shownPercent);
    image.setDevicePixelRatio(1.0);
    return image;
}

std::optional<QString> writePng(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        //: %1 is the file's path.
        return QCoreApplication::translate("PictureExport", "Obrázek nelze zapsat do souboru „%1“.")
            .arg(path);
    }
    return std::nullopt;
}

} // namespace PictureExport
