#pragma once

#include "framework/events/Subscription.h"
#include "framework/observables/ObservableObject.h"
#include "navigation/menu/IMainMenuProvider.h"
#include "navigation/uris/NavigationUri.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

class CustomizingViewAndMenuServices;
class ICultureService;
class INavigationManager;
class IViewServices;

/// What a script's menu entry says of itself, read in one pass on the script thread.
struct MainMenuItemValues {
    QString Id;
    QString Caption;
    QString Icon;
    bool IsSidebarCapable = false;
    std::optional<NavigationUri> Target;
    bool HasCallback = false;

    /// Throws ArgumentException for a member of the wrong type.
    static MainMenuItemValues Read(const IJsObject& item, bool screenHasRoomForSidebar);
};

/// One entry of the main menu that a script registered: it opens its target as the new root, or runs the script's
/// callback. Its texts are read again from the script when the translations change. Belongs to the UI thread.
class CustomizingMainMenuItem final : public ObservableObject, public IMainMenuItem {
public:
    struct Context {
        std::weak_ptr<CustomizingViewAndMenuServices> Owner;
        std::shared_ptr<INavigationManager> Navigation;
        std::shared_ptr<IViewServices> Views;
        std::shared_ptr<ICultureService> Cultures;
    };

    /// `values` were read from `item` by the caller.
    static std::shared_ptr<CustomizingMainMenuItem> Create(Context context, JsObjectPtr item, MainMenuItemValues values,
                                                           int position);
    CustomizingMainMenuItem(Context context, JsObjectPtr item, MainMenuItemValues values, int position);

    QString Id() const override { return values_.Id; }
    /// Translated.
    STORED_VALUE(QString, Caption)

public:
    QString Icon() const override { return values_.Icon; }
    int MenuPosition() const override { return position_; }
    bool IsPopup() const override { return false; }
    bool IsSidebarCapable() const override { return values_.IsSidebarCapable; }
    /// Never fails: a failure is shown on the error page.
    Task<> ShowDialogAsync() override;

    /// Ends the subscriptions.
    void Dispose();

    /// Where the entry leads now: its target, or what its root page made of it since.
    const std::optional<NavigationUri>& CurrentUri() const { return currentUri_; }

private:
    void Subscribe();
    static Task<> ReadCaptionAgainAsync(std::weak_ptr<CustomizingMainMenuItem> weak);
    Task<> RunCallbackAsync();

    const Context context_;
    const JsObjectPtr item_;
    const int position_;
    MainMenuItemValues values_;
    std::optional<NavigationUri> currentUri_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
