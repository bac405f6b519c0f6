/*
 * Pulls records one at a time from the answer's enumerator, types their fields by the model and
 * collects them into chunks of bounded size. One record may be held back between two calls, so
 * chunks have to be requested in sequence from the same reader.
 */
#include "sync/download/AnswerReader.h"

#include "data/conversion/DataTypeConverter.h"
#include "database/model/BusinessModel.h"
#include "foundation/logging/Log.h"

#include <QElapsedTimer>

namespace Korvid {

AnswerReader::AnswerReader(std::unique_ptr<QIODevice> answer, QString businessObjectType,
                           std::shared_ptr<const BusinessModel> model)
    : records_(std::move(answer)), businessObjectType_(std::move(businessObjectType)), model_(std::move(model)) {}

// Stops early when the answer ends. It advances the enumerator without regard to `pending_`, so it
// belongs before the first chunk.
void AnswerReader::Skip(qsizetype count, const CancellationToken& token) {
    for (; count > 0 && records_.MoveNext(); --count)
        token.ThrowIfCancellationRequested();
}

RecordChunk AnswerReader::GetHubServerRecords(qsizetype count, const CancellationToken& token) {
    QElapsedTimer watch;
    watch.start();
    RecordChunk chunk;
    // A chunk writes its upserts before its deletions, so a record that comes again goes to the next chunk: written in
    // turn, the later one wins as it would in a later answer.
    std::set<std::pair<QString, QString>> uids;
    // The held-back record goes first; calling `MoveNext` while it waits would break the order. It
    // always fits into the new chunk because `uids` starts empty, so for a positive `count` an
    // empty chunk means the end of the answer.
    while (chunk.RecordCount < count && (pending_ || records_.MoveNext())) {
        token.ThrowIfCancellationRequested();
        const ObjectRecord& source = pending_ ? *pending_ : records_.Current();
        if (!uids.insert({source.Type, source.Uid}).second) {
            Log::LogWarn("The answer for '{}' holds the record '{}' of '{}' more than once; the later one is written "
                         "over the earlier.",
                         businessObjectType_, source.Uid, source.Type);
            // With the records A, B, A and a `count` of 10, the first chunk is A, B and the second
            // starts with the later A.
            pending_ = source;
            break;
        }
        AddTo(chunk, source);
        // Only now, because `source` may refer to the content of `pending_`.
        pending_.reset();
    }
    if (chunk.RecordCount > 0) {
        Log::LogDebug("Preparation is done for chunk of {} records(s) of '{}': {} to be upserted, {} to be deleted;",
                      chunk.RecordCount, businessObjectType_, chunk.ToBeUpserted.size(), chunk.ToBeDeleted.size());
        Log::LogInfo("Preparation took {}ms", watch.elapsed());
    }
    return chunk;
}

void AnswerReader::AddTo(RecordChunk& chunk, const ObjectRecord& source) {
    HubServerRecord record = DataTypeConverter::ConvertObjectRecordToHubServerRecord(
        source, model_->HashIds(),
        [this](const QString& typeName, const QString& fieldName) { return GetObjectRecordType(typeName, fieldName); });
    // A deleted record is only deleted, one out of scope goes into both lists, and any other is
    // only upserted. The copy must precede the move below.
    if (source.IsDeleted || source.OutOfScope)
        chunk.ToBeDeleted.push_back(record);
    if (!source.IsDeleted)
        chunk.ToBeUpserted.push_back(std::move(record));
    ++chunk.RecordCount;
}

QString AnswerReader::GetObjectRecordType(const QString& typeName, const QString& fieldName) {
    const BaseObjectDefinition& table = model_->GetFlatDefinition(typeName);
    if (table.Lookups.Contains(fieldName))
        return TypeParser::Types::Lookup;
    if (const Field* field = table.TryGetField(fieldName))
        return field->Type;

    // Every record of the type is likely to have it, and a Fatal line waits for the disk.
    if (!reportedFields_.contains({typeName, fieldName})) {
        // Remembered per type and field for the life of the reader.
        reportedFields_.insert({typeName, fieldName});
        Log::LogFatal("Data was retrieved but model data was not available for that data. Field: '{}.{}'", typeName,
                      fieldName);
    }
    return {};
}

} // namespace Korvid
