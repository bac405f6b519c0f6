#pragma once

#include "database/attachments/AttachmentHandlerRecord.h"

#include <memory>
#include <optional>
#include <vector>

namespace Korvid {

/// The transfer of one attachment, as views follow it. Observable; owned by the UI thread.
class IAttachmentHandler {
public:
    using StatusTypes = AttachmentHandlerRecord::StatusTypes;

    virtual ~IAttachmentHandler() = default;

    virtual StatusTypes Status() const = 0;
    /// Absent until the size is known.
    virtual std::optional<qint64> TotalSize() const = 0;
    virtual std::optional<qint64> TransferredSize() const = 0;
};

using AttachmentHandlerList = std::vector<std::shared_ptr<IAttachmentHandler>>;

} // namespace Korvid
