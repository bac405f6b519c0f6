#include "platform/display/KeepScreenOn.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/Executor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>

#include <atomic>

namespace Korvid {
namespace {

std::atomic<int> count = 0;
std::atomic<bool> keptOn = false;

QDBusPendingCall CallScreenSaver(const QString& method, const QVariantList& arguments) {
    auto call = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                               "org.freedesktop.ScreenSaver", method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

/// The application's one request to the screen saver. Belongs to the UI thread.
class DisplayRequest {
public:
    /// Makes or withdraws the request, whichever the switch now calls for.
    void Update(const QString& reason) {
        if (isAsking_ || cookie_.has_value() == keptOn)
            return;
        if (cookie_)
            CallScreenSaver("UnInhibit", {*std::exchange(cookie_, std::nullopt)});
        else if (QDBusConnection::sessionBus().isConnected())
            Ask(reason);
    }

private:
    void Ask(const QString& reason) {
        isAsking_ = true;
        auto* watcher = new QDBusPendingCallWatcher(CallScreenSaver("Inhibit", {"Tambrel", reason}), qApp);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [this, watcher, reason] {
            watcher->deleteLater();
            isAsking_ = false;
            const QDBusPendingReply<uint> reply = *watcher;
            if (reply.isError()) {
                Log::LogInfo("The desktop does not keep the screen on: {}", reply.error().message());
                return;
            }
            cookie_ = reply.value();
            Update(reason);
        });
    }

    bool isAsking_ = false;
    std::optional<uint> cookie_;
};

void UpdateDisplayRequest(const QString& reason) {
    Executor::Ui()->Post([reason] {
        static DisplayRequest request;
        request.Update(reason);
    });
}

} // namespace

KeepScreenOn::KeepScreenOn(QString taskName) : taskName_(std::move(taskName)) {
    ++count;
    SetKeepScreen(true, taskName_);
}

KeepScreenOn::~KeepScreenOn() {
    if (--count == 0)
        SetKeepScreen(false, taskName_);
}

void KeepScreenOn::SetKeepScreen(bool on, const QString& taskName) {
    if (on) {
        if (keptOn.exchange(true)) {
            Log::LogInfo("Activate Keep-Screen-On for the Task '{}' - already on!", taskName);
            return;
        }
        Log::LogInfo("Activate Keep-Screen-On for the Task '{}'!", taskName);
    } else {
        if (count > 0) {
            Log::LogInfo("Deactivate Keep-Screen-on for the Task '{}'! - some tasks are still running, keep on.",
                         taskName);
            return;
        }
        Log::LogInfo("Deactivate Keep-Screen-on for the Task '{}'!", taskName);
        keptOn = false;
        // A holder that came meanwhile may have found the switch still on and left it so.
        if (count > 0)
            keptOn = true;
    }
    UpdateDisplayRequest(taskName);
}

bool KeepScreenOn::KeepOn() {
    return keptOn;
}

int KeepScreenOn::RunningCount() {
    return count;
}

} // namespace Korvid
