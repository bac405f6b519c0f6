/*
 * Maps a transfer's status and direction to the icon an element shows for it.
 */
#include "ui/elements/tiles/AttachmentUiStatus.h"

namespace Korvid {

AttachmentUiStatus GetAttachmentUiStatus(IAttachmentHandler::StatusTypes status,
                                         IAttachmentHandler::DirectionTypes direction) {
    using enum IAttachmentHandler::StatusTypes;
    // Direction counts just for the first two statuses: Pending with Download gives
    // DownloadInProgress, with another direction NoIcon.
    switch (status) {
    case Pending:
    case Synchronizing:
        return direction == IAttachmentHandler::DirectionTypes::Download ? AttachmentUiStatus::DownloadInProgress
                                                                         : AttachmentUiStatus::NoIcon;
    case Remote:
    case Error:
        return AttachmentUiStatus::DownloadAvailable;
    // A status without a case of its own shows no icon.
    default:
        return AttachmentUiStatus::NoIcon;
    }
}

} // namespace Korvid
