#include "app/startup/WebFocusEvents.h"
#include "support/core/Await.h"
#include "ui/web/WebTest.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QQuickItem>

using namespace Qt::StringLiterals;

namespace Korvid {
namespace {

/// A screen reader on the desktop's accessibility bus: the names and roles of the objects that the bus says took the
/// focus, in the order that it says so.
class HeardFocus : public QObject {
    Q_OBJECT

public:
    HeardFocus() {
        const QDBusMessage address = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s, u"org.a11y.Bus"_s, u"GetAddress"_s));
        bus_ = QDBusConnection::connectToBus(address.arguments().value(0).toString(), u"screen-reader"_s);
        // The bridge sends only the events that a listener has asked the registry for.
        QDBusMessage listen =
            QDBusMessage::createMethodCall(u"org.a11y.atspi.Registry"_s, u"/org/a11y/atspi/registry"_s,
                                           u"org.a11y.atspi.Registry"_s, u"RegisterEvent"_s);
        listen << u"object:state-changed:focused"_s;
        bus_.call(listen);
        bus_.connect({}, {}, u"org.a11y.atspi.Event.Object"_s, u"StateChanged"_s, this,
                     SLOT(OnStateChanged(QDBusMessage)));
    }
    ~HeardFocus() override { QDBusConnection::disconnectFromBus(u"screen-reader"_s); }

    void Clear() {
        Names.clear();
        Roles.clear();
        Ids.clear();
    }

    QStringList Names;
    QList<QAccessible::Role> Roles;
    QList<QAccessible::Id> Ids;
    /// Called as each is heard.
    std::function<void()> Heard = [] {};

private Q_SLOTS:
    void OnStateChanged(const QDBusMessage& message) {
        if (message.arguments().value(0).toString() != u"focused"_s || message.arguments().value(1).toInt() != 1)
            return;
        // The path ends in the interface's id, in this process.
        const QAccessible::Id id = message.path().section(u'/', -1).toUInt();
        QAccessibleInterface* const focused = QAccessible::accessibleInterface(id);
        Names += focused ? focused->text(QAccessible::Name) : u"(gone)"_s;
        Roles += focused ? focused->role() : QAccessible::NoRole;
        Ids += id;
        Heard();
    }

private:
    QDBusConnection bus_{u"none"_s};
};

/// A web view between two controls of the window, with the guard on the way to the bus as the client has it.
class WebFocusEventsBusTest : public WebTest {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("ON_ACCESSIBILITY_BUS"))
            GTEST_SKIP() << "This needs the accessibility bus: run it with on-accessibility-bus.sh, as ctest does.";
        WebFocusEvents::Install();
    }
    void TearDown() override { WebFocusEvents::Uninstall(); }

    /// Shows the page between the two controls, the first of which has the keys.
    void ShowPage(const QByteArray& html) {
        Serve("/page", html);
        Show(R"(Column {
            width: 400; height: 500
            Item { objectName: "before"; width: 40; height: 40; activeFocusOnTab: true
                   Accessible.role: Accessible.Button; Accessible.name: "Before" }
            HybridWebView { objectName: "web"; width: 400; height: 300 }
            Item { objectName: "after"; width: 40; height: 40; activeFocusOnTab: true
                   Accessible.role: Accessible.Button; Accessible.name: "After" }
        })");
        Open(u"/page"_s);
        // Once the bridge hears the registry, the bus names the control that takes the focus.
        QQuickItem* const before = Window.Find(u"before"_s);
        QQuickItem* const after = Window.Find(u"after"_s);
        QElapsedTimer moved;
        WaitUntil([&] {
            if (!moved.isValid() || moved.hasExpired(100)) {
                (before->hasActiveFocus() ? after : before)->forceActiveFocus();
                moved.start();
            }
            return !heard.Names.isEmpty();
        });
        before->forceActiveFocus();
        WaitUntil([&] { return !heard.Names.isEmpty() && heard.Names.constLast() == u"Before"_s; });
        heard.Clear();
    }

    /// Opens the page in a view that takes the keys as it opens, as the sign-in page's popup gives its page the keys,
    /// waits until the bus has heard of it what `heardThePage` asks, and then gives the keys to a control after it.
    void OpenWithTheKeys(const QByteArray& html, const std::function<bool()>& heardThePage) {
        Serve("/opening", html);
        heard.Clear();
        Show(R"(Column {
            property url address
            width: 400; height: 500
            FocusScope { id: scope; width: 400; height: 300
                HybridWebView { anchors.fill: parent; isPageContent: true; uri: parent.parent.address } }
            Item { objectName: "after"; width: 40; height: 40
                   Accessible.role: Accessible.Button; Accessible.name: "After" }
            Component.onCompleted: scope.forceActiveFocus(Qt.PopupFocusReason)
        })",
             {{"address", Server.Url(u"/opening"_s)}});
        WaitUntil(heardThePage);
        // The page answers the guard, which asked once the load had ended, before it answers a script asked now after
        // two drawings; and the bridge sends its events in order: what the bus heard before "After" is all it heard.
        Eval(u"new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))"_s);
        Window.Find(u"after"_s)->forceActiveFocus();
        WaitUntil([&] { return heard.Names.contains(u"After"_s); });
    }

    /// Presses Tab and waits for the bus to name `name` once more: the events of an entry into the page come before
    /// those of the next move of the focus, as the browser sends them in order.
    void TabTo(const QString& name, Qt::KeyboardModifiers modifiers = {}) {
        const qsizetype times = heard.Names.count(name);
        Window.PressKey(Qt::Key_Tab, modifiers);
        WaitUntil([&] { return heard.Names.count(name) > times; });
    }

    HeardFocus heard;
};

// The browser named its document as Tab gave it the focus, then the element that the page's focus moved to, then the
// document again: a screen reader said the document last while the keys acted on the element.
TEST_F(WebFocusEventsBusTest, TabIntoAPageNamesTheElementWithTheKeysOnceAndEachControlAfterItOnce) {
    ShowPage("<title>Report</title><h1>Service report</h1><a href='#terms'>Terms</a> <button>Sign</button>");
    TabTo(u"Terms"_s);
    TabTo(u"Sign"_s);
    EXPECT_EQ(Eval(u"document.activeElement.textContent"_s), Value(u"Sign"_s)) << "where the keys are";
    TabTo(u"After"_s);
    EXPECT_THAT(heard.Names, testing::ElementsAre(u"Terms"_s, u"Sign"_s, u"After"_s));

    // Back into it at its last element, out at the top, and in once more where the page's focus was left.
    heard.Clear();
    TabTo(u"Sign"_s, Qt::ShiftModifier);
    TabTo(u"Terms"_s, Qt::ShiftModifier);
    TabTo(u"Before"_s, Qt::ShiftModifier);
    TabTo(u"Terms"_s);
    TabTo(u"Sign"_s);
    EXPECT_THAT(heard.Names, testing::ElementsAre(u"Sign"_s, u"Terms"_s, u"Before"_s, u"Terms"_s, u"Sign"_s));
}

TEST_F(WebFocusEventsBusTest, TabIntoAPageWithNothingToFocusNamesItsDocumentOnce) {
    ShowPage("<title>Notes</title><p>Nothing here takes the keys.</p>");
    TabTo(u"Notes"_s);
    TabTo(u"After"_s);
    EXPECT_THAT(heard.Names, testing::ElementsAre(u"Notes"_s, u"After"_s));
}

// As the signature pad closed on the report, which had loaded again with the keys on the pad and focused its new box,
// the browser named the page as its own state held it, the box that went or its document, and then the new box; a
// new page that focuses nothing was heard as the box that went alone.
TEST_F(WebFocusEventsBusTest, KeysThatComeBackToAPageAreHeardOnceOnWhatItFocusedMeanwhile) {
    const struct {
        const char* name;
        Qt::FocusReason reason;
        QByteArray html;
        QString focus;
        QString heard;
    } cases[]{
        {"an element, as a popup closes", Qt::PopupFocusReason,
         "<title>Report</title><button>Terms</button><button id=s>Andre Pruitt</button>", u"s.focus()"_s,
         u"Andre Pruitt"_s},
        {"an element, for another reason", Qt::OtherFocusReason,
         "<title>Report</title><button>Terms</button><button id=s>Andre Pruitt</button>", u"s.focus()"_s,
         u"Andre Pruitt"_s},
        {"the same element", Qt::PopupFocusReason, {}, {}, u"Andre Pruitt, Tap here to sign"_s},
        // Its document, whose name the browser keeps from the page before.
        {"nothing", Qt::PopupFocusReason, "<title>Notes</title><p>Nothing here takes the keys.</p>", u"0"_s, {}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        ShowPage("<title>Report</title><button>Andre Pruitt, Tap here to sign</button>");
        TabTo(u"Andre Pruitt, Tap here to sign"_s);
        // The keys go to a control outside the page, as an overlay holds them, while the page may load again and move
        // its focus.
        Window.Find(u"after"_s)->forceActiveFocus();
        WaitUntil([&] { return heard.Names.contains(u"After"_s); });
        if (!entry.html.isEmpty()) {
            Serve("/next", entry.html);
            Open(u"/next"_s);
            Eval(entry.focus);
        }
        Eval(u"new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))"_s);
        heard.Clear();
        Window.Find(u"web"_s)->forceActiveFocus(entry.reason);
        WaitUntil([&] { return !heard.Names.isEmpty(); });
        // The page answers the guard, which asked as the keys came back, before it answers a script asked now after
        // two drawings; and the bridge sends its events in order: what the bus heard before "Before" is all it heard.
        Eval(u"new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))"_s);
        Window.Find(u"before"_s)->forceActiveFocus();
        WaitUntil([&] { return heard.Names.contains(u"Before"_s); });
        ASSERT_THAT(heard.Names, testing::SizeIs(2));
        EXPECT_EQ(heard.Names[1], u"Before"_s);
        if (entry.heard.isEmpty())
            EXPECT_EQ(heard.Roles[0], QAccessible::WebDocument) << heard.Names[0].toStdString();
        else
            EXPECT_EQ(heard.Names[0], entry.heard);
    }
}

// A view that took the keys as it opened, before its browser's item was made, named its own item first: an unnamed
// filler that a screen reader said before the page. Then, as its page was still loading, the browser named its empty
// document, and the element that the page focused only after that: the sign-in page was heard twice.
TEST_F(WebFocusEventsBusTest, APageThatOpensWithTheKeysIsHeardOnceOnTheElementThatItFocuses) {
    const struct {
        const char* name;
        QByteArray html;
    } pages[]{
        {"autofocus", "<title>Sign in</title><p>Choose</p><button autofocus>Maya Okafor</button><button>Ben</button>"},
        {"load handler", "<title>Sign in</title><p>Choose</p><button>Ben</button><button id=m>Maya Okafor</button>"
                         "<script>addEventListener('load', () => m.focus())</script>"},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        ShowPage("<title>Start</title>");
        OpenWithTheKeys(page.html, [&] { return heard.Names.contains(u"Maya Okafor"_s); });
        EXPECT_EQ(Eval(u"document.activeElement.textContent"_s), Value(u"Maya Okafor"_s)) << "where the keys were";
        EXPECT_THAT(heard.Names, testing::ElementsAre(u"Maya Okafor"_s, u"After"_s));
    }
}

// Holding the document back until an element names itself would leave a page that focuses nothing unheard.
TEST_F(WebFocusEventsBusTest, APageThatOpensWithTheKeysAndFocusesNothingIsHeardOnceAsItsDocument) {
    ShowPage("<title>Start</title>");
    const int loads = Loads;
    std::optional<int> loadsWhenNamed;
    heard.Heard = [&] { loadsWhenNamed = loadsWhenNamed.value_or(Loads); };
    OpenWithTheKeys("<title>Notes</title><p>Nothing here takes the keys.</p>",
                    [&] { return heard.Roles.contains(QAccessible::WebDocument); });
    EXPECT_THAT(heard.Roles, testing::ElementsAre(QAccessible::WebDocument, QAccessible::Button));
    EXPECT_GT(loadsWhenNamed, loads) << "named once its page has loaded, not as the empty document before it";
    // The browser may give the document its title a little after the page has said that nothing in it has the focus,
    // and tells nobody when.
    WaitUntil([&] {
        QAccessibleInterface* const document = QAccessible::accessibleInterface(heard.Ids.value(0));
        return document && document->text(QAccessible::Name) == u"Notes"_s;
    });
}

} // namespace
} // namespace Korvid

#include "WebFocusEventsBusTest.moc"
