#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <deque>

namespace DevHub {

class DataModel;
class RecordStore;

enum class BlockState {
    /// For a predecessor, or for the hub to go on. The client is told nothing.
    Waiting,
    Completed,
    Failed,
};

struct BlockFailure {
    QString Message;
    QString ErrorCode;
    QString RetryAt;
};

/// A modification block that the hub has accepted.
struct Block {
    QString Id;
    QStringList Predecessors;
    /// By uid, as they were on the wire.
    QJsonObject Modifications;
    QString DataModelVersion;
    QDateTime CreatedAt;

    BlockState State = BlockState::Waiting;
    BlockFailure Failure;
    /// How often it was uploaded.
    int Deliveries = 1;
};

/// Applies each uploaded block once, as a whole, and after its predecessors. Its owner does the locking.
class BlockLedger {
public:
    /// Takes the "modificationBlocks" of an upload: all of them, or none and throws a HubError.
    void Receive(const QJsonObject& blocks);
    /// Applies or fails the waiting blocks whose predecessors are completed.
    void Settle(const DataModel& model, RecordStore& store);
    QJsonArray StatusUpdates(const QJsonArray& blockIds) const;
    const QList<Block>& Blocks() const { return blocks_; }

    void RejectNext(BlockFailure failure) { rejections_.push_back(std::move(failure)); }
    void LoseNext() { ++toLose_; }
    void Retry(const QString& blockId);

    /// The ids of the completed blocks. The others become unknown, which makes the client send them again.
    QJsonArray Save() const;
    void Restore(const QJsonArray& saved);

private:
    const Block* Find(const QString& blockId) const;
    void Add(Block block);
    bool IsReady(const Block& block) const;
    void Apply(Block& block, const DataModel& model, RecordStore& store);

    QList<Block> blocks_;
    QHash<QString, qsizetype> positions_;
    std::deque<BlockFailure> rejections_;
    int toLose_ = 0;
};

} // namespace DevHub
