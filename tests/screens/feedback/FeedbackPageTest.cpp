/*
 * Exercises the feedback page inside the shell, with its switch for extended logging and its
 * button for the diagnostic report. One fixture records notifications in a fake; the other runs
 * the real notification provider against a fake server on a private bus, so that a press on the
 * notification's button travels back into the application. In both, HeldReports takes the place of
 * the report dialog, notes the arguments of each call and holds the returned task until the test
 * completes it. Tests that move the switch let its thumb settle before they end.
 */
#include "foundation/settings/SettingsStorageProvider.h"
#include "foundation/telemetry/IDiagnosticReportDialogProvider.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "platform/FakeNotificationServer.h"
#include "platform/PrivateBus.h"
#include "platform/notifications/NotificationProvider.h"
#include "screens/feedback/FeedbackInShellFixture.h"
#include "screens/feedback/RecordingNotifications.h"
#include "screens/feedback/SendLogActionHandler.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

/// Keeps each opening of the report page open until the test closes it.
struct HeldReports : IDiagnosticReportDialogProvider {
    // The openings share the current source, so completing `Open` ends every one that was handed
    // out since it was last replaced.
    Task<> ShowDialogAsync(ErrorDetails error, bool demandUserDescription) override {
        Openings.append({error, demandUserDescription});
        return Open.GetTask();
    }

    QList<std::pair<ErrorDetails, bool>> Openings;
    // A source completes once. A test that wants to hold a further opening after that assigns a
    // fresh one first.
    TaskCompletionSource<> Open;
};

/// The feedback page from the shell's more menu.
class FeedbackPageTest : public FeedbackInShellFixture, public testing::Test {
protected:
    explicit FeedbackPageTest(const TestWindowOptions& options = {.Size = {1280, 800}})
        : FeedbackInShellFixture(options) {
        // Called here and not in the base class, because `reports` and `logging` belong to this
        // class and do not exist while the base is being built.
        ShowShellWithFeedback(reports, *logging);
    }

    /// Once its thumb has come to rest: a window that closes while the thumb still slides leaves Qt's animation to
    /// tick on a deleted item.
    bool SwitchIsOn() {
        // Read before the wait, as it decides which resting place to wait for: 26 when the switch
        // is on, 4 when it is off.
        const bool isOn = window.Find("ExtendedLogSwitch")->property("checked").toBool();
        WaitUntil([&] { return window.Find("thumb", window.Find("ExtendedLogSwitch"))->x() == (isOn ? 26 : 4); });
        return isOn;
    }

    std::shared_ptr<HeldReports> reports = std::make_shared<HeldReports>();
    std::shared_ptr<RecordingNotifications> notifications = std::make_shared<RecordingNotifications>();
    std::shared_ptr<LoggerSettings> logging = std::make_shared<LoggerSettings>(
        std::make_shared<SettingsStorageProvider>(folder.path()), notifications, clock);
};

/// The feedback page over the real notification provider, speaking to a notification service of the test's own on a
/// session bus of its own, with the notification's button handled as start-up registers it.
class FeedbackNotificationTest : public FeedbackInShellFixture, public testing::Test {
protected:
    FeedbackNotificationTest() { ShowShellWithFeedback(reports, *logging); }

    /// A window that closes while the thumb still slides leaves Qt's animation to tick on a deleted item.
    void WaitUntilThumbRestsAt(qreal x) {
        WaitUntil([&] { return window.Find("thumb", window.Find("ExtendedLogSwitch"))->x() == x; });
    }

    PrivateBus bus;
    FakeNotificationServer server;
    // A member only for the sake of its initialiser, which puts the server on the bus. Its place
    // matters: after `bus` and `server`, which it uses, and before `notifications`, so that the
    // service is already on offer when the provider is built.
    const bool isOffered = [this] {
        bus.Offer(u"org.freedesktop.Notifications"_s, u"/org/freedesktop/Notifications"_s, server);
        return true;
    }();
    std::shared_ptr<HeldReports> reports = std::make_shared<HeldReports>();
    std::shared_ptr<SettingsStorageProvider> storage = std::make_shared<SettingsStorageProvider>(folder.path());
    std::shared_ptr<NotificationProvider> notifications = std::make_shared<NotificationProvider>(
        [] {
            return std::vector<std::shared_ptr<ISystemNotificationButtonHandler>>{
                std::make_shared<SendLogActionHandler>()};
        },
        [] { return std::vector<std::shared_ptr<ISystemNotificationConversationHandler>>(); }, storage, bus.Client);
    std::shared_ptr<LoggerSettings> logging = std::make_shared<LoggerSettings>(storage, notifications, clock);
};

TEST_F(FeedbackNotificationTest, TheSwitchShowsTheNotificationWhoseSendReportOpensTheReportAndOffClosesIt) {
    OpenFeedback();
    window.Click("ExtendedLogSwitch");
    WaitUntilThumbRestsAt(26);
    WaitUntil([&] { return server.Notifications.size() == 1; });
    // These are references into the server's map and not copies, and `id` is read again after the
    // notification has closed.
    const auto& [id, shown] = *server.Notifications.begin();
    EXPECT_EQ(shown.Summary, u"Extended Log Enabled"_s);
    EXPECT_EQ(shown.Body, u"Log is changed to verbose"_s);
    // Actions arrive as a flat list of key and label pairs, so one button makes two entries: index
    // 0 is the key to invoke, index 1 the caption.
    ASSERT_EQ(shown.Actions.size(), 2) << "One button and no tap action.";
    EXPECT_EQ(shown.Actions[1], u"Send Report"_s);

    FakeNotificationServer::Invoke(bus.Server, id, shown.Actions[0]);
    WaitUntil([&] { return reports->Openings.size() == 1; });
    EXPECT_TRUE(reports->Openings[0].first.isEmpty());
    EXPECT_FALSE(reports->Openings[0].second) << "The notification's report asks for no description.";
    // Ends the report dialog without a report having been sent, so extended logging stays on and
    // the notification has to stay too.
    reports->Open.TrySetCompleted();
    EXPECT_TRUE(server.Closed.empty()) << "The notification stays while extended logging is on.";

    window.Click("ExtendedLogSwitch");
    WaitUntil([&] { return !server.Closed.empty(); });
    // Exactly this one id, once: switching off closes the notification that switching on had shown
    // and touches no other.
    EXPECT_EQ(server.Closed, std::vector<uint>{id});
    EXPECT_FALSE(logging->IsExtendedLogEnabled());
    WaitUntilThumbRestsAt(4);
}

// Only tests written against this class run at phone size; those of FeedbackPageTest are not
// repeated.
class FeedbackPageOnPhoneTest : public FeedbackPageTest {
protected:
    FeedbackPageOnPhoneTest() : FeedbackPageTest({.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(FeedbackPageTest, TheSwitchTurnsExtendedLoggingOnAndOffAndFollowsItFromElsewhere) {
    OpenFeedback();
    EXPECT_EQ(window.TextOf("title"), "Feedback");
    EXPECT_EQ(window.TextOf("extendedLogCaption"), "Extended Log");
    EXPECT_EQ(window.TextOf(window.Find("caption", window.Find("DiagnosticReportBtn"))), "Diagnostic Report");
    EXPECT_FALSE(SwitchIsOn());
    EXPECT_EQ(preserved->RestoreMainMenuItem(), std::nullopt) << "A popup entry is not kept for the next start.";

    window.Click("ExtendedLogSwitch");
    WaitUntil([&] { return logging->IsExtendedLogEnabled(); });
    // Besides checking the state, this lets the thumb come to rest before the screenshot below is
    // taken.
    EXPECT_TRUE(SwitchIsOn());
    ASSERT_EQ(notifications->Shown.size(), 1);
    EXPECT_EQ(notifications->Shown[0].Title, u"Extended Log Enabled");
    window.SaveInBothThemes(u"feedback/desktop"_s);

    // A sent report switches it off while the page is open.
    logging->SetIsExtendedLogEnabled(false);
    WaitUntil([&] { return !SwitchIsOn(); });
    // Switching off from code takes the notification down as well, just as a click on the switch
    // does.
    EXPECT_TRUE(notifications->Open.empty());

    // Opened while it is on, the page shows it on.
    logging->SetIsExtendedLogEnabled(true);
    window.Click(window.Find("backButton", window.Find("FeedbackPage")));
    // The old page has to be gone first, because OpenFeedback waits only for a visible switch and
    // could be content with the one that is leaving.
    window.WaitUntilGone("FeedbackPage");
    OpenFeedback();
    EXPECT_TRUE(SwitchIsOn());
    window.Click("ExtendedLogSwitch");
    WaitUntil([&] { return !logging->IsExtendedLogEnabled(); });
    EXPECT_FALSE(SwitchIsOn());
}

TEST_F(FeedbackPageTest, DiagnosticReportOpensTheReportAskingForADescriptionOnceAtATime) {
    OpenFeedback();
    window.Click("DiagnosticReportBtn");
    WaitUntil([&] { return reports->Openings.size() == 1; });
    EXPECT_TRUE(reports->Openings[0].first.isEmpty());
    EXPECT_TRUE(reports->Openings[0].second) << "The feedback page asks for a description.";
    window.Click("DiagnosticReportBtn");
    EXPECT_EQ(reports->Openings.size(), 1) << "Not again while the first is open.";
    reports->Open.TrySetCompleted();

    // The notification's "Send Report" asks for none.
    reports->Open = {};
    // Detached because the report is held open: awaiting the handler could block forever, as
    // `Open` is completed only further down.
    Detach(SendLogActionHandler().HandleAsync(nullptr, u"data"_s, std::nullopt));
    ASSERT_EQ(reports->Openings.size(), 2);
    EXPECT_FALSE(reports->Openings[1].second);
    reports->Open.TrySetCompleted();
}

TEST_F(FeedbackPageOnPhoneTest, FitsAPhone) {
    OpenFeedback();
    window.Click("ExtendedLogSwitch");
    WaitUntil([&] { return logging->IsExtendedLogEnabled(); });
    EXPECT_TRUE(SwitchIsOn());
    const QRectF page = window.BoundsOf("FeedbackPage");
    // At least 15 must remain to the right of the switch. On a page that fills the width of 390,
    // it may reach 375 at most.
    EXPECT_LE(window.BoundsOf("ExtendedLogSwitch").right(), page.right() - 15);
    // The explanation has to end above the button; an overlap of less than 1 is still accepted.
    EXPECT_LT(window.BoundsOf("extendedLogExplanation").bottom(), window.BoundsOf("DiagnosticReportBtn").top() + 1);
    window.SaveInBothThemes(u"feedback/phone"_s);
}

} // namespace
} // namespace Korvid
