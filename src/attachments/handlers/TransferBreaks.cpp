#include "attachments/handlers/TransferBreaks.h"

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
        const auto* ours = ExceptionAs<Exception>(error);
        error = ours ? ours->InnerException() : nullptr;
    }
    return false;
}

bool IsDeviceOffline() {
    return Service::Connectivity.IsSet() && Service::Connectivity.Get()->NetworkAccess() == NetworkAccess::None;
}

const char* TransferOf(const AttachmentHandler& handler) {
    return handler.Direction() == AttachmentHandler::DirectionTypes::Upload ? "upload" : "download";
}

} // namespace

TransferBreaks::Next TransferBreaks::BrokeOff(const std::shared_ptr<AttachmentHandler>& handler,
                                              const AttachmentHandlers& handlers, const Queue& queue,
                                              const std::exception_ptr& error) {
    const QString uid = handler->Uid();
    const char* transfer = TransferOf(*handler);
    Log::LogErrorException(error, u"An unexpected error occurred during the "_s + QLatin1StringView(transfer) +
                                      u" of a file. UID: "_s + uid);
    const QString cause = Describe(error);
    if (!handlers.Keeps(handler) || queue.GetPosition(handler) < 0) {
        Log::LogInfo("The {} of an attachment that left its queue broke off. UID: {}; cause: {}", transfer, uid, cause);
        return Next::GoOn;
    }
    if (SetAside(uid, error, cause)) {
        // Behind the files that go first it waits as any queued file does; alone, it stays first as it was.
        if (HasOtherToTry(handler, queue))
            handler->Interrupt();
        Log::LogWarn("The {} broke off; the files behind it go first. UID: {}; cause: {}", transfer, uid, cause);
        return Next::GoOn;
    }
    // The queue waits with the file first, as it was. Expected while the network is away, and said once a wait.
    Log::LogInfo("The hub cannot be reached; the {}s wait for the network. UID: {}; cause: {}", transfer, uid, cause);
    return Next::Wait;
}

bool TransferBreaks::HasOtherToTry(const std::shared_ptr<AttachmentHandler>& handler, const Queue& queue) const {
    return std::ranges::any_of(queue.Items(), [&](const std::shared_ptr<AttachmentHandler>& queued) {
        return queued != handler && !IsSetAside(queued->Uid());
    });
}

bool TransferBreaks::SetAside(const QString& uid, const std::exception_ptr& error, const QString& cause) {
    const bool othersBrokeUnanswered = std::ranges::any_of(
        files_.asKeyValueRange(), [&](const auto& file) { return file.first != uid && file.second.IsUnanswered; });
    if (IsDeviceOffline() || FoundNoServer(error) || othersBrokeUnanswered)
        return false;
    Breaks& breaks = files_[uid];
    breaks.IsSetAside = true;
    breaks.IsUnanswered = true;
    breaks.Cause = cause;
    return true;
}

QList<TransferBreaks::Failed> TransferBreaks::Answered(const QString& uid) {
    files_.remove(uid);
    QList<Failed> failed;
    for (auto file = files_.begin(); file != files_.end();) {
        if (file->IsUnanswered) {
            file->IsUnanswered = false;
            if (++file->Counted >= Limit) {
                failed.append({file.key(), file->Cause});
                file = files_.erase(file);
                continue;
            }
        }
        ++file;
    }
    return failed;
}

bool TransferBreaks::IsSetAside(const QString& uid) const {
    const auto file = files_.constFind(uid);
    return file != files_.cend() && file->IsSetAside;
}

bool TransferBreaks::HasSetAside() const {
    return std::ranges::any_of(files_, &Breaks::IsSetAside);
}

void TransferBreaks::Waited() {
    for (Breaks& breaks : files_) {
        breaks.IsSetAside = false;
        breaks.IsUnanswered = false;
    }
}

} // namespace Korvid
