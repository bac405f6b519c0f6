#pragma once

#include "foundation/values/Value.h"

namespace Korvid {

/// The body of the hub server's failure answers. A value that may cross threads.
struct ErrorResponseBody {
    /// Throws JsonException for a value that is no object or whose code cannot be read. The other members only
    /// describe the failure, so each is read apart: one that cannot be read is left empty and described in
    /// `unreadable`, and the code, which the synchronization acts on, still comes through.
    static ErrorResponseBody FromValue(const Value& json, QStringList& unreadable);
    /// What a log line or a message quotes of the answer: an error page of megabytes comes out bounded.
    QString ToString() const;

    /// The id of the failure on the hub server.
    QString UUID;
    DateTime Time;
    /// The hub server's own code, which the synchronization acts on.
    int Code = 0;
    QString Message;
    /// Set instead of all the others when the answer is no error body, such as a proxy's HTML page, or its code
    /// cannot be read.
    QString RawContent;
};

} // namespace Korvid
