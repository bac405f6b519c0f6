#include "client/ClientHome.h"
#include "client/ClientLog.h"
#include "client/FirstSignIn.h"
#include "client/LocalBackend.h"
#include "client/Polling.h"
#include "client/UiStallProbe.h"
#include "client/VirtualScreen.h"
#include "support/core/TestPaths.h"

#include <benchmark/benchmark.h>

namespace Korvid {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int Records = 100'000;

/// The least-squares slope of readings taken at equal steps, per step.
double SlopeOf(const std::vector<double>& readings) {
    const double count = double(readings.size());
    const double meanStep = (count - 1) / 2;
    const double meanReading = std::reduce(readings.begin(), readings.end()) / count;
    double covariance = 0;
    double variance = 0;
    for (std::size_t step = 0; step < readings.size(); ++step) {
        covariance += (double(step) - meanStep) * (readings[step] - meanReading);
        variance += (double(step) - meanStep) * (double(step) - meanStep);
    }
    return covariance / variance;
}

/// A menu entry of the sample package, by the point of its button on the side bar.
struct MenuEntry {
    int X;
    int Y;
};
constexpr MenuEntry Today{34, 75};
constexpr MenuEntry WorkOrders{34, 130};
constexpr MenuEntry NextOrder{34, 175};

/// One technician's installation of the sample package, on a screen of its own, over a local backend with 100,000
/// records. The first benchmark that needs it signs in, which downloads all of them; then the backend stops, and
/// every later start is offline.
class Installation {
public:
    static Installation& Get() {
        static std::unique_ptr<Installation> installation;
        if (!installation) {
            installation.reset(new Installation());
            // Its threads and processes end while the application still is.
            qAddPostRoutine([] { installation.reset(); });
        }
        return *installation;
    }

    const FirstSynchronization& Synchronization() const { return synchronization_; }

    /// From the start of the process to the first page with data, after the client that ran has ended.
    double StartOffline() {
        Stop();
        const auto start = Clock::now();
        home_.Start(client_, u"tambrel"_s);
        WaitUntil([&] { return ShowsCard(screen_); }, "first page with data");
        const double seconds = SecondsSince(start);
        screen_.Save(BuildPath(u"bench/client/offline-start.png"_s));
        return seconds;
    }

    /// From the start of the bare window's process to its first frame, shown alone on the screen.
    double StartBareWindow() { return StartWindow({}, u"bare_window.png"_s); }

    /// The same for the static copy of the client's first page, in one QML file.
    double StartSamePage() {
        return StartWindow({SourcePath(u"benchmarks/client/SamePage.qml"_s)}, u"same-page.png"_s);
    }

    /// From the start of the window of `arguments` to its first frame with a card, shown alone on the screen.
    double StartWindow(const QStringList& arguments, const QString& screenshot) {
        Stop();
        QProcess bare;
        const auto start = Clock::now();
        home_.Start(bare, u"bare_quick_window"_s, arguments);
        WaitUntil([&] { return ShowsCard(screen_); }, "frame of the bare window");
        const double seconds = SecondsSince(start);
        screen_.Save(BuildPath(u"bench/client/"_s + screenshot));
        Terminate(bare);
        WaitUntil([&] { return !ShowsCard(screen_); }, "end of the bare window");
        return seconds;
    }

    /// The client's memory once it has written nothing to its log for three seconds.
    struct IdleMemory {
        double Resident;
        double Proportional;
        double Unique;
    };
    IdleMemory IdleMegabytes() {
        const double resident = IdleResidentMegabytes();
        return {resident, ProportionalMegabytes(client_.processId()), UniqueMegabytes(client_.processId())};
    }

    /// The resident set once the client has written nothing to its log for three seconds; fails if it never rests
    /// so long within a minute, since a figure then would not be of an idle client.
    double IdleResidentMegabytes() {
        auto quietSince = Clock::now();
        const auto deadline = quietSince + 1min;
        while (Clock::now() - quietSince < 3s) {
            if (Clock::now() > deadline)
                throw TimeoutException(u"The client wrote to its log for a minute without a pause of 3 s."_s);
            QThread::msleep(100);
            if (log_.Reached(""))
                quietSince = Clock::now();
        }
        return ResidentMegabytes(client_.processId());
    }

    /// Opens the page of `entry` through its button, which closes the page that was open, and waits until the
    /// navigation has ended and the UI thread has come back to its events. A tap during a transition may be lost,
    /// so it is repeated.
    void Open(MenuEntry entry) {
        log_.SkipAll();
        ClickUntil(Driven(), entry.X, entry.Y, "NavigateToRootAsync entered with");
        log_.WaitFor("LogMemory(NavigationManager.cpp");
        probe_.WaitForCalm();
    }

    /// Without measuring: the client with the remote control, whose pings tell when its UI thread is calm.
    void StartRemoteControlled() {
        Stop();
        home_.Start(client_, u"tambrel"_s, {u"-remoteControlServer"_s, probe_.Address()});
        WaitUntil([&] { return ShowsCard(screen_); }, "first page with data");
        WaitUntil([&] { return probe_.Answers() > 0; }, "answer of the remote control");
    }

private:
    Installation() : backend_(Records), home_(screen_, backend_.Url()), log_(home_.LogPath()) {
        synchronization_ = SignInFirstTime(Driven());
        backend_.Stop();
    }

public:
    ~Installation() { Stop(); }

private:
    DrivenClient Driven() { return {client_, home_, screen_, log_, probe_}; }

    void Stop() {
        Terminate(client_);
        log_.SkipAll();
    }

    VirtualScreen screen_;
    LocalBackend backend_;
    ClientHome home_;
    ClientLog log_;
    UiStallProbe probe_;
    QProcess client_;
    FirstSynchronization synchronization_;
};

template <class Measure>
void Measuring(benchmark::State& state, Measure measure) {
    for (auto _ : state) {
        try {
            measure();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}

void FullSynchronization(benchmark::State& state) {
    Measuring(state, [&] {
        const auto& synchronization = Installation::Get().Synchronization();
        state.counters["full_sync_100k_s"] = synchronization.Seconds;
        state.counters["ui_stall_ms"] = synchronization.LongestStallMilliseconds;
    });
}
BENCHMARK(FullSynchronization)->Iterations(1)->Unit(benchmark::kSecond);

void OfflineStart(benchmark::State& state) {
    Measuring(state, [&] {
        auto& installation = Installation::Get();
        // Taken in turns, so that the load of the machine weighs on both alike; the fastest of each counts.
        double client = std::numeric_limits<double>::max();
        double bare = std::numeric_limits<double>::max();
        double samePage = std::numeric_limits<double>::max();
        for (int round = 0; round < 10; ++round) {
            bare = std::min(bare, installation.StartBareWindow());
            samePage = std::min(samePage, installation.StartSamePage());
            client = std::min(client, installation.StartOffline());
        }
        state.counters["start_s"] = client;
        state.counters["bare_window_s"] = bare;
        state.counters["start_vs_bare_window"] = client / bare;
        // What the client adds to drawing its page.
        state.counters["same_page_s"] = samePage;
        state.counters["start_vs_same_page"] = client / samePage;
        const auto idle = installation.IdleMegabytes();
        state.counters["idle_rss_mb"] = idle.Resident;
        state.counters["idle_pss_mb"] = idle.Proportional;
        state.counters["idle_uss_mb"] = idle.Unique;
    });
}
BENCHMARK(OfflineStart)->Iterations(1)->Unit(benchmark::kSecond);

void Pages(benchmark::State& state) {
    Measuring(state, [&] {
        auto& installation = Installation::Get();
        installation.StartRemoteControlled();
        const std::array entries{WorkOrders, NextOrder, Today};
        const auto openPages = [&](int count) {
            for (int page = 0; page < count; ++page)
                installation.Open(entries[page % 3]);
        };
        // The warm-up opens each of the three pages a hundred times, which brings caches, the script engine's heap
        // and the renderer's textures to their size.
        constexpr int WarmUp = 300;
        openPages(WarmUp);
        // The heap's top moves by some 10 MB with whatever is live at the moment, so one difference says little: the
        // growth is the trend through a reading after every 50 pages, and the spread of the readings is kept too.
        constexpr int Pages = 500;
        constexpr int Step = 50;
        std::vector<double> readings{installation.IdleResidentMegabytes()};
        const auto start = Clock::now();
        for (int page = 0; page < Pages; page += Step) {
            openPages(Step);
            readings.push_back(installation.IdleResidentMegabytes());
        }
        const double seconds = SecondsSince(start);
        state.counters["pages_leak_mb"] = SlopeOf(readings) * (Pages / Step);
        state.counters["pages_rss_spread_mb"] = std::ranges::max(readings) - std::ranges::min(readings);
        state.counters["page_open_ms"] = seconds * 1e3 / Pages;
        installation.Open(Today);
    });
}
BENCHMARK(Pages)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvid
