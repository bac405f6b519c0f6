#pragma once

#include "data/facades/DataEventArgs.h"
#include "framework/events/Event.h"
#include "framework/tasks/ThreadAffinity.h"
#include "sync/adoption/ModificationReplay.h"

namespace Korvid {

class BlockVerdicts;
class SuspendGate;

/// Makes a download the current data in one transaction: its rows, its marks and the hub server's verdicts on the
/// blocks that were sent. Owned by the synchronization thread, where it raises its events.
class DataAdoption : public LifetimeBound {
public:
    DataAdoption(std::shared_ptr<IDatabaseManagerSync> database, std::shared_ptr<BlockVerdicts> verdicts,
                 std::shared_ptr<SuspendGate> gate);

    /// Starts over whenever a save comes between the replay of the local changes and the adoption. A failure leaves
    /// everything for a later adoption.
    Task<> AdoptSyncedDataAsync(CancellationToken token, bool fullSync);

    /// Keeps the marks of a download that failed halfway. Their rows wait for the next adoption. `token` only ends the
    /// wait for another transaction: pass none to keep the marks of a cancelled run too.
    Task<> AdoptSyncStatusRecordsAsync(CancellationToken token = {});

    /// Inside the adoption's transaction, just before the commit.
    Event<> AdoptingData;
    /// After the commit, if there were rows to adopt. A full adoption names every type.
    Event<DataChangedEventArgs> DataAdopted;

private:
    struct Preparation {
        QString Seal;
        bool HasNewRecords = false;
        QStringList BusinessObjectTypesWithNewData = {};
    };

    Task<Preparation> PrepareAsync(bool fullSync, CancellationToken token);
    /// False when the seal is broken.
    Task<bool> TryAdoptAsync(Preparation preparation, bool fullSync, CancellationToken token);
    Task<> SettleBlocksAsync();

    const std::shared_ptr<IDatabaseManagerSync> database_;
    const std::shared_ptr<BlockVerdicts> verdicts_;
    const std::shared_ptr<SuspendGate> gate_;
    ModificationReplay replay_;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
