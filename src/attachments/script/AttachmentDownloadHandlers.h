#pragma once

#include "attachments/planning/ICustomizingAttachmentsInternal.h"
#include "scripting/objects/FromScript.h"

#include <mutex>

namespace Korvid {

class IDataManager;

/// The scripts' say in when attachments download: each handler, registered for a parent record path, is asked about
/// an attachment of that path and answers "offline" or "onDemand". One "offline" wins; otherwise one "onDemand" makes
/// the attachment come when it is opened; no usable answer leaves it offline. Registrations come on the script thread,
/// queries on any other.
class AttachmentDownloadHandlers {
public:
    struct Registration {
        QString Id;
        double Priority = 0;
        QString ParentObjectPath;
        JsObjectPtr Handler;
    };

    explicit AttachmentDownloadHandlers(std::shared_ptr<IDataManager> data) : data_(std::move(data)) {}

    /// One per id and path: a registration replaces an earlier one of no higher priority, at the end of the list, and
    /// is ignored beside one of a higher priority.
    void Register(Registration registration);
    void Clear();
    std::vector<Registration> Registrations() const;

    /// Throws KeyNotFoundException, before any handler is asked, for a record type that links no attachments.
    Task<AttachmentDownloadHandlerResult> QueryAsync(std::vector<const BaseObjectDefinition*> parentRecordTypes,
                                                     QString uid);

    /// The dotted path from the root of the record type's business object, such as "workOrders.WorkOrder.tasks":
    /// each place by the link that leads to it, the root by its business object and its own name.
    static QString ParentRecordPath(const BaseObjectDefinition& definition);
    /// The place of the attachment records that the record type links, through "_attachmentLink" and "_attachment".
    static const BaseObjectDefinition& AttachmentDefinition(const BaseObjectDefinition& parent);

private:
    /// The answer of one handler, or none for one that failed or had nothing to say.
    Task<std::optional<AttachmentDownloadHandlerResult>>
    AskAsync(Registration registration, const BaseObjectDefinition& attachmentDefinition, QString uid);

    const std::shared_ptr<IDataManager> data_;
    mutable std::mutex mutex_;
    std::vector<Registration> registrations_;
};

} // namespace Korvid
