/*
 * Checks how LoginUiHost puts sign-in screens into one overlay container and takes them away
 * again. The host asks the navigation service to show the container and then swaps screens inside
 * it, so the tests look at the overlay, the current screen and the painted items. Two fake
 * navigations refuse or delay the overlay to reach the states between asking and showing. Error
 * screens stay open as tasks that a test ends through a cancellation token.
 */
#include "framework/tasks/TaskCompletionSource.h"
#include "screens/SignInTest.h"
#include "screens/signin/status/WaitingForLoginUiViewModel.h"
#include "support/core/Await.h"
#include "support/logging/LogCapture.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

TEST(LoginUiContainer, ShowsEachScreenAnewUntilItIsHidden) {
    SignInWindow signIn;
    const auto waiting = Make<WaitingForLoginUiViewModel>();
    Await(signIn.host->ShowLoginUiAsync(waiting));
    const std::shared_ptr<LoginUiContainer> container = signIn.host->Container();
    ASSERT_EQ(signIn.navigation->Overlay, container);
    EXPECT_TRUE(container->AlwaysOnTop());
    EXPECT_EQ(container->View(), container);
    // A QPointer turns null when its item is deleted, which is how the test sees later that a
    // replaced view is really gone.
    QPointer<QQuickItem> spinner = signIn.Screen("download.circle");
    ASSERT_TRUE(spinner);
    EXPECT_TRUE(signIn.window.Property(spinner.data(), "isAnimating").toBool());

    // The same screen again gets a view of its own, and the one it replaces is gone, spinner and all.
    Await(signIn.host->ShowLoginUiAsync(waiting));
    QPointer<QQuickItem> second = signIn.Screen("download.circle");
    EXPECT_NE(second, spinner);
    EXPECT_TRUE(spinner.isNull());
    EXPECT_EQ(signIn.window.FindAll("download.circle").size(), 1);

    CancellationSource leave;
    const Task<> error = signIn.screens->ShowErrorAsync({.Header = u"Unexpected Error"_s}, leave.Token());
    signIn.Screen("ErrorHeader");
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(container->CurrentScreen()->metaObject()->className(), std::string("Korvid::ErrorUiViewModel"));
    // Without retry, logout or description only the header and the report are left.
    EXPECT_FALSE(signIn.window.IsShown("button_retry"));
    EXPECT_FALSE(signIn.window.IsShown("button_logout"));
    EXPECT_FALSE(signIn.window.IsShown("ErrorText"));
    EXPECT_TRUE(signIn.window.IsShown("button_report"));

    signIn.host->HideLoginUi();
    // A second hide must do nothing. The host lets go of its container at once, while the overlay
    // may leave the navigation later, hence the wait below.
    signIn.host->HideLoginUi();
    EXPECT_EQ(signIn.host->Container(), nullptr);
    WaitUntil([&] { return signIn.navigation->Overlay == nullptr; });
    signIn.window.WaitUntilGone("LoginWizard");
    // Nobody listens to a container that is no longer shown, and hiding it does no harm.
    container->Hide();
    signIn.window.Settle();
    // The error screen waits for its retry until it is left.
    EXPECT_FALSE(error.IsCompleted());
    leave.Cancel();
    // AwaitCompletion only waits for the end, so the cancelled state can be checked; Await would
    // throw here.
    AwaitCompletion(error);
    EXPECT_TRUE(error.IsCanceled());
}

TEST(LoginUiContainer, AScreenWithoutAViewIsLoggedAndLeavesTheOverlayEmpty) {
    SignInWindow signIn;
    Await(signIn.host->ShowLoginUiAsync(Make<WaitingForLoginUiViewModel>()));
    ASSERT_TRUE(signIn.Screen("download.circle"));

    // Starts after the first screen is up, so the two warnings can only come from the second.
    const LogCapture log;
    Await(signIn.host->ShowLoginUiAsync(Make<SmoothAnimationContentView>()));
    signIn.window.Settle();
    signIn.window.WaitUntilGone("download.circle");
    EXPECT_TRUE(signIn.window.IsShown("LoginWizard"));
    const QString type = u"Korvid::SmoothAnimationContentView"_s;
    EXPECT_THAT(log.Messages(LogLevel::Warn),
                testing::ElementsAre("WARNING: Data Template not found for type " + type + ". Trying default template",
                                     "WARNING: Default Data Template not found for type " + type));
}

// Not a coroutine, so the exception leaves the call itself and not a task. With Refusals at 1 the
// first call throws and the counter drops to 0; later calls find it at 0 or below and go through.
struct RefusingNavigation final : FakeNavigation {
    Task<> ShowOverlayAsync(std::shared_ptr<IOverlay> overlay) override {
        if (Refusals-- > 0)
            throw InvalidOperationException(u"There is no shell to show the overlay."_s);
        return FakeNavigation::ShowOverlayAsync(std::move(overlay));
    }
    int Refusals = 1;
};

TEST(LoginUiHost, AnOverlayThatCouldNotBeShownIsTriedAgainWithTheNextScreen) {
    const auto navigation = std::make_shared<RefusingNavigation>();
    const ScopedService service(Service::Navigation, navigation);
    LoginUiHost host;
    EXPECT_THROW(Await(host.ShowLoginUiAsync(Make<WaitingForLoginUiViewModel>())), InvalidOperationException);
    // The host must not keep a container that was never laid, or the next screen would go into it
    // and never be seen.
    EXPECT_EQ(host.Container(), nullptr);
    Await(host.ShowLoginUiAsync(Make<WaitingForLoginUiViewModel>()));
    ASSERT_NE(host.Container(), nullptr);
    EXPECT_EQ(navigation->Overlay, host.Container());
}

/// Lays the overlay only when told, as a shell that is still closing a popup.
struct SlowNavigation final : FakeNavigation {
    Task<> ShowOverlayAsync(std::shared_ptr<IOverlay> overlay) override {
        // Calls made before Laid completes all wait here, so the test decides when the overlay
        // appears.
        co_await Laid.GetTask();
        co_await FakeNavigation::ShowOverlayAsync(std::move(overlay));
    }
    const TaskCompletionSource<> Laid;
};

TEST(LoginUiHost, AScreenAskedForWhileTheOverlayIsLaidIsNotReplacedByTheOneBefore) {
    const auto navigation = std::make_shared<SlowNavigation>();
    const ScopedService service(Service::Navigation, navigation);
    LoginUiHost host;
    const auto earlier = Make<WaitingForLoginUiViewModel>();
    // The same type as the earlier screen but another object, so the comparison at the end tells
    // which of the two is shown.
    const auto later = Make<WaitingForLoginUiViewModel>();
    const Task<> first = host.ShowLoginUiAsync(earlier);
    // Asked for while the first call still waits for its overlay. When that call goes on, it must
    // not put its own, older screen back.
    const Task<> second = host.ShowLoginUiAsync(later);
    navigation->Laid.TrySetCompleted();
    Await(first);
    Await(second);
    ASSERT_EQ(navigation->Overlay, host.Container());
    EXPECT_EQ(host.Container()->CurrentScreen(), later);
}

TEST(LoginUiContainer, ACancelledScreenEndsItsWait) {
    SignInWindow signIn;
    CancellationSource leave;
    Task<> retried =
        signIn.screens->ShowErrorAsync({.Header = u"Offline"_s, .RetryButtonCaption = u"Retry"_s}, leave.Token());
    // The button shows that the error screen is up, so the cancel meets a wait that has begun.
    signIn.Screen("button_retry");
    leave.Cancel();
    EXPECT_THROW(Await(std::move(retried)), OperationCanceledException);
}

} // namespace
} // namespace Korvid
