#include "platform/display/DesktopAppearance.h"
#include "platform/display/KeepScreenOn.h"
#include "support/core/Await.h"
#include "support/logging/LogCapture.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QProcess>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using testing::ElementsAre;

/// A session bus of its own, with a screen saver and a settings portal on it. A process connects to its session bus
/// only once, so this is for one test per process.
class Desktop final : public QDBusVirtualObject {
public:
    Desktop() : bus_(QDBusConnection::connectToBus(StartBus(), "desktop")) {
        bus_.registerVirtualObject("/org/freedesktop", this, QDBusConnection::SubPath);
        bus_.registerService("org.freedesktop.ScreenSaver");
        bus_.registerService("org.freedesktop.portal.Desktop");
    }

    ~Desktop() override {
        daemon_.terminate();
        daemon_.waitForFinished();
    }

    void ChangeSetting(const QString& group, const QString& key, const QVariant& value) {
        bus_.send(QDBusMessage::createSignal("/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings",
                                             "SettingChanged")
                  << group << key << Boxed(value));
    }

    QStringList ScreenSaverCalls;

private:
    static QVariant Boxed(const QVariant& value) { return QVariant::fromValue(QDBusVariant(value)); }

    QString StartBus() {
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        daemon_.waitForReadyRead();
        const QByteArray address = daemon_.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        return QString::fromUtf8(address);
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection& connection) override {
        const QString argument = call.arguments().last().toString();
        if (call.member() == u"Read")
            return connection.send(call.createReply(Boxed(Boxed(argument == u"color-scheme" ? QVariant(1U) : 1.25))));
        QMetaObject::invokeMethod(this, [=, this] { ScreenSaverCalls += call.member() + u' ' + argument; });
        return connection.send(call.createReply(42U));
    }

    QProcess daemon_;
    QDBusConnection bus_;
};

TEST(KeepScreenOn, HoldsOneRequestUntilTheLastHolderIsGone) {
    Desktop desktop;
    const LogCapture log(LogLevel::Info);
    auto first = std::make_unique<KeepScreenOn>("sync");
    auto second = std::make_unique<KeepScreenOn>("page");
    first.reset();
    KeepScreenOn::SetKeepScreen(false, "report");
    WaitUntil([&] { return !desktop.ScreenSaverCalls.isEmpty(); });
    EXPECT_TRUE(KeepScreenOn::IsRunning());
    EXPECT_TRUE(KeepScreenOn::KeepOn());

    second.reset();
    WaitUntil([&] { return desktop.ScreenSaverCalls.size() > 1; });
    EXPECT_THAT(desktop.ScreenSaverCalls, ElementsAre("Inhibit sync", "UnInhibit 42"));
    EXPECT_FALSE(KeepScreenOn::KeepOn());
    EXPECT_THAT(log.Messages(), ElementsAre("Activate Keep-Screen-On for the Task 'sync'!",
                                            "Activate Keep-Screen-On for the Task 'page' - already on!",
                                            "Deactivate Keep-Screen-on for the Task 'report'! - some tasks are still "
                                            "running, keep on.",
                                            "Deactivate Keep-Screen-on for the Task 'page'!"));
}

TEST(DesktopAppearance, ReadsAndFollowsThePortal) {
    Desktop desktop;
    const auto appearance = Make<DesktopAppearance>();
    WaitUntil([&] { return appearance->PrefersDark(); });
    EXPECT_EQ(appearance->TextScale(), 1.25);

    desktop.ChangeSetting("org.gnome.desktop.interface", "text-scaling-factor", 1.5);
    desktop.ChangeSetting("org.freedesktop.appearance", "color-scheme", 0U);
    WaitUntil([&] { return !appearance->PrefersDark(); });
    EXPECT_EQ(appearance->TextScale(), 1.5);
}

} // namespace
} // namespace Korvid
