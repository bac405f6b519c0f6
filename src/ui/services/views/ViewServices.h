#pragma once

#include "foundation/media/IMediaProvider.h"
#include "navigation/IViewServices.h"
#include "platform/background/ISleepInhibitor.h"
#include "ui/dialogs/selection/IPopupDialogProvider.h"
#include "ui/menus/provider/PopupMenuProvider.h"

#include <mutex>

namespace Korvid {

class PicturesAndFiles;

/// The one IViewServices, for the whole run. Works on any thread; what it shows, it shows on the UI thread. It finds
/// the pages and the error page through `Service::Navigation`, modal pages through `Service::NavigationHelper`, and
/// whether selection dialogs refuse options that share an id through `Service::ApplicationConfiguration`.
class ViewServices : public IViewServices, public std::enable_shared_from_this<ViewServices> {
public:
    struct Options {
        /// What keeps the computer awake for a long-running task; without it a declaration only gives a handle.
        std::shared_ptr<ISleepInhibitor> SleepInhibitor;
    };

    ViewServices(std::shared_ptr<IMediaProvider> mediaProvider, std::shared_ptr<IPopupMenuProvider> popupMenus,
                 std::shared_ptr<IPopupDialogProvider> popupDialogs,
                 std::shared_ptr<IDropdownMenuProvider> dropdownMenus, Options options);
    /// Without popup menus, which then fail.
    ViewServices(std::shared_ptr<IMediaProvider> mediaProvider, std::shared_ptr<IPopupDialogProvider> popupDialogs,
                 std::shared_ptr<IDropdownMenuProvider> dropdownMenus, Options options)
        : ViewServices(std::move(mediaProvider), nullptr, std::move(popupDialogs), std::move(dropdownMenus),
                       std::move(options)) {}
    ~ViewServices() override;

    bool UiInitialized() const override { return uiInitialized_; }
    void SetUiInitialized(bool initialized) override;
    Task<> WaitForUiInitializedAsync() const override;
    Task<> WaitForUiIdleAsync() override { return {}; }

    std::unique_ptr<Korvid::KeepScreenOn> KeepScreenOn(QString name) override;

    Task<> ShowAlertAsync(QString title, QString message, QString cancel,
                          std::optional<QString> accept = std::nullopt) override;
    Task<std::optional<DialogOption>> ShowSelectionDialogAsync(QString title, QString message,
                                                               QList<DialogOption> options) override;
    void ShowSnackbar(QString message, bool smallSize = false) override;
    void ShowSnackbar(QString message, std::shared_ptr<TextButtonModel> action) override;
    Task<> ShowErrorOnErrorPageAsync(std::exception_ptr error, QString message = {}) override;

    Task<std::optional<FileInfo>> TakePictureAsync(std::optional<PictureOption> options) override;
    Task<std::optional<FileInfo>> SelectFileAsync(std::optional<QString> formatCategory, QString actionText) override;
    Task<std::optional<FileInfo>> SelectFileFromGalleryAsync() override;

    Task<> DisplayPopupMenuFromJsObjectAsync(std::shared_ptr<IJsObject> menu, QQuickItem* anchor,
                                             QList<MenuPositioning> preferredPositionings) override;
    Task<> DisplayPopupMenuFromJsArrayAsync(QList<std::shared_ptr<IJsObject>> menuItems, QQuickItem* anchor,
                                            QList<MenuPositioning> preferredPositionings) override;
    Task<> DisplayPopupMenuAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> menuItems, QQuickItem* anchor,
                                 QList<MenuPositioning> preferredPositionings) override;
    Task<> DisplayPopupMenuWithElementUiAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> menuItems,
                                              std::shared_ptr<ObservableObject> element, QQuickItem* anchor,
                                              QList<MenuPositioning> preferredPositionings) override;
    Task<> DisplayPopupMenuInCustomViewAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> menuItems,
                                             std::shared_ptr<IPopupMenuCustomViewProvider> customViewProvider) override;
    std::shared_ptr<IDropdownMenu> ShowDropdown(std::shared_ptr<ObservableObject> content, QQuickItem* anchor,
                                                DropdownClosingCallback closingCallback) override;
    Task<std::shared_ptr<IDropdownMenu>> ShowDropdownAsync(std::shared_ptr<ObservableObject> content,
                                                           QQuickItem* anchor,
                                                           DropdownClosingCallback closingCallback) override;

    /// Keeps the computer awake while the handle lives. Ends when the system has answered; where it cannot keep the
    /// computer awake, the handle does nothing.
    Task<Subscription>
    DeclareLongRunningBackgroundTaskAsync(std::function<void(ExpirationActionResult)> expirationAction) override;

protected:
    void BeginRunWorkOnUiThread(Work work) override;
    Task<> RunWorkOnUiThreadAsync(Work work) override;
    Task<> RunWorkOnMainThreadIfNeededAsync(Work work) override;
    Task<> RunWorkOnBackgroundThreadAsync(Work work) override;

private:
    static Task<> RunInlineAsync(Work work);
    static Task<> QueueToUiThreadAsync(Work work);
    Task<> ShowSnackbarAsync(QString message, bool smallSize, std::shared_ptr<TextButtonModel> action);
    static void VerifyDuplicateIds(const QList<DialogOption>& options);
    /// Shows on the error page any failure of a script's menu, except a cancellation, which goes on to the caller.
    Task<> ShowScriptMenuAsync(Task<> showing);

    IPopupMenuProvider& PopupMenus() const;

    const std::shared_ptr<IPopupMenuProvider> popupMenus_;
    const std::shared_ptr<IPopupDialogProvider> popupDialogs_;
    const std::shared_ptr<IDropdownMenuProvider> dropdownMenus_;
    const Options options_;
    const std::unique_ptr<PicturesAndFiles> picturesAndFiles_;

    std::atomic<bool> uiInitialized_ = false;
    mutable std::mutex uiInitializedMutex_;
    TaskCompletionSource<> uiInitializedSource_;
};

} // namespace Korvid
