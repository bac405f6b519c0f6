#pragma once

#include "framework/tasks/Task.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace Korvid {

/// What an attachment's handler knows about its file.
struct AttachmentFile {
    /// The local path; null while there is none.
    QString File;
    /// In bytes.
    std::optional<qint64> TotalSize;
};
using AttachmentFiles = QHash<QString, AttachmentFile>;

/// What the data manager needs of the attachment manager. Called on the script thread.
class IDataAttachments {
public:
    virtual ~IDataAttachments() = default;

    /// By uid, for those of the attachments that have a handler. A query is waiting for this, perhaps inside a save, so
    /// it must not wait for a transaction.
    virtual Task<AttachmentFiles> GetAttachmentFilesAsync(QStringList uids) = 0;
};

} // namespace Korvid
