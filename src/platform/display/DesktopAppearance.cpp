/*
 * Follows two desktop settings, the text scale and the preference for dark colours, through the
 * settings portal. The constructor subscribes to changes and then asks for both current values;
 * replies and change signals end in the same method, which unwraps the value and applies it.
 * Without a session bus nothing is read or followed.
 */
#include "platform/display/DesktopAppearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QGuiApplication>

namespace Korvid {
namespace {

constexpr auto Portal = "org.freedesktop.portal.Desktop"_L1;
constexpr auto PortalPath = "/org/freedesktop/portal/desktop"_L1;
constexpr auto Settings = "org.freedesktop.portal.Settings"_L1;

constexpr auto TextScaleGroup = "org.gnome.desktop.interface"_L1;
constexpr auto TextScaleKey = "text-scaling-factor"_L1;
constexpr auto ColorSchemeGroup = "org.freedesktop.appearance"_L1;
constexpr auto ColorSchemeKey = "color-scheme"_L1;
constexpr uint DarkColorScheme = 1;

} // namespace

DesktopAppearance::DesktopAppearance() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Connected before the reads, so that a change made while they are under way is not missed.
    bus.connect(Portal, PortalPath, Settings, "SettingChanged", this, SLOT(OnSettingChanged(QDBusMessage)));
    Read(TextScaleGroup, TextScaleKey);
    Read(ColorSchemeGroup, ColorSchemeKey);
}

void DesktopAppearance::OnSettingChanged(const QDBusMessage& signal) {
    const QVariantList arguments = signal.arguments();
    // The signal carries group, key and value in this order. `value(i)` gives an empty QVariant
    // for a missing argument, so a short signal matches no setting.
    Take(arguments.value(0).toString(), arguments.value(1).toString(), arguments.value(2));
}

void DesktopAppearance::Read(const QString& group, const QString& key) {
    auto call = QDBusMessage::createMethodCall(Portal, PortalPath, Settings, "Read");
    call.setArguments({group, key});
    // The reply is awaited without blocking, and the watcher, a child of this object, goes with
    // it. On an error the setting keeps the value it had.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, group, key] {
        watcher->deleteLater();
        if (!watcher->isError())
            Take(group, key, watcher->reply().arguments().value(0));
    });
}

void DesktopAppearance::Take(const QString& group, const QString& key, QVariant value) {
    // The value can arrive in more than one variant layer, depending on whether it comes from a
    // reply or a signal, so the loop peels off as many as there are.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    // Anything but 1, including a value that is not a number, counts as no preference for dark.
    if (group == ColorSchemeGroup && key == ColorSchemeKey)
        SetPrefersDark(value.toUInt() == DarkColorScheme);
    // Under X11 the factor is part of the screen's resolution, by which Qt already scales the whole window.
    if (group == TextScaleGroup && key == TextScaleKey && value.toDouble() > 0 &&
        QGuiApplication::platformName() != u"xcb")
        SetTextScale(std::clamp(value.toDouble(), 0.5, 3.0));
}

} // namespace Korvid
