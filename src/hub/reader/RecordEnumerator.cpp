/*
 * Pulls pieces of input into the parser when no parsed record is waiting, and hands the records
 * out one by one. The constructor parses until the head is known; after that MoveNext drives
 * ParseMore, and Take, Skip and ReadToEnd are loops over MoveNext.
 */
#include "hub/reader/RecordEnumerator.h"

#include "hub/reader/HubDataParser.h"

#include <QIODevice>

namespace Korvid {
namespace {

/// Some tens of records, which are still in the processor's cache when they are handed out.
constexpr qint64 PieceSize = 32 * 1024;

QByteArray ReadPiece(QIODevice& stream) {
    QByteArray piece(PieceSize, Qt::Uninitialized);
    const qint64 size = stream.read(piece.data(), piece.size());
    if (size < 0)
        throw IOException(Format("The hub server's answer could not be read: {}", stream.errorString()));
    // A read may give less than was asked for: with 100 bytes read, the piece shrinks from 32768
    // to 100.
    piece.truncate(size);
    return piece;
}

} // namespace

RecordEnumerator::RecordEnumerator(Input input) : input_(std::move(input)), parser_(std::make_unique<HubDataParser>()) {
    while (!parser_->Answer().Head && ParseMore()) {
    }
    body_ = parser_->Answer().Head.value();
}

RecordEnumerator::RecordEnumerator(std::unique_ptr<QIODevice> stream)
    : RecordEnumerator([stream = std::move(stream)] { return ReadPiece(*stream); }) {}

RecordEnumerator::~RecordEnumerator() = default;

bool RecordEnumerator::MoveNext() {
    ParsedAnswer& answer = parser_->Answer();
    while (answer.Records.empty()) {
        if (!ParseMore()) {
            // Members that follow the records are known by now, so this replaces the body taken
            // from the head.
            body_ = answer.Body;
            return false;
        }
    }
    current_ = std::move(answer.Records.front());
    answer.Records.pop_front();
    return true;
}

QList<ObjectRecord> RecordEnumerator::Take(qsizetype count) {
    QList<ObjectRecord> records;
    while (records.size() < count && MoveNext())
        records.append(current_);
    return records;
}

void RecordEnumerator::Skip(qsizetype count) {
    while (count-- > 0 && MoveNext()) {
    }
}

QueryHubDataResponseBody RecordEnumerator::ReadToEnd() {
    QList<ObjectRecord> records = Take(std::numeric_limits<qsizetype>::max());
    QueryHubDataResponseBody body = body_;
    body.Records = std::move(records);
    return body;
}

bool RecordEnumerator::ParseMore() {
    if (fault_)
        std::rethrow_exception(fault_);
    if (!input_)
        return false;
    try {
        if (QByteArray piece = input_(); !piece.isEmpty()) {
            parser_->Feed(std::move(piece));
            return true;
        }
        parser_->Finish();
    } catch (...) {
        fault_ = std::current_exception();
    }
    // Reached after a complete answer and after a fault alike. True sends the caller back to the
    // parsed records first; its next call then throws the fault or, finding no input, returns
    // false.
    input_ = {};
    return true;
}

} // namespace Korvid
