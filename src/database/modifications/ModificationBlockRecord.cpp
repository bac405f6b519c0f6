/*
 * Turns rows of the block table into records and supplies the ids for new blocks. FromRow copes
 * with statements that select only some columns: OptionalText gives a null text for a column that
 * is not there, and ParseStatus turns that into Unknown.
 */
#include "database/modifications/ModificationBlockRecord.h"

#include "database/sqlite/SqliteRow.h"
#include "foundation/guid/GuidService.h"
#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"

namespace Korvid {
namespace {

ModificationBlockStatus ParseStatus(const QString& text) {
    using enum ModificationBlockStatus;
    static constexpr std::pair<QStringView, ModificationBlockStatus> Names[] = {
        {u"open", Open}, {u"locked", Locked}, {u"transferred", Transferred}, {u"failed", Failed}, {u"blocked", Blocked},
    };
    // Letter case is ignored, so "Locked" and "locked" give the same status.
    for (const auto& [name, status] : Names) {
        if (name.compare(text, Qt::CaseInsensitive) == 0)
            return status;
    }
    // A null text, as from a column that was not selected, is expected and stays out of the log.
    // An empty but non-null text is logged like any other unknown one.
    if (!text.isNull())
        Log::LogError("Received unknown Status from ModificationBlockRecord \"{}\". Exception was: it is none of "
                      "open, locked, transferred, failed and blocked.",
                      Excerpt(text));
    return Unknown;
}

/// A statement may select only what it needs of a block; the id is all that it must.
QString OptionalText(const SqliteRow& row, QStringView column) {
    // The column names of the result are checked first, so that Text is called only for a column
    // that is there.
    return row.ColumnNames().contains(column) ? row.Text(column) : QString();
}

} // namespace

ModificationBlockRecord ModificationBlockRecord::FromRow(const SqliteRow& row) {
    return {
        .Id = row.Text(u"Id"),
        .Status = ParseStatus(OptionalText(row, u"Status")),
        .Message = OptionalText(row, u"Message"),
        .ErrorCode = OptionalText(row, u"ErrorCode"),
        .RetryAt = OptionalText(row, u"RetryAt"),
        .DataModelVersion = OptionalText(row, u"DataModelVersion"),
    };
}

QString ModificationBlockRecord::GenerateBlockId() {
    return GuidService().NewGuidAsString();
}

QString ModificationBlockQueueRecord::ToString() const {
    return Format("SequenceNumber: {}, BusinessObjectType: {}, BusinessObjectRootUid: {}, BlockId: {}", SequenceNumber,
                  BusinessObjectType, BusinessObjectRootUid, BlockId);
}

} // namespace Korvid
