/*
 * Sorts each broken transfer into a fault of the file or an absent network, with one record per
 * file in `files_`. `BrokeOff` sets a file aside or tells the queue to wait; a later `Answered`
 * for another file turns the open break into a counted one. `Waited` drops the open breaks
 * uncounted but keeps the counts. For example, A breaks off and is set aside; if B then breaks off
 * unanswered too, the queue waits, but if B is answered, A has one counted break.
 */
#include "attachments/handlers/TransferBreaks.h"

#include "attachments/backends/IDownloadManagerBackend.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "platform/connectivity/IConnectivity.h"
#include "platform/http/HttpExceptions.h"

namespace Korvid {
namespace {

/// The request, or one that it caused, found nothing to send to.
bool FoundNoServer(std::exception_ptr error) {
    while (error) {
        if (const auto* failed = ExceptionAs<HttpRequestException>(error); failed && failed->FoundNoServer())
            return true;
        // Goes one cause deeper; an error of a foreign type, or one without an inner error, ends
        // the walk.
        const auto* ours = ExceptionAs<Exception>(error);
        error = ours ? ours->InnerException() : nullptr;
    }
    return false;
}

/// The hub had answered the transfer before it broke off.
bool HubAnswered(const std::exception_ptr& error) {
    return ExceptionAs<TransferBrokeOffException>(error) != nullptr;
}

bool IsDeviceOffline() {
    // Without a connectivity service the device does not count as offline, and the other signs
    // decide.
    return Service::Connectivity.IsSet() && Service::Connectivity.Get()->NetworkAccess() == NetworkAccess::None;
}

const char* TransferOf(const AttachmentHandler& handler) {
    return handler.Direction() == AttachmentHandler::DirectionTypes::Upload ? "upload" : "download";
}

} // namespace

TransferBreaks::Verdict TransferBreaks::BrokeOff(const std::shared_ptr<AttachmentHandler>& handler,
                                                 const AttachmentHandlers& handlers, const Queue& queue,
                                                 const std::exception_ptr& error) {
    const QString uid = handler->Uid();
    const char* transfer = TransferOf(*handler);
    Log::LogErrorException(error, u"An unexpected error occurred during the "_s + QLatin1StringView(transfer) +
                                      u" of a file. UID: "_s + uid);
    const QString cause = Describe(error);
    // Checked before `files_` is touched, so a handler that was removed or replaced leaves no
    // record behind.
    if (!handlers.Keeps(handler) || queue.GetPosition(handler) < 0) {
        Log::LogInfo("The {} of an attachment that left its queue broke off. UID: {}; cause: {}", transfer, uid, cause);
        return {};
    }
    if (HubAnswered(error)) {
        // The hub was there: this break is the file's, and so are those before it that no answer followed.
        Verdict verdict{.Counted = CountUnanswered(uid)};
        // Taken only after `CountUnanswered`, which can remove entries and so invalidate
        // references into the hash. `Count` may remove this very entry, so `breaks` is not used
        // after it.
        Breaks& breaks = files_[uid];
        breaks.IsSetAside = true;
        breaks.Cause = cause;
        // `Count` copies the cause from the record, so the cause has to be set before this call.
        verdict.Counted.append(Count(uid));
        if (HasOtherToTry(handler, queue))
            handler->Interrupt();
        Log::LogWarn("The {} broke off after the hub had answered; the files behind it go first. UID: {}; cause: {}",
                     transfer, uid, cause);
        return verdict;
    }
    if (SetAside(uid, error, cause)) {
        // Behind the files that go first it waits as any queued file does; alone, it stays first as it was.
        if (HasOtherToTry(handler, queue))
            handler->Interrupt();
        Log::LogWarn("The {} broke off; the files behind it go first. UID: {}; cause: {}", transfer, uid, cause);
        return {};
    }
    // The queue waits with the file first, as it was. Expected while the network is away, and said once a wait.
    Log::LogInfo("The hub cannot be reached; the {}s wait for the network. UID: {}; cause: {}", transfer, uid, cause);
    return {.Then = Next::Wait};
}

bool TransferBreaks::HasOtherToTry(const std::shared_ptr<AttachmentHandler>& handler, const Queue& queue) const {
    return std::ranges::any_of(queue.Items(), [&](const std::shared_ptr<AttachmentHandler>& queued) {
        return queued != handler && !IsSetAside(queued->Uid());
    });
}

bool TransferBreaks::SetAside(const QString& uid, const std::exception_ptr& error, const QString& cause) {
    // The file's own earlier break is left out, so only a different file can point to an absent
    // network. As a result, at most one entry is unanswered at any time.
    const bool othersBrokeUnanswered = std::ranges::any_of(
        files_.asKeyValueRange(), [&](const auto& file) { return file.first != uid && file.second.IsUnanswered; });
    if (IsDeviceOffline() || FoundNoServer(error) || othersBrokeUnanswered)
        return false;
    // An existing record keeps its `Counted`, so earlier counted breaks still add up.
    Breaks& breaks = files_[uid];
    breaks.IsSetAside = true;
    breaks.IsUnanswered = true;
    breaks.Cause = cause;
    return true;
}

QList<TransferBreaks::Counted> TransferBreaks::Answered(const QString& uid) {
    // Removes the earlier counts as well: a file with two counted breaks starts again from zero
    // after an answer.
    files_.remove(uid);
    return CountUnanswered(uid);
}

QList<TransferBreaks::Counted> TransferBreaks::CountUnanswered(const QString& except) {
    QList<Counted> counted;
    for (auto file = files_.begin(); file != files_.end(); ++file) {
        // Foretells what `Count` will find: with two breaks counted, 2 + 1 reaches `Limit` and the
        // file is reported as failed.
        if (file.key() != except && file->IsUnanswered)
            counted.append({file.key(), file->Cause, file->Counted + 1 >= Limit});
    }
    // A second pass, because `Count` can remove entries, which must not happen while the loop
    // above iterates over them.
    for (const Counted& file : counted)
        Count(file.Uid);
    return counted;
}

TransferBreaks::Counted TransferBreaks::Count(const QString& uid) {
    Breaks& breaks = files_[uid];
    // Cleared so that the next answer does not count the same break again; `IsSetAside` stays
    // until the next wait.
    breaks.IsUnanswered = false;
    // Copies uid and cause before the entry may go; the third break makes `Counted` 3 and
    // `IsFailed` true.
    const Counted counted{uid, breaks.Cause, ++breaks.Counted >= Limit};
    if (counted.IsFailed)
        files_.remove(uid);
    return counted;
}

bool TransferBreaks::IsSetAside(const QString& uid) const {
    const auto file = files_.constFind(uid);
    return file != files_.cend() && file->IsSetAside;
}

bool TransferBreaks::HasSetAside() const {
    return std::ranges::any_of(files_, &Breaks::IsSetAside);
}

void TransferBreaks::Begin(int session) {
    // Within one session the counts stay, and only the flags are reset below.
    if (session != session_)
        files_.clear();
    session_ = session;
    Waited();
}

void TransferBreaks::Waited() {
    for (Breaks& breaks : files_) {
        breaks.IsSetAside = false;
        // If this stayed set, the first break of another file after the wait would at once look
        // like an absent network.
        breaks.IsUnanswered = false;
    }
}

} // namespace Korvid
