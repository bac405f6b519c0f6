#pragma once

#include "database/filters/RowSelection.h"
#include "database/records/DatabaseRecord.h"
#include "database/rows/LazyCommand.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace Korvid {

class BusinessModel;

/// The statements on the adopted rows of one place in a record tree. Owned by the database thread.
///
/// Queries apply the place's filter and sort, but not its limit, which counts per parent.
class ObjectCommands {
public:
    /// Throws when the place's filter or sort is invalid.
    ObjectCommands(SqliteConnection& connection, const BaseObjectDefinition& node, const FilterContext& context);

    std::vector<DatabaseRecord> QueryAll(DateTime now, const CancellationToken& cancellation);
    /// The same rows, each handed to `take` as soon as it is read. `take` may read other places meanwhile.
    void ForEachOfAll(DateTime now, const std::function<void(DatabaseRecord)>& take,
                      const CancellationToken& cancellation);

    /// The rows whose "$uid" or lookup `column` holds one of the values. The sort holds among the rows of one value.
    std::vector<DatabaseRecord> Query(const QString& column, const QStringList& values, DateTime now,
                                      const CancellationToken& cancellation);

    /// Ignores the filter. The records hold only the lookup columns.
    std::vector<DatabaseRecord> Search(const QString& matchExpression, const CancellationToken& cancellation);

    /// Ignores the filter.
    void Delete(const QStringList& uids);

private:
    std::optional<LazyCommand> SearchCommand() const;
    void AppendRows(LazyCommand& command, SqlValues parameters, std::vector<DatabaseRecord>& records,
                    const CancellationToken& cancellation) const;

    SqliteConnection& connection_;
    /// Keeps `node_` alive.
    std::shared_ptr<const BusinessModel> model_;
    const BaseObjectDefinition& node_;
    RowSelection selection_;
    QString orderBy_;

    LazyCommand queryAll_;
    LazyCommand delete_;
    std::optional<LazyCommand> search_;
    std::unordered_map<QString, LazyCommand> queriesByColumn_;
};

} // namespace Korvid
