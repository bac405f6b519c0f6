#pragma once

#include "data/facades/IDataAttachments.h"
#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "framework/tasks/TaskCompletionSource.h"

namespace Korvid {

/// Stands in for the attachment manager. A test touches it only while no script is running.
class FakeAttachments : public IDataAttachments {
public:
    Task<AttachmentFiles> GetAttachmentFilesAsync(QStringList uids) override {
        AttachmentFiles found = Files;
        found.removeIf([&](AttachmentFiles::iterator file) { return !uids.contains(file.key()); });
        return TaskFromResult(found);
    }

    /// The uids are "u1", "u2" and so on. Only the file "missing" does not exist.
    Task<AttachmentUpload> AddUploadAsync(QString fileName) override {
        if (fileName == u"missing")
            throw InvalidOperationException(Format("Provided file does not exist. File: '{}'", fileName));
        Uploads.append(fileName);
        if (Registering) {
            RegisteringReached.TrySetCompleted();
            co_await *Registering;
        }
        co_return AttachmentUpload{Format("u{}", Uploads.size()), fileName.section(u'.', -1), true};
    }
    void WithdrawUpload(const QString& uid) override { Withdrawn.append(uid); }
    Task<bool> IdentifiesLinksByTheirEndsAsync() override { co_return IdentifiesLinksByTheirEnds; }

    /// The names of all files ever registered, and the uids of those that were withdrawn.
    QStringList Uploads;
    QStringList Withdrawn;
    bool IdentifiesLinksByTheirEnds = false;
    /// What registering a file waits for, as on a slow disk.
    std::optional<Task<>> Registering;
    /// Completes once a registration waits for `Registering`: the write has reached the disk's turn.
    TaskCompletionSource<> RegisteringReached;

    /// The handlers, by uid.
    AttachmentFiles Files;
};

} // namespace Korvid
