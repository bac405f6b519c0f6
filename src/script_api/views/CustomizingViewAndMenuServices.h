#pragma once

#include "framework/collections/ObservableList.h"
#include "framework/tasks/AsyncSemaphore.h"
#include "navigation/menu/IMainMenuProvider.h"
#include "navigation/uris/NavigationUri.h"
#include "navigation/views/IMainViewContentProvider.h"
#include "packages/IJsObjectRegistryImplementer.h"
#include "script_api/views/JsPageDescription.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"
#include "scripting/objects/IJsObject.h"

#include <QUrl>

#include <atomic>
#include <mutex>

namespace Korvid {

class ICultureService;
class ICustomizingBarcode;
class IOnlinePageProvider;
class INavigationManager;
class IPlatformServices;
class ISearchStarter;
class ISnackbarButtonFactory;
class IUiFactory;
class IViewServices;

/// The script modules "views/v1" and "mainMenu/v1": the package's pages, the navigation between them, its dialogs and
/// snackbars, and its entries of the main menu. It is also the navigation's content provider for script pages and
/// the error page, and the main menu's provider of the script entries.
///
/// The module methods run on the script thread; the views, the menu items and the navigation belong to the UI thread.
/// Create it on the UI thread.
class CustomizingViewAndMenuServices final : public ICustomizationInterfaceProvider,
                                             public IMainMenuProvider,
                                             public IMainViewContentProvider,
                                             public IJsObjectRegistryImplementer,
                                             public std::enable_shared_from_this<CustomizingViewAndMenuServices> {
public:
    struct Dependencies {
        std::shared_ptr<INavigationManager> Navigation;
        std::shared_ptr<IViewServices> Views;
        std::shared_ptr<IUiFactory> UiFactory;
        std::shared_ptr<ISnackbarButtonFactory> SnackbarButtons;
        std::shared_ptr<IPlatformServices> Platform;
        std::shared_ptr<ICultureService> Cultures;
        /// Without it the searches that scripts start are refused.
        std::shared_ptr<ISearchStarter> Search = nullptr;
        /// Without it the scans that scripts start are refused.
        std::shared_ptr<ICustomizingBarcode> Barcode = nullptr;
        /// Without it the online pages that scripts open end on the error page.
        std::shared_ptr<IOnlinePageProvider> OnlinePages = nullptr;
    };

    /// Registers the service with the navigation as the provider of script and error pages.
    static std::shared_ptr<CustomizingViewAndMenuServices> Create(Dependencies dependencies);
    explicit CustomizingViewAndMenuServices(Dependencies dependencies);
    ~CustomizingViewAndMenuServices() override;

    std::vector<ScriptModule> ProvidedInterfaces() override;

    /// Forgets the pages and removes the menu entries, at a sign-out; the next entry is at position 0 again.
    Task<> ResetAsync() override;
    /// Keeps everything: the scripts exchange the generators themselves.
    Task<> ResetForHotReloadAsync() override;

    // IMainViewContentProvider
    QList<NavigationPageType> GetSupportedTypes() const override;
    Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri uri) override;

    // IMainMenuProvider
    QList<std::shared_ptr<IMainMenuItem>> MenuItems() const override;

    // Pages
    void RegisterPage(QString pageName, JsObjectPtr generator, JsFunctionPtr preprocessing,
                      std::optional<JsObjectPtr> options);
    Task<> ShowPageAsync(QString pageName, std::optional<JsObjectPtr> props, std::optional<JsObjectPtr> options);
    /// `function` is the one that the script called, which a refusal names.
    QString CreatePageUri(QString pageName, std::optional<QString> propsJson, std::optional<QString> optionsJson,
                          QString function);
    Task<> ReturnToPageByUriAsync(QUrl uri);

    // Dialogs and messages
    void ShowSnackbar(QString message, std::optional<JsObjectPtr> options, std::optional<JsObjectPtr> action);
    Task<std::optional<QString>> ShowSelectionDialogAsync(QString title, QList<QString> options,
                                                          std::optional<QString> cancel,
                                                          std::optional<QString> destruction);
    Task<std::optional<QString>> ShowDialogAsync(QString title, std::optional<QString> message,
                                                 QList<JsObjectPtr> options, std::optional<JsObjectPtr> cancel);
    /// Never fails: a failure is shown on the error page.
    Task<> ShowOnlinePageAsync(QString uri, std::optional<QString> title);
    Task<> ShowOnlinePageInSystemBrowserAsync(QString uri);

    // Searches without an element
    Task<> StartSearchAsync(JsSnapshot props);
    Task<> StartSearchWithBarcodeScannerAsync(JsSnapshot props);
    /// Those of "barcode/v1".
    Task<Undefinable<QString>> ScanBarcodeAsync(JsSnapshot options);
    Task<> ScanBarcodeAndShowResultAsync(JsSnapshot options);

    // Main menu
    Task<> RegisterMainMenuItemAsync(JsObjectPtr item);
    /// While a menu entry's callback runs.
    bool IsMenuNavigationActive() const;
    /// Whether a page opened now becomes the root: only the first one while a menu entry's callback runs. The callback
    /// holds on while its page slides in, and a tap meanwhile on that page, which opens another, pushes it on top.
    bool TakeMenuRoot();
    /// Waits for the entry's turn; the result releases it. After `MenuCallbackWaitLimit` the entry goes on without
    /// its turn, the user told, and the result is empty: a callback that never settles must not hold every later
    /// press.
    Task<AsyncLockGuard> NotifyMenuNavigationStartedAsync();

    /// The longest that a press of a callback entry waits for the callback before it: the user waits on the menu.
    static constexpr std::chrono::seconds MenuCallbackWaitLimit{5};

private:
    JsPageDescription FindPage(const QString& pageName) const;
    Task<> NavigateAsync(NavigationUri target);
    static Task<> ShowFailureOnErrorPageAsync(std::shared_ptr<IViewServices> views,
                                              std::shared_ptr<INavigationManager> navigation, std::exception_ptr error,
                                              QString function);
    /// Shows a failure of the script's action on the error page and answers whether the action ran through. The
    /// button holds the services weakly, since they hold the snackbar.
    static Task<bool> RunSnackbarActionAsync(JsObjectPtr action, std::weak_ptr<IViewServices> views,
                                             std::weak_ptr<INavigationManager> navigation);

    const Dependencies dependencies_;
    AsyncSemaphore menuNavigationActive_{1};
    std::atomic<bool> menuRootPending_ = false;
    std::atomic<int> currentMenuItemPosition_ = 0;
    /// UI thread.
    ObservableList<std::shared_ptr<IMainMenuItem>> menuItems_;

    /// Written by the scripts' start code and the reset, read by navigations.
    mutable std::mutex pagesMutex_;
    QHash<QString, JsPageDescription> registeredPages_;
};

} // namespace Korvid
