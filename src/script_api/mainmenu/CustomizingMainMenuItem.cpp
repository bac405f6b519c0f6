/*
 * Represents one main menu entry that a script supplies, from reading its properties to handling a
 * press. Creation copies the values and then subscribes to language changes, which read the
 * caption again, and to navigation changes, which keep the remembered address current. A press
 * navigates to that address if the entry has a target and otherwise runs the script's callback
 * under the owner's lock. Failures of either way end on the error page.
 */
#include "script_api/mainmenu/CustomizingMainMenuItem.h"

#include "foundation/culture/ICultureService.h"
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/observables/Untracked.h"
#include "navigation/INavigationManager.h"
#include "navigation/IViewServices.h"
#include "script_api/views/CustomizingViewAndMenuServices.h"

namespace Korvid {

MainMenuItemValues MainMenuItemValues::Read(const IJsObject& item, bool screenHasRoomForSidebar) {
    MainMenuItemValues values;
    std::optional<bool> isSidebarCapable;
    std::optional<QString> onPressedUri;
    std::optional<JsObjectPtr> onPressedAsync;
    // The locals are optional, so a property that the script left out can be told from one that it
    // set.
    item.GetProperties("id", values.Id, "caption", values.Caption, "icon", values.Icon, "isSidebarCapable",
                       isSidebarCapable, "onPressedUri", onPressedUri, "onPressedAsync", onPressedAsync);
    // Needs both: a capable item on a screen without room gives false, as does an item that says
    // nothing.
    values.IsSidebarCapable = screenHasRoomForSidebar && isSidebarCapable.value_or(false);
    if (onPressedUri)
        values.Target = NavigationUri(*onPressedUri);
    // The outer optional may hold a null pointer, which counts as no callback too.
    values.HasCallback = onPressedAsync.has_value() && *onPressedAsync;
    return values;
}

std::shared_ptr<CustomizingMainMenuItem> CustomizingMainMenuItem::Create(Context context, JsObjectPtr item,
                                                                         MainMenuItemValues values, int position) {
    // Subscribing needs a shared pointer to the item, which does not exist yet while the
    // constructor runs; hence the second step.
    auto created = Make<CustomizingMainMenuItem>(std::move(context), std::move(item), std::move(values), position);
    created->Subscribe();
    return created;
}

CustomizingMainMenuItem::CustomizingMainMenuItem(Context context, JsObjectPtr item, MainMenuItemValues values,
                                                 int position)
    : context_(std::move(context)), item_(std::move(item)), position_(position), values_(std::move(values)) {
    SetCaption(values_.Caption);
}

void CustomizingMainMenuItem::Subscribe() {
    // Weak, so that a caption still being read does not keep a removed item alive.
    const std::weak_ptr<CustomizingMainMenuItem> weak = Shared(this);
    // Raised on any thread; the caption is read from the script again, in the new language.
    subscriptions_ += context_.Cultures->TranslationsChanged.Subscribe([weak] { Detach(ReadCaptionAgainAsync(weak)); });
    // A root page that changed its own target is opened so again.
    subscriptions_ +=
        context_.Navigation->NavigationEntryChanged.Subscribe([this](const NavigationEntryChangedEventArgs& change) {
            // With "a" remembered, an update from "a" to "b" makes the next press open "b";
            // updates of other pages are passed over. Before the first press nothing is
            // remembered, so nothing matches.
            if (change.Change == NavigationEntryChangedEventArgs::ChangeType::Update && change.NewUri && currentUri_ &&
                change.Uri == *currentUri_)
                currentUri_ = change.NewUri;
        });
}

// Static and given a weak pointer: it copies what it needs and lets go of the item before the
// first wait.
Task<> CustomizingMainMenuItem::ReadCaptionAgainAsync(std::weak_ptr<CustomizingMainMenuItem> weak) {
    JsObjectPtr item;
    std::shared_ptr<IViewServices> views;
    if (const auto self = weak.lock()) {
        item = self->item_;
        views = self->context_.Views;
    } else {
        co_return;
    }
    const Value caption = co_await item->GetPropertyAsync(u"caption"_s);
    // A caption that is no string becomes a null text. The item is looked up again on the UI
    // thread, since it may have gone during the read.
    co_await views->RunOnUiThreadAsync([weak, text = caption.IsString() ? caption.AsString() : QString()] {
        if (const auto self = weak.lock())
            self->SetCaption(text);
    });
}

Task<> CustomizingMainMenuItem::ShowDialogAsync() {
    // Holds the item until the dialog's work is done, as members are used after each wait.
    const auto self = Shared(this);
    std::exception_ptr failure;
    try {
        if (values_.Target) {
            // Only the first press takes the script's target; later ones open the address as
            // navigation changes have left it. A target wins over a callback if both are given.
            if (!currentUri_)
                currentUri_ = values_.Target;
            co_await context_.Navigation->NavigateToRootAsync(*currentUri_, values_.Id, values_.IsSidebarCapable);
        } else {
            co_await RunCallbackAsync();
        }
    } catch (...) {
        // C++ allows no co_await inside a catch block, so the exception is kept and shown after
        // it.
        failure = std::current_exception();
    }
    if (failure)
        co_await context_.Views->ShowErrorOnErrorPageAsync(failure);
}

Task<> CustomizingMainMenuItem::RunCallbackAsync() {
    // Thrown on the press and not when the item is read, so an entry without an action can still
    // be listed.
    if (!values_.HasCallback)
        throw JsApiInvalidUsageException(u"The menu item '"_s + Excerpt(values_.Id) +
                                         u"' has neither 'onPressedUri' nor 'onPressedAsync'."_s);
    const auto owner = context_.Owner.lock();
    if (!owner)
        throw ObjectDisposedException(u"The main menu's script entries are gone."_s);
    // A second press waits for the first callback, for a while; the hold ends however the callback does.
    const AsyncLockGuard active = co_await owner->NotifyMenuNavigationStartedAsync();
    // Awaited here so that `active` stays in scope until the callback has finished.
    co_await item_->CallAsyncPropertyAsync(u"onPressedAsync"_s);
}

// Replacing the set drops both subscriptions, so the item no longer follows language or navigation
// changes.
void CustomizingMainMenuItem::Dispose() {
    subscriptions_ = {};
}

} // namespace Korvid
