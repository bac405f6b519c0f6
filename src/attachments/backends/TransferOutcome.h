#pragma once

#include "framework/support/Prelude.h"

#include <QString>

#include <optional>

namespace Korvid {

/// The kinds of outcome of a transfer. `MemoryException` names a lack of memory in telemetry; the transfer itself
/// ends as an `Error` then.
enum class TransferResult { Success, Unauthorized, FileNotFound, Error, Canceled, BadRequest, MemoryException };

/// The name of a kind, as logs and telemetry give it.
QString ToString(TransferResult result);

/// How a transfer ended: its kind and, for a failure, the server's status and what it or the failure said, so that
/// the place that decides what happens next can log the cause with the uid. Any thread.
struct TransferOutcome {
    TransferResult Kind = TransferResult::Success;
    /// The status of the answer that decided the outcome; none when no answer did.
    std::optional<int> HttpStatus;
    /// The server's error body, or what went wrong on the device.
    QString Detail;

    /// A kind alone, for an outcome that needs no cause, such as a success or a stop.
    TransferOutcome(TransferResult kind) : Kind(kind) {} // NOLINT(google-explicit-constructor)
    TransferOutcome(TransferResult kind, std::optional<int> httpStatus, QString detail)
        : Kind(kind), HttpStatus(httpStatus), Detail(std::move(detail)) {}

    bool operator==(TransferResult kind) const { return Kind == kind; }
    /// "Error, HTTP 500: <detail>", for the one log line of a failure; an error page as detail comes out bounded.
    QString Cause() const;
};

} // namespace Korvid
