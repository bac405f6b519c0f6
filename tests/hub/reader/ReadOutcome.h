#pragma once

#include "hub/models/MalformedAnswerException.h"
#include "hub/reader/RecordEnumerator.h"

namespace Korvid {

/// Everything that a consumer sees of an answer, in a form that compares exactly.
struct ReadOutcome {
    friend bool operator==(const ReadOutcome&, const ReadOutcome&) = default;

    /// The JSON of the body before the first record, of each record, and of the body after the end.
    QByteArrayList Seen;
    /// Empty if the end was reached; "JSON: " for an answer that cannot be read, "Form: " for one in the wrong form.
    QString Error;
};

/// Reads `answer` in pieces: one of `firstSize` bytes, then the others of `size` bytes.
inline ReadOutcome ReadInPieces(QByteArray answer, qsizetype firstSize, qsizetype size) {
    ReadOutcome outcome;
    try {
        RecordEnumerator records([&, next = firstSize]() mutable {
            const QByteArray piece = answer.left(std::exchange(next, size));
            answer.remove(0, piece.size());
            return piece;
        });
        outcome.Seen.append(ToJson(records.Body().ToValue()));
        while (records.MoveNext())
            outcome.Seen.append(ToJson(records.Current().ToValue()));
        outcome.Seen.append(ToJson(records.Body().ToValue()));
    } catch (const MalformedAnswerException& error) {
        outcome.Error = u"Form: "_s + error.Message();
    } catch (const JsonException& error) {
        outcome.Error = u"JSON: "_s + error.Message();
    } catch (const FormatException& error) {
        outcome.Error = u"Layout: "_s + error.Message();
    }
    return outcome;
}

inline ReadOutcome ReadWhole(const QByteArray& answer) {
    return ReadInPieces(answer, answer.size(), answer.size());
}

} // namespace Korvid
