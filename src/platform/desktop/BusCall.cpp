#include "platform/desktop/BusCall.h"

#include "framework/tasks/TaskCompletionSource.h"

#include <QDBusPendingCallWatcher>

namespace Korvid {

Task<QDBusMessage> CallBusAsync(QDBusConnection bus, QDBusMessage call) {
    const QDBusPendingCall pending = bus.asyncCall(call);
    if (pending.isFinished())
        return TaskFromResult(pending.reply()); // Without a bus, a watcher would never report.
    const TaskCompletionSource<QDBusMessage> replied;
    auto* watcher = new QDBusPendingCallWatcher(pending);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [replied, watcher] {
        replied.TrySetResult(watcher->reply());
        watcher->deleteLater();
    });
    return replied.GetTask();
}

} // namespace Korvid
