#pragma once

#include "attachments/backends/TransferOutcome.h"
#include "framework/errors/Exception.h"
#include "framework/tasks/Task.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace Korvid {

/// Moves attachment files between the device and one kind of backend. Any thread: the stops may come while a transfer
/// runs, and only cancel.
///
/// A transfer's task gives its classified outcome, with the cause of a failure, or none when nothing was sent (no
/// backend address, or nothing to do for that kind of backend). A backend does not log a failure that it classifies:
/// the queue that decides what follows logs it once, with the uid. A failure it does not classify, such as a broken
/// connection or a full disk, ends the task. At most one download and one upload run at a time: the caller starts the
/// next of a direction after the last.
class IDownloadManagerBackend {
public:
    using Result = TransferResult;
    /// The bytes of this transfer so far, after each block.
    using ProgressHandler = std::function<void(qint64 transferred)>;

    virtual ~IDownloadManagerBackend() = default;

    /// Sends the file `fileName` of `folder`; the name without its extension is the key under which the backend keeps
    /// it. `id` is the attachment's uid.
    virtual Task<std::optional<TransferOutcome>> StartUploadAsync(QString id, QString fileName, QString folder,
                                                                  ProgressHandler progress) = 0;
    virtual void StopUpload() = 0;
    /// Cancels a download until its answer's headers are in; one that is receiving its file goes on.
    virtual void StopDownload() = 0;
    /// Also ends a download that is receiving its file, which leaves no file then.
    virtual void AbortDownload() = 0;
    /// Does what StopDownload() does.
    virtual void PauseDownload() = 0;
    /// Downloads the absolute `url` afresh, from its first byte, as a file download of this backend would, and stores
    /// it as `name` in `folder`. A download that was paused has kept nothing to continue from.
    /// No queue calls this or PauseDownload(): an interrupted download goes back to `Pending` and is fetched afresh.
    /// Both stay as part of the backend's contract, which its tests hold.
    virtual Task<std::optional<TransferOutcome>> ResumeDownloadAsync(QUrl url, QString id, QString name, QString folder,
                                                                     ProgressHandler progress) = 0;

    /// Stores the file as `name` in `folder`, which is created if need be. `id` is the attachment's identifier at the
    /// backend. A download that fails leaves no file under `name`.
    virtual Task<std::optional<TransferOutcome>> StartThumbnailDownloadAsync(QString id, QString name,
                                                                             QString folder) = 0;
    /// Like a thumbnail, and a body longer than `maxSize`, the size that the attachment's record declares, is cut
    /// there: it stores nothing and ends the task with a `FileTooLargeException`.
    virtual Task<std::optional<TransferOutcome>> StartFileDownloadAsync(QString id, QString name, QString folder,
                                                                        ProgressHandler progress,
                                                                        std::optional<qint64> maxSize) = 0;
};

/// A download whose body is longer than it may be. Retrying brings the same body, so it fails for good.
class FileTooLargeException : public IOException {
public:
    using IOException::IOException;
};

/// A transfer that the hub had answered, with its headers or an earlier request of the transfer, before it broke off:
/// the hub was there, so the break is the file's and no sign of a network that is away. The cause is its inner error.
class TransferBrokeOffException : public Exception {
public:
    using Exception::Exception;
};

} // namespace Korvid
