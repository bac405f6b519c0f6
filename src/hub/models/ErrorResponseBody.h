#pragma once

#include "foundation/values/Value.h"

namespace Korvid {

/// The body of the hub server's failure answers. A value that may cross threads.
struct ErrorResponseBody {
    /// Throws JsonException.
    static ErrorResponseBody FromValue(const Value& json);
    /// What a log line or a message quotes of the answer: an error page of megabytes comes out bounded.
    QString ToString() const;

    /// The id of the failure on the hub server.
    QString UUID;
    DateTime Time;
    /// The hub server's own code, which the synchronization acts on.
    int Code = 0;
    QString Message;
    /// Set instead of all the others when the answer is no error body, such as a proxy's HTML page.
    QString RawContent;
};

} // namespace Korvid
