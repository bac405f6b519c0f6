#pragma once

#include "devhub/hub/DataModel.h"
#include "devhub/hub/RecordStore.h"

#include <QJsonArray>

#include <deque>

namespace DevHub {

/// The body of a hub-data answer, written piece by piece from a snapshot on the connection's thread.
///
/// Each place gets all records of its type. The hub evaluates no filter and follows no lookup; the client does both.
class HubDataAnswer {
public:
    /// A full answer without `since`, else the changes after that version.
    HubDataAnswer(RecordStore snapshot, std::vector<Place> places, std::optional<qint64> since,
                  const QJsonArray& statusUpdates);

    /// Empty at the end.
    QByteArray NextPiece();

private:
    void BeginPlace();
    void WriteNext();
    void WriteChange(const RecordStore::Change& change);
    RecordWriter BeginRecord(std::string_view uid);

    RecordStore snapshot_;
    std::vector<Place> places_;
    std::optional<qint64> since_;
    std::string text_;
    bool hasRecords_ = false;
    bool hasEnded_ = false;

    // What is left of the current place.
    size_t place_ = 0;
    int nextSeeded_ = 0;
    int seededCount_ = 0;
    QSet<int> changedSeeded_;
    std::deque<RecordStore::Change> changes_;
};

} // namespace DevHub
