#include "client/ClientHome.h"
#include "client/ClientLog.h"
#include "client/FirstSignIn.h"
#include "client/LocalBackend.h"
#include "client/UiStallProbe.h"
#include "client/VirtualScreen.h"

#include <QScopeGuard>

#include <benchmark/benchmark.h>

namespace Korvid {
namespace {

/// The first sign-in of the whole client over a local backend with `records` records, each on a screen, in a home
/// and with a probe of its own, so that nothing of one run is left for the next.
FirstSynchronization SignInOver(int records) {
    VirtualScreen screen;
    LocalBackend backend(records);
    ClientHome home(screen, backend.Url());
    ClientLog log(home.LogPath());
    UiStallProbe probe;
    QProcess client;
    const auto end = qScopeGuard([&] { Terminate(client); });
    return SignInFirstTime({client, home, screen, log, probe});
}

/// How the client's initial synchronization grows from 100,000 to 1,000,000 records: its time against ten times the
/// smaller one's, its peak memory, and the longest that it keeps the UI thread from its events.
void ClientAtScale(benchmark::State& state) {
    for (auto _ : state) {
        try {
            const FirstSynchronization small = SignInOver(100'000);
            const FirstSynchronization large = SignInOver(1'000'000);
            state.counters["sync_initial_100k_s"] = small.Seconds;
            state.counters["sync_initial_1m_s"] = large.Seconds;
            state.counters["sync_initial_1m_vs_100k"] = large.Seconds / (10 * small.Seconds);
            state.counters["sync_initial_100k_peak_rss_mb"] = small.PeakResidentMegabytes;
            state.counters["sync_initial_1m_peak_growth_mb"] =
                large.PeakResidentMegabytes - small.PeakResidentMegabytes;
            state.counters["sync_initial_1m_ui_stall_ms"] = large.LongestStallMilliseconds;
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}
BENCHMARK(ClientAtScale)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvid
