// Writes the program's icon as PNG files for the desktop's icon theme:
// <folder>/<size>x<size>/apps/trideni.png for every size given.
#include "app/AppIcon.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER SIZE...\n", argv[0]);
        return EXIT_FAILURE;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (int k = 2; k < argc; ++k) {
        const int size = std::atoi(argv[k]);
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (size <= 0 || !root.mkpath(folder) ||
            !AppIcon::render(size).save(root.filePath(folder + "/trideni.png"), "PNG")) {
            std::fprintf(stderr, "%s: cannot write the %s icon\n", argv[0], argv[k]);
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
