#pragma once

#include "framework/tasks/Task.h"

#include <QDBusConnection>
#include <QVariantMap>

class QObject;

namespace Korvid {

/// How the desktop portal ended a request, and what it gave.
struct PortalAnswer {
    enum Kind : uint { Done = 0, Cancelled = 1, Failed = 2 };

    uint Response = Failed;
    QVariantMap Results;
};

/// One call of the desktop portal (org.freedesktop.portal.Desktop) that answers later, through a Request object.
struct PortalCall {
    QString Interface;
    QString Method;
    /// The arguments before the options, which always come last.
    QVariantList Arguments;
    QVariantMap Options;
    /// The text of the NotSupportedException where the desktop does not offer the call.
    QString Unsupported;
};

/// Makes the call and ends with its answer. A request still open when `owner` goes counts as cancelled. UI thread.
Task<PortalAnswer> CallPortalAsync(QDBusConnection bus, PortalCall call, QObject* owner);

} // namespace Korvid
