/*
 * Runs NotificationProvider against a fake notification service on a private bus and checks both
 * ends: what the service was told to show or close, and which handler got a press. The fixture
 * owns the bus, the service, the settings storage and two recording handlers, all of which stay
 * while the provider is dropped and made again, so a test can play a second run over the first
 * one's stored settings. Calls and presses cross the bus asynchronously; tests therefore wait for
 * an effect before they assert on it. The routing test at the end needs no bus and works on the
 * provider's base class alone.
 */
#include "platform/notifications/NotificationProvider.h"

#include "foundation/settings/SettingsStorageProvider.h"
#include "platform/FakeNotificationServer.h"
#include "platform/PrivateBus.h"
#include "platform/TestFolder.h"
#include "support/core/Await.h"
#include "support/logging/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>

#include <set>

namespace Korvid {
namespace {

// Disposes of the notification after noting the press, so a handled press also shows up in the
// service's list of closed numbers.
class RecordingHandler final : public ISystemNotificationButtonHandler {
public:
    explicit RecordingHandler(QString name) : name_(std::move(name)) {}

    QString Name() const override { return name_; }
    Task<> HandleAsync(std::shared_ptr<IReattachedSystemNotification> notification, QString data,
                       std::optional<ConversationDataContainer> conversation) override {
        // This is the application's id of the notification, not the number that the service gave
        // it.
        Presses.emplace_back(notification->Id(), data);
        Conversations.push_back(std::move(conversation));
        notification->Dispose();
        return {};
    }

    std::vector<std::pair<qint32, QString>> Presses;
    std::vector<std::optional<ConversationDataContainer>> Conversations;

private:
    const QString name_;
};

constexpr auto Service = "org.freedesktop.Notifications";
constexpr auto Path = "/org/freedesktop/Notifications";

/// A bus of its own, with the fake service on it, and a settings folder that outlasts a run of the application.
class SystemNotifications : public testing::Test {
protected:
    // The service is on the bus before the provider is made, so the first run finds it there.
    SystemNotifications() {
        bus_.Offer(Service, Path, service_);
        provider_ = Run(bus_.Client);
    }

    /// A run of the application on `bus`.
    std::shared_ptr<NotificationProvider> Run(const QDBusConnection& bus) {
        // The handlers are listed anew at each call, with `other_` first, so a press for "sendLog"
        // has to be matched by name and cannot pass by being the first in the list.
        return std::make_shared<NotificationProvider>(
            [this] { return std::vector<std::shared_ptr<ISystemNotificationButtonHandler>>{other_, handler_}; },
            [] { return std::vector<std::shared_ptr<ISystemNotificationConversationHandler>>(); }, storage_, bus);
    }

    /// Shows the notification and answers the service's number for it.
    uint Show(SystemNotificationContent content) { return Show(*provider_, std::move(content)); }
    uint Show(NotificationProvider& provider, SystemNotificationContent content) {
        return Show(provider, service_, std::move(content));
    }
    // Counts the notifications, shows one more, waits until the count has grown and answers the
    // greatest key of the map. That is the new notification as long as the service numbers upwards
    // and adds an entry instead of reusing one. With two entries before, it waits for a third.
    static uint Show(NotificationProvider& provider, FakeNotificationServer& service,
                     SystemNotificationContent content) {
        // Taken before the call, since the service may have the notification by the time the call
        // completes, or get it later.
        const size_t before = service.Notifications.size();
        Await(provider.ShowSystemNotificationAsync(std::move(content)));
        WaitUntil([&] { return service.Notifications.size() > before; });
        return service.Notifications.rbegin()->first;
    }

    // `action` is the key of an action, not its label; the tests take it from the even places of
    // the `Actions` list.
    void Invoke(uint id, const QString& action) { FakeNotificationServer::Invoke(bus_.Server, id, action); }

    /// The ids of the notifications kept for the next run, once they are `expected`.
    void WaitUntilKept(const std::vector<qint32>& expected) {
        // Loads the settings afresh at each poll and compares the order too. Nothing stored counts
        // as an empty list, so waiting for `{}` is met both by absent settings and by settings
        // without entries.
        WaitUntil([&] {
            std::vector<qint32> kept;
            if (const auto stored = Await(storage_->LoadSettingsAsync<ShownNotifications>()))
                for (const ShownNotification& shown : stored->Entries)
                    kept.push_back(shown.Id);
            return kept == expected;
        });
    }

    TestFolder folder_;
    // Made from `folder_`, which therefore has to be declared before it. Tests that replace the
    // provider hand the same storage to the next one.
    const std::shared_ptr<SettingsStorageProvider> storage_ = std::make_shared<SettingsStorageProvider>(folder_());
    PrivateBus bus_;
    FakeNotificationServer service_;
    const std::shared_ptr<RecordingHandler> other_ = std::make_shared<RecordingHandler>(u"other"_s);
    const std::shared_ptr<RecordingHandler> handler_ = std::make_shared<RecordingHandler>(u"sendLog"_s);
    // Declared last and so destroyed first, while the storage, the bus and the handlers that its
    // callbacks reach through `this` still exist.
    std::shared_ptr<NotificationProvider> provider_;
};

TEST_F(SystemNotifications, AButtonPressReachesItsHandlerWithItsDataAndDisposingClosesTheNotification) {
    // The data holds a space and the signs that have a meaning in a URL query, so it comes back
    // equal only if nothing on the way reads or alters them.
    const uint id = Show({.Title = u"Extended log"_s,
                          .Text = u"<b>on</b>"_s,
                          .SubText = u"for 24 hours"_s,
                          .Id = 1234,
                          .Buttons = {{.Label = u"Send"_s, .HandlerName = u"sendLog"_s, .Data = u"a b&c=d+e%"_s},
                                      {.Label = u"Other"_s, .HandlerName = u"other"_s, .Data = u"x"_s}}});
    const auto& shown = service_.Notifications[id];
    EXPECT_EQ(shown.Summary, u"Extended log"_s);
    // The angle brackets of the text arrive as entities, and the sub-text follows on a line of its
    // own.
    EXPECT_EQ(shown.Body, u"&lt;b&gt;on&lt;/b&gt;\nfor 24 hours"_s) << "Record data is never markup.";
    // Keys and labels alternate, so two buttons make four entries: `Actions[0]` is the key of
    // "Send" and `Actions[1]` its label.
    ASSERT_EQ(shown.Actions.size(), 4);
    EXPECT_EQ(shown.Actions[1], u"Send"_s);

    int invoked = 0;
    const Subscription counting = provider_->ActionInvoked.Subscribe([&] { ++invoked; });
    Invoke(id, shown.Actions[0]);
    WaitUntil([&] { return !handler_->Presses.empty(); });
    // Checked as soon as the handler has the press, so the event must have been raised by then.
    EXPECT_EQ(invoked, 1) << "The window comes forward.";

    EXPECT_EQ(handler_->Presses, (std::vector<std::pair<qint32, QString>>{{1234, u"a b&c=d+e%"_s}}));
    EXPECT_TRUE(other_->Presses.empty());
    // The closing comes from the handler, which disposes of the notification it is given.
    WaitUntil([&] { return !service_.Closed.empty(); });
    EXPECT_EQ(service_.Closed, std::vector<uint>{id});
}

TEST_F(SystemNotifications, ADesktopThatShowsNoMarkupGetsTheTextAsItStands) {
    // "body-markup" is absent, the capability by which a desktop says that it reads markup in the
    // body.
    service_.Capabilities = QStringList{u"actions"_s, u"body"_s};
    // A provider of its own, made after the capabilities have changed; the fixture's was made
    // before.
    NotificationProvider plain([] { return std::vector<std::shared_ptr<ISystemNotificationButtonHandler>>(); },
                               [] { return std::vector<std::shared_ptr<ISystemNotificationConversationHandler>>(); },
                               storage_, bus_.Client);

    // Escaped until the desktop has said what it shows.
    WaitUntil([&] {
        // A body that has been sent does not change, so each poll shows another notification and
        // looks at that one, until one arrives unescaped.
        return service_.Notifications[Show(plain, {.Title = u"T"_s, .Text = u"a < b & c"_s, .SubText = u"<i>"_s})]
                   .Body == u"a < b & c\n<i>"_s;
    });
}

TEST_F(SystemNotifications, ShowsOneToFiveButtonsAndTheTapActionAnswersAClickOnTheNotification) {
    // One button gives 2 entries and five give 10. With six the service gets no actions at all,
    // not the first five.
    for (const int count : {1, 5, 6}) {
        QList<NotificationButton> buttons(count, {.Label = u"B"_s, .HandlerName = u"other"_s, .Data = u"d"_s});
        const uint id = Show({.Title = u"T"_s, .Buttons = buttons});
        EXPECT_EQ(service_.Notifications[id].Actions.size(), count <= 5 ? 2 * count : 0) << count << " buttons";
    }

    const uint id =
        Show({.Title = u"Tap"_s, .Id = 7, .TapAction = NotificationTapActionContainer{u"sendLog"_s, u"t"_s}});
    // "default" is the key that the desktop notification standard keeps for a click on the
    // notification itself. No button is shown here, so the tap action alone supplies the handler
    // and the data.
    Invoke(id, u"default"_s);
    WaitUntil([&] { return !handler_->Presses.empty(); });
    EXPECT_EQ(handler_->Presses.front(), (std::pair<qint32, QString>{7, u"t"_s}));
}

TEST_F(SystemNotifications, EachNotificationShownWithoutAnIdGetsOneOfItsOwnEvenInTheSameMillisecond) {
    constexpr int Count = 20;
    std::set<qint32> ids;
    // The set drops duplicates, so it reaches 20 only if no two ids are equal.
    for (int i = 0; i < Count; ++i)
        ids.insert(Await(provider_->ShowSystemNotificationAsync({.Title = u"T"_s}))->Id());
    EXPECT_EQ(ids.size(), Count);
    // All of them must also arrive as separate entries, none in the place of another.
    WaitUntil([&] { return service_.Notifications.size() == Count; });
}

TEST_F(SystemNotifications, AnActivationThatLacksAKeyOrNamesNoHandlerDoesNothing) {
    // Names a registered handler but has no "notificationId", so the missing key is all that can
    // stop it.
    AwaitCompletion(provider_->HandleNotificationActionAsync({{u"data"_s, u"d"_s}, {u"handlerName"_s, u"sendLog"_s}}));
    // Has all three keys, but no handler is called "nobody".
    AwaitCompletion(provider_->HandleNotificationActionAsync(
        {{u"data"_s, u"d"_s}, {u"handlerName"_s, u"nobody"_s}, {u"notificationId"_s, u"1"_s}}));

    EXPECT_TRUE(handler_->Presses.empty());
    EXPECT_TRUE(other_->Presses.empty());
}

TEST_F(SystemNotifications, ANotificationDisposedBeforeTheDesktopHasNumberedItDoesNotStay) {
    // Right after the start it waits for the earlier run's notifications, and so is never handed over.
    AwaitCompletion(provider_->ShowSystemNotificationAsync({.Title = u"Gone"_s, .Id = 8}));
    provider_->DisposeNotification(8);
    const uint kept = Show({.Title = u"Kept"_s, .Id = 9});
    // "Kept" was shown after "Gone" and has arrived, so a count of one means that "Gone" was not
    // sent ahead of it.
    EXPECT_EQ(service_.Notifications.size(), 1);
    EXPECT_EQ(service_.Notifications[kept].Summary, u"Kept"_s);

    // Later the desktop has it, and is told to close it as soon as its number comes.
    AwaitCompletion(provider_->ShowSystemNotificationAsync({.Title = u"Gone"_s, .Id = 8}));
    provider_->DisposeNotification(8);
    WaitUntil([&] { return !service_.Closed.empty(); });
    // The fake service keeps the entry of a closed notification, so its title can still be looked
    // up by the closed number.
    EXPECT_EQ(service_.Notifications[service_.Closed[0]].Summary, u"Gone"_s);
    // The disposed id 8 must not stay in the settings either, or the next run would take it for
    // one still on show.
    WaitUntilKept({9});
}

TEST_F(SystemNotifications, TheNextRunClosesExactlyTheEarlierNotificationsOfItsIdsAndTheOthersStillAnswer) {
    const uint extended = Show({.Title = u"Extended log"_s,
                                .Id = 1234,
                                .Buttons = {{.Label = u"Send"_s, .HandlerName = u"sendLog"_s, .Data = u"d"_s}}});
    const uint sync = Show(
        {.Title = u"Sync"_s, .Id = 99, .Buttons = {{.Label = u"Open"_s, .HandlerName = u"other"_s, .Data = u"o"_s}}});
    const uint upload = Show({.Title = u"Upload"_s, .Id = 42});
    // The earlier run has to have stored all three before it is dropped, as the next run knows
    // them from the settings alone.
    WaitUntilKept({1234, 99, 42});

    // The next run removes one and shows another under the same id as soon as it starts, before it has read what the
    // last one showed.
    provider_.reset();
    provider_ = Run(bus_.Client);
    // The new run has not shown 1234 itself, so it must remember this request until it has read
    // the stored entries.
    provider_->DisposeNotification(1234);
    // Has the title of an earlier notification but another id. The earlier one is closed on
    // account of its id 1234, not its title.
    const uint again = Show({.Title = u"Extended log"_s, .Id = 5678});
    // Showing id 42 again closes the earlier run's 42, which is the second closing awaited below.
    const uint uploadAgain = Show({.Title = u"Upload"_s, .Id = 42});
    WaitUntil([&] { return service_.Closed.size() == 2; });
    // Compared as sets, since the order of the two closings does not matter.
    EXPECT_EQ(std::set<uint>(service_.Closed.begin(), service_.Closed.end()), (std::set<uint>{extended, upload}));
    // Five different numbers: the new notifications did not take over the numbers of the earlier
    // ones.
    EXPECT_EQ(std::set<uint>({extended, sync, upload, again, uploadAgain}).size(), 5);

    // The closed one no longer answers; the other still reaches its handler, which closes it.
    Invoke(extended, service_.Notifications[extended].Actions[0]);
    // Sent after the press on the closed notification, so once this one has reached its handler
    // the other would have shown up as well.
    Invoke(sync, service_.Notifications[sync].Actions[0]);
    WaitUntil([&] { return !other_->Presses.empty(); });
    EXPECT_EQ(other_->Presses, (std::vector<std::pair<qint32, QString>>{{99, u"o"_s}}));
    EXPECT_TRUE(handler_->Presses.empty());
    WaitUntil([&] { return service_.Closed.size() == 3; });
    EXPECT_EQ(service_.Closed.back(), sync);
    // 1234 was disposed of, 99 was closed by its handler, and 42 is listed once although both runs
    // showed it.
    WaitUntilKept({5678, 42});
}

TEST_F(SystemNotifications, ADamagedRecordOfTheEarlierRunIsSetAsideWithOneLineAndTheRunKeepsItsOwn) {
    // Once the earlier run has stored what it showed, it has read the file too.
    Show({.Title = u"Sync"_s, .Id = 7});
    WaitUntilKept({7});
    provider_.reset();
    const QString path = folder_() + u"/settings/"_s + QLatin1String(ShownNotifications::SettingsName) + u".json"_s;
    // Breaks off inside a key, so it cannot be parsed as JSON.
    const QByteArray cutShort = R"({"Bus": ":1.4", "Entr)";
    QDir().mkpath(QFileInfo(path).path());
    QFile damaged(path);
    // Written once the earlier provider is gone and before the next one is made, so the next run
    // is the one that meets it.
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly) && damaged.write(cutShort) == cutShort.size());
    damaged.close();

    // Starts here so that the lines counted below belong to the second run.
    const LogCapture log;
    provider_ = Run(bus_.Client);
    Show({.Title = u"Upload"_s, .Id = 42});
    // Id 7 is lost with the damaged file; the new run's own entry is stored nonetheless.
    WaitUntilKept({42});
    EXPECT_EQ(log.Messages(LogLevel::Warn).filter(u"is damaged and starts afresh"_s).size(), 1) << log.Text();
    EXPECT_TRUE(log.Messages(LogLevel::Error).isEmpty()) << log.Text();
    QFile keptAside(path + u".damaged"_s);
    ASSERT_TRUE(keptAside.open(QIODevice::ReadOnly));
    // The copy holds the damaged bytes unchanged.
    EXPECT_EQ(keptAside.readAll(), cutShort);
}

TEST_F(SystemNotifications, OnTheBusOfANewLoginTheEarlierNumbersAreLeftAlone) {
    Show({.Title = u"Extended log"_s, .Id = 1234, .TapAction = NotificationTapActionContainer{u"sendLog"_s, u"t"_s}});
    WaitUntilKept({1234});
    provider_.reset();

    // There another application's notification has the number that the earlier run's had.
    PrivateBus next;
    FakeNotificationServer service;
    next.Offer(Service, Path, service);
    // Calls the fake service directly, past the provider, as another application would. Its
    // "default" action has the key that the earlier notification's tap action answered to.
    const uint foreign = service.Notify({}, 0, {}, u"Another application"_s, {}, {u"default"_s, {}}, {}, -1);
    ASSERT_EQ(foreign, 1);

    provider_ = Run(next.Client);
    // If the stored number were still believed, this would close the other application's
    // notification.
    provider_->DisposeNotification(1234);
    FakeNotificationServer::Invoke(next.Server, foreign, u"default"_s);
    // The entries from the other bus are dropped from the settings, not just ignored.
    WaitUntilKept({});
    const uint mine =
        Show(*provider_, service, {.Buttons = {{.Label = u"B"_s, .HandlerName = u"other"_s, .Data = u"x"_s}}});
    FakeNotificationServer::Invoke(next.Server, mine, service.Notifications[mine].Actions[0]);
    // This press was sent after the one on the foreign notification. Once it has arrived, an empty
    // `handler_` shows that the first was ignored and is not merely late.
    WaitUntil([&] { return !other_->Presses.empty(); });
    EXPECT_TRUE(handler_->Presses.empty()) << "The other application's notification is not taken for ours.";
    WaitUntil([&] { return !service.Closed.empty(); });
    EXPECT_EQ(service.Closed, std::vector<uint>{mine});
}

TEST_F(SystemNotifications, AServiceThatHasRestartedIsNotAskedAboutTheNotificationsOfTheOneBefore) {
    Show({.Title = u"Extended log"_s, .Id = 1234, .TapAction = NotificationTapActionContainer{u"sendLog"_s, u"t"_s}});
    WaitUntilKept({1234});

    // The restarted service numbers anew, and another application's notification gets the same number.
    bus_.Server.unregisterService(Service);
    bus_.Server.unregisterObject(Path);
    // The new service speaks through a connection of its own, so the service name gets another
    // owner while the bus and the provider stay the same.
    QDBusConnection connection = bus_.Connect();
    FakeNotificationServer restarted;
    PrivateBus::Offer(connection, Service, Path, restarted);
    const uint foreign = restarted.Notify({}, 0, {}, u"Another application"_s, {}, {u"default"_s, {}}, {}, -1);
    // Makes sure that the two numbers really are equal; otherwise the presses below would prove
    // nothing.
    ASSERT_EQ(service_.Notifications.begin()->first, foreign);

    FakeNotificationServer::Invoke(connection, foreign, u"default"_s);
    const uint mine =
        Show(*provider_, restarted, {.Buttons = {{.Label = u"B"_s, .HandlerName = u"other"_s, .Data = u"x"_s}}});
    FakeNotificationServer::Invoke(connection, mine, restarted.Notifications[mine].Actions[0]);
    WaitUntil([&] { return !other_->Presses.empty(); });
    EXPECT_TRUE(handler_->Presses.empty()) << "The other application's notification is not taken for ours.";

    // The provider still knows 1234 from the service before, but must not send its number to this
    // one.
    provider_->DisposeNotification(1234);
    // What the provider asks of the service comes before what it shows next.
    Show(*provider_, restarted, {.Title = u"Sync"_s});
    EXPECT_EQ(restarted.Closed, std::vector<uint>{mine}) << "Closed by the button's handler, and nothing else.";
}

TEST(SystemNotificationsWithoutTheService, ShowNothingAndSaySoInTheLog) {
    const LogCapture log;
    const TestFolder folder;
    // No connection was opened under the name "none", so Qt gives one that is not connected.
    NotificationProvider provider([] { return std::vector<std::shared_ptr<ISystemNotificationButtonHandler>>(); },
                                  [] { return std::vector<std::shared_ptr<ISystemNotificationConversationHandler>>(); },
                                  std::make_shared<SettingsStorageProvider>(folder()), QDBusConnection(u"none"_s));

    AwaitCompletion(provider.ShowSystemNotificationAsync({.Title = u"T"_s}));

    EXPECT_TRUE(log.Contains(u"system notifications are not shown"_s)) << log.Text().toStdString();
}

/// A notification that an answer names.
struct Reattached final : IReattachedSystemNotification {
    // A fixed id, by which the routing test recognizes this notification in the recorded presses.
    qint32 Id() const override { return 5; }
    void Dispose() override {}
};

// Puts replies and read marks into one list, so a test sees their order as well: "order read",
// then "order: done".
struct RecordingConversationHandler final : ISystemNotificationConversationHandler {
    explicit RecordingConversationHandler(QString name) : name(std::move(name)) {}
    QString Name() const override { return name; }
    Task<> HandleVoiceReplyAsync(QString data, QString reply, std::shared_ptr<IReattachedSystemNotification>) override {
        Answers += data + u": "_s + reply;
        return {};
    }
    void HandleVoiceReadNotification(const QString& data,
                                     const std::shared_ptr<IReattachedSystemNotification>&) override {
        Answers += data + u" read"_s;
    }
    QString name;
    QStringList Answers;
};

/// Only routes.
struct RoutingProvider final : NotificationProviderBase {
    using NotificationProviderBase::NotificationProviderBase;
    // The three overrides only make the class concrete; what is tested is the routing it inherits.
    Task<std::shared_ptr<ISystemNotification>> ShowSystemNotificationAsync(SystemNotificationContent) override {
        co_return nullptr;
    }
    void DisposeNotification(qint32) override {}
    void DisposeNotification(const QString&) override {}
};

TEST(NotificationRouting, ReachesTheFirstHandlerOfExactlyThatNameAmongThoseRegisteredAtTheTime) {
    std::vector<std::shared_ptr<ISystemNotificationButtonHandler>> buttons;
    std::vector<std::shared_ptr<ISystemNotificationConversationHandler>> conversations;
    // The callbacks capture the vectors by reference, so handlers put in later are found without a
    // new provider.
    RoutingProvider provider([&] { return buttons; }, [&] { return conversations; });
    const auto notification = std::make_shared<Reattached>();

    // Registered after the provider was made.
    const auto first = std::make_shared<RecordingHandler>(u"sendLog"_s);
    const auto second = std::make_shared<RecordingHandler>(u"sendLog"_s);
    const auto upper = std::make_shared<RecordingHandler>(u"SendLog"_s);
    // The name that differs in case stands first and the duplicate last: "sendLog" has to pass
    // over `upper` and stop at `first`, while "sendlog" matches none of the three.
    buttons = {upper, first, second};
    Await(provider.HandleNotificationButtonClickAsync(u"sendLog"_s, notification, u"d"_s));
    Await(provider.HandleNotificationButtonClickAsync(u"sendlog"_s, notification, u"e"_s));
    EXPECT_EQ(first->Presses, (std::vector<std::pair<qint32, QString>>{{5, u"d"_s}}));
    ASSERT_EQ(first->Conversations.size(), 1);
    // A plain button click carries no conversation, so the handler gets an empty optional.
    EXPECT_FALSE(first->Conversations[0]);
    EXPECT_TRUE(second->Presses.empty());
    EXPECT_TRUE(upper->Presses.empty());

    const auto voice = std::make_shared<RecordingConversationHandler>(u"voice"_s);
    conversations = {std::make_shared<RecordingConversationHandler>(u"Voice"_s), voice};
    provider.HandleConversationRead(u"voice"_s, notification, u"order"_s);
    provider.HandleConversationReply(u"voice"_s, notification, u"order"_s, u"done"_s);
    provider.HandleConversationReply(u"nobody"_s, notification, u"order"_s, u"done"_s);
    // The reply for "nobody" adds nothing and does not fall back to another handler.
    EXPECT_EQ(voice->Answers, (QStringList{u"order read"_s, u"order: done"_s}));
}

} // namespace
} // namespace Korvid
