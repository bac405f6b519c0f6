#pragma once

#include "attachments/backends/TransferOutcome.h"
#include "script_api/files/IAttachmentHandler.h"

#include <chrono>

/// The one retry policy of the attachment queues: what a failed transfer leaves on its handler, and how long it
/// waits. The queues' order and stop rules live with their workers; the kinds and waits live here.
///
/// The error kind means what the queue of its direction makes of it. A download that is `Temporary` goes again at its
/// next turn, and one that is `Permanent` is skipped until its retry time, or leaves the queue without one. An upload
/// waits for any retry time ahead of it, whatever its kind: there the kind is only what its card shows. Views and
/// stored rows rely on each direction's kinds, so the two are not made alike.
namespace Korvid::TransferRetry {

/// After a repeated failure, an unauthorized answer that a refreshed token did not cure, and a stopped upload.
constexpr std::chrono::minutes RepeatedFailureWait{10};
/// After a stopped download: it does not hold the download back, which is `Temporary`, but it is on its card.
constexpr std::chrono::minutes DownloadCancellationWait{2};
/// After an upload that the backend refused, which may mean that its storage is full.
constexpr std::chrono::minutes BadRequestWait{30};
/// After a failure that no outcome explains, such as a full disk or a network that is away, before the queue is tried
/// again from its front.
constexpr std::chrono::seconds UnexpectedErrorPause{30};

/// What a failure leaves on its handler.
struct Failure {
    IAttachmentHandler::ErrorTypes Kind;
    /// The id of the text on its card.
    const char* MessageKey;
    /// When it is tried again; none leaves the retry time as it was.
    std::optional<std::chrono::minutes> RetryAfter;
    /// It never succeeds by being tried again: it leaves its queue, and only an on-demand request brings it back.
    bool LeavesQueue = false;
};

/// How a transfer of `direction` fails that ended with `kind`. `isRepeated` when its handler had failed before, or,
/// for an `Unauthorized`, when the token was refreshed for this attempt. Throws for a kind that is no failure.
Failure FailureOf(IAttachmentHandler::DirectionTypes direction, TransferResult kind, bool isRepeated);

/// A transfer that can never succeed, such as a name that cannot be a file; the text of `messageKey` is on its card.
Failure Refusal(const char* messageKey);

/// A transfer that broke off, and whose break counted against it. It goes again at its next turn, until its breaks
/// have reached their limit (`hasReachedLimit`): then it waits as after a repeated failure.
Failure BreakOf(IAttachmentHandler::DirectionTypes direction, bool hasReachedLimit);

} // namespace Korvid::TransferRetry
