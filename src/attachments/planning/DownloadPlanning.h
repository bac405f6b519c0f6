#pragma once

#include "attachments/manager/AttachmentContext.h"
#include "database/records/DatabaseRecord.h"
#include "framework/components/ComponentConstructor.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QHash>

#include <functional>

namespace Korvid {

class BusinessModel;
class HandlerPersistence;
class IAttachmentCleanUp;
class ICustomizingAttachmentsInternal;

/// Gives every attachment record that has no handler yet its handler, and decides whether its file comes at once, on
/// demand or, being too large, only when asked for, and whether its thumbnail is fetched. UI thread.
class DownloadPlanning {
public:
    using GetCustomizingAttachments = Quillmark::DeferredAll<ICustomizingAttachmentsInternal>;

    DownloadPlanning(std::shared_ptr<AttachmentContext> context, std::shared_ptr<HandlerPersistence> persistence,
                     std::shared_ptr<IAttachmentCleanUp> cleanUp, GetCustomizingAttachments getCustomizingAttachments);

    /// One planning pass; returns once the download queue's new order is saved.
    Task<> UpdateDownloadQueueAsync();

    /// A record of the pass that asks for a name that another keeps: the other's uid, and the name.
    struct Yield {
        QString Keeper;
        QString Name;
    };

private:
    /// Whether it queued a download. `yields` gives the records of the pass that yield a name to another.
    Task<bool> PlanAsync(DatabaseRecord record, std::shared_ptr<const BusinessModel> model, bool isSalesforce,
                         QHash<QString, Yield> yields);
    /// A handler that failed for good, because its file could not be named or is another's; `reason` is for the log.
    Task<> AddRefusedAsync(QString uid, QString extension, QString id, qint64 size, const char* messageKey,
                           QString reason);
    Task<bool> IsOnDemandAsync(DatabaseRecord record, std::shared_ptr<const BusinessModel> model);

    const std::shared_ptr<AttachmentContext> context_;
    const std::shared_ptr<HandlerPersistence> persistence_;
    const std::shared_ptr<IAttachmentCleanUp> cleanUp_;
    const GetCustomizingAttachments getCustomizingAttachments_;
    ThreadAffinity thread_;
};

} // namespace Korvid
