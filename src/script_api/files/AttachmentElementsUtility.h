#pragma once

#include "framework/tasks/Task.h"
#include "script_api/files/IAttachmentHandler.h"

namespace Korvid {
class IAttachmentManager;
}

namespace Korvid::AttachmentElementsUtility {

/// The application's attachment store, or null where it has none, as where nothing provides components (a view of
/// sample cards): an element then knows no record for any uid.
std::shared_ptr<IAttachmentManager> AttachmentStore();

/// Whether asking for the file would fetch it: a download still to come or failed, a file only the backend has, or one
/// that is missing from the device, as `fileIsMissing` says of its file. Never for an upload that has not reached the
/// backend.
bool CanStartDownload(const IAttachmentHandler& handler, bool fileIsMissing);
/// The same, asking the disk through `FileIsMissingAsync` only where the status does not decide.
Task<bool> CanStartDownloadAsync(std::shared_ptr<const IAttachmentHandler> handler);

/// False while there is no file. A bare name is looked up in the attachments folder, a full path as it stands. The
/// disk is asked on the pool, so that no caller on the UI thread waits for it.
Task<bool> FileIsMissingAsync(QString file);

/// Opens the viewer on the attachment's file, above the pages when `openViewerOnTop`; without a record, an alert says
/// that the file is not on this device. Completes once either is shown.
Task<> OpenAttachmentViewerAsync(std::shared_ptr<IAttachmentHandler> handler, QString caption, bool openViewerOnTop);

/// Between 0 and 1; not a number while the transfer waits or has failed, since no progress can be shown then.
double GetPercentage(IAttachmentHandler::StatusTypes status, std::optional<qint64> transferredSize,
                     std::optional<qint64> totalSize);

} // namespace Korvid::AttachmentElementsUtility
