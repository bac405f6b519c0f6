#pragma once

#include "attachments/handlers/TransferRetry.h"
#include "framework/observables/ObservableObject.h"
#include "framework/tasks/ThrottleDispatcher.h"
#include "script_api/files/IAttachmentHandler.h"

namespace Korvid {

class IAttachmentManagerInternal;

/// The transfer of one attachment in either direction: the record that the queues change, the store keeps as a row of
/// its own, and views follow. UI thread.
///
/// `FileName` and `ThumbnailName` are what is stored: a name inside the attachments and the thumbnail folder, or a full
/// path. Through `IAttachmentHandler`, `File` and `Thumbnail` give full paths.
class AttachmentHandler final : public Quillmark::ObservableObject, public IAttachmentHandler {
    Q_OBJECT

public:
    /// How often progress may change while a transfer runs.
    static constexpr std::chrono::milliseconds ProgressInterval{1000};

    AttachmentHandler(QString uid, QString originalFileName, StatusTypes status, DirectionTypes direction,
                      std::optional<int> queuePosition, QString fileExtension,
                      std::weak_ptr<IAttachmentManagerInternal> owner);

    /// A handler as it was stored. A stored row without download mode is an offline download.
    static std::shared_ptr<AttachmentHandler> FromRecord(const AttachmentHandlerRecord& record,
                                                         std::weak_ptr<IAttachmentManagerInternal> owner);
    /// Throws for `WithoutData`, which has no stored form.
    AttachmentHandlerRecord ToRecord() const;

    QString Uid() const override { return uid_; }
    QString File() const override;
    QString Thumbnail() const override;

    /// Takes at most one value a second: one that comes sooner is taken at the end of that second, unless a newer one
    /// has come by then. The one that completes the transfer is taken at once.
    void SetTransferredSize(std::optional<qint64> value);
    /// The progress of its running transfer. One that comes after the transfer has ended, from a report that was on
    /// its way, is dropped, so that it cannot cover what the end set.
    void ReportTransferred(qint64 value);

    // The changes of state that the queues make. Each sets every field that the state has, so that no writer leaves
    // one behind.

    /// Waits in the queue of `direction` for its turn.
    void Queue(DirectionTypes direction);
    /// A user asked for its file: it waits in the download queue, and for no retry time, which was there to spare the
    /// backend a file that keeps failing, not to refuse the user.
    void QueueOnRequest();
    /// Its transfer starts.
    void Begin();
    /// Its transfer ended well at `now`: the file is complete, and the error and the place in a queue are gone.
    void Finish(DateTime now);
    /// Its transfer failed as `failure` says; a retry time is counted from `now`.
    void Fail(const TransferRetry::Failure& failure, DateTime now);
    /// Its transfer was stopped with its queue, unpunished: it goes again from its place.
    void Interrupt();
    /// A file that it would own is another attachment's (`OwnedFiles`): it fails for good with that reason and
    /// owns no file any more, so that neither its transfers nor its clean-up reach the other's.
    void YieldFiles(DateTime now);
    /// Its file stays on the server until someone opens it: one planned on demand, or one whose local file is gone to
    /// make room.
    void LeaveOnServer();

    void NotifyViewedAndTriggerDownloadIfNeeded() override;
    Quillmark::Subscription KeepOnDevice() override;
    /// Someone shows the file now.
    bool IsKeptOnDevice() const { return keptOnDevice_ > 0; }
    void StartDownloadAsync() override;
    void StopDownload() override;
    Quillmark::Subscription SubscribeChanges(std::function<void(const QString& property)> handler) override;

    /// Deletes the downloaded or saved file, but not its thumbnail.
    Task<> DeleteLocalFilesAsync();

    /// The form for logs.
    QString ToString() const;

    /// The attachment's identifier at the backend, once its record has one.
    QString Id;

private:
    STORED_VALUE(StatusTypes, Status)
    STORED_VALUE(DirectionTypes, Direction)
    STORED_VALUE(std::optional<ErrorTypes>, ErrorType)
    STORED_VALUE(QString, ErrorMessage)
    STORED_VALUE(std::optional<qint64>, TotalSize)
    STORED_VALUE(std::optional<int>, LastReportedQueuePosition)
    STORED_VALUE(QString, ThumbnailName)
    STORED_VALUE(QString, FileName)
    STORED_VALUE(std::optional<DateTime>, RetryAt)
    STORED_VALUE(std::optional<DateTime>, ViewedAt)
    STORED_VALUE(QString, OriginalFileName)
    STORED_VALUE(QString, FileExtension)
    STORED_VALUE(std::optional<DownloadModeType>, DownloadMode)

public:
    std::optional<qint64> TransferredSize() const override { return TransferredSize_.Get(); }

private:
    /// What a change of state sets, at once and over any value that waits.
    void SetTransferredSizeAtOnce(std::optional<qint64> value);
    /// What a view of the file leads to: a download, or only a record of the view.
    Task<> DownloadIfNeededAsync();

    Quillmark::Observable<std::optional<qint64>> TransferredSize_{Quillmark::PropertyIdentity(this, "TransferredSize")};
    Quillmark::ThrottleDispatcher transferredSizeThrottling_{ProgressInterval};
    const QString uid_;
    const std::weak_ptr<IAttachmentManagerInternal> owner_;

    int keptOnDevice_ = 0;
};

} // namespace Korvid
