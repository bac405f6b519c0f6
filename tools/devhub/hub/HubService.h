#pragma once

#include "devhub/files/FileStore.h"
#include "devhub/http/Request.h"
#include "devhub/http/Response.h"
#include "devhub/hub/BlockLedger.h"
#include "devhub/hub/Package.h"
#include "devhub/hub/RecordStore.h"

#include <mutex>

namespace DevHub {

class AuthService;

/// The hub server: it serves the package, answers queries and applies uploads, with one set of records for all users
/// and environments. Any thread may call it.
class HubService {
public:
    HubService(const AuthService& auth, const PackageFiles& package, Seed seed);

    /// Nothing for a path that is not the hub's.
    std::optional<Response> Handle(const Request& request);

    /// From now on a query with the old version is told that its data model is outdated.
    void Publish(const PackageFiles& package);
    /// What a query must name as its data-model version.
    QString PackageVersion() const;

    /// Seeded records have the uids "Order-1", "Order-2", "Customer-1" and so on.
    std::optional<Record> Find(const QString& type, const QString& uid) const;
    /// Ordered by uid.
    QList<Record> Records(const QString& type) const;
    /// Creates or replaces a record, with exactly these members.
    void Put(Record record);
    /// Changes some members of a record, which must exist.
    void Update(const QString& type, const QString& uid, const QJsonObject& fields, const QJsonObject& lookups = {});
    void Delete(const QString& type, const QString& uid);
    void MoveOutOfScope(const QString& type, const QString& uid);
    /// Gives each uploaded file's attachment record, once it is there, the backend's key as its "Id".
    void ConfirmUploads(const QList<FileStore::Upload>& uploads);
    /// Every mark given out so far is answered with `HubErrorCode::FullSyncRequired`.
    void RequireFullSync();

    /// In the order of their arrival.
    QList<Block> Blocks() const;
    /// Blocks are still accepted, but neither applied nor confirmed.
    void HoldBlocks();
    void ReleaseBlocks();
    /// The next block whose turn comes fails, and its successors wait until RetryBlock().
    void RejectNextBlock(BlockFailure failure);
    void RetryBlock(const QString& blockId);
    /// The next new block is acknowledged and forgotten, so that its status is "unknown".
    void LoseNextBlock();

    QJsonObject Save() const;
    void Restore(const QJsonObject& saved);

private:
    void Authorize(const Request& request) const;
    Response ServePackage(const Request& request);
    Response Query(const Request& request);
    Response Upload(const Request& request);
    std::vector<Place> QueriedPlaces(const QJsonArray& businessObjects) const;
    Record Require(const QString& type, const QString& uid) const;
    void SettleBlocks();

    const AuthService& auth_;
    // One lock for all, so that a block reported as completed is always in the records of the same answer.
    mutable std::mutex mutex_;
    Package package_;
    RecordStore store_;
    BlockLedger ledger_;
    bool holdsBlocks_ = false;
};

} // namespace DevHub
