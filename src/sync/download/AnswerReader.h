#pragma once

#include "database/rows/HubServerRecord.h"
#include "framework/tasks/Cancellation.h"
#include "hub/reader/RecordEnumerator.h"

#include <QSet>

#include <set>
#include <vector>

namespace Korvid {

class BusinessModel;

/// The rows that one transaction writes. A record that left the user's scope is in both lists.
struct RecordChunk {
    qsizetype RecordCount = 0;
    std::vector<HubServerRecord> ToBeUpserted;
    std::vector<HubServerRecord> ToBeDeleted;
};

/// Turns the answer for one business-object type into chunks of typed rows. Its calls block, so they belong on a
/// worker thread. It fails as `RecordEnumerator` and `DataTypeConverter` do.
class AnswerReader {
public:
    AnswerReader(std::unique_ptr<QIODevice> answer, QString businessObjectType,
                 std::shared_ptr<const BusinessModel> model);

    /// Final once a chunk came back empty.
    const QueryHubDataResponseBody& Body() const { return records_.Body(); }

    void Skip(qsizetype count, const CancellationToken& token);
    /// The next `count` records; fewer at the end, or before a record that the chunk already holds.
    RecordChunk GetHubServerRecords(qsizetype count, const CancellationToken& token);

private:
    void AddTo(RecordChunk& chunk, const ObjectRecord& source);
    /// Empty for a field that the model does not have.
    QString GetObjectRecordType(const QString& typeName, const QString& fieldName);

    RecordEnumerator records_;
    /// A record that was read but belongs to the next chunk.
    std::optional<ObjectRecord> pending_;
    const QString businessObjectType_;
    const std::shared_ptr<const BusinessModel> model_;
    QSet<std::pair<QString, QString>> reportedFields_;
};

} // namespace Korvid
