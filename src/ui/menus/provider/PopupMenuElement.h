#pragma once

#include "framework/observables/ObservableObject.h"
#include "framework/tasks/Task.h"
#include "scripting/objects/FromScript.h"
#include "ui/menus/provider/MenuAnchor.h"

#include <functional>

namespace Korvid {

/// What a menu runs with the row or button that was tapped.
using MenuAction = std::function<Task<>(MenuAnchor)>;

/// An element view-model that a bottom sheet shows above its entries, through its registered view.
class IPopupMenuElement {
public:
    virtual ~IPopupMenuElement() = default;

    /// What the sheet's "Open" button does; none leaves the sheet without that button.
    virtual MenuAction ActionButtonTask() const = 0;
};

/// An element view-model that has a form for menus.
class IPopupMenuElementProvider {
public:
    virtual ~IPopupMenuElementProvider() = default;

    /// An IPopupMenuElement.
    virtual std::shared_ptr<ObservableObject> ElementViewModelForPopupMenu() = 0;
};

/// Builds the view-model of the element that a script's menu shows: `{ items: [...], element: { type, props } }`.
/// The page factory implements it; start-up gives it to the PopupMenuProvider. Belongs to the UI thread.
class IPopupMenuElementFactory {
public:
    virtual ~IPopupMenuElementFactory() = default;

    virtual Task<std::shared_ptr<ObservableObject>> GetViewModelAsync(JsObjectPtr definition) = 0;
};

} // namespace Korvid
