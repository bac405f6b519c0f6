/*
 * Produces the JSON of a full or delta answer on demand. The constructor writes the head and opens
 * the first place; NextPiece then calls WriteNext until enough text has gathered. Each place
 * yields its untouched seeded records, then its changes, before BeginPlace opens the next or
 * closes the document.
 */
#include "devhub/hub/HubDataAnswer.h"

#include "devhub/http/Response.h"
#include "devhub/hub/RecordWriter.h"

namespace DevHub {
namespace {

constexpr size_t PieceSize = 64 * 1024;

} // namespace

HubDataAnswer::HubDataAnswer(RecordStore snapshot, std::vector<Place> places, std::optional<qint64> since,
                             const QJsonArray& statusUpdates)
    : snapshot_(std::move(snapshot)), places_(std::move(places)), since_(since) {
    text_ = fmt::format(R"({{"syncType":"{}","timestamp":"{}","statusUpdates":{},"records":[)",
                        since ? "delta" : "full", snapshot_.Mark().toStdString(), ToJson(statusUpdates).toStdString());
    BeginPlace();
}

QByteArray HubDataAnswer::NextPiece() {
    // Records are not split, so a piece can exceed the limit by part of a record. Text is empty
    // here only after the end was sent.
    while (!hasEnded_ && text_.size() < PieceSize)
        WriteNext();
    const QByteArray piece = QByteArray::fromStdString(text_);
    text_.clear();
    return piece;
}

void HubDataAnswer::BeginPlace() {
    if (place_ == places_.size()) {
        text_ += R"(],"finished":true})";
        hasEnded_ = true;
        return;
    }
    const QString type = QString::fromStdString(places_[place_].Type);
    nextSeeded_ = 0;
    seededCount_ = since_ ? 0 : snapshot_.Seeded().Count(places_[place_].Type);
    changedSeeded_.clear();
    const auto changes = snapshot_.ChangesOf(type);
    for (const RecordStore::Change& change : changes) {
        // A delta includes deletions and moves out of scope: since 7, version 8 is sent and
        // version 7 is not. A full answer sends only what is present.
        if (since_ ? change.Version > *since_ : change.State == RecordStore::Presence::Present)
            changes_.push_back(change);
        // Any change hides the seeded original. A deleted seeded record is thus missing from a
        // full answer altogether.
        if (const auto index = since_ ? std::nullopt : snapshot_.Seeded().IndexOf(type, change.Content.Uid))
            changedSeeded_.insert(*index);
    }
}

void HubDataAnswer::WriteNext() {
    if (nextSeeded_ < seededCount_) {
        const int index = nextSeeded_++;
        if (changedSeeded_.contains(index))
            return;
        const std::string& type = places_[place_].Type;
        RecordWriter writer = BeginRecord(Seed::UidOf(type, index));
        snapshot_.Seeded().Write(type, index, writer);
        writer.End();
    } else if (!changes_.empty()) {
        WriteChange(changes_.front());
        changes_.pop_front();
    } else {
        ++place_;
        BeginPlace();
    }
}

void HubDataAnswer::WriteChange(const RecordStore::Change& change) {
    using enum RecordStore::Presence;
    RecordWriter writer = BeginRecord(change.Content.Uid.toStdString());
    writer.Members(change.Content);
    writer.End(change.State == Deleted ? "isDeleted" : change.State == OutOfScope ? "outOfScope" : "");
}

RecordWriter HubDataAnswer::BeginRecord(std::string_view uid) {
    // The flag spans all places, so only the very first record goes without a comma.
    if (std::exchange(hasRecords_, true))
        text_ += ',';
    return {text_, places_[place_], uid};
}

} // namespace DevHub
