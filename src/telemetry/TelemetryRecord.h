#pragma once

#include "foundation/values/DateTime.h"

#include <QMap>

namespace Korvid {

/// One record for the crash and usage service: a usage event, a handled error or a crash of an earlier run. A plain
/// value.
struct TelemetryRecord {
    enum class Kind { Event, Error, Crash };

    Kind RecordKind = Kind::Event;
    DateTime Time;
    /// The event's name; for an error or a crash its one-line summary.
    QString Name;
    QMap<QString, QString> Attributes;
    QString ExceptionType;
    QString ExceptionMessage;
    QString StackTrace;
    /// The last log lines, sent with a crash as "log.txt".
    QString LogText;
};

} // namespace Korvid
