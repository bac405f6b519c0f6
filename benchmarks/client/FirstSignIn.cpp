/*
 * Takes the client through its first sign-in by clicking at fixed screen points, and measures the
 * initial synchronization that follows. Pixel colours tell when a page is ready for a click, and
 * log lines tell when the client has taken it. Each wait consumes the log up to its line, so the
 * steps must keep the order in which the client logs them.
 */
#include "client/FirstSignIn.h"

#include "client/ClientHome.h"
#include "client/ClientLog.h"
#include "client/Polling.h"
#include "client/UiStallProbe.h"
#include "client/VirtualScreen.h"

namespace Korvid {
namespace {

constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Brand = 0x61A3D3;

} // namespace

FirstSynchronization SignInFirstTime(const DrivenClient& client) {
    client.Home.Start(client.Process, u"tambrel"_s, {u"-remoteControlServer"_s, client.Probe.Address()});
    client.Log.WaitFor("Switch to state NotLoggedInOnlineState");
    // The sign-in button, once it has faded in; then, once the login page has loaded, the account of its card of
    // three that has one environment, so that no choice follows.
    WaitUntil([&] { return client.Screen.PixelAt(520, 494) == Brand; }, "sign-in button");
    ClickUntil(client, 640, 494, "Login option with provider id");
    WaitUntil([&] { return client.Screen.PixelAt(640, 300) == White; }, "login page");
    ClickUntil(client, 640, 429, "Login successful.");
    client.Log.WaitFor("Started Initial sync.");
    const auto start = std::chrono::steady_clock::now();
    // Called for its reset alone: stalls from the start and the login must not count towards the
    // synchronization.
    client.Probe.TakeLongestMilliseconds();
    client.Log.WaitFor("Finished Initial sync.", std::chrono::minutes(30));
    // The members are initialized in this order, so the time is taken before the other readings
    // can add to it.
    const FirstSynchronization synchronization{
        .Seconds = SecondsSince(start),
        .LongestStallMilliseconds = client.Probe.TakeLongestMilliseconds(),
        .PeakResidentMegabytes = PeakResidentMegabytes(client.Process.processId()),
    };
    // Without a single answer, the stall figure would say nothing about the UI thread.
    if (client.Probe.Answers() == 0)
        throw InvalidOperationException(u"The client's window never answered a ping."_s);
    client.Log.WaitFor("Switch to state LoggedInState");
    WaitUntil([&] { return ShowsCard(client.Screen); }, "day's page");
    return synchronization;
}

void ClickUntil(const DrivenClient& client, int x, int y, QByteArrayView taken) {
    for (int tap = 0;; ++tap) {
        client.Screen.Click(x, y);
        try {
            client.Log.WaitFor(taken, std::chrono::seconds(5));
            return;
        } catch (const TimeoutException&) {
            // Taps are numbered from 0, so the fifth one without its log line, after some 25
            // seconds, passes the exception on.
            if (tap == 4)
                throw;
        }
    }
}

bool ShowsCard(const VirtualScreen& screen) {
    return screen.RunsOf(White, 1200, 100, 790) > 0;
}

} // namespace Korvid
