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

QDBusPendingCall CallScreenSaver(const QString& method, const QVariantList& arguments) {
    auto call = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                               "org.freedesktop.ScreenSaver", method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

/// The application's one request to the screen saver. Belongs to the UI thread.
class DisplayRequest {
public:
    /// Makes or withdraws the request, whichever the count now calls for.
    void Update(const QString& reason) {
        if (isAsking_ || cookie_.has_value() == (count > 0))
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
    if (count++ > 0) {
        Log::LogInfo("Activate Keep-Screen-On for the Task '{}' - already on!", taskName_);
        return;
    }
    Log::LogInfo("Activate Keep-Screen-On for the Task '{}'!", taskName_);
    UpdateDisplayRequest(taskName_);
}

KeepScreenOn::~KeepScreenOn() {
    if (--count > 0)
        return;
    Log::LogInfo("Deactivate Keep-Screen-on for the Task '{}'!", taskName_);
    UpdateDisplayRequest(taskName_);
}

int KeepScreenOn::RunningCount() {
    return count;
}

} // namespace Korvid
