/*
 * Opens an attachment by one of two routes that meet in GetCurrentViewAsync. A modal request hands
 * over its handler directly and waits for the page; otherwise the uid and title travel in a
 * navigation target, and GetViewAsync looks the handler up again from the uid. Both routes then
 * get a navigation view around a new view-model, or an error page if making it throws.
 */
#include "screens/attachment_viewer/ViewerProvider.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/contracts/DbC.h"
#include "navigation/INavigationManager.h"
#include "screens/attachment_viewer/NavigationUriViewer.h"
#include "screens/attachment_viewer/ViewerNavigationView.h"
#include "script_api/views/IUiFactory.h"
#include "ui/theme/overlays/NavigationHelper.h"

namespace Korvid {

Task<> ViewerProvider::ShowAttachmentAsync(std::shared_ptr<IAttachmentHandler> handler, QString title, bool isModal) {
    thread_.Check();
    if (isModal)
        return CreatePageAsync(std::move(handler), std::move(title));
    NavigationUriBuilder builder(NavigationPageType::AttachmentViewer);
    NavigationUriViewer::SetAttachmentUid(builder, handler->Uid());
    NavigationUriViewer::SetTitle(builder, title);
    return Service::Navigation->NavigateToAsync(builder.Create());
}

Task<std::shared_ptr<INavigationView>> ViewerProvider::GetViewAsync(NavigationUri uri) {
    thread_.Check();
    const QString uid = NavigationUriViewer::GetAttachmentUid(uri);
    // A lookup that throws or finds nothing fails this task itself: it lies outside the try block
    // of GetCurrentViewAsync, so it is not turned into an error page here.
    const AttachmentHandlerList handlers = co_await attachmentManager_->GetAttachmentHandlersAsync({uid});
    // Names the uid, where a bare "value may not be null" would leave the failed navigation unexplained.
    auto handler = DbC::AssureNotNull(handlers.empty() ? nullptr : handlers.front(),
                                      "The attachment '{}' is not known on this device.", uid);
    co_return co_await GetCurrentViewAsync(std::move(handler), NavigationUriViewer::GetTitle(uri), false);
}

Task<std::shared_ptr<INavigationView>> ViewerProvider::GetCurrentViewAsync(std::shared_ptr<IAttachmentHandler> handler,
                                                                           QString title, bool isNativeNavigation) {
    // A catch block cannot contain co_await, so the exception is kept here and the error page is
    // awaited after the block has ended.
    std::exception_ptr failure;
    try {
        co_return std::make_shared<ViewerNavigationView>(
            CreateViewModel(std::move(handler), std::move(title), isNativeNavigation));
    } catch (...) {
        failure = std::current_exception();
    }
    Log::LogErrorException(failure, u"The attachment viewer could not be shown"_s);
    co_return co_await Service::UiFactory->GetErrorPageAsync({}, {}, {}, failure);
}

std::shared_ptr<ViewerViewModel> ViewerProvider::CreateViewModel(std::shared_ptr<IAttachmentHandler> handler,
                                                                 QString title, bool isNativeNavigation) {
    const auto viewModel = Make<ViewerViewModel>(Make<ViewerModel>(std::move(handler), std::move(title)));
    viewModel->SetIsNativeNavigation(isNativeNavigation);
    // What the page first shows is chosen now, so that a status that nothing shows fails here and not in the view.
    viewModel->ViewModel();
    return viewModel;
}

Task<> ViewerProvider::CreatePageAsync(std::shared_ptr<IAttachmentHandler> handler, QString title) {
    const std::shared_ptr<INavigationView> page =
        co_await GetCurrentViewAsync(std::move(handler), std::move(title), true);
    // The page may also be the error page, which is pushed in the same way. WaitForClose holds
    // this task, and so a caller that awaits ShowAttachmentAsync, until the page is closed.
    co_await Service::NavigationHelper->PushModalAsync(page->GetView(),
                                                       {.WaitForClose = true, .Settings = {.ForceAwake = true}});
}

} // namespace Korvid
