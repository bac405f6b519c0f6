/*
 * Serves requests to show alerts, selections, snackbars, menus, pickers and the error page by
 * handing the showing to providers and helpers, and moves work between the UI thread and the pool.
 * Readiness has two sides: uiInitialized_ decides whether work for the UI thread runs inline or is
 * queued, and uiInitializedSource_ gives waiting coroutines a task that SetUiInitialized
 * completes. Methods that wait keep a shared_from_this() copy in their frame, so the object has to
 * be owned by a shared_ptr. Failures of selections and of scripts' menus end on the error page,
 * while cancellations are rethrown.
 */
#include "ui/services/views/ViewServices.h"

#include "foundation/device/IApplicationConfiguration.h"
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/tasks/ApplicationClosing.h"
#include "navigation/INavigationManager.h"
#include "navigation/pages/NavigationUriCustomizingError.h"
#include "platform/display/KeepScreenOn.h"
#include "scripting/bridge/EngineLink.h"
#include "ui/services/background/BackgroundTask.h"
#include "ui/services/views/PicturesAndFiles.h"
#include "ui/services/views/SnackbarPlacement.h"
#include "ui/theme/overlays/NavigationHelper.h"

#include <QSet>

namespace Korvid {
namespace {

/// The setting belongs to the UI thread, and scripts and the launch switch may change it at any time.
bool VerifiesDuplicatedIds() {
    return Service::ApplicationConfiguration.IsSet() &&
           Service::ApplicationConfiguration->IsVerifyDuplicatedIdsSettingEnabled();
}

} // namespace

// PicturesAndFiles receives *this before this constructor has ended. That works because its own
// constructor only stores the reference; it must not call back from there.
ViewServices::ViewServices(std::shared_ptr<IMediaProvider> mediaProvider,
                           std::shared_ptr<IPopupMenuProvider> popupMenus,
                           std::shared_ptr<IPopupDialogProvider> popupDialogs,
                           std::shared_ptr<IDropdownMenuProvider> dropdownMenus, Options options)
    : popupMenus_(std::move(popupMenus)),
      popupDialogs_(std::move(popupDialogs)),
      dropdownMenus_(std::move(dropdownMenus)),
      options_(std::move(options)),
      picturesAndFiles_(std::make_unique<PicturesAndFiles>(*this, std::move(mediaProvider))) {}

ViewServices::~ViewServices() = default;

void ViewServices::SetUiInitialized(bool initialized) {
    const std::scoped_lock lock(uiInitializedMutex_);
    if (initialized) {
        // Set before the source completes, so that a coroutine woken by the completion already
        // finds its work going to the UI thread's queue and not running inline.
        uiInitialized_ = true;
        uiInitializedSource_.TrySetCompleted();
    } else if (uiInitializedSource_.IsCompleted()) {
        // Only a completed source is replaced. Waiters hold the task of an open one, and a fresh
        // source in its place would leave them waiting for ever.
        uiInitializedSource_ = {};
    }
}

Task<> ViewServices::WaitForUiInitializedAsync() const {
    // The lock covers taking the task, as SetUiInitialized may replace the source at the same
    // moment. The wait itself happens in the caller, without the lock.
    const std::scoped_lock lock(uiInitializedMutex_);
    return uiInitializedSource_.GetTask();
}

// Work on the UI thread

Task<> ViewServices::QueueToUiThreadAsync(Work work) {
    // Carried out of the catch block, so that the two kinds of failure can be told apart below.
    std::exception_ptr failure;
    try {
        co_await Executor::Ui()->RunAsync(std::move(work));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (IsCancellation(failure))
        std::rethrow_exception(failure);
    // A failure of queued work arrives wrapped, while RunInlineAsync lets the original exception
    // through. Code that catches a specific type has to reckon with both.
    throw AggregateException(failure);
}

// Until the UI is initialized the work starts at once on the calling thread; from then on it is
// queued, even when the caller is on the UI thread already. Nobody awaits the task, and it may
// outlive `work`: what it needs after its first suspension must be held by the task itself and not
// just by the lambda's captures.
void ViewServices::BeginRunWorkOnUiThread(Work work) {
    if (!uiInitialized_) {
        Detach(work());
        return;
    }
    Executor::Ui()->Post([work = std::move(work)] { Detach(work()); });
}

// As a coroutine it keeps `work`, captures included, in its own frame until the work's task has
// ended, and an exception thrown by the call itself also ends up in the returned task.
Task<> ViewServices::RunInlineAsync(Work work) {
    co_await work();
}

Task<> ViewServices::RunWorkOnUiThreadAsync(Work work) {
    if (!uiInitialized_)
        return RunInlineAsync(std::move(work));
    return QueueToUiThreadAsync(std::move(work));
}

// Decides by the current thread and not by uiInitialized_: a caller on the UI thread goes on
// without a trip through the queue, and from any other thread the work is queued even before the
// UI is initialized.
Task<> ViewServices::RunWorkOnMainThreadIfNeededAsync(Work work) {
    if (Executor::Ui()->IsCurrent())
        return RunInlineAsync(std::move(work));
    return QueueToUiThreadAsync(std::move(work));
}

Task<> ViewServices::RunWorkOnBackgroundThreadAsync(Work work) {
    return Executor::Pool()->RunAsync(std::move(work));
}

// Showing things

std::unique_ptr<Korvid::KeepScreenOn> ViewServices::KeepScreenOn(QString name) {
    return std::make_unique<Korvid::KeepScreenOn>(std::move(name));
}

Task<> ViewServices::ShowAlertAsync(QString title, QString message, QString cancel, std::optional<QString> accept) {
    // Keeps the service alive over the waits, as the lambda below captures a bare `this`.
    const auto self = shared_from_this();
    co_await WaitForUiInitializedAsync();
    QList<DialogOption> options;
    // With an accept text the dialog has two options, accept before cancel; without one, cancel
    // stands alone.
    if (accept)
        options.append({.Caption = *accept, .Id = u"accept"_s});
    options.append({.Caption = cancel, .Id = u"cancel"_s, .IsCancel = true});
    // The chosen option is dropped: the caller learns that the alert has closed, but not by which
    // button.
    co_await RunOnUiThreadAsync(
        [this, title, message, options] { return popupDialogs_->ShowSelectionAsync(title, message, options); });
}

Task<std::optional<DialogOption>> ViewServices::ShowSelectionDialogAsync(QString title, QString message,
                                                                         QList<DialogOption> options) {
    const auto self = shared_from_this();
    co_await WaitForUiInitializedAsync();
    std::exception_ptr failure;
    try {
        // Duplicated ids throw here, inside the try: the dialog does not open, the error page
        // names the ids and the caller gets nullopt.
        if (co_await RunOnUiThreadAsync([] { return VerifiesDuplicatedIds(); }))
            VerifyDuplicateIds(options);
        co_return co_await RunOnUiThreadAsync(
            [this, title, message, options] { return popupDialogs_->ShowSelectionAsync(title, message, options); });
    } catch (...) {
        failure = std::current_exception();
    }
    if (IsCancellation(failure))
        std::rethrow_exception(failure);
    co_await ShowErrorOnErrorPageAsync(failure, {});
    co_return std::nullopt;
}

// Collects each repeated id once and throws if there are any. For the ids a, b, a, a the second a
// is appended to `duplicates`, the third is already in it, and the message lists just "a".
void ViewServices::VerifyDuplicateIds(const QList<DialogOption>& options) {
    QSet<QString> seen;
    QStringList duplicates;
    for (const DialogOption& option : options) {
        // Entries without an id, such as a script's texts, name nothing that could be confused.
        if (option.Id.isEmpty())
            continue;
        if (seen.contains(option.Id) && !duplicates.contains(option.Id))
            duplicates.append(option.Id);
        seen.insert(option.Id);
    }
    if (!duplicates.isEmpty()) {
        throw JsApiInvalidUsageException(
            u"The options of a selection dialog have duplicated ids: %1"_s.arg(duplicates.join(u", "_s)));
    }
}

void ViewServices::ShowSnackbar(QString message, bool smallSize) {
    BeginRunOnUiThread(
        [self = shared_from_this(), message, smallSize] { return self->ShowSnackbarAsync(message, smallSize, {}); });
}

// The size passed on is false and matters only when `action` is null, as a snackbar with an action
// is shown without a size.
void ViewServices::ShowSnackbar(QString message, std::shared_ptr<TextButtonModel> action) {
    BeginRunOnUiThread(
        [self = shared_from_this(), message, action] { return self->ShowSnackbarAsync(message, false, action); });
}

// Either service may be unset, and its null pointer then means that there is no such page to look
// at. This is no coroutine and moves both pointers on, so no frame of its own holds a page while
// the message is showing.
Task<> ViewServices::ShowSnackbarAsync(QString message, bool smallSize, std::shared_ptr<TextButtonModel> action) {
    std::shared_ptr<ObservableObject> modalPage;
    if (Service::NavigationHelper.IsSet())
        modalPage = Service::NavigationHelper->CurrentPage();
    std::shared_ptr<INavigationManager> navigation;
    if (Service::Navigation.IsSet())
        navigation = Service::Navigation.Get();
    return ShowSnackbarOnPagesAsync(std::move(modalPage), std::move(navigation), std::move(message), smallSize,
                                    std::move(action));
}

Task<> ViewServices::ShowErrorOnErrorPageAsync(std::exception_ptr error, QString message) {
    // A logout or a package update ends the scripts' engine under whatever still waited for it; its pages go with it.
    if (EngineLink::IsShutDownError(error)) {
        Log::LogInfo("Ended with the scripts' engine: {} {}", message, Describe(error));
        co_return;
    }
    // Logged before the check for a closing application, so that such a failure still leaves a
    // trace although no page opens for it.
    Log::LogErrorException(error, message);
    // Nobody is left to read it.
    if (ApplicationClosing::IsEndedByClose(error))
        co_return;
    NavigationUriBuilder builder(NavigationPageType::ErrorPage);
    NavigationUriCustomizingError::SetException(builder, error);
    if (!message.isEmpty())
        NavigationUriCustomizingError::SetMessageDetails(builder, message);
    // Callers fail on any thread, and the navigation belongs to the UI thread.
    co_await RunOnMainThreadIfNeededAsync(
        [target = builder.Create()] { return Service::Navigation->NavigateToAsync(target); });
}

Task<std::optional<FileInfo>> ViewServices::TakePictureAsync(std::optional<PictureOption> options) {
    // PicturesAndFiles holds only a plain reference to this service and is owned by it, so this
    // copy keeps both alive until the capture has ended.
    const auto self = shared_from_this();
    co_return co_await picturesAndFiles_->TakePictureAsync(options);
}

Task<std::optional<FileInfo>> ViewServices::SelectFileAsync(std::optional<QString> formatCategory, QString actionText) {
    const auto self = shared_from_this();
    co_return co_await picturesAndFiles_->SelectFileAsync(formatCategory, actionText, u"SelectFileAsync"_s);
}

// Uses the same picker as SelectFileAsync, with a fixed category, no action text and its own name
// for the error text.
Task<std::optional<FileInfo>> ViewServices::SelectFileFromGalleryAsync() {
    const auto self = shared_from_this();
    co_return co_await picturesAndFiles_->SelectFileAsync(u"ImagesAndVideos"_s, {}, u"SelectFileFromGalleryAsync"_s);
}

// Menus

IPopupMenuProvider& ViewServices::PopupMenus() const {
    if (!popupMenus_)
        throw NotSupportedException(u"Popup menus are not available."_s);
    return *popupMenus_;
}

// A script's menu is read only when it is tapped, by a button whose command would leave the failure to the log: the
// error page tells the user, and the package's author, why nothing opens. Whatever the script's values do (a shape
// that is no menu, an entry of the wrong type, a getter that throws), the button stays usable for the next tap.
Task<> ViewServices::ShowScriptMenuAsync(Task<> showing) {
    std::exception_ptr refused;
    try {
        co_await std::move(showing);
    } catch (...) {
        refused = std::current_exception();
    }
    if (IsCancellation(refused))
        std::rethrow_exception(refused);
    // Still null when the menu was shown without a failure, and then there is nothing to report.
    if (refused)
        co_await ShowErrorOnErrorPageAsync(refused, {});
}

// The anchor is read before the wait, as the item may be gone by then.
Task<> ViewServices::DisplayPopupMenuFromJsObjectAsync(std::shared_ptr<IJsObject> menu, QQuickItem* anchor,
                                                       QList<MenuPositioning> preferredPositionings) {
    // Keeps the service alive while the menu is open, also for ShowScriptMenuAsync, which uses it
    // after its own wait and holds no reference.
    const auto self = shared_from_this();
    const MenuAnchor at = MenuAnchor::Of(anchor);
    co_await WaitForUiInitializedAsync();
    co_await ShowScriptMenuAsync(
        PopupMenus().ShowMenuItemsFromJsObjectAsync(std::move(menu), at, std::move(preferredPositionings)));
}

Task<> ViewServices::DisplayPopupMenuFromJsArrayAsync(QList<std::shared_ptr<IJsObject>> menuItems, QQuickItem* anchor,
                                                      QList<MenuPositioning> preferredPositionings) {
    const auto self = shared_from_this();
    const MenuAnchor at = MenuAnchor::Of(anchor);
    co_await WaitForUiInitializedAsync();
    co_await ShowScriptMenuAsync(
        PopupMenus().ShowMenuItemsFromJsArrayAsync(std::move(menuItems), at, std::move(preferredPositionings)));
}

// The menu comes from typed models and not from a script, so a failure goes to the caller and not
// to the error page.
Task<> ViewServices::DisplayPopupMenuAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> menuItems, QQuickItem* anchor,
                                           QList<MenuPositioning> preferredPositionings) {
    const auto self = shared_from_this();
    const MenuAnchor at = MenuAnchor::Of(anchor);
    co_await WaitForUiInitializedAsync();
    co_await PopupMenus().ShowMenuItemsAsync(std::move(menuItems), at, std::move(preferredPositionings));
}

Task<> ViewServices::DisplayPopupMenuWithElementUiAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> menuItems,
                                                        std::shared_ptr<ObservableObject> element, QQuickItem* anchor,
                                                        QList<MenuPositioning> preferredPositionings) {
    const auto self = shared_from_this();
    const MenuAnchor at = MenuAnchor::Of(anchor);
    co_await PopupMenus().ShowMenuItemsWithElementUiAsync(std::move(menuItems), std::move(element), at,
                                                          std::move(preferredPositionings));
}

// There is no anchor to read before the wait; otherwise it waits and fails as
// DisplayPopupMenuAsync does.
Task<>
ViewServices::DisplayPopupMenuInCustomViewAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> menuItems,
                                                std::shared_ptr<IPopupMenuCustomViewProvider> customViewProvider) {
    const auto self = shared_from_this();
    co_await WaitForUiInitializedAsync();
    co_await PopupMenus().ShowMenuItemsInCustomViewAsync(std::move(menuItems), std::move(customViewProvider), {});
}

// Needs a dropdown provider to have been given to the constructor. The call goes to it directly,
// on the caller's thread and without a wait for the UI to be initialized.
std::shared_ptr<IDropdownMenu> ViewServices::ShowDropdown(std::shared_ptr<ObservableObject> content, QQuickItem* anchor,
                                                          DropdownClosingCallback closingCallback) {
    return dropdownMenus_->ShowMenuItems(std::move(content), anchor, std::move(closingCallback));
}

Task<std::shared_ptr<IDropdownMenu>> ViewServices::ShowDropdownAsync(std::shared_ptr<ObservableObject> content,
                                                                     QQuickItem* anchor,
                                                                     DropdownClosingCallback closingCallback) {
    return dropdownMenus_->ShowMenuItemsAsync(std::move(content), anchor, std::move(closingCallback));
}

Task<Subscription>
ViewServices::DeclareLongRunningBackgroundTaskAsync(std::function<void(ExpirationActionResult)> expirationAction) {
    // Without an inhibitor the caller gets an empty subscription, and `expirationAction` is not
    // called.
    if (!options_.SleepInhibitor)
        co_return Subscription();
    const std::shared_ptr<BackgroundTask> task =
        co_await BackgroundTask::CreateAsync(std::move(expirationAction), options_.SleepInhibitor);
    Log::LogInfo("Long running task is starting");
    // The lambda's reference is what keeps the task alive, as the revocation callback holds it
    // weakly. After a refusal the subscription is returned all the same, and its Dispose then
    // finds no session to give back.
    co_return Subscription([task] { task->Dispose(); });
}

} // namespace Korvid
