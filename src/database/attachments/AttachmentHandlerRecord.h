#pragma once

#include "foundation/values/DateTime.h"

#include <QString>

#include <optional>

namespace Korvid {

/// The stored state of one attachment's transfer. A value that may cross threads; a text that is absent is empty.
struct AttachmentHandlerRecord {
    enum class DirectionTypes { Download, Upload };
    /// `WithoutData` exists in memory only and cannot be stored.
    enum class StatusTypes { Pending, Synchronizing, Finished, Remote, Error, WithoutData };
    enum class ErrorTypes { Permanent, Temporary };
    enum class DownloadModeType { Offline, OnDemand };

    /// The uid of the attachment.
    QString Uid = {};
    DirectionTypes Direction = DirectionTypes::Download;
    StatusTypes Status = StatusTypes::Pending;
    QString File = {};
    QString Thumbnail = {};
    QString ErrorMessage = {};
    std::optional<ErrorTypes> ErrorType = {};
    std::optional<int> LastReportedQueuePosition = {};
    std::optional<DateTime> RetryAt = {};
    std::optional<DateTime> ViewedAt = {};
    QString OriginalFileName = {};
    std::optional<qint64> TotalSize = {};
    QString FileExtension = {};
    /// Read back as `Offline` when it was absent.
    std::optional<DownloadModeType> DownloadMode = {};

    friend bool operator==(const AttachmentHandlerRecord&, const AttachmentHandlerRecord&) = default;
};

/// The enumerator's own name, as logs and the keys of the card's captions use it. The store keeps a list of its own,
/// since what it has written must read back whatever becomes of these names.
QString NameOf(AttachmentHandlerRecord::StatusTypes status);
QString NameOf(AttachmentHandlerRecord::DirectionTypes direction);
QString NameOf(AttachmentHandlerRecord::ErrorTypes error);

} // namespace Korvid
