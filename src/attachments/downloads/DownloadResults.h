#pragma once

#include "attachments/manager/AttachmentContext.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QSet>

namespace Korvid {

class HandlerPersistence;
class Thumbprints;

/// Turns the outcome of one file download into its handler's state and place in the download queue, after the retry
/// policy (`TransferRetry`), and logs a failure once with its uid and cause. UI thread; the caller holds the queue's
/// turn.
class DownloadResults {
public:
    using Result = IDownloadManagerBackend::Result;

    DownloadResults(std::shared_ptr<AttachmentContext> context, std::shared_ptr<HandlerPersistence> persistence,
                    std::shared_ptr<Thumbprints> thumbprints)
        : context_(std::move(context)), persistence_(std::move(persistence)), thumbprints_(std::move(thumbprints)) {}

    Task<> HandleResultDownloadAsync(HandlerPtr handler, TransferOutcome outcome);
    /// Ends a download that can never succeed: the handler leaves the queue with the text of `messageKey` on its card,
    /// and `reason` goes to the log. An on-demand request may queue it again.
    Task<> RefuseAsync(HandlerPtr handler, QString messageKey, QString reason);
    /// Ends the download of a handler whose file `keeper`'s handler keeps (`AttachmentHandler::YieldFiles`): refused
    /// for good, it owns no file any more and leaves both queues.
    Task<> YieldFilesAsync(HandlerPtr handler, QString keeper);
    /// A break of its download that counted against it (`TransferBreaks`): its card says so, and once its breaks have
    /// reached their limit (`hasReachedLimit`) it goes last and waits for its retry time. `cause` ended the last one.
    Task<> BrokeOffAsync(HandlerPtr handler, QString cause, bool hasReachedLimit);
    /// A handler that was removed, or that another one has replaced, leaves the download queue, and a result for it is
    /// dropped: it would bring it back. Tells whether it was dropped.
    bool DropIfUnkept(const HandlerPtr& handler);

private:
    Task<> SucceededAsync(HandlerPtr handler);
    Task<> UnauthorizedAsync(HandlerPtr handler, TransferOutcome outcome, bool afterRefresh);
    /// Puts it last.
    Task<> FailedAsync(HandlerPtr handler, TransferRetry::Failure failure);
    /// Takes it out of the queue.
    Task<> FailForGoodAsync(HandlerPtr handler, TransferRetry::Failure failure);
    Task<> MakeLocalThumbnailAsync(HandlerPtr handler);
    void MoveToEnd(const HandlerPtr& handler);

    const std::shared_ptr<AttachmentContext> context_;
    const std::shared_ptr<HandlerPersistence> persistence_;
    const std::shared_ptr<Thumbprints> thumbprints_;
    /// Those whose next attempt follows a refresh of the token: an `Unauthorized` then is a failure of its own.
    QSet<QString> refreshedInVain_;
    ThreadAffinity thread_;
};

} // namespace Korvid
