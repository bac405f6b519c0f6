#include "app/startup/QuickAccessibility.h"

#include "platform/PrivateBus.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace Korvid {
namespace {

/// A disabled item, one of our buttons that acts disabled while its item stays enabled, one that acts, a plain text,
/// a text that Tab reaches, buttons of ours with roles of their own, a radio button and a chip, and a field with a
/// placeholder and a description, as the signer's name has.
constexpr char Form[] = R"(import QtQuick
import QtQuick.Templates as T
Item {
    width: 300; height: 200
    Rectangle {
        objectName: "disabled"; enabled: false; width: 40; height: 40
        Accessible.role: Accessible.Button; Accessible.name: "Decrease"
    }
    Item {
        objectName: "inactive"; property bool isActive: false; activeFocusOnTab: isActive; width: 40; height: 40
        Accessible.role: Accessible.Button; Accessible.name: "Increase"
    }
    Item {
        objectName: "button"; activeFocusOnTab: true; x: 60; y: 100; width: 40; height: 40
        Accessible.role: Accessible.Button; Accessible.name: "Add"
    }
    Text { objectName: "label"; text: "Duration"; Accessible.role: Accessible.StaticText }
    Text { objectName: "link"; text: "Terms"; activeFocusOnTab: true; Accessible.role: Accessible.StaticText }
    T.AbstractButton {
        objectName: "radio"; width: 40; height: 40; property int accessibleRole: Accessible.RadioButton
        Accessible.role: accessibleRole; Accessible.name: "Partly done"; readonly property bool accessibleChecked: true
    }
    T.AbstractButton {
        objectName: "chip"; width: 40; height: 40; property int accessibleRole: Accessible.CheckBox
        property bool isSelected; readonly property bool accessibleChecked: isSelected
        Accessible.role: accessibleRole; Accessible.name: "Hydraulic"
    }
    T.TextField {
        objectName: "name"; width: 40; height: 40; placeholderText: "Name"
        property string accessibleDescription: "Please enter name before signing"
        Accessible.role: Accessible.EditableText; Accessible.name: placeholderText
        Accessible.description: accessibleDescription
    }
    Item {
        objectName: "dropdown"; activeFocusOnTab: true; width: 40; height: 40; property bool accessibleExpanded
        Accessible.role: Accessible.ComboBox; Accessible.name: "Cause"
    }
    Item {
        objectName: "entry"; activeFocusOnTab: true; width: 40; height: 40; property bool opensMenu
        property var accessibleExpanded: opensMenu ? false : undefined
        Accessible.role: Accessible.Button; Accessible.name: "Today"
    }
    Item {
        objectName: "tab"; width: 40; height: 40; Accessible.role: Accessible.PageTab; Accessible.name: "Parts"
        Accessible.selectable: true
    }
    Item {
        objectName: "stepper"; activeFocusOnTab: true; width: 40; height: 40; property string accessibleAnnouncement
        Accessible.role: Accessible.Button; Accessible.name: "Increase"
    }
})";

/// Hears the state changes and announcements that the accessibility bus carries.
class StateChangeListener : public QObject {
    Q_OBJECT

public:
    explicit StateChangeListener(QDBusConnection bus) {
        for (const QString& member : {u"StateChanged"_s, u"Announcement"_s})
            EXPECT_TRUE(bus.connect({}, {}, u"org.a11y.atspi.Event.Object"_s, member, this, SLOT(Hear(QDBusMessage))));
        // The bus takes the subscription without answering; a call that it answers comes after it.
        bus.call(QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                                                u"org.freedesktop.DBus"_s, u"GetId"_s));
    }

    QList<QDBusMessage> Heard;

Q_SIGNALS:
    void Arrived();

public Q_SLOTS:
    void Hear(const QDBusMessage& message) {
        Heard += message;
        Q_EMIT Arrived();
    }
};

class QuickAccessibilityTest : public testing::Test {
protected:
    QuickAccessibilityTest() {
        QuickAccessibility::Install();
        QAccessible::setActive(true);
        QQmlComponent(&engine).setData("import QtQuick\nItem {}", {});
        QQmlComponent component(&engine);
        component.setData(Form, {});
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        root->setParentItem(window.contentItem());
    }

    ~QuickAccessibilityTest() override {
        root.reset();
        QAccessible::setActive(false);
        QuickAccessibility::Uninstall();
    }

    QAccessibleInterface* Of(const char* name) {
        return QAccessible::queryAccessibleInterface(root->findChild<QQuickItem*>(QString::fromLatin1(name)));
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

TEST_F(QuickAccessibilityTest, AnItemThatIsOrActsDisabledSaysSoAndOnlyATextThatTabReachesIsFocusable) {
    struct Case {
        const char* Name;
        bool Disabled;
        bool Focusable;
    };
    for (const Case& expected : {Case{"disabled", true, false}, Case{"inactive", true, false},
                                 Case{"button", false, true}, Case{"label", false, false}, Case{"link", false, true}}) {
        SCOPED_TRACE(expected.Name);
        QAccessibleInterface* accessible = Of(expected.Name);
        ASSERT_TRUE(accessible);
        EXPECT_TRUE(QuickAccessibility::IsWrapped(accessible));
        EXPECT_EQ(accessible->state().disabled, expected.Disabled);
        EXPECT_EQ(accessible->state().focusable, expected.Focusable);
    }
    Of("inactive")->object()->setProperty("isActive", true);
    EXPECT_FALSE(Of("inactive")->state().disabled);

    // The tree that a screen reader walks is the wrapped one, from the window down.
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
    ASSERT_TRUE(top);
    EXPECT_TRUE(QuickAccessibility::IsWrapped(top));
    // The form itself is nothing to a screen reader: its first child is the window's.
    QAccessibleInterface* first = top->child(0);
    EXPECT_EQ(first, Of("disabled"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), top);
}

TEST_F(QuickAccessibilityTest, AButtonOfOursKeepsItsRoleAndCheckedStateAlsoWhenAScreenReaderComesLater) {
    // Qt's button sets its own role as it is completed and again as a screen reader comes.
    for (const bool comesLater : {false, true}) {
        SCOPED_TRACE(comesLater);
        if (comesLater) {
            QAccessible::setActive(false);
            QAccessible::setActive(true);
        }
        EXPECT_EQ(Of("radio")->role(), QAccessible::RadioButton);
        EXPECT_TRUE(Of("radio")->state().checked);
        EXPECT_EQ(Of("chip")->role(), QAccessible::CheckBox);
        EXPECT_FALSE(Of("chip")->state().checked);
    }
    Of("chip")->object()->setProperty("isSelected", true);
    EXPECT_TRUE(Of("chip")->state().checked);
}

// Qt's text field writes its placeholder over the description as it is completed while a screen reader runs, and
// again as one comes.
TEST_F(QuickAccessibilityTest, AFieldKeepsItsDescriptionAlsoWhenAScreenReaderComesLater) {
    for (const bool comesLater : {false, true}) {
        SCOPED_TRACE(comesLater);
        if (comesLater) {
            QAccessible::setActive(false);
            QAccessible::setActive(true);
        }
        EXPECT_EQ(Of("name")->text(QAccessible::Description), u"Please enter name before signing"_s);
        EXPECT_EQ(Of("name")->text(QAccessible::Name), u"Name"_s);
    }

    Of("name")->object()->setProperty("accessibleDescription", u"Too short"_s);
    EXPECT_EQ(Of("name")->text(QAccessible::Description), u"Too short"_s);
}

TEST_F(QuickAccessibilityTest, AControlThatOpensAListSaysWhetherItIsOpen) {
    QAccessibleInterface* dropdown = Of("dropdown");
    EXPECT_TRUE(dropdown->state().expandable);
    EXPECT_TRUE(dropdown->state().collapsed);
    EXPECT_FALSE(dropdown->state().expanded);
    // Only a control that can open says that it can, also where its view may leave the question undefined.
    EXPECT_FALSE(Of("button")->state().expandable);
    EXPECT_FALSE(Of("entry")->state().expandable);
    Of("entry")->object()->setProperty("opensMenu", true);
    EXPECT_TRUE(Of("entry")->state().expandable);
    EXPECT_TRUE(Of("entry")->state().collapsed);

    dropdown->object()->setProperty("accessibleExpanded", true);
    EXPECT_TRUE(dropdown->state().expanded);
    EXPECT_FALSE(dropdown->state().collapsed);
}

// Qt's bridge forwards no change of the expanded or the selected state and has no announcement; they reach the bus as
// the bridge's own events do, on its connection, from the interface's path, with the bridge's signature.
TEST_F(QuickAccessibilityTest, ChangesThatTheBridgeDropsAreToldToTheBus) {
    PrivateBus bus;
    // Tests run without the bridge, so the connection of its name is the test's.
    QDBusConnection bridge = QDBusConnection::connectToBus(bus.Address, u"a11y"_s);
    ASSERT_TRUE(bridge.isConnected());
    StateChangeListener listener(bus.Client);
    const auto setAccessible = [](const char* name, QVariant value) {
        return
            [=](QObject* object) { QQmlProperty(object, QString::fromLatin1(name), qmlContext(object)).write(value); };
    };
    const auto set = [](const char* name, QVariant value) {
        return [=](QObject* object) { object->setProperty(name, value); };
    };
    const struct {
        const char* Item;
        std::function<void(QObject*)> Change;
        QString Member, Detail;
        int Detail1;
        QVariant Value;
    } cases[] = {
        {"dropdown", set("accessibleExpanded", true), u"StateChanged"_s, u"expanded"_s, 1, 0},
        {"dropdown", set("accessibleExpanded", false), u"StateChanged"_s, u"expanded"_s, 0, 0},
        {"tab", setAccessible("Accessible.selected", true), u"StateChanged"_s, u"selected"_s, 1, 0},
        {"tab", setAccessible("Accessible.selected", false), u"StateChanged"_s, u"selected"_s, 0, 0},
        {"stepper", set("accessibleAnnouncement", u"1:30"_s), u"Announcement"_s, {}, 1, u"1:30"_s},
        // Nothing is said of an empty text, which would come first, and the same text is news again after it.
        {"stepper",
         [](QObject* object) {
             object->setProperty("accessibleAnnouncement", QString());
             object->setProperty("accessibleAnnouncement", u"1:30"_s);
         },
         u"Announcement"_s,
         {},
         1,
         u"1:30"_s},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.Item << " " << each.Member.toStdString() << " " << each.Detail1);
        QAccessibleInterface* accessible = Of(each.Item);
        ASSERT_TRUE(accessible);
        listener.Heard.clear();
        QSignalSpy heard(&listener, &StateChangeListener::Arrived);
        each.Change(accessible->object());
        ASSERT_TRUE(heard.wait(5000));
        const QDBusMessage& event = listener.Heard.at(0);
        EXPECT_EQ(event.member(), each.Member);
        EXPECT_EQ(event.path(), u"/org/a11y/atspi/accessible/"_s + QString::number(QAccessible::uniqueId(accessible)));
        EXPECT_EQ(event.signature(), u"siiv(so)"_s);
        EXPECT_EQ(event.arguments().value(0).toString(), each.Detail);
        EXPECT_EQ(event.arguments().value(1).toInt(), each.Detail1);
        EXPECT_EQ(event.arguments().value(3).value<QDBusVariant>().variant(), each.Value);
    }
    QDBusConnection::disconnectFromBus(u"a11y"_s);
}

// Under a scale factor, as a desktop at 150 % runs the client, the bus hears places in the screen's pixels, which a
// magnifier follows, and the item at a pixel is the one drawn there.
TEST_F(QuickAccessibilityTest, PlacesAreInTheScreensPixels) {
    window.setGeometry(100, 50, 300, 200);
    window.show();
    const qreal scale = window.devicePixelRatio();
    const auto scaled = [&](int x, int y, int width, int height) {
        return QRect(qRound(x * scale), qRound(y * scale), qRound(width * scale), qRound(height * scale));
    };
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->rect(), scaled(100, 50, 300, 200));
    EXPECT_EQ(Of("button")->rect(), scaled(160, 150, 40, 40));
    EXPECT_EQ(top->childAt(qRound(180 * scale), qRound(170 * scale)), Of("button"));
}

TEST_F(QuickAccessibilityTest, AnItemThatGoesTakesItsInterfacesWith) {
    auto* label = root->findChild<QQuickItem*>(u"label"_s);
    QAccessibleInterface* accessible = Of("label");
    ASSERT_TRUE(accessible);
    const QAccessible::Id id = QAccessible::uniqueId(accessible);
    delete label;
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

} // namespace
} // namespace Korvid

#include "QuickAccessibilityTest.moc"
