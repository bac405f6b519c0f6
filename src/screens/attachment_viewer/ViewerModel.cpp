/*
 * Chooses what the viewer shows for an attachment from its status and direction. The derived Model
 * calls GetViewerModel with the current status: progress, failure and remote notices get a fresh
 * model on each call, while the states that show the file go through ContentModel, which picks by
 * extension and keeps its result.
 */
#include "screens/attachment_viewer/ViewerModel.h"

#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "screens/attachment_viewer/AttachmentFileType.h"
#include "screens/attachment_viewer/views/content/ImageModel.h"
#include "screens/attachment_viewer/views/content/PdfModel.h"
#include "screens/attachment_viewer/views/content/WebModel.h"
#include "screens/attachment_viewer/views/status/ErrorModel.h"
#include "screens/attachment_viewer/views/status/ProgressModel.h"
#include "screens/attachment_viewer/views/status/RemoteModel.h"
#include "screens/attachment_viewer/views/status/UnsupportedModel.h"

namespace Korvid {

ViewerModel::ViewerModel(std::shared_ptr<IAttachmentHandler> handler, QString title)
    : attachmentHandler_(std::move(handler)) {
    SetTitle(std::move(title));
    // Taken before the notification that may start a download, so that the hold is already in
    // place when the file arrives.
    keptOnDevice_ = attachmentHandler_->KeepOnDevice();
    attachmentHandler_->NotifyViewedAndTriggerDownloadIfNeeded();
}

std::shared_ptr<ViewerModelBase> ViewerModel::GetViewerModel(StatusTypes status, ViewerModel& page) {
    // An upload's file is on the device already, whatever its transfer is doing.
    const bool isDownload = page.attachmentHandler_->Direction() == IAttachmentHandler::DirectionTypes::Download;
    switch (status) {
    case StatusTypes::Pending:
    case StatusTypes::Synchronizing:
        // While Synchronizing, a download gets the progress model, whereas an upload gets its
        // content at once.
        if (isDownload)
            return Make<ProgressModel>(page.attachmentHandler_);
        return page.ContentModel();
    case StatusTypes::Finished:
        return page.ContentModel();
    case StatusTypes::Remote:
        return Make<RemoteModel>(page.attachmentHandler_);
    case StatusTypes::Error:
        if (isDownload)
            return Make<ErrorModel>(page.attachmentHandler_);
        return page.ContentModel();
    case StatusTypes::WithoutData:
        throw NotSupportedException(u"Attachment state WithoutData is not supported!"_s);
    }
    // Reached by a status that no case names, since each case above returns or throws.
    throw NotSupportedException(Format("Attachment state {} is not supported!", int(status)));
}

const std::shared_ptr<ViewerModelBase>& ViewerModel::ContentModel() {
    // The first call fixes the kind: ".PDF" gives a PdfModel, and a later change of extension
    // would not replace it.
    if (contentModel_)
        return contentModel_;
    switch (AttachmentFileType::GetFileType(attachmentHandler_->FileExtension())) {
    case FileType::Img:
        contentModel_ = Make<ImageModel>(attachmentHandler_);
        break;
    case FileType::Pdf:
        contentModel_ = Make<PdfModel>(attachmentHandler_);
        break;
    case FileType::Txt:
        contentModel_ = Make<WebModel>(attachmentHandler_);
        break;
    case FileType::Unknown:
        contentModel_ = Make<UnsupportedModel>(attachmentHandler_, Title());
        break;
    }
    return contentModel_;
}

} // namespace Korvid
