#include "foundation/values/Json.h"
#include "navigation/views/IPageElements.h"
#include "navigation/views/IPageTab.h"
#include "navigation/views/IPageView.h"
#include "navigation/views/IPageWithTabsView.h"
#include "platform/http/CertificatePolicy.h"
#include "platform/sockets/Socket.h"
#include "support/logging/LogCapture.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeNavigationView.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/menus/provider/PopupMenuProvider.h"
#include "ui/shell/menu/MainMenu.h"
#include "ui/shell/remote/AppRemoteControl.h"
#include "ui/shellframes/MenuFixtures.h"

#include <QThread>
#include <QWebSocket>
#include <QWebSocketServer>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// The automation host: a real web-socket server on the loopback interface that asks and waits for the answer.
class AutomationHost {
public:
    AutomationHost() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QWebSocketServer::newConnection, [this] {
            QWebSocket* connection = server_.nextPendingConnection();
            connection->setParent(&server_); // The server leaves its connections to the caller.
            QObject::connect(connection, &QWebSocket::textMessageReceived,
                             [this](const QString& text) { answers_.append(text); });
            connections_.append(connection);
        });
    }

    QString Address() const { return u"ws://127.0.0.1:%1"_s.arg(server_.serverPort()); }
    int Connections() const { return int(connections_.size()); }

    /// Waits for the client to be connected.
    void WaitForConnection(int count) {
        WaitUntil(
            [&] { return Connections() >= count && connections_.last()->state() == QAbstractSocket::ConnectedState; });
    }

    /// Sends a request and gives the answer.
    Value Ask(const QString& request) {
        const qsizetype before = answers_.size();
        connections_.last()->sendTextMessage(request);
        WaitUntil([&] { return answers_.size() > before; });
        return ParseJson(answers_.last());
    }

    Value Ask(const ValueMap& request) { return Ask(ToJsonString(Value(request))); }

    /// Sends a request that the client cannot read, and waits until it has closed the connection.
    void SendUnreadable(const QString& text) {
        QWebSocket* connection = connections_.last();
        connection->sendTextMessage(text);
        WaitUntil([&] { return connection->state() == QAbstractSocket::UnconnectedState; });
    }

    void CloseConnection() { connections_.last()->close(); }

    void WaitForDisconnection() {
        WaitUntil([&] { return connections_.last()->state() == QAbstractSocket::UnconnectedState; });
    }

private:
    QWebSocketServer server_{u"host"_s, QWebSocketServer::NonSecureMode};
    QList<QWebSocket*> connections_;
    QStringList answers_;
};

class FakeTab final : public IPageTab {
public:
    explicit FakeTab(QString id) : id_(std::move(id)) {}
    QString Id() const override { return id_; }

private:
    QString id_;
};

/// A page's model with tabs, which notes on which thread it was driven.
class FakePageModel final : public IIdentifiable, public IPageViewModelWithTabs {
public:
    FakePageModel(QString id, QStringList tabIds) : id_(std::move(id)) {
        for (const QString& tab : tabIds)
            tabs_.append(std::make_shared<FakeTab>(tab));
    }

    QString Id() const override { return id_; }
    QList<std::shared_ptr<IPageTab>> PageTabs() const override { return tabs_; }
    void SelectTab(int index) override {
        OnUiThread = QThread::currentThread() == qApp->thread();
        SelectedTab = index;
    }

    int SelectedTab = 0;
    bool OnUiThread = false;

private:
    QString id_;
    QList<std::shared_ptr<IPageTab>> tabs_;
};

/// A page's view that scrolls and shows tabs, where real pages are not yet there.
class FakePage final : public ObservableObject,
                       public IPageView,
                       public IPageWithTabsView,
                       public IPageScrollTo,
                       public IPageScrollTheElement,
                       public IPageElements {
public:
    explicit FakePage(std::shared_ptr<FakePageModel> model) : model_(std::move(model)) {}

    std::shared_ptr<IIdentifiable> Model() const override { return model_; }
    int TabCount() const override { return int(model_->PageTabs().size()); }
    std::shared_ptr<IPageTab> CurrentTab() const override {
        return TabCount() ? model_->PageTabs()[model_->SelectedTab] : nullptr;
    }
    std::shared_ptr<IPageViewModelWithTabs> TabsViewModel() const override { return model_; }

    Task<> ScrollToElementByIdAsync(QString id) override {
        Note(u"to "_s + id);
        co_return;
    }
    Task<> ScrollTheElementByIdAsync(QString id, QString child) override {
        Note(u"inside "_s + id + u" to "_s + child);
        co_return;
    }
    Task<std::optional<EditInfo>> GetElementInfoByIdAsync(QString id, QString) override {
        if (id == u"quantity")
            co_return EditInfo{.ReadOnly = true};
        co_return std::nullopt;
    }

    QStringList Scrolls;

private:
    void Note(const QString& scroll) {
        Scrolls.append(scroll + (QThread::currentThread() == qApp->thread() ? u""_s : u" (off the UI thread)"_s));
    }

    std::shared_ptr<FakePageModel> model_;
};

/// A view's content that is no page.
class NoPage final : public ObservableObject {};

/// The navigation manager with a stack of pages.
class StackOfPages final : public FakeNavigation {
public:
    QList<std::shared_ptr<NavigationStackEntry>> GetNavigationStackEntries() const override { return Entries; }

    void Push(const QString& level, std::shared_ptr<ObservableObject> content) {
        const auto view = std::make_shared<FakeNavigationView>(level, std::move(content));
        Entries.prepend(std::make_shared<NavigationStackEntry>([view] { return view; },
                                                               NavigationUri(u"https://host/page/"_s + level)));
    }

    QList<std::shared_ptr<NavigationStackEntry>> Entries;
};

class RemoteControlTest : public testing::Test {
protected:
    RemoteControlTest() {
        scripts->Add(u"orders"_s, 0);
        scripts->Add(u"customers"_s, 1);
        navigation->Push(u"navigationLevel:1"_s, orders);
        navigation->Push(u"navigationLevel:2"_s, Make<NoPage>());
    }

    /// Starts the client with these launch switches.
    std::shared_ptr<AppRemoteControl> Start(const QStringList& switches) {
        auto remote = std::make_shared<AppRemoteControl>(
            nullptr, [this] { return menu; }, AppRemoteControl::Options{.Sockets = [] {
                return std::make_unique<Socket>(std::make_shared<CertificatePolicy>());
            }});
        CommandLineArguments arguments = CommandLineArguments::GetCommandLineArguments(switches);
        remote->NotifyApplicationInitialized(arguments, QDir());
        return remote;
    }

    static ValueMap Request(int id, int action, ValueMap path = {}) {
        return {{"Id", id}, {"ActionType", action}, {"Path", std::move(path)}};
    }

    /// The answer's status, code and message, as "1 1 You pinged me!".
    static QString Summary(const Value& answer) {
        return Format("{} {} {}", answer["Status"].ToString(), answer["StatusCode"].ToString(),
                      answer["Message"].ToString());
    }

    TestWindow window;
    std::shared_ptr<PopupMenuProvider> popupMenus = Make<PopupMenuProvider>();
    PreservedStatesFolder preserved;
    std::shared_ptr<FakeMenuProvider> scripts = Make<FakeMenuProvider>();
    std::shared_ptr<MainMenu> menu =
        Make<MainMenu>(std::vector<std::shared_ptr<IMainMenuProvider>>{scripts}, popupMenus, preserved.Start());
    const std::shared_ptr<FakePageModel> ordersModel =
        std::make_shared<FakePageModel>(u"orders"_s, QStringList{"open", "done"});
    const std::shared_ptr<FakePage> orders = Make<FakePage>(ordersModel);
    const std::shared_ptr<StackOfPages> navigation = std::make_shared<StackOfPages>();
    ScopedService navigationService{Service::Navigation, navigation};
    AutomationHost host;
};

TEST_F(RemoteControlTest, AnswersPingMenuTabsAndScrollingOnTheUiThread) {
    const auto remote = Start({"-remoteControlServer", host.Address()});
    host.WaitForConnection(1);

    const Value ping = host.Ask(Request(7, 0));
    EXPECT_EQ(ping["Id"], Value(7));
    EXPECT_EQ(ping["ActionType"], Value(0));
    EXPECT_EQ(Summary(ping), "1 1 You pinged me!");
    EXPECT_EQ(Summary(host.Ask(Request(8, 9))), "2 8 ActionType is not supported.");
    // A request reads only the members of its own action's path, and what it leaves out of the rest as 0.
    for (const auto& [request, answer] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"({"Id": 1, "ActionType": 0, "Path": 5})", "1 1 You pinged me!"},
             {R"({"Id": 1})", "1 1 You pinged me!"},
             {R"({"Id": 1, "ActionType": 9, "Path": [1]})", "2 8 ActionType is not supported."},
             {R"({"Id": 1, "ActionType": 4, "Path": {"NavigationLevelId": "navigationLevel:1", "PageId": "orders",
                  "TabId": "open", "ElementId": 3}})",
              "1 1 Selected a Tab with Id : 'open'"}})
        EXPECT_EQ(Summary(host.Ask(QString::fromUtf8(request))), answer);
    EXPECT_EQ(host.Ask(u"{\"ActionType\": 0}"_s)["Id"], Value(0));

    const Value menuInfo = host.Ask(Request(9, 3));
    EXPECT_EQ(Summary(menuInfo), "1 1 Have fun!");
    EXPECT_EQ(menuInfo["MainMenuInfo"].At(1), Value(ValueMap{{"id", "customers"},
                                                             {"caption", "Customers"},
                                                             {"splitViewCapable", false},
                                                             {"splitViewActive", false},
                                                             {"isActive", false},
                                                             {"location", "MainMenu"},
                                                             {"position", 2}}));

    const ValueMap page{{"NavigationLevelId", "navigationLevel:1"}, {"PageId", "orders"}};
    const auto with = [&](ValueMap path, const char* key, const char* value) {
        path.Set(QString::fromLatin1(key), value);
        return path;
    };
    EXPECT_EQ(Summary(host.Ask(Request(10, 4, with(page, "TabId", "done")))), "1 1 Selected a Tab with Id : 'done'");
    EXPECT_EQ(ordersModel->SelectedTab, 1);
    EXPECT_TRUE(ordersModel->OnUiThread);

    // With two tabs, scrolling takes the current one when the request names none.
    EXPECT_EQ(Summary(host.Ask(Request(11, 1, with(page, "ElementId", "notes")))),
              "1 1 Scrolled to element with Id : 'notes'");
    EXPECT_EQ(Summary(host.Ask(Request(12, 5, with(with(page, "ElementId", "parts"), "ScrollToChildId", "seal")))),
              "1 1 Scrolled to element with Id : 'parts'");
    EXPECT_EQ(orders->Scrolls, (QStringList{"to notes", "inside parts to seal"}));

    const Value info = host.Ask(Request(13, 2, with(with(page, "ElementId", "quantity"), "TabContentId", "done")));
    EXPECT_EQ(Summary(info), "1 1 Have fun!");
    EXPECT_EQ(info["Info"], Value(ValueMap{{"readOnly", true}}));
}

TEST_F(RemoteControlTest, AnswersWhatItCannotFindWithTheCodeThatSaysWhy) {
    const auto remote = Start({"-remoteControlServer", host.Address()});
    host.WaitForConnection(1);
    const ValueMap page{{"NavigationLevelId", "navigationLevel:1"}, {"PageId", "orders"}};
    const auto with = [&](const char* key, const char* value) {
        ValueMap path = page;
        path.Set(QString::fromLatin1(key), value);
        return path;
    };
    struct Case {
        int Action;
        ValueMap Path;
        const char* Answer;
    };
    for (const Case& failure : {
             Case{4,
                  {{"NavigationLevelId", "navigationLevel:9"}, {"PageId", "orders"}},
                  "2 2 Navigation Level (navigationLevel:9) was not found."},
             Case{4,
                  {{"NavigationLevelId", "navigationLevel:1"}, {"PageId", "parts"}},
                  "2 3 The Page (parts) was not found. Current Page is orders"},
             Case{1,
                  {{"NavigationLevelId", "navigationLevel:2"}, {"PageId", "x"}},
                  "2 3 The Page (x) was not found. Current Page is null"},
             Case{4, with("TabId", "later"),
                  "2 12 No Tab was found with the id : (later), check id or other details. Current Page is orders, "
                  "These are the Current Ids of the Tabs : (open,done)"},
             Case{1, with("TabContentId", "done"), "2 7 Tab (done) was not found. Current Tab is open"},
             Case{2, with("ElementId", "quantity"), "2 7 Tab (null) was not found. Current Tab is open"},
             Case{2, with("TabContentId", "open"), "2 9 Could not found the element with id "},
             // Only a page without an id and a query without a tab are written as "null"; any other id that the
             // request leaves out is written as nothing.
             Case{4, {{"PageId", "orders"}}, "2 2 Navigation Level () was not found."},
             Case{4, page,
                  "2 12 No Tab was found with the id : (), check id or other details. Current Page is orders, "
                  "These are the Current Ids of the Tabs : (open,done)"},
         }) {
        EXPECT_EQ(Summary(host.Ask(Request(1, failure.Action, failure.Path))), failure.Answer);
    }
    EXPECT_EQ(host.Connections(), 1);
}

TEST_F(RemoteControlTest, ReadsALongRequestWholeAndConnectsAgainAfterLosingTheHost) {
    LogCapture log(LogLevel::Debug);
    auto remote = Start({"-remoteControlServer", host.Address()});
    host.WaitForConnection(1);

    const ValueMap longPath{{"NavigationLevelId", "navigationLevel:1"}, {"PageId", QString(3000, u'p')}};
    EXPECT_EQ(host.Ask(Request(3, 0, longPath))["Message"], Value("You pinged me!"));
    EXPECT_EQ(host.Connections(), 1);

    host.CloseConnection();
    host.WaitForConnection(2);
    EXPECT_EQ(Summary(host.Ask(Request(4, 0))), "1 1 You pinged me!");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Connection closed by remote server"));

    // What cannot be read costs the connection, and the client comes back.
    host.SendUnreadable(u"null"_s);
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "Data cold not be deserialized."));
    host.WaitForConnection(3);
    host.SendUnreadable(u"{\"Id\": \"seven\"}"_s);
    host.WaitForConnection(4);
    EXPECT_EQ(Summary(host.Ask(Request(5, 0))), "1 1 You pinged me!");

    // The connection goes with the client.
    remote.reset();
    host.WaitForDisconnection();
}

TEST_F(RemoteControlTest, StartsOnlyForAnAbsoluteAddress) {
    LogCapture log(LogLevel::Debug);
    const auto none = Start({});
    const auto empty = Start({"-remoteControlServer", ""});
    EXPECT_EQ(log.Text(), "");
    const auto relative = Start({"-remoteControlServer", "remote/host"});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Command line parameter for remote control server is not valid!"));
    EXPECT_FALSE(log.Contains("try to connect to"));
    EXPECT_EQ(host.Connections(), 0);
}

} // namespace
} // namespace Korvid
