/*
 * Answers what views of attachments ask: whether a file can be fetched, whether it is on the
 * device, how far a transfer is and how to open it. CanStartDownload holds the rule by itself,
 * without touching the disk; CanStartDownloadAsync adds the disk's answer through
 * FileIsMissingAsync. Nothing is kept between calls.
 */
#include "script_api/files/AttachmentElementsUtility.h"

#include "foundation/services/IComponentProvider.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "navigation/IViewServices.h"
#include "platform/files/IFileManager.h"
#include "script_api/files/AttachmentFolders.h"
#include "script_api/files/IAttachmentManager.h"
#include "script_api/files/IViewerProvider.h"

#include <QFileInfo>

#include <limits>

namespace Korvid::AttachmentElementsUtility {

std::shared_ptr<IAttachmentManager> AttachmentStore() {
    return Service::ComponentProvider.IsSet() ? Service::ComponentProvider->TryResolveInstance<IAttachmentManager>()
                                              : nullptr;
}

bool CanStartDownload(const IAttachmentHandler& handler, bool fileIsMissing) {
    using enum IAttachmentHandler::StatusTypes;
    // Such an upload is refused whatever `fileIsMissing` says, even in Error, which is why this
    // test comes before the switch.
    const bool isUnsentUpload = handler.Direction() == IAttachmentHandler::DirectionTypes::Upload &&
                                handler.Status() != Finished && handler.Status() != Remote;
    // The backend has nothing to give yet, and fetching would put the upload out of its queue.
    if (isUnsentUpload)
        return false;
    switch (handler.Status()) {
    case Remote:
    case Error:
        return true;
    case Pending:
        if (handler.Direction() == IAttachmentHandler::DirectionTypes::Download)
            return true;
        break;
    default:
        break;
    }
    // Left to the file: a finished transfer whose file has since been deleted can be fetched
    // again, and one whose file is there cannot.
    return fileIsMissing;
}

Task<bool> CanStartDownloadAsync(std::shared_ptr<const IAttachmentHandler> handler) {
    // Asked as if the file were there, so a yes rests on the status alone and needs no disk.
    if (CanStartDownload(*handler, false))
        co_return true;
    // Read before the await: the handler belongs to the thread that asks.
    const QString file = handler->File();
    // The status is read again once the disk has answered, so a change during the wait counts.
    co_return CanStartDownload(*handler, co_await FileIsMissingAsync(file));
}

Task<bool> FileIsMissingAsync(QString file) {
    if (file.isEmpty())
        co_return false;
    const std::shared_ptr<IFileManager> files = Service::FileManager.Get();
    // Joins and splits text only: "a.png" becomes the attachments folder and "a.png", since
    // FileExistsAsync takes folder and name apart.
    const QFileInfo path(AttachmentFolders::Resolve(AttachmentFolders::Attachments(*files), file));
    co_return !co_await files->FileExistsAsync(path.path(), path.fileName());
}

Task<> OpenAttachmentViewerAsync(std::shared_ptr<IAttachmentHandler> handler, QString caption, bool openViewerOnTop) {
    if (handler) {
        // The handler and the caption are moved into the viewer's call and must not be used after
        // it.
        co_await Service::ComponentProvider->ResolveInstance<IViewerProvider>()->ShowAttachmentAsync(
            std::move(handler), std::move(caption), openViewerOnTop);
        co_return;
    }
    co_await Service::ViewServices->ShowAlertAsync(Texts::General("AttachmentNotAvailable_Title"),
                                                   Texts::General("AttachmentNotAvailable_Message"),
                                                   Texts::General("Alert_GotIt"), std::nullopt);
}

double GetPercentage(IAttachmentHandler::StatusTypes status, std::optional<qint64> transferredSize,
                     std::optional<qint64> totalSize) {
    using enum IAttachmentHandler::StatusTypes;
    if (status == Pending || status == Error)
        return std::numeric_limits<double>::quiet_NaN();
    // 512 of 2048 gives 0.25, and a missing transferred size counts as 0. An unknown or zero total
    // gives 0 instead of a division by zero.
    if (totalSize && *totalSize > 0)
        return double(transferredSize.value_or(0)) / double(*totalSize);
    return 0;
}

} // namespace Korvid::AttachmentElementsUtility
