/*
 * Runs the telemetry manager against a rig whose settings folder, timers, clock, network state and
 * event channel the tests can set and read. Most tests give consent, track or measure something,
 * and then look at the channel, the log and the stored records. A restart of the rig begins a new
 * run over the same settings folder, which is how stored choices are told from those held in
 * memory. Sending and storing go on in the background, so an expected result is polled with
 * WaitUntil, while an expected absence is checked after the queued work has run. One test does
 * without the rig and joins the manager to the HTTP channel and a local stub server.
 */
#include "framework/tasks/TaskCompletionSource.h"
#include "platform/http/HttpClientProvider.h"
#include "screens/dashboard/FakeAuthentication.h"
#include "support/http/StubHttpServer.h"
#include "support/logging/LogCapture.h"
#include "telemetry/BandwidthContainer.h"
#include "telemetry/LongTermAnalysisData.h"
#include "telemetry/OtlpLogChannel.h"
#include "telemetry/TelemetryRig.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

using Properties = ITelemetryManager::Properties;

// GoogleTest builds a new fixture for each test, so consents, events and files of one test do not
// reach the next.
class TelemetryManagerTest : public testing::Test {
protected:
    // Turns on usage tracking only. It returns after the load and the storing have settled, so a
    // Track call right after it already finds tracking on.
    void Consent() {
        Await(rig.Manager->NotifyUserAnalyticsConfirmationAsync(true));
        rig.Settle();
    }

    TelemetryRig rig;
};

// Nobody makes a choice here: the load itself has to write the record, with both consents off.
TEST_F(TelemetryManagerTest, AFirstLoadStoresBothConsentsAsOff) {
    rig.Settle();
    const auto stored = rig.Stored<TelemetrySettings>();
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->AutomaticallySendCrashReports);
    EXPECT_FALSE(stored->IsTrackingEnabled);
}

TEST_F(TelemetryManagerTest, AConsentGivenBeforeTheLoadHasFinishedIsKeptAndStored) {
    // The stored crash consent is the opposite of the choice made below, so a load that overwrote
    // the newer choice would be noticed.
    Await(rig.Settings->SaveSettingsAsync(TelemetrySettings{.AutomaticallySendCrashReports = true}));
    // No Settle may come between this restart and the two choices. It would let the load finish
    // first, and the order under test would be gone.
    rig.Restart();
    // The load is still on its way: both choices are newer than the file.
    rig.Manager->SetAutomaticallySendCrashReports(false);
    Await(rig.Manager->NotifyUserAnalyticsConfirmationAsync(true));
    rig.Settle();
    EXPECT_FALSE(rig.Manager->AutomaticallySendCrashReports());
    EXPECT_TRUE(rig.Manager->IsTrackingEnabled());
    const auto stored = rig.Stored<TelemetrySettings>();
    EXPECT_FALSE(stored->AutomaticallySendCrashReports);
    EXPECT_TRUE(stored->IsTrackingEnabled);

    // A further run knows only what lies on the disk, so it proves that the choices were stored
    // and not just kept in memory.
    rig.Restart();
    rig.Settle();
    EXPECT_FALSE(rig.Manager->AutomaticallySendCrashReports());
    EXPECT_TRUE(rig.Manager->IsTrackingEnabled());
}

TEST_F(TelemetryManagerTest, AnEventIsSentWithTheEnvironmentAndLoggedWithItsPrivateProperties) {
    Consent();
    const LogCapture log(LogLevel::Info);
    // The first argument is the readable name, which may appear in the local log only. The second
    // one is what the channel gets.
    rig.Manager->TrackButton(u"orders.row.Pump 4711"_s, u"orders.row.a1f3"_s);
    WaitUntil([&] { return !rig.Channel->Events(u"Buttons"_s).empty(); });
    // The whole map is compared, so an extra attribute with the readable name would fail too. With
    // no user signed in, both halves of the environment are "--"; a signed-in user's host fills
    // the first half.
    EXPECT_EQ(rig.Channel->Events(u"Buttons"_s)[0].Attributes,
              (Properties{{u"Button Name"_s, u"orders.row.a1f3"_s}, {u"environment"_s, u"--|--"_s}}));
    // The separators are a backslash and an "n", not line breaks. The event thus stays one log
    // line, which CrashAttachment relies on when it leaves out usage events line by line.
    EXPECT_TRUE(log.Contains(
        LogLevel::Info, "Tracking Event: Buttons\\nButton Name: orders.row.a1f3\\nButton Name: orders.row.Pump 4711"))
        << log.Text();

    // The list is searched for a whole message, so an event without properties must log its name
    // with no separator after it. The entry is there as soon as the call returns.
    rig.Manager->TrackEvent(u"Plain"_s, {});
    EXPECT_TRUE(log.Messages().contains(u"Tracking Event: Plain"_s)) << log.Text();
}

TEST_F(TelemetryManagerTest, NothingIsSentOrLoggedWhileTrackingIsOffOrWhenACallerSetsTheEnvironment) {
    rig.Settle();
    const LogCapture log(LogLevel::Info);
    rig.Manager->TrackSwitch(u"id"_s, u"hash"_s, u"on"_s);
    rig.Manager->TrackExternalApp(u"Phone"_s);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Tracking Event")) << log.Text();

    Consent();
    // The environment is the manager's own attribute. An event that brings one is still logged,
    // but it is not sent.
    rig.Manager->TrackEvent(u"Sneaky"_s, {{u"environment"_s, u"x"_s}});
    // This event is a marker: it is tracked after the refused one, so its arrival shows that the
    // channel had its chance to receive the other.
    rig.Manager->TrackExternalApp(u"Phone"_s);
    WaitUntil([&] { return !rig.Channel->Events(u"External App"_s).empty(); });
    RunQueuedWork();
    EXPECT_TRUE(rig.Channel->Events(u"Sneaky"_s).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Tracking Event: Sneaky")) << log.Text();
}

TEST_F(TelemetryManagerTest, WhileTheSignInStallsEventsWaitOnlyUpToTheLimitAndTheRestAreDroppedWithOneLine) {
    const auto signIn = std::make_shared<FakeAuthentication>();
    signIn->User = AuthenticationUser{.InstanceUrl = QUrl(u"https://hub.example.com"_s)};
    // As long as this source is open the sign-in gives no answer, so events cannot get their
    // environment and have to wait.
    signIn->Held = TaskCompletionSource<>();
    rig.SignIn = signIn;
    Consent();
    const LogCapture log;
    const int limit = TelemetryManager::MaxEventsAwaitingUser;
    // With a limit of 1000, 1005 events are tracked: 1000 wait and 5 are dropped, yet the log gets
    // one line and not five. The expected text spells out the 1000, so it and the constant must
    // agree.
    for (int event = 0; event < limit + 5; ++event)
        rig.Manager->TrackEvent(u"Stalled"_s, {});
    RunQueuedWork();
    EXPECT_EQ(log.Messages().count(u"1000 usage events wait for the signed-in user; more are dropped until those "
                                   u"have gone."_s),
              1)
        << log.Text();

    signIn->Held->TrySetCompleted();
    // Waiting for "at least" and then comparing exactly, after the queued work has run, also
    // catches a dropped event that turns up late.
    WaitUntil([&] { return qsizetype(rig.Channel->Events(u"Stalled"_s).size()) >= limit; });
    RunQueuedWork();
    EXPECT_EQ(qsizetype(rig.Channel->Events(u"Stalled"_s).size()), limit);
    // The environment is filled in when the event leaves, not when it is tracked: the events
    // waited without a user and still carry the host of the instance URL.
    EXPECT_EQ(rig.Channel->Events(u"Stalled"_s)[0].Attributes.value(u"environment"_s), u"hub.example.com|--");
    // Once they have gone, events wait again, and a new stall is told again.
    rig.Manager->TrackEvent(u"After"_s, {});
    // The arrival of this event shows that the line of waiting events is open again before the
    // next stall begins.
    WaitUntil([&] { return rig.Channel->Events(u"After"_s).size() == 1; });
    signIn->Held = TaskCompletionSource<>();
    // One event over the limit is enough for a second message, so the count goes from 1 to 2. It
    // would stay at 1 if the notice were not rearmed once the events had gone.
    for (int event = 0; event < limit + 1; ++event)
        rig.Manager->TrackEvent(u"Again"_s, {});
    RunQueuedWork();
    EXPECT_EQ(log.Messages().count(u"1000 usage events wait for the signed-in user; more are dropped until those "
                                   u"have gone."_s),
              2);
    signIn->Held->TrySetCompleted();
    WaitUntil([&] { return qsizetype(rig.Channel->Events(u"Again"_s).size()) >= limit; });
    RunQueuedWork();
    EXPECT_EQ(qsizetype(rig.Channel->Events(u"Again"_s).size()), limit);
}

TEST_F(TelemetryManagerTest, UnreadableConsentsCountAsOffAndTheFirstChoiceReplacesThem) {
    // The first text breaks off inside a value. The second is complete but names each consent
    // twice with opposite values, so a reader that takes the last one would find both on. In the
    // second round the previous round's consent has been stored as on, and must not survive the
    // damage either.
    for (const char* damaged : {
             "{\"AutomaticallySendCrashReports\": tr",
             // Changed outside, and unclear: consent that is unclear is none.
             R"({"AutomaticallySendCrashReports": false, "IsTrackingEnabled": false,)"
             R"( "AutomaticallySendCrashReports": true, "IsTrackingEnabled": true})",
         }) {
        SCOPED_TRACE(damaged);
        rig.Settle();
        // The manager has to be gone, with its writes settled, before the file is replaced; a late
        // store would otherwise write over the damaged text.
        rig.Manager.reset();
        QFile file(rig.Folder.filePath(u"settings/Korvid.Components.Telemetry.TelemetrySettings.json"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        const LogCapture log;
        rig.Restart();
        Await(rig.Manager->LoadedAsync());
        RunQueuedWork(); // the send loop waits for the load, and must not spin on its failure
        EXPECT_FALSE(rig.Manager->AutomaticallySendCrashReports());
        EXPECT_FALSE(rig.Manager->IsTrackingEnabled());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "consents of crash and usage reports cannot be read")) << log.Text();
        // The failed load is told once as an Error. The send loop waits for the same load and must
        // not report it again as its own Fatal failure.
        EXPECT_FALSE(log.Contains(LogLevel::Fatal, "SendLongTermAnalysisMetricsAsync")) << log.Text();

        // A choice made after the failed read must put a readable record in place of the damaged
        // one.
        Consent();
        EXPECT_TRUE(rig.Stored<TelemetrySettings>()->IsTrackingEnabled);
    }
}

TEST_F(TelemetryManagerTest, AQuickOffAndOnEndsWithTrackingOnEverywhere) {
    Consent();
    // The "off" takes longer than the "on" that follows it.
    TaskCompletionSource<> offStored;
    // The hook hands out a task that stays open, which keeps the "off" unfinished until offStored
    // is completed.
    rig.Channel->Dropping = [&] { return offStored.GetTask(); };
    // Neither task is awaited before the other has started. The order of the calls has to decide
    // the outcome, not the order in which they finish.
    const Task<> off = rig.Manager->StopTrackingAsync();
    const Task<> on = rig.Manager->ResumeTrackingAsync();
    // Lets the "on" get as far as it can while the "off" hangs. If it overtook the "off", the late
    // "off" would have the last word in the checks below.
    RunQueuedWork();
    offStored.SetCompleted();
    Await(off);
    Await(on);
    // The hook refers to a local variable, and the rig outlives the test body, so the hook must
    // not stay set.
    rig.Channel->Dropping = nullptr;
    rig.Settle();
    EXPECT_TRUE(rig.Manager->IsTrackingEnabled());
    EXPECT_TRUE(rig.Stored<TelemetrySettings>()->IsTrackingEnabled);
    // The sign-in's answer is a record of its own beside the consent, so both are checked: they
    // must not end up contradicting each other.
    EXPECT_EQ(rig.Stored<TelemetryFlag>()->TelemetryState, TelemetryFlag::TelemetryStates::Accepted);

    Await(rig.Manager->StopTrackingAsync());
    rig.Settle();
    EXPECT_FALSE(rig.Manager->IsTrackingEnabled());
    EXPECT_EQ(rig.Stored<TelemetryFlag>()->TelemetryState, TelemetryFlag::TelemetryStates::Disabled);
}

// Each row lays down up to three records and starts a new run. An absent record has no say, a "no"
// in one of them outweighs every "yes", and a record that is damaged or ambiguous counts as a
// "no".
TEST_F(TelemetryManagerTest, UsageIsTrackedOnlyWhenNoStoredRecordRefusesItAndTheRecordsAgreeAfterwards) {
    struct Case {
        const char* Name;
        // Empty means that no settings file exists at all, which differs from a stored "no": the
        // answer alone may then turn tracking on.
        std::optional<bool> Consent;
        /// The sign-in's answer and an earlier version's switch as they lie on the disk; none when absent.
        const char* Answer;
        const char* OldSwitch;
        bool Tracked;
    };
    // Removes what the previous row left and writes only when there is text, so a null pointer
    // stands for an absent file. The file is closed when the lambda returns, before the manager
    // reads it.
    const auto place = [&](const char* name, const char* json) {
        const QString path = rig.Folder.filePath(u"settings/Korvid.Components.Telemetry.%1.json"_s.arg(name));
        QFile::remove(path);
        QFile file(path);
        if (json)
            EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(json) > 0);
    };
    for (const Case& c : {
             // State 0 goes with a "yes" and 1 with a "no". In the row with the answer given
             // twice, a reader that takes the last value would see 0 and track; the row expects a
             // refusal.
             Case{"the consent alone", true, nullptr, nullptr, true},
             Case{"both say yes", true, R"({"TelemetryState": 0})", nullptr, true},
             Case{"the answer says no", true, R"({"TelemetryState": 1})", nullptr, false},
             Case{"the answer is damaged", true, R"({"TelemetryState": )", nullptr, false},
             Case{"the answer is given twice", true, R"({"TelemetryState": 1, "TelemetryState": 0})", nullptr, false},
             Case{"the consent says no", false, R"({"TelemetryState": 0})", nullptr, false},
             Case{"an earlier switch says no", true, nullptr, R"({"Enabled": false})", false},
             Case{"an earlier switch says yes", true, nullptr, R"({"Enabled": true})", true},
             Case{"the answer alone", std::nullopt, R"({"TelemetryState": 0})", nullptr, true},
         }) {
        SCOPED_TRACE(c.Name);
        // The previous row's manager has to finish its writes and go before the records are
        // exchanged, or it could write its own state over them.
        rig.Settle();
        rig.Manager.reset();
        place("TelemetrySettings", nullptr);
        if (c.Consent)
            Await(rig.Settings->SaveSettingsAsync(TelemetrySettings{.IsTrackingEnabled = *c.Consent}));
        place("TelemetryFlag", c.Answer);
        place("AnalyticsSwitch", c.OldSwitch);
        rig.Restart();
        rig.Manager->SendStartUpData(); // which never gives consent
        Await(rig.Manager->LoadedAsync());
        // The event bears the row's name, so one sent for an earlier row cannot be mistaken for
        // it.
        rig.Manager->TrackEvent(QString::fromLatin1(c.Name), {});
        rig.Settle();
        EXPECT_EQ(rig.Manager->IsTrackingEnabled(), c.Tracked);
        if (c.Tracked)
            WaitUntil([&] { return !rig.Channel->Events(QString::fromLatin1(c.Name)).empty(); });
        else
            EXPECT_TRUE(rig.Channel->Events(QString::fromLatin1(c.Name)).empty());
        // The outcome is written back. Where the answer said no, for instance, the consent stored
        // as true must now read false.
        EXPECT_EQ(rig.Stored<TelemetrySettings>()->IsTrackingEnabled, c.Tracked);
        EXPECT_FALSE(rig.Stored<AnalyticsSwitch>()) << "folded into the consents";
    }
}

TEST(TelemetryConsentStore, TheStoredConsentAloneDecidesWhetherUsageEventsGoOut) {
    QTemporaryDir folder;
    const auto settings = std::make_shared<SettingsStorageProvider>(folder.path());
    // The consent comes from the disk alone; nothing in this run confirms it before the first
    // event goes out.
    Await(settings->SaveSettingsAsync(TelemetrySettings{.IsTrackingEnabled = true}));
    StubHttpServer service;
    service.On("/v1/logs", StubHttpServer::Answer(200, "{}"));
    const auto channel = OtlpLogChannel::Create({.Url = service.Url(), .QueueFolder = folder.filePath(u"queue"_s)},
                                                std::make_shared<HttpClientProvider>());
    const auto clock = std::make_shared<ManualClock>(u"2025-04-13T10:31:10Z");
    auto manager = TelemetryManager::Create({.Settings = settings, .Clock = clock, .Channel = channel});
    Await(manager->LoadedAsync());

    manager->TrackEvent(u"Tabs"_s, {{u"Tab"_s, u"Parts"_s}}, {});
    WaitUntil([&] { return service.Requests.size() == 1; });

    // Withdrawn, the consent also takes the events that wait with it.
    service.On("/v1/logs", [](const StubHttpServer::Request&, QTcpSocket&) {}); // no answer
    manager->TrackEvent(u"Waiting"_s, {}, {});
    // The second request shows that the event is on its way. As it gets no answer, the event is
    // still unsent when the consent is withdrawn.
    WaitUntil([&] { return service.Requests.size() == 2; });
    Await(manager->NotifyUserAnalyticsConfirmationAsync(false));
    manager->TrackEvent(u"After"_s, {}, {});
    RunQueuedWork();
    // An empty queue folder covers both events: the waiting one was removed, and the one tracked
    // after the withdrawal was not queued.
    EXPECT_TRUE(QDir(folder.filePath(u"queue"_s)).entryList({u"*.json"_s}, QDir::Files).isEmpty());
    EXPECT_FALSE(Await(settings->LoadSettingsAsync<TelemetrySettings>())->IsTrackingEnabled);
    channel->Close();
    manager->NotifyApplicationClosed();
}

TEST_F(TelemetryManagerTest, TheStartUpTimeIsHandedOnOncePerRun) {
    // The time passes before the consent is given and still counts: the start-up time runs up to
    // the first SendStartUpData, hence the 800 below.
    rig.Timers.Advance(800ms);
    Consent();
    rig.Manager->SendStartUpData();
    // The second call must add neither a second watch nor a second measurement.
    rig.Manager->SendStartUpData();
    rig.Settle();
    WaitUntil([&] {
        const auto data = rig.Stored<LongTermAnalysisData>();
        return data && !data->CurrentWatchData.empty();
    });
    const auto data = rig.Stored<LongTermAnalysisData>();
    ASSERT_EQ(data->CurrentWatchData.size(), 1u);
    EXPECT_EQ(data->CurrentWatchData[0].first, u"Start Up Time"_s);
    EXPECT_EQ(data->CurrentWatchData[0].second, (QList<LongTermAnalysisData::Measurement>{{800}}));
}

TEST_F(TelemetryManagerTest, TheSendLoopSendsAWatchsTimesOncePerWindowOfTheClock) {
    Consent();
    rig.Timers.WaitForDelay(TelemetryManager::AggregationInterval); // the loop's first pause
    // Nothing stops the watch explicitly; its measurement ends when it goes out of scope at the
    // end of the lambda, after the timers have moved on by the duration.
    const auto measure = [&](std::chrono::milliseconds duration) {
        const auto watch = rig.Manager->GetWatch(u"Sync"_s);
        watch->Start();
        rig.Timers.Advance(duration);
    };
    measure(400ms);
    measure(600ms);
    // Gives 0 while nothing is stored yet, so it can be polled from the start.
    const auto storedOfSync = [&] {
        const auto data = rig.Stored<LongTermAnalysisData>();
        return data && !data->CurrentWatchData.empty() ? data->CurrentWatchData[0].second.size() : 0;
    };
    WaitUntil([&] { return storedOfSync() == 2; });
    // The clock moves first, so that the loop already sees the new time when the timer wakes it.
    // Waiting for the next delay then means that this pass is over. With 0 minutes only the timer
    // moves.
    const auto passOfTheLoop = [&](int minutes) {
        rig.Clock->Advance(TimeSpan::FromMinutes(minutes));
        rig.Timers.Advance(TelemetryManager::AggregationInterval);
        rig.Timers.WaitForDelay(TelemetryManager::AggregationInterval);
    };
    passOfTheLoop(3);
    WaitUntil([&] { return !rig.Channel->Events(u"Longtime Analysis"_s).empty(); });
    auto sent = rig.Channel->Events(u"Longtime Analysis"_s);
    EXPECT_EQ(sent[0].Attributes.value(u"Name"_s), u"Sync"_s);
    // The parts are the shortest, longest and mean time and the number of measurements: 400 and
    // 600 give a mean of 500 over 2.
    EXPECT_EQ(sent[0].Attributes.value(u"Total"_s), u"400|600|500|2|Total"_s);
    EXPECT_EQ(sent[0].Attributes.value(u"environment"_s), u"--|--"_s);

    measure(100ms);
    // A count of 1, not 3, shows that the times already sent have left the stored series.
    WaitUntil([&] { return storedOfSync() == 1; });
    passOfTheLoop(0); // the clock is still in the window of the last event
    RunQueuedWork();
    EXPECT_EQ(rig.Channel->Events(u"Longtime Analysis"_s).size(), 1u);
    passOfTheLoop(3);
    WaitUntil([&] { return rig.Channel->Events(u"Longtime Analysis"_s).size() == 2; });
    sent = rig.Channel->Events(u"Longtime Analysis"_s);
    EXPECT_EQ(sent[1].Attributes.value(u"Total"_s), u"100|100|100|1|Total"_s);
    EXPECT_EQ(sent[1].Attributes.value(u"Timestamp"_s), u"2025-04-13T10:33:00Z"_s);
}

TEST_F(TelemetryManagerTest, TheCloseEndsTheSendLoopUnderTheManagersNameAndLogsNoError) {
    // The capture has to begin before the restart, because the token is registered while the new
    // manager starts.
    const LogCapture log(LogLevel::Info);
    rig.Restart();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "CancellationToken with identifier: 'TelemetryManager' was registered"));
    rig.Timers.WaitForDelay(TelemetryManager::AggregationInterval); // the loop's first pause
    // The loop is in its pause at this point, so the close must end the pause itself, and the
    // cancelled wait must not be logged as an error.
    rig.Manager->NotifyApplicationClosed();
    RunQueuedWork();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "CancellationToken with identifier: 'TelemetryManager' was cancelled."));
    EXPECT_TRUE(log.Messages(LogLevel::Error).isEmpty()) << log.Text();
}

TEST_F(TelemetryManagerTest, HandledErrorsGoOutOnlyWhileCrashReportsAreSentAutomatically) {
    // The consent to usage tracking is not one to crash reports.
    Consent();
    // Usage events and errors share the channel, so only records of the error kind are counted.
    const auto errors = [&] {
        std::size_t count = 0;
        for (const auto& record : rig.Channel->Records())
            count += record.RecordKind == TelemetryRecord::Kind::Error;
        return count;
    };
    const LogCapture log;
    const auto error = std::make_exception_ptr(InvalidOperationException(u"sync failed"_s));
    rig.Manager->TrackError(error, {});
    // No waiting is needed for this zero to mean something: the check further down finds a
    // permitted error on the channel as soon as TrackError returns. The refused error still
    // reaches the local log.
    EXPECT_EQ(errors(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "sync failed")) << log.Text();

    rig.Manager->SetAutomaticallySendCrashReports(true);
    rig.Manager->TrackError(error, {{u"stage"_s, u"upload"_s}});
    ASSERT_EQ(errors(), 1u);
    const auto record = rig.Channel->Records().back();
    EXPECT_EQ(record.RecordKind, TelemetryRecord::Kind::Error);
    EXPECT_EQ(record.ExceptionMessage, u"sync failed"_s);
    EXPECT_EQ(record.ExceptionType, u"Quillmark::InvalidOperationException"_s);
    EXPECT_EQ(record.Attributes.value(u"stage"_s), u"upload"_s);
}

TEST_F(TelemetryManagerTest, ACrashReportLeavesOutTheLinesOfUsageEvents) {
    // Only the middle line holds a usage event, so it goes as a whole, and the other two are
    // joined with CR LF.
    EXPECT_EQ(TelemetryManager::CrashAttachment({u"12:00 Info Sync started"_s,
                                                 u"12:01 Info Tracking Event: Buttons\\nButton Name: Pump 4711"_s,
                                                 u"12:02 Fatal Segmentation fault"_s}),
              u"12:00 Info Sync started\r\n12:02 Fatal Segmentation fault"_s);

    // A record's line break inside a readable id would otherwise put the rest of it on a line of its own.
    const QString entry = TelemetryManager::CreateLog(u"Buttons"_s, {{u"Button Name"_s, u"a1f3"_s}},
                                                      {{u"Button Name"_s, u"Pump\r\n4711\nnorth"_s}});
    // The CR LF pair and the single line feed each become one written-out "\n", so the entry holds
    // no real line break.
    EXPECT_EQ(entry, u"Tracking Event: Buttons\\nButton Name: a1f3\\nButton Name: Pump\\n4711\\nnorth"_s);
    // Split at real line breaks, the entry is a single piece and is left out whole. With the
    // breaks kept, "4711" and "north" would stand on lines of their own and get into the crash
    // report.
    EXPECT_EQ(TelemetryManager::CrashAttachment((u"12:01 Info "_s + entry).split(u'\n')), QString());
}

TEST_F(TelemetryManagerTest, AnOfflineStartIsMeasuredUntilTheNetworkReturns) {
    rig.Connectivity->Change(NetworkAccess::None); // before the consent is known: nothing is measured or sent
    Consent();
    auto& network = rig.Manager->NetworkExtension();
    // The consent alone does not start the measurement. The network state is first looked at when
    // the start-up has finished.
    EXPECT_FALSE(network.IsOffline());
    Await(rig.Manager->NotifyApplicationStartupFinishedAsync());
    EXPECT_TRUE(network.IsOffline());
    rig.Timers.Advance(5000ms);
    rig.Connectivity->Change(NetworkAccess::Internet);
    EXPECT_FALSE(network.IsOffline());
    WaitUntil([&] {
        const auto data = rig.Stored<LongTermAnalysisData>();
        return data && !data->CurrentWatchData.empty();
    });
    const auto data = rig.Stored<LongTermAnalysisData>();
    EXPECT_EQ(data->CurrentWatchData[0].first, u"Offline Time"_s);
    EXPECT_EQ(data->CurrentWatchData[0].second, (QList<LongTermAnalysisData::Measurement>{{5000}}));
    WaitUntil([&] { return !rig.Channel->Events(u"Network Connectivity"_s).empty(); });
    RunQueuedWork();
    const auto changes = rig.Channel->Events(u"Network Connectivity"_s);
    // Only the return of the network is an event. The earlier loss fell before the consent and is
    // not sent afterwards.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Attributes.value(u"Status"_s), u"Internet"_s);
}

TEST_F(TelemetryManagerTest, TheDownloadRatesOfSynchronizationsGoOutOncePerWindow) {
    Consent();
    auto& network = rig.Manager->NetworkExtension();
    // A rate is bytes per millisecond. The first synchronization has 500 and 250 and counts with
    // their mean, 375, not with 100,000 bytes over 300 ms. The second has the single rate 25.
    for (const auto& calls : {QList<std::pair<qint64, qint64>>{{100, 50'000}, {200, 50'000}}, {{40, 1000}}}) {
        network.StartReceiving();
        for (const auto& [milliseconds, bytes] : calls)
            network.CompletedDownload(milliseconds, bytes);
        // A download of 0 ms would mean a division by zero. It is left out and does not lower the
        // mean.
        network.CompletedDownload(0, 1000); // no rate
        Await(network.StopReceivingAsync());
    }
    network.CompletedDownload(10, 1000); // outside a measurement
    Await(network.SendFiguresAsync());
    // The clock has not moved since the first call, so this one falls into the same window and
    // must send nothing.
    Await(network.SendFiguresAsync());
    WaitUntil([&] { return !rig.Channel->Events(u"Network Weather"_s).empty(); });
    RunQueuedWork();
    const auto events = rig.Channel->Events(u"Network Weather"_s);
    ASSERT_EQ(events.size(), 1u);
    // Smallest, largest and mean rate and the number of synchronizations: 25, 375, (25 + 375) / 2
    // = 200, and 2. The download outside a measurement, with a rate of 100, has left no trace.
    EXPECT_EQ(events[0].Attributes.value(u"Values"_s), u"25|375|200|2"_s);
    EXPECT_EQ(events[0].Attributes.value(u"Timestamp"_s), u"0001-01-01T00:00:00Z"_s);
}

TEST_F(TelemetryManagerTest, AStoredSeriesThatCannotBeUsedNeverHoldsUpTheEndOfAMeasurement) {
    Consent();
    auto& network = rig.Manager->NetworkExtension();
    const QString path = rig.Folder.filePath(u"settings/Korvid.Facades.Telemetry.BandwidthContainer.json"_s);
    // Each call gives the rate 50,000 / 100 = 500, the single value expected in the series below.
    // StopReceivingAsync must be complete at once: the storing goes on behind it, so its results
    // are polled.
    const auto measure = [&] {
        network.StartReceiving();
        network.CompletedDownload(100, 50'000);
        EXPECT_TRUE(network.StopReceivingAsync().IsCompleted());
    };

    Await(network.SendFiguresAsync()); // after the send loop's own, which would write the file anew

    // Cut short: set aside beside its place, with one line, and started afresh with this measurement.
    const QByteArray cutShort = R"({"TimeStamp": "0001-01-01T00:00:00Z", "BandwidthOver)";
    QDir().mkpath(QFileInfo(path).path());
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly) && damaged.write(cutShort) == cutShort.size());
    damaged.close();
    {
        // Each stage has a capture of its own, so its count of warnings does not include those of
        // the stage before.
        const LogCapture log;
        measure();
        WaitUntil([&] { return log.Contains(u"starts afresh"_s); });
        WaitUntil([&] {
            const auto stored = rig.Stored<BandwidthContainer>();
            return stored && stored->BandwidthOverall == QList<double>{500};
        });
        EXPECT_EQ(log.Messages(LogLevel::Warn).filter(u"is damaged and starts afresh"_s).size(), 1);
    }
    QFile keptAside(path + u".damaged"_s);
    ASSERT_TRUE(keptAside.open(QIODevice::ReadOnly));
    // The damaged bytes are kept unchanged, so nothing of the old series is lost when the new one
    // begins.
    EXPECT_EQ(keptAside.readAll(), cutShort);

    // A folder in its place cannot be read at all: set aside as well, with one line, and started afresh. It was
    // reported as an unhandled failure at Fatal at the end of every synchronization.
    ASSERT_TRUE(QFile::remove(path) && QDir().mkpath(path + u"/inside"_s));
    {
        const LogCapture log;
        measure();
        WaitUntil([&] { return log.Contains(u"cannot be read and starts afresh"_s); });
        WaitUntil([&] {
            const auto stored = rig.Stored<BandwidthContainer>();
            return stored && stored->BandwidthOverall == QList<double>{500};
        });
        EXPECT_EQ(log.Messages(LogLevel::Warn).filter(u"cannot be read and starts afresh"_s).size(), 1);
        EXPECT_EQ(log.Messages(LogLevel::Error), QStringList());
    }
    EXPECT_TRUE(QFileInfo(path + u".damaged/inside"_s).isDir());

    // A settings folder that cannot be written: one Warn line each time the series is stored, and neither the
    // measurement nor the send loop fails.
    const QString settings = QFileInfo(path).path();
    // A plain file under the folder's name keeps the folder from being created anew, so each
    // attempt to store the series fails.
    ASSERT_TRUE(QDir().rename(settings, settings + u".moved"_s));
    QFile blocking(settings);
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    const LogCapture log;
    measure();
    WaitUntil([&] { return log.Contains(u"cannot be stored"_s); });
    EXPECT_NO_THROW(Await(network.SendFiguresAsync()));
    // One line comes from the end of the measurement and one from SendFiguresAsync, which stores
    // the series as well.
    EXPECT_EQ(log.Messages(LogLevel::Warn).filter(u"cannot be stored"_s).size(), 2);
    EXPECT_EQ(log.Messages(LogLevel::Error), QStringList());
}

} // namespace
} // namespace Korvid
