#include "platform/PrivateBus.h"
#include "support/core/Await.h"
#include "support/core/TestPaths.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <map>

using namespace Qt::StringLiterals;

namespace Korvid {
namespace {

/// The states of the desktop's accessibility bus that these tests read, by their number there.
enum class BusState { Checked = 4, Editable = 7, Enabled = 8, Expandable = 9, Focusable = 11, ReadOnly = 43 };

/// Radio buttons of ours as the chips are, one chosen before the form opens; fields and a list that open read-only
/// and editable.
constexpr char Form[] = R"(import QtQuick
import QtQuick.Templates as T
Column {
    width: 300; height: 400
    T.AbstractButton {
        objectName: "chosen"; width: 40; height: 40; property int accessibleRole: Accessible.RadioButton
        readonly property bool accessibleChecked: true
        Accessible.role: accessibleRole; Accessible.name: "Done"
    }
    T.AbstractButton {
        objectName: "other"; width: 40; height: 40; property int accessibleRole: Accessible.RadioButton
        readonly property bool accessibleChecked: false
        Accessible.role: accessibleRole; Accessible.name: "Partly done"
    }
    T.TextField {
        objectName: "readOnlyField"; width: 100; height: 40; readOnly: true; text: "4 Harbour Road"
        activeFocusOnTab: false; Accessible.name: "Street"
    }
    T.TextField { objectName: "field"; width: 100; height: 40; text: "Descaled"; Accessible.name: "Summary" }
    Item {
        objectName: "readOnlyList"; width: 100; height: 40; readonly property bool readOnly: true
        readonly property bool accessibleExpanded: false
        Accessible.role: Accessible.ComboBox; Accessible.name: "Cause"
    }
    Item {
        objectName: "list"; width: 100; height: 40; activeFocusOnTab: true
        readonly property bool accessibleExpanded: false
        Accessible.role: Accessible.ComboBox; Accessible.name: "Fault"
    }
})";

/// The form in a window of its own on a test's X server, whose accessibility bridge joins the desktop's accessibility
/// bus that the test starts on a session bus of its own, as a desktop starts it for the client.
class QuickAccessibilityBusTest : public testing::Test {
protected:
    void SetUp() override {
        const QString server = QStandardPaths::findExecutable("Xvfb");
        const QString launcher = u"/usr/libexec/at-spi-bus-launcher"_s;
        if (server.isEmpty() || !QFile::exists(launcher))
            GTEST_SKIP() << "This needs Xvfb and the accessibility bus of at-spi2-core.";
        screen_.start(server, {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"});
        WaitUntil([&] { return screen_.canReadLine(); });
        const QString display = ":" + QString::fromLatin1(screen_.readLine()).trimmed();

        QFile file(folder_.filePath("Form.qml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(Form) > 0 && file.flush());
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        environment.insert("XDG_RUNTIME_DIR", folder_.path());
        environment.insert("DBUS_SESSION_BUS_ADDRESS", session_.Address);
        accessibilityBus_.setProcessEnvironment(environment);
        accessibilityBus_.start(launcher, {"--launch-immediately"});
        // The launcher's name is asked for only once it is owned: a call to it before would start a second launcher,
        // and the form and the reader could then meet on different buses.
        WaitUntil([&] { return session_.Client.interface()->isServiceRegistered(u"org.a11y.Bus"_s).value(); });
        QDBusMessage address;
        WaitUntil([&] {
            address = session_.Client.call(QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s,
                                                                          u"org.a11y.Bus"_s, u"GetAddress"_s));
            return address.type() == QDBusMessage::ReplyMessage;
        });
        reader_ = QDBusConnection::connectToBus(address.arguments().value(0).toString(), u"screen-reader"_s);
        ASSERT_TRUE(reader_.isConnected());

        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_QUICK_BACKEND", "software");
        // Qt 6.4 joins the accessibility bus only where the desktop says that a screen reader runs, or with this.
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        form_.setProcessEnvironment(environment);
        form_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        form_.start(BuildPath("bin/accessible_form"), {file.fileName()});
        QByteArray line;
        WaitUntil([&] {
            while (form_.canReadLine() && line != "ready") {
                line = form_.readLine().trimmed();
                const QList<QByteArray> words = line.split(' ');
                if (words.value(0) == "bus")
                    name_ = QString::fromLatin1(words.value(1));
                else if (words.value(0) == "item")
                    paths_[words.value(1).toStdString()] =
                        "/org/a11y/atspi/accessible/" + QString::fromLatin1(words.value(2));
            }
            return line == "ready" || form_.state() == QProcess::NotRunning;
        });
        ASSERT_EQ(line, "ready") << "The form never came on the bus.";
    }

    void TearDown() override {
        QDBusConnection::disconnectFromBus(u"screen-reader"_s);
        form_.kill();
        form_.waitForFinished();
        // The launcher takes its bus with it when it is asked to end.
        accessibilityBus_.terminate();
        accessibilityBus_.waitForFinished();
        screen_.kill();
        screen_.waitForFinished();
    }

    /// The states that a screen reader reads of the item.
    std::map<BusState, bool> StatesOf(const char* item) {
        QDBusMessage reply = reader_.call(
            QDBusMessage::createMethodCall(name_, paths_[item], u"org.a11y.atspi.Accessible"_s, u"GetState"_s));
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        QList<uint> words;
        reply.arguments().value(0).value<QDBusArgument>() >> words;
        std::map<BusState, bool> states;
        for (const BusState state : {BusState::Checked, BusState::Editable, BusState::Enabled, BusState::Expandable,
                                     BusState::Focusable, BusState::ReadOnly}) {
            const int bit = static_cast<int>(state);
            states[state] = (words.value(bit / 32) >> (bit % 32)) & 1U;
        }
        return states;
    }

    QTemporaryDir folder_;
    PrivateBus session_;
    QDBusConnection reader_{u"none"_s};
    QProcess screen_;
    QProcess accessibilityBus_;
    QProcess form_;
    QString name_;
    std::map<std::string, QString> paths_;
};

// Qt's button writes its own unchecked state over the one that a view gives, as it is completed while a screen reader
// runs and again as one comes: a chip chosen before its page opened read unchecked.
TEST_F(QuickAccessibilityBusTest, AChipChosenBeforeItsPageOpenedReadsChecked) {
    EXPECT_TRUE(StatesOf("chosen")[BusState::Checked]);
    EXPECT_FALSE(StatesOf("other")[BusState::Checked]);
}

TEST_F(QuickAccessibilityBusTest, AReadOnlyFieldOrListSaysSoAndOffersNoEditOrListThatItDoesNotHave) {
    const struct {
        const char* Item;
        bool ReadOnly, Editable, Expandable, Focusable;
    } cases[] = {
        {"readOnlyField", true, false, false, false},
        {"field", false, true, false, true},
        {"readOnlyList", true, false, false, false},
        {"list", false, false, true, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Item);
        std::map<BusState, bool> states = StatesOf(expected.Item);
        EXPECT_EQ(states[BusState::ReadOnly], expected.ReadOnly);
        EXPECT_EQ(states[BusState::Editable], expected.Editable);
        EXPECT_EQ(states[BusState::Expandable], expected.Expandable);
        EXPECT_EQ(states[BusState::Focusable], expected.Focusable);
        // Read-only is no disabled: a screen reader still reads the value.
        EXPECT_TRUE(states[BusState::Enabled]);
    }
}

} // namespace
} // namespace Korvid
