#pragma once

#include "attachments/manager/AttachmentContext.h"

namespace Korvid {

/// Prepares the attachment folders and the stored handlers once per sign-in, and empties the folder at logout. UI
/// thread.
class AttachmentInitialization {
public:
    /// How often, and how far apart, emptying the folder is tried at logout, since a viewer may still hold a file.
    static constexpr int ClearAttempts = 5;
    static constexpr std::chrono::milliseconds ClearRetryDelay{1000};

    explicit AttachmentInitialization(std::shared_ptr<AttachmentContext> context) : context_(std::move(context)) {}

    /// The attachments folder first: the thumbnails folder lies inside it.
    Task<> CreateRequiredDirectoriesAsync();
    /// Forgets finished downloads whose file has gone, so that the planning fetches them anew.
    Task<> SanityCheckAsync();
    /// Restores the queues, in their stored order, and the map from the stored handlers.
    Task<> InitAsync();
    /// Empties the attachments folder, thumbnails included; the folder stays.
    Task<> ClearAttachmentFolderAsync();

private:
    Task<> RestoreAsync(HandlerPtr handler, bool isSalesforce);
    /// Rows stored before one file was one attachment's can share one: of two, the first by
    /// `OwnedFiles::Precedes` keeps it, and the other is refused for good with its reason and leaves its queues.
    Task<> SettleSharedFilesAsync(std::vector<HandlerPtr> restored);

    const std::shared_ptr<AttachmentContext> context_;
};

} // namespace Korvid
