#pragma once

#include "framework/events/Subscription.h"
#include "navigation/views/IViewEvents.h"

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

class NavigationUri;

/// What the stack of pages knows of a view that it shows: whoever creates the view implements it. It is created and
/// used on the UI thread; the last holder releases it, so a removed page that the shell still animates lives on.
class INavigationView : public IViewEvents {
public:
    /// The view's automation id, by which the remote control finds it.
    virtual QString NavigationLevel() const = 0;
    /// The view-model that the shell places in the main view, whose registered view is shown.
    virtual std::shared_ptr<ObservableObject> GetView() = 0;
    /// What the view shows, such as a page's view-model.
    virtual std::shared_ptr<ObservableObject> Content() const = 0;
    /// Keeps the user's input away from the view while the result is held; an empty one where there is nothing to
    /// block.
    virtual Subscription BlockInput() = 0;
    /// Adopts another target of the same page, such as new options, without being created anew.
    virtual void SetNavigationParameter(const NavigationUri& uri) = 0;
    /// The part that stays on screen when the view is minimized, or null.
    virtual std::shared_ptr<ObservableObject> GetMinimizableView() = 0;
    virtual bool IsCancelableView() const = 0;
};

} // namespace Korvid
