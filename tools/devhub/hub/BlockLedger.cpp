/*
 * Keeps uploaded modification blocks and applies them to the record store. Receive checks a whole
 * upload before it adds the new blocks as waiting; Settle then applies those whose predecessors
 * are completed, with Outcome computing each record. A positions_ entry is an index into blocks_,
 * so blocks may be appended but not removed or reordered. Malformed input leaves as a HubError,
 * whereas a BlockFailure ends as the state of its block. Receive and Retry only leave blocks
 * waiting, so Settle must follow them.
 */
#include "devhub/hub/BlockLedger.h"

#include "devhub/hub/DataModel.h"
#include "devhub/hub/HubError.h"
#include "devhub/hub/RecordStore.h"

namespace DevHub {
namespace {

using namespace Qt::StringLiterals;

// The id must equal its key, since the ledger recognizes a repeated upload by the id alone.
// Missing predecessors read as an empty list, which makes the block ready at once.
Block ReadBlock(const QString& key, const QJsonValue& json) {
    const Block block{.Id = json["blockId"].toString(),
                      .Predecessors = json["predecessors"].toVariant().toStringList(),
                      .Modifications = json["modifications"].toObject(),
                      .DataModelVersion = json["dataModelVersion"].toString(),
                      .CreatedAt = QDateTime::fromString(json["createdAt"].toString(), Qt::ISODate)};
    if (block.Id.isEmpty() || block.Id != key || !json["modifications"].isObject())
        throw HubError{400, HubErrorCode::MalformedBody, u"Block '%1' lacks its id or its modifications."_s.arg(key)};
    for (const QString& uid : block.Modifications.keys()) {
        // A modification that is not an object yields an undefined uid here and is refused too.
        if (block.Modifications[uid]["uid"] != uid)
            throw HubError{400, HubErrorCode::MalformedBody, u"Modification '%1' has another uid."_s.arg(uid)};
    }
    return block;
}

/// Throws a BlockFailure for a member that the type does not have.
void Assign(Record& record, const DataModel::RecordType& type, const QJsonValue& modification) {
    // Runs before each assignment. The record is the caller's own copy, so a throw halfway leaves
    // the store as it was.
    const auto require = [&](bool isKnown, const QString& name) {
        if (!isKnown)
            throw BlockFailure{u"%1 has no member '%2'."_s.arg(record.Type, name), "UNKNOWN_MEMBER"};
    };
    const QJsonObject fields = modification["fields"].toObject();
    for (const QString& name : fields.keys()) {
        require(type.Fields.contains(name), name);
        // A multiple selection goes up in its stored form, but comes down as an array.
        const bool isJoined = type.Fields[name] == "multiSelection" && fields[name].isString();
        // "a;;b" becomes ["a","b"], and an empty string an empty array.
        record.Fields[name] = isJoined
                                  ? QJsonArray::fromStringList(fields[name].toString().split(u';', Qt::SkipEmptyParts))
                                  : fields[name];
    }
    const QJsonObject lookups = modification["lookups"].toObject();
    for (const QString& name : lookups.keys()) {
        require(type.Lookups.contains(name), name);
        record.Lookups[name] = lookups[name];
    }
}

/// What a modification makes of its record. Throws a BlockFailure.
RecordStore::Change Outcome(const QJsonValue& modification, const DataModel& model, const RecordStore& store) {
    Record record{modification["type"].toString(), modification["uid"].toString()};
    const QString operation = modification["operationType"].toString();
    const DataModel::RecordType* type = model.FindType(record.Type);
    if (!type)
        throw BlockFailure{u"There is no type '%1'."_s.arg(record.Type), "UNKNOWN_TYPE"};
    // Returns before the lookup, so deleting a record that does not exist is no failure. The
    // change carries only type and uid.
    if (operation == "delete")
        return {record, RecordStore::Presence::Deleted};

    // Apply writes nothing until all outcomes of the block are known, so this finds the state
    // before the block.
    const std::optional<Record> existing = store.Find(record.Type, record.Uid);
    if (operation == "create") {
        if (existing)
            throw BlockFailure{u"%1 '%2' exists already."_s.arg(record.Type, record.Uid), "DUPLICATE"};
        record.Fields[type->UidField] = record.Uid;
    } else if (operation == "update" || operation == "set" || operation == "unset") {
        if (!existing)
            throw BlockFailure{u"%1 '%2' does not exist."_s.arg(record.Type, record.Uid), "NOT_FOUND"};
        // Starts from the stored record, so members that the modification does not name keep their
        // values.
        record = *existing;
    } else {
        throw BlockFailure{u"There is no operation '%1'."_s.arg(operation), "UNKNOWN_OPERATION"};
    }
    Assign(record, *type, modification);
    return {record};
}

} // namespace

void BlockLedger::Receive(const QJsonObject& blocks) {
    QList<Block> received;
    for (const QString& key : blocks.keys())
        received << ReadBlock(key, blocks[key]);
    // The keys come sorted by name, not by time. Settle tries blocks in ledger order, so the older
    // go first; the id decides between equal times.
    std::ranges::sort(received, {}, [](const Block& block) { return std::tie(block.CreatedAt, block.Id); });

    for (Block& block : received) {
        // A known block only counts the delivery, whatever its state: uploading a failed block
        // again does not retry it.
        if (const auto position = positions_.constFind(block.Id); position != positions_.cend())
            ++blocks_[*position].Deliveries;
        else if (toLose_ > 0)
            --toLose_;
        else
            Add(std::move(block));
    }
}

void BlockLedger::Settle(const DataModel& model, RecordStore& store) {
    // Passes repeat until one applies nothing, because a block may stand before its predecessor.
    // With C after B after A, stored as C, B, A, the first pass applies A, the second B, the third
    // C, and the fourth ends the loop. It ends for certain, since Apply takes a block out of
    // Waiting either way.
    for (bool hasProgressed = true; std::exchange(hasProgressed, false);) {
        for (Block& block : blocks_) {
            if (IsReady(block)) {
                Apply(block, model, store);
                hasProgressed = true;
            }
        }
    }
}

// A waiting block matches no branch, so the result can have fewer entries than there were ids.
QJsonArray BlockLedger::StatusUpdates(const QJsonArray& blockIds) const {
    QJsonArray updates;
    for (const QJsonValue id : blockIds) {
        const Block* block = Find(id.toString());
        if (!block) {
            updates << QJsonObject{{"blockId", id}, {"status", "unknown"}};
        } else if (block->State == BlockState::Completed) {
            updates << QJsonObject{{"blockId", id}, {"status", "completed"}};
        } else if (block->State == BlockState::Failed) {
            // The names bind by position to the members of BlockFailure. All three are strings, so
            // reordering the struct would swap them without a compile error.
            const auto& [message, errorCode, retryAt] = block->Failure;
            updates << QJsonObject{{"blockId", id},
                                   {"status", "error"},
                                   {"message", message},
                                   {"errorCode", errorCode},
                                   {"retryAt", retryAt.isEmpty() ? QJsonValue() : retryAt}};
        }
    }
    return updates;
}

void BlockLedger::Retry(const QString& blockId) {
    const Block* block = Find(blockId);
    if (!block || block->State != BlockState::Failed)
        throw std::invalid_argument("Only a failed block can be retried.");
    // Find gives only a const pointer, hence the second way through positions_.
    Block& failed = blocks_[positions_[blockId]];
    failed.State = BlockState::Waiting;
    failed.Failure = {};
}

QJsonArray BlockLedger::Save() const {
    QJsonArray ids;
    for (const Block& block : blocks_) {
        if (block.State == BlockState::Completed)
            ids << block.Id;
    }
    return ids;
}

void BlockLedger::Restore(const QJsonArray& saved) {
    // Id and state are enough to recognize a repeated upload and to satisfy successors.
    for (const QJsonValue id : saved)
        Add({.Id = id.toString(), .State = BlockState::Completed});
}

const Block* BlockLedger::Find(const QString& blockId) const {
    const auto position = positions_.find(blockId);
    return position == positions_.end() ? nullptr : &blocks_[*position];
}

void BlockLedger::Add(Block block) {
    // Must precede the append: the size before it is the index of the new block, and the id is
    // gone after the move. The id must be new, or the entry of the older block would be
    // redirected.
    positions_.insert(block.Id, blocks_.size());
    blocks_ << std::move(block);
}

bool BlockLedger::IsReady(const Block& block) const {
    // A predecessor that the ledger does not know holds the block back like an unfinished one.
    return block.State == BlockState::Waiting && std::ranges::all_of(block.Predecessors, [this](const QString& id) {
               const Block* predecessor = Find(id);
               return predecessor && predecessor->State == BlockState::Completed;
           });
}

void BlockLedger::Apply(Block& block, const DataModel& model, RecordStore& store) {
    try {
        if (!rejections_.empty()) {
            // Copied and removed before the throw, so that one rejection fails one block only.
            const BlockFailure rejection = rejections_.front();
            rejections_.pop_front();
            throw rejection;
        }
        // All outcomes are computed before the first is stored. If the third modification fails,
        // the first two are not written either.
        std::vector<RecordStore::Change> changes;
        for (const QJsonValue modification : std::as_const(block.Modifications))
            changes.push_back(Outcome(modification, model, store));
        for (RecordStore::Change& change : changes)
            store.Put(std::move(change.Content), change.State);
        block.State = BlockState::Completed;
    } catch (const BlockFailure& failure) {
        block.State = BlockState::Failed;
        block.Failure = failure;
    }
}

} // namespace DevHub
