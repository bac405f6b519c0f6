#include "framework/tasks/Executor.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void SetUnlessGiven(const char* name, const char* value) {
    if (!qEnvironmentVariableIsSet(name))
        qputenv(name, value);
}

} // namespace

// For benchmarks that show views: the software renderer, which draws the same on every machine, in a window of its own
// unless a display is named.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QUICK_BACKEND", "software");
    SetUnlessGiven("QT_QPA_PLATFORM", "offscreen");
    SetUnlessGiven("QT_MEDIA_BACKEND", "ffmpeg");
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Quillmark::Executor::EndPool();
}
