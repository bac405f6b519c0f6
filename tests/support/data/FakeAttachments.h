#pragma once

#include "data/facades/IDataAttachments.h"

namespace Korvid {

/// Stands in for the attachment manager. A test touches it only while no script is running.
class FakeAttachments : public IDataAttachments {
public:
    Task<AttachmentFiles> GetAttachmentFilesAsync(QStringList uids) override {
        AttachmentFiles found = Files;
        found.removeIf([&](AttachmentFiles::iterator file) { return !uids.contains(file.key()); });
        return TaskFromResult(found);
    }

    /// The handlers, by uid.
    AttachmentFiles Files;
};

} // namespace Korvid
