/*
 * Sets the platform and the application attribute, makes the QApplication, runs the benchmarks
 * chosen on the command line, and always returns 0.
 */
#include "bench/support/browserbench.h"

#include <benchmark/benchmark.h>

#include <QApplication>

int runBrowserBenchmarks(int argc, char **argv, const std::function<void()> &beforeExit)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Set before the QApplication is made, as Qt WebEngine requires.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeExit)
        beforeExit();
    return 0;
}
