// Writes the sorting chart with its listing as the picture shows them during
// a run, with one block active, to a PNG file: a look at the chart without
// opening the window.
// usage: trideni_render_chart FILE [BLOCK]   (BLOCK 1..17, 5 when left out)
#include "app/TForm1.h"
#include "platform/Fonts.h"
#include "platform/ManualClock.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s FILE [BLOCK]\n", argv[0]);
        return EXIT_FAILURE;
    }
    const int activeBlock = argc == 3 ? std::atoi(argv[2]) : 5;
    if (activeBlock < 1 || activeBlock > 17) {
        std::fprintf(stderr, "%s: the block is a number from 1 to 17\n", argv[0]);
        return EXIT_FAILURE;
    }
    // No window is shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // The chart's own font, as the program draws it.
    Fonts::registerTahoma();
    ManualClock clock;
    TForm1 picture(clock, 1);
    picture.DrawSortFlowchart(activeBlock);
    if (!picture.image1Canvas().image().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
