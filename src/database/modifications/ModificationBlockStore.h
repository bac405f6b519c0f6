#pragma once

#include "database/modifications/ModificationBlockRecord.h"
#include "framework/tasks/Cancellation.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace Korvid {

class ModificationStatusModel;
class SqliteConnection;

/// Moves the modification blocks through their life and keeps their queues. Owned by the database thread.
///
/// Each operation is all or nothing, and is then repeated on the mirror on the UI thread.
class ModificationBlockStore {
public:
    ModificationBlockStore(SqliteConnection& connection, std::weak_ptr<ModificationStatusModel> mirror);

    /// Returns the id of the new, open block.
    QString CreateBlock(const QString& dataModelVersion);
    void Enqueue(const ModificationBlockQueueRecord& entry);
    void LockAllOpen();
    void Lock(const QStringList& blockIds);
    void MarkTransferred(const QStringList& blockIds, const CancellationToken& cancellation);
    void MarkFailed(const std::vector<ModificationBlockFailure>& failures);
    /// Deletes the block rows alone.
    void Remove(const QStringList& blockIds);
    /// Deletes the blocks with their modifications and queue entries.
    void CleanUp(const QStringList& blockIds);
    void CleanUpAll();

    /// True also when the check fails: a wrong "no" lets a logout delete the changes unasked.
    bool MayHaveUnsent();
    ModificationBlockRecord QueryBlock(const QString& blockId);
    QStringList QueryPendingIds(const QString& businessObjectType);
    std::vector<ModificationBlockDependency> QueryDependencies();

    /// For when the tables have changed behind these operations: another file, or a rollback.
    void RebuildMirror();
    void ClearMirror();

private:
    void ExecuteForBlocks(const QString& statementUpToIn, const QStringList& blockIds,
                          const CancellationToken& cancellation = {});
    void Mirror(std::function<void(ModificationStatusModel&)> update);

    SqliteConnection& connection_;
    std::weak_ptr<ModificationStatusModel> mirror_;
};

} // namespace Korvid
