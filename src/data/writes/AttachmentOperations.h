#pragma once

#include "data/manager/DataDependencies.h"
#include "foundation/values/Value.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class LinkOperations;
class SaveTransactions;
class UnitOfWork;
struct RecordIdentity;

/// Attaches files and existing attachments to records, each through a link record. Owned by the script thread.
class AttachmentOperations : public LifetimeBound {
public:
    AttachmentOperations(const DataDependencies& dependencies, SaveTransactions& saves, LinkOperations& links)
        : dependencies_(dependencies), saves_(saves), links_(links) {}

    // The scripts' entries. Both give the attachment record.

    /// Registers the file as an upload, which is withdrawn if the write, its save or its session is rolled back.
    Task<Value> AddNewAttachmentAsync(QString transactionId, ValueMap objectRecord, std::optional<ValueMap> value,
                                      std::optional<QString> fileName);
    Task<Value> AddExistingAttachmentAsync(QString transactionId, ValueMap objectRecord, std::optional<ValueMap> value);

private:
    Task<Value> UploadAndLinkAsync(std::shared_ptr<UnitOfWork> unit, ValueMap objectRecord,
                                   std::optional<ValueMap> value, std::optional<QString> fileName);
    Task<Value> LinkExistingAsync(std::shared_ptr<UnitOfWork> unit, ValueMap objectRecord,
                                  std::optional<ValueMap> value);
    Task<Value> AddAttachmentAsync(std::shared_ptr<UnitOfWork> unit, ValueMap objectRecord, QString attachmentUid,
                                   ValueMap attachment);
    Task<bool> IsAttachmentAssignedAsync(RecordIdentity parent, QString attachmentUid);

    const DataDependencies& dependencies_;
    SaveTransactions& saves_;
    LinkOperations& links_;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
