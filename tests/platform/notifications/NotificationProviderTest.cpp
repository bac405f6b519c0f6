#include "platform/notifications/NotificationProvider.h"

#include "platform/FakeNotificationServer.h"
#include "platform/PrivateBus.h"
#include "support/core/Await.h"
#include "support/logging/LogCapture.h"

#include <gmock/gmock.h>

#include <set>

namespace Korvid {
namespace {

class RecordingHandler final : public ISystemNotificationButtonHandler {
public:
    explicit RecordingHandler(QString name) : name_(std::move(name)) {}

    QString Name() const override { return name_; }
    Task<> HandleAsync(std::shared_ptr<IReattachedSystemNotification> notification, QString data,
                       std::optional<ConversationDataContainer> conversation) override {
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

/// A bus of its own, with the fake service on it.
class SystemNotifications : public testing::Test {
protected:
    SystemNotifications() {
        bus_.Offer("org.freedesktop.Notifications", "/org/freedesktop/Notifications", service_);
        provider_ = std::make_shared<NotificationProvider>(
            [this] { return std::vector<std::shared_ptr<ISystemNotificationButtonHandler>>{other_, handler_}; },
            [] { return std::vector<std::shared_ptr<ISystemNotificationConversationHandler>>(); }, bus_.Client);
    }

    /// Shows the notification and answers the service's number for it.
    uint Show(SystemNotificationContent content) { return Show(*provider_, std::move(content)); }
    uint Show(NotificationProvider& provider, SystemNotificationContent content) {
        const size_t before = service_.Notifications.size();
        Await(provider.ShowSystemNotificationAsync(std::move(content)));
        WaitUntil([&] { return service_.Notifications.size() > before; });
        return service_.Notifications.rbegin()->first;
    }

    void Invoke(uint id, const QString& action) { FakeNotificationServer::Invoke(bus_.Server, id, action); }

    PrivateBus bus_;
    FakeNotificationServer service_;
    const std::shared_ptr<RecordingHandler> other_ = std::make_shared<RecordingHandler>(u"other"_s);
    const std::shared_ptr<RecordingHandler> handler_ = std::make_shared<RecordingHandler>(u"sendLog"_s);
    std::shared_ptr<NotificationProvider> provider_;
};

TEST_F(SystemNotifications, AButtonPressReachesItsHandlerWithItsDataAndDisposingClosesTheNotification) {
    const uint id = Show({.Title = u"Extended log"_s,
                          .Text = u"<b>on</b>"_s,
                          .SubText = u"for 24 hours"_s,
                          .Id = 1234,
                          .Buttons = {{.Label = u"Send"_s, .HandlerName = u"sendLog"_s, .Data = u"a b&c=d+e%"_s},
                                      {.Label = u"Other"_s, .HandlerName = u"other"_s, .Data = u"x"_s}}});
    const auto& shown = service_.Notifications[id];
    EXPECT_EQ(shown.Summary, u"Extended log"_s);
    EXPECT_EQ(shown.Body, u"&lt;b&gt;on&lt;/b&gt;\nfor 24 hours"_s) << "Record data is never markup.";
    ASSERT_EQ(shown.Actions.size(), 4);
    EXPECT_EQ(shown.Actions[1], u"Send"_s);

    int invoked = 0;
    const Subscription counting = provider_->ActionInvoked.Subscribe([&] { ++invoked; });
    Invoke(id, shown.Actions[0]);
    WaitUntil([&] { return !handler_->Presses.empty(); });
    EXPECT_EQ(invoked, 1) << "The window comes forward.";

    EXPECT_EQ(handler_->Presses, (std::vector<std::pair<qint32, QString>>{{1234, u"a b&c=d+e%"_s}}));
    EXPECT_TRUE(other_->Presses.empty());
    WaitUntil([&] { return !service_.Closed.empty(); });
    EXPECT_EQ(service_.Closed, std::vector<uint>{id});
}

TEST_F(SystemNotifications, ADesktopThatShowsNoMarkupGetsTheTextAsItStands) {
    service_.Capabilities = QStringList{u"actions"_s, u"body"_s};
    NotificationProvider plain([] { return std::vector<std::shared_ptr<ISystemNotificationButtonHandler>>(); },
                               [] { return std::vector<std::shared_ptr<ISystemNotificationConversationHandler>>(); },
                               bus_.Client);

    // Escaped until the desktop has said what it shows.
    WaitUntil([&] {
        return service_.Notifications[Show(plain, {.Title = u"T"_s, .Text = u"a < b & c"_s, .SubText = u"<i>"_s})]
                   .Body == u"a < b & c\n<i>"_s;
    });
}

TEST_F(SystemNotifications, ShowsOneToFiveButtonsAndTheTapActionAnswersAClickOnTheNotification) {
    for (const int count : {1, 5, 6}) {
        QList<NotificationButton> buttons(count, {.Label = u"B"_s, .HandlerName = u"other"_s, .Data = u"d"_s});
        const uint id = Show({.Title = u"T"_s, .Buttons = buttons});
        EXPECT_EQ(service_.Notifications[id].Actions.size(), count <= 5 ? 2 * count : 0) << count << " buttons";
    }

    const uint id =
        Show({.Title = u"Tap"_s, .Id = 7, .TapAction = NotificationTapActionContainer{u"sendLog"_s, u"t"_s}});
    Invoke(id, u"default"_s);
    WaitUntil([&] { return !handler_->Presses.empty(); });
    EXPECT_EQ(handler_->Presses.front(), (std::pair<qint32, QString>{7, u"t"_s}));
}

TEST_F(SystemNotifications, EachNotificationShownWithoutAnIdGetsOneOfItsOwnEvenInTheSameMillisecond) {
    constexpr int Count = 20;
    std::set<qint32> ids;
    for (int i = 0; i < Count; ++i)
        ids.insert(Await(provider_->ShowSystemNotificationAsync({.Title = u"T"_s}))->Id());
    EXPECT_EQ(ids.size(), Count);
    WaitUntil([&] { return service_.Notifications.size() == Count; });
}

TEST_F(SystemNotifications, AnActivationThatLacksAKeyOrNamesNoHandlerDoesNothing) {
    AwaitCompletion(provider_->HandleNotificationActionAsync({{u"data"_s, u"d"_s}, {u"handlerName"_s, u"sendLog"_s}}));
    AwaitCompletion(provider_->HandleNotificationActionAsync(
        {{u"data"_s, u"d"_s}, {u"handlerName"_s, u"nobody"_s}, {u"notificationId"_s, u"1"_s}}));

    EXPECT_TRUE(handler_->Presses.empty());
    EXPECT_TRUE(other_->Presses.empty());
}

TEST(SystemNotificationsWithoutTheService, ShowNothingAndSaySoInTheLog) {
    const LogCapture log;
    NotificationProvider provider([] { return std::vector<std::shared_ptr<ISystemNotificationButtonHandler>>(); },
                                  [] { return std::vector<std::shared_ptr<ISystemNotificationConversationHandler>>(); },
                                  QDBusConnection(u"none"_s));

    AwaitCompletion(provider.ShowSystemNotificationAsync({.Title = u"T"_s}));

    EXPECT_TRUE(log.Contains(u"system notifications are not shown"_s)) << log.Text().toStdString();
}

/// A notification that an answer names.
struct Reattached final : IReattachedSystemNotification {
    qint32 Id() const override { return 5; }
    void Dispose() override {}
};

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
    Task<std::shared_ptr<ISystemNotification>> ShowSystemNotificationAsync(SystemNotificationContent) override {
        co_return nullptr;
    }
    void DisposeNotification(qint32) override {}
    void DisposeNotification(const QString&) override {}
};

TEST(NotificationRouting, ReachesTheFirstHandlerOfExactlyThatNameAmongThoseRegisteredAtTheTime) {
    std::vector<std::shared_ptr<ISystemNotificationButtonHandler>> buttons;
    std::vector<std::shared_ptr<ISystemNotificationConversationHandler>> conversations;
    RoutingProvider provider([&] { return buttons; }, [&] { return conversations; });
    const auto notification = std::make_shared<Reattached>();

    // Registered after the provider was made.
    const auto first = std::make_shared<RecordingHandler>(u"sendLog"_s);
    const auto second = std::make_shared<RecordingHandler>(u"sendLog"_s);
    const auto upper = std::make_shared<RecordingHandler>(u"SendLog"_s);
    buttons = {upper, first, second};
    Await(provider.HandleNotificationButtonClickAsync(u"sendLog"_s, notification, u"d"_s));
    Await(provider.HandleNotificationButtonClickAsync(u"sendlog"_s, notification, u"e"_s));
    EXPECT_EQ(first->Presses, (std::vector<std::pair<qint32, QString>>{{5, u"d"_s}}));
    ASSERT_EQ(first->Conversations.size(), 1);
    EXPECT_FALSE(first->Conversations[0]);
    EXPECT_TRUE(second->Presses.empty());
    EXPECT_TRUE(upper->Presses.empty());

    const auto voice = std::make_shared<RecordingConversationHandler>(u"voice"_s);
    conversations = {std::make_shared<RecordingConversationHandler>(u"Voice"_s), voice};
    provider.HandleConversationRead(u"voice"_s, notification, u"order"_s);
    provider.HandleConversationReply(u"voice"_s, notification, u"order"_s, u"done"_s);
    provider.HandleConversationReply(u"nobody"_s, notification, u"order"_s, u"done"_s);
    EXPECT_EQ(voice->Answers, (QStringList{u"order read"_s, u"order: done"_s}));
}

} // namespace
} // namespace Korvid

#include "NotificationProviderTest.moc"
