#pragma once

#include "database/modifications/ModificationBlockRecord.h"
#include "framework/tasks/ThreadAffinity.h"
#include "hub/models/StatusUpdate.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <vector>

namespace Korvid {

/// What the hub server has said about the blocks that were sent, from the download that brings it until the adoption
/// that acts on it. Owned by the synchronization thread.
///
/// It need not survive a restart: a block is asked about until an adoption has settled it.
class BlockVerdicts {
public:
    /// What the answer of one type said on the blocks that were pending for it. A later word on a block replaces an
    /// earlier one, except that a completed block stays completed.
    void Add(const QString& businessObjectType, const QStringList& pendingBlocks, const QList<StatusUpdate>& updates);
    void Clear();

    /// Those that every type they were pending for has reported completed. The answer of another type may be one
    /// preserved from before the block was sent, which lacks its effect, so the block has to be replayed until then.
    QStringList Completed() const;
    std::vector<ModificationBlockFailure> Failed() const;
    /// The blocks that the hub server does not know.
    QStringList Rejected() const { return IdsWith(StatusUpdate::StatusEnum::Unknown); }

private:
    QStringList IdsWith(StatusUpdate::StatusEnum status) const;

    QMap<QString, StatusUpdate> updates_;
    /// The types that a block is pending for and that have not reported it completed.
    QHash<QString, QSet<QString>> awaitedTypes_;
    QSet<std::pair<QString, QString>> completedForTypes_;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
