#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "navigation/views/IMainViewContentProvider.h"
#include "script_api/files/IAttachmentManager.h"
#include "script_api/files/IViewerProvider.h"

namespace Korvid {

class ViewerViewModel;

/// Opens attachments in the viewer, and makes the viewer's pages for the navigation. UI thread.
class ViewerProvider final : public IViewerProvider, public IMainViewContentProvider {
public:
    explicit ViewerProvider(std::shared_ptr<IAttachmentManager> attachmentManager)
        : attachmentManager_(std::move(attachmentManager)) {}

    Task<> ShowAttachmentAsync(std::shared_ptr<IAttachmentHandler> handler, QString title, bool isModal) override;

    QList<NavigationPageType> GetSupportedTypes() const override { return {NavigationPageType::AttachmentViewer}; }
    /// Fails for a uid that names no known attachment.
    Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri uri) override;

    /// The page for the handler; the error page if it cannot be shown, as for an attachment that has no file yet.
    static Task<std::shared_ptr<INavigationView>> GetCurrentViewAsync(std::shared_ptr<IAttachmentHandler> handler,
                                                                      QString title, bool isNativeNavigation);

private:
    /// Ends once the page has been closed.
    static Task<> CreatePageAsync(std::shared_ptr<IAttachmentHandler> handler, QString title);
    static std::shared_ptr<ViewerViewModel> CreateViewModel(std::shared_ptr<IAttachmentHandler> handler, QString title,
                                                            bool isNativeNavigation);

    const std::shared_ptr<IAttachmentManager> attachmentManager_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
