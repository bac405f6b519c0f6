#pragma once

#include "database/attachments/AttachmentHandlerRecord.h"
#include "framework/events/Subscription.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Korvid {

/// The transfer of one attachment, as views follow it. Its reads take part in the computation in progress, so a derived
/// property that reads one is outdated by its change. Owned by the UI thread.
class IAttachmentHandler {
public:
    using StatusTypes = AttachmentHandlerRecord::StatusTypes;
    using DirectionTypes = AttachmentHandlerRecord::DirectionTypes;
    using ErrorTypes = AttachmentHandlerRecord::ErrorTypes;
    using DownloadModeType = AttachmentHandlerRecord::DownloadModeType;

    virtual ~IAttachmentHandler() = default;

    virtual QString Uid() const = 0;
    virtual StatusTypes Status() const = 0;
    virtual DirectionTypes Direction() const = 0;
    virtual std::optional<ErrorTypes> ErrorType() const = 0;
    virtual QString ErrorMessage() const = 0;
    /// Throttled to about one change a second while a transfer runs; the final value always comes through.
    virtual std::optional<qint64> TransferredSize() const = 0;
    /// Absent until the size is known.
    virtual std::optional<qint64> TotalSize() const = 0;
    virtual std::optional<int> LastReportedQueuePosition() const = 0;
    /// Full paths, or null while there is none.
    virtual QString Thumbnail() const = 0;
    virtual QString File() const = 0;
    virtual QString FileExtension() const = 0;
    virtual std::optional<DownloadModeType> DownloadMode() const = 0;

    /// The user opened the attachment: notes when, and fetches its file if it cannot be shown without.
    virtual void NotifyViewedAndTriggerDownloadIfNeeded() = 0;
    /// Keeps the file on the device while the subscription lasts, as while a viewer shows it: the clean-up of a disk
    /// that runs short passes it by.
    virtual Quillmark::Subscription KeepOnDevice() = 0;
    virtual void StartDownloadAsync() = 0;
    virtual void StopDownload() = 0;

    /// Calls `handler` with the name of each property that changes, until the subscription ends. The handler keeps
    /// nothing alive, so a view may subscribe to a handler that outlives it.
    virtual Quillmark::Subscription SubscribeChanges(std::function<void(const QString& property)> handler) = 0;
};

using AttachmentHandlerList = std::vector<std::shared_ptr<IAttachmentHandler>>;

} // namespace Korvid
