#pragma once

#include <QString>

namespace Korvid {

/// How far the download of one business-object type has come. A value that may cross threads.
struct SyncStatusRecord {
    friend bool operator==(const SyncStatusRecord&, const SyncStatusRecord&) = default;

    QString BusinessObjectType;
    /// The hub server's own text, which goes back to it unchanged. A null string when it sent none.
    QString SyncHighWaterMark;
};

} // namespace Korvid
