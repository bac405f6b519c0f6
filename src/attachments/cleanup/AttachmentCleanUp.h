#pragma once

#include "attachments/cleanup/DiskSpace.h"
#include "attachments/manager/AttachmentContext.h"
#include "attachments/manager/AttachmentTransfers.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class HandlerPersistence;

/// Frees the attachment folders: files and handlers that no record needs any more, and, when the disk runs short,
/// local files by priority, which become downloadable again. UI thread; deletions run on the pool.
class AttachmentCleanUp final : public IAttachmentCleanUp, public std::enable_shared_from_this<AttachmentCleanUp> {
public:
    AttachmentCleanUp(std::shared_ptr<AttachmentContext> context, std::shared_ptr<HandlerPersistence> persistence,
                      std::shared_ptr<DiskSpace> disk);

    /// For the manager's options: the disk is the one of the application's data.
    static std::shared_ptr<IAttachmentCleanUp> Create(std::shared_ptr<AttachmentContext> context,
                                                      std::shared_ptr<HandlerPersistence> persistence);

    Task<bool> CleanUpUnlinkedAttachmentHandlersAsync() override;
    Task<> CleanUpUnlinkedFilesAsync() override;
    Task<> CleanUpSpaceAsync() override;

    /// The local files whose deletion costs least first: those downloaded on demand, then the longest unviewed; none
    /// that a viewer shows.
    static std::vector<HandlerPtr> Candidates(std::vector<HandlerPtr> handlers, const DateTime& now);

private:
    Task<> CleanUpFolderAsync(QString folder, QString kind);
    /// Inside the map's turn, with the map as it is then.
    Task<> RemoveStrayFilesAsync(QString folder, QString kind, const AttachmentHandlers::Map& map);

    const std::shared_ptr<AttachmentContext> context_;
    const std::shared_ptr<HandlerPersistence> persistence_;
    const std::shared_ptr<DiskSpace> disk_;
    ThreadAffinity thread_;
};

} // namespace Korvid
