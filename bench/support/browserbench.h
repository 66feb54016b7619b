#pragma once

#include <functional>

// Runs the benchmarks of a program that drives browser views: on Qt's
// offscreen platform unless another one is chosen, with a QApplication that
// lives until `beforeExit` has let go of the program's windows and views.
int runBrowserBenchmarks(int argc, char **argv, const std::function<void()> &beforeExit = {});
