#pragma once

#include "framework/tasks/Task.h"

#include <QString>

#include <memory>
#include <vector>

namespace Korvid {

class BusinessModel;
struct BaseObjectDefinition;

/// Whether an attachment's file comes as soon as its record does, or only when a user opens it.
enum class AttachmentDownloadHandlerResult { Offline, OnDemand };

/// What the planning of downloads asks of the scripts' download handlers.
class ICustomizingAttachmentsInternal {
public:
    virtual ~ICustomizingAttachmentsInternal() = default;

    /// `parentRecordTypes` are the places of `model` through which the attachment is linked; `model` keeps them alive.
    virtual Task<AttachmentDownloadHandlerResult>
    QueryAttachmentDownloadHandlersAsync(std::shared_ptr<const BusinessModel> model,
                                         std::vector<const BaseObjectDefinition*> parentRecordTypes, QString uid) = 0;
};

} // namespace Korvid
