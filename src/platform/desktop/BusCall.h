#pragma once

#include "framework/tasks/Task.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace Korvid {

/// Sends a D-Bus call and completes with its reply, or with the error message that stands for it, such as when the bus
/// is gone. On the thread of the bus's connection, usually the UI thread.
Task<QDBusMessage> CallBusAsync(QDBusConnection bus, QDBusMessage call);

} // namespace Korvid
