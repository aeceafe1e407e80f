#pragma once

#include "platform/Fonts.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// The QApplication the benchmarks draw in: offscreen unless a display is
// asked for, with the window's font registered as the program does.
inline int runBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    Fonts::registerTahoma();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
