/*
 * Drives the loading overlay of script calls in a test window, through a provider whose view
 * services run their work on the UI thread. The tests follow one overlay from showing it, over its
 * cancel button and its minimum time, to closing it. Time is either real, for the fade-in, or
 * moved by hand, so that the minimum can be checked to the millisecond. The last test closes where
 * no overlay ever came up, which must not leave the caller waiting.
 */
#include "ui/services/loading/WebServiceProvider.h"

#include "script_api/UiThreadViewServices.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <QTest>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

using namespace std::chrono_literals;

// Refuses whatever is to run on the UI thread, so that an overlay asked for through it can never
// come up.
class RefusingViewServices : public UiThreadViewServices {
protected:
    void BeginRunWorkOnUiThread(Work) override { throw InvalidOperationException(u"The window is gone."_s); }
};

TEST(LoadingOverlay, OnlyItsCancelButtonCancelsAndOnlyTheCallerClosesIt) {
    TestWindow window;
    window.ShowQml(
        "Rectangle { color: Theme.General_IntensityWhiteX1; AppLabel { x: 20; y: 20; text: 'Order 4711' } }");
    WebServiceProvider overlay(std::make_shared<UiThreadViewServices>());
    const CancellationSource calls;
    int cancellations = 0;
    const CancellationRegistration counting = calls.Token().Register([&cancellations] { ++cancellations; });
    Await(overlay.ShowLoadingScreenAsync(calls));
    Await(overlay.ShowLoadingScreenAsync(CancellationSource())); // Ignored: one overlay serves all calls.
    window.Find(u"button.cancel"_s);
    EXPECT_EQ(window.FindAll(u"WebServicePopup"_s).size(), 1);

    window.ClickAt({5, 5});
    window.PressKey(Qt::Key_Escape);
    window.Settle();
    EXPECT_TRUE(window.IsShown(u"WebServicePopup"_s));
    EXPECT_FALSE(calls.IsCancellationRequested());

    QTest::qWait(1300); // Until the text and the button have faded in.
    window.SaveScreenshot(u"script_api/loading-overlay-light"_s);
    window.Device().SetTheme(Theme::Dark);
    window.SaveScreenshot(u"script_api/loading-overlay-dark"_s);
    // Capturing starts just before the presses, so that the log holds what they cause.
    const LogCapture log;
    window.Click(u"button.cancel"_s);
    // The second press finds the calls already cancelled: it must neither count again nor write a
    // second log line.
    window.Click(u"button.cancel"_s);
    EXPECT_EQ(cancellations, 1);
    // One line, with the call stack of whoever cancelled.
    EXPECT_EQ(std::ranges::count_if(log.Entries(),
                                    [](const LogEntry& entry) {
                                        return entry.Level == LogLevel::Trace &&
                                               entry.Message.startsWith(u"Cancellation triggered: \n   at "_s);
                                    }),
              1)
        << log.Text();
    EXPECT_TRUE(window.IsShown(u"WebServicePopup"_s));

    Await(overlay.CloseLoadingScreenAsync());
    window.WaitUntilGone(u"WebServicePopup"_s);
}

TEST(LoadingOverlay, StaysItsMinimumTimeAndThenStopsItsSpinner) {
    ManualTimers timers;
    TestWindow window;
    window.ShowQml("Rectangle { color: Theme.General_IntensityWhiteX1 }");
    WebServiceProvider overlay(std::make_shared<UiThreadViewServices>());
    const auto showUntilItsTimeRuns = [&] {
        Await(overlay.ShowLoadingScreenAsync(CancellationSource()));
        QQuickItem* spinner = window.Find(u"CircleSpinner"_s);
        // Time may move only once the overlay's delay is pending; an earlier step would not count
        // towards it.
        WaitUntil([&] { return !timers.PendingDelays().empty(); });
        return spinner;
    };

    QQuickItem* spinner = showUntilItsTimeRuns();
    timers.Advance(WebServiceProvider::MinimumVisibleTime - 1ms);
    EXPECT_TRUE(window.Property(spinner, u"isAnimating"_s).toBool());
    timers.Advance(1ms);
    EXPECT_FALSE(window.Property(spinner, u"isAnimating"_s).toBool());
    EXPECT_TRUE(window.IsShown(u"WebServicePopup"_s)) << "only the caller closes it";
    Await(overlay.CloseLoadingScreenAsync());
    window.WaitUntilGone(u"WebServicePopup"_s);

    // A call that ends at once still shows the overlay for its minimum time.
    showUntilItsTimeRuns();
    // Not awaited here: the closing ends only when the minimum time has run, and that time moves
    // only by the steps below.
    const Task<> closing = overlay.CloseLoadingScreenAsync();
    timers.Advance(WebServiceProvider::MinimumVisibleTime - 1ms);
    EXPECT_FALSE(closing.IsCompleted());
    EXPECT_TRUE(window.IsShown(u"WebServicePopup"_s));
    timers.Advance(1ms);
    Await(closing);
    window.WaitUntilGone(u"WebServicePopup"_s);
}

TEST(LoadingOverlay, ClosingNeverWaitsForAnOverlayThatIsNotThere) {
    WebServiceProvider idle(std::make_shared<UiThreadViewServices>());
    const Task<> closingNone = idle.CloseLoadingScreenAsync();
    // Runs what is queued instead of awaiting the closing, so that a closing that waits fails the
    // check below.
    RunQueuedWork();
    EXPECT_TRUE(closingNone.IsCompleted());

    WebServiceProvider refused(std::make_shared<RefusingViewServices>());
    // The refusal does not reach the caller: showing still completes, and the closing after it has
    // nothing to wait for.
    Await(refused.ShowLoadingScreenAsync(CancellationSource()));
    const Task<> closingRefused = refused.CloseLoadingScreenAsync();
    RunQueuedWork();
    EXPECT_TRUE(closingRefused.IsCompleted());
}

} // namespace
} // namespace Korvid
