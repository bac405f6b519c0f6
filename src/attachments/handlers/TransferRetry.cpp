#include "attachments/handlers/TransferRetry.h"

#include "framework/errors/Exception.h"
#include "framework/support/Format.h"

namespace Korvid::TransferRetry {
namespace {

using enum TransferResult;
using enum IAttachmentHandler::ErrorTypes;

} // namespace

// Both directions side by side, so that where they differ is plain.
Failure FailureOf(IAttachmentHandler::DirectionTypes direction, TransferResult kind, bool isRepeated) {
    const bool isDownload = direction == IAttachmentHandler::DirectionTypes::Download;
    switch (kind) {
    case Error:
        if (!isRepeated)
            return {Temporary, isDownload ? "AttachmentHandler_Download_Failed" : "AttachmentHandler_Upload_Failed",
                    std::nullopt};
        return {isDownload ? Permanent : Temporary,
                isDownload ? "AttachmentHandler_Download_Multiple_Fails" : "AttachmentHandler_Upload_Multiple_Fails",
                RepeatedFailureWait};
    case Unauthorized:
        return {isRepeated && isDownload ? Permanent : Temporary, "AttachmentHandler_Unauthorized",
                isRepeated ? std::optional(RepeatedFailureWait) : std::nullopt};
    case FileNotFound:
        return Refusal("AttachmentHandler_File_Missing");
    case Canceled:
        return {isDownload ? Temporary : Permanent, "AttachmentHandler_Canceled",
                isDownload ? DownloadCancellationWait : RepeatedFailureWait};
    case BadRequest:
        if (!isDownload)
            return {Temporary, "AttachmentManager_StartUploadQueueAsync_Upload_failed_BadRequest", BadRequestWait};
        break;
    default:
        break;
    }
    throw ArgumentOutOfRangeException(
        u"kind"_s, Format("A {} cannot end with the result {}.", isDownload ? "download" : "upload", ToString(kind)));
}

Failure BreakOf(IAttachmentHandler::DirectionTypes direction, bool hasReachedLimit) {
    if (!hasReachedLimit)
        return {Temporary, "AttachmentHandler_Broke_Off", std::nullopt};
    // A download has to be `Permanent` to wait for its retry time; an upload waits for any.
    const bool isDownload = direction == IAttachmentHandler::DirectionTypes::Download;
    return {isDownload ? Permanent : Temporary, "AttachmentHandler_Broke_Off_Repeatedly", RepeatedFailureWait};
}

Failure Refusal(const char* messageKey) {
    return {Permanent, messageKey, std::nullopt, true};
}

} // namespace Korvid::TransferRetry
