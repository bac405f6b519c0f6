#pragma once

#include "script_api/files/IAttachmentHandler.h"
#include "ui/theme/application/QmlEnum.h"

namespace Korvid {

/// The icon that an element shows for an attachment's transfer.
enum class AttachmentUiStatus { DownloadAvailable, DownloadInProgress, NoIcon };
QML_ENUM(AttachmentUiStatus, DownloadAvailable, DownloadInProgress, NoIcon)

/// A download that waits or runs is in progress; one that only the backend has, or that failed, can be fetched; an
/// upload on its way and anything finished show nothing.
AttachmentUiStatus GetAttachmentUiStatus(IAttachmentHandler::StatusTypes status,
                                         IAttachmentHandler::DirectionTypes direction);

} // namespace Korvid
