#pragma once

#include "screens/attachment_viewer/views/ViewerModelBase.h"

namespace Korvid {

/// One attachment in the viewer page. What the page shows follows the attachment's status: its progress, its failure,
/// a notice, or the file itself. UI thread.
class ViewerModel final : public ObservableObject {
    STORED_VALUE(QString, Title)
    /// Throws NotSupportedException for a status that nothing shows, such as a saved file that is not queued yet.
    DERIVED_VALUE(std::shared_ptr<ViewerModelBase>, Model, GetViewerModel(attachmentHandler_->Status(), *this))

public:
    using StatusTypes = IAttachmentHandler::StatusTypes;

    /// Opening the viewer counts as viewing the attachment, which fetches its file if it has to be.
    ViewerModel(std::shared_ptr<IAttachmentHandler> handler, QString title);

    const std::shared_ptr<IAttachmentHandler>& AttachmentHandler() const { return attachmentHandler_; }

    static std::shared_ptr<ViewerModelBase> GetViewerModel(StatusTypes status, ViewerModel& page);

private:
    /// Made once, so that a later status that shows the file shows the same one.
    const std::shared_ptr<ViewerModelBase>& ContentModel();

    const std::shared_ptr<IAttachmentHandler> attachmentHandler_;
    /// The clean-up of a short disk leaves the file alone while it is shown.
    Quillmark::Subscription keptOnDevice_;
    std::shared_ptr<ViewerModelBase> contentModel_;
};

} // namespace Korvid
