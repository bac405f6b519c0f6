#pragma once

#include "framework/support/UniqueFunction.h"
#include "hub/models/QueryHubDataResponseBody.h"

#include <memory>

class QIODevice;

namespace Korvid {

class HubDataParser;

/// Reads a hub-data answer in one pass, holding no more of it than the records of one piece of input. Its calls block
/// on the input, so they belong on a worker thread: any, but one at a time.
///
///     RecordEnumerator answer(std::move(file));
///     Apply(answer.Body().StatusUpdates);
///     for (auto chunk = answer.Take(1000); !chunk.isEmpty(); chunk = answer.Take(1000))
///         Store(chunk);
///     StoreMark(answer.Body().Timestamp);
///
/// An answer that is cut off or is no JSON throws JsonException, which is worth asking for again soon. One that has a
/// value of the wrong kind, a number that no double holds outside a record's fields, or members that are unknown,
/// missing or out of order throws MalformedAnswerException: asked for again, it would come the same. The call that
/// reaches the fault throws, and so does every later one; the end is only ever reported for a complete answer. The
/// input is released at the end or at the fault.
class RecordEnumerator {
public:
    /// Gives the next piece of the answer, of any size; an empty one at the end.
    using Input = UniqueFunction<QByteArray()>;

    /// Reads up to the first record.
    explicit RecordEnumerator(Input input);
    /// For a file or buffer that is open for reading. A failed read throws IOException.
    explicit RecordEnumerator(std::unique_ptr<QIODevice> stream);
    ~RecordEnumerator();

    /// The answer without its records. `StatusUpdates` are there from the start; the other members may follow the
    /// records, so they are final only once the end has been reported.
    const QueryHubDataResponseBody& Body() const { return body_; }

    /// False at the end.
    bool MoveNext();
    const ObjectRecord& Current() const { return current_; }

    /// The next `count` records; fewer only at the end.
    QList<ObjectRecord> Take(qsizetype count);
    void Skip(qsizetype count);

    /// The body with all the remaining records, for answers that are known to be small.
    QueryHubDataResponseBody ReadToEnd();

private:
    /// False once there is no more input; throws the answer's fault, if it has one.
    bool ParseMore();

    Input input_;
    const std::unique_ptr<HubDataParser> parser_;
    /// Held back until the records before it have been handed out.
    std::exception_ptr fault_;
    QueryHubDataResponseBody body_;
    ObjectRecord current_;
};

} // namespace Korvid
