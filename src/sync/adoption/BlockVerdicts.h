#pragma once

#include "database/modifications/ModificationBlockRecord.h"
#include "hub/models/StatusUpdate.h"

#include <QMap>

#include <vector>

namespace Korvid {

/// What the hub server has said about the blocks that were sent, from the download that brings it until the adoption
/// that acts on it. Owned by the synchronization thread.
///
/// It need not survive a restart: a block is asked about until an adoption has settled it.
class BlockVerdicts {
public:
    /// A later word on a block replaces an earlier one, except that a completed block stays completed.
    void Add(const QList<StatusUpdate>& updates);
    void Clear() { updates_.clear(); }

    QStringList Completed() const { return IdsWith(StatusUpdate::StatusEnum::Completed); }
    std::vector<ModificationBlockFailure> Failed() const;
    /// The blocks that the hub server does not know.
    QStringList Rejected() const { return IdsWith(StatusUpdate::StatusEnum::Unknown); }

private:
    QStringList IdsWith(StatusUpdate::StatusEnum status) const;

    QMap<QString, StatusUpdate> updates_;
};

} // namespace Korvid
