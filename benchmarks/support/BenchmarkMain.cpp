#include "framework/tasks/Executor.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

// A benchmark publishes each of its figures as a counter, which ./dev bench collects under the counter's name.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Quillmark::Executor::EndPool();
}
