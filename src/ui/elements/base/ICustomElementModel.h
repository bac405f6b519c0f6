#pragma once

#include "foundation/records/IIdentifiable.h"
#include "framework/tasks/Task.h"
#include "navigation/uris/NavigationUri.h"
#include "scripting/objects/FromScript.h"
#include "ui/grid/ResponsiveGridLayoutData.h"

#include <optional>

namespace Korvid {

class ElementModelBase;

/// One element of a page as its views see it: the model built for it, its place and its state. View-models are keyed by
/// (slot, model), so code that makes a model itself gives it a VirtualCustomElementModel. Belongs to the UI thread.
class ICustomElementModel : public IIdentifiable {
public:
    virtual ~ICustomElementModel() = default;

    /// Null before the first update, and while the script gives no element.
    virtual std::shared_ptr<ElementModelBase> Model() const = 0;
    /// The keyword of the model; null without one, and after a failed update.
    virtual QString ElementType() const = 0;
    virtual double SortOrder() const = 0;
    /// The element's own place in the grid, as the script gives it; null without one.
    virtual JsObjectPtr ElementLayout() const = 0;
    /// The card's place in the grid, as its section computes it; full width for a slot outside a section.
    virtual ResponsiveGridLayoutData LayoutData() const = 0;
    virtual bool IsVisible() const = 0;
    virtual bool ShouldRender() const = 0;
    virtual bool IsSelected() const = 0;
    virtual std::optional<NavigationUri> ActionUri() const = 0;

    /// The model once no update is running, after the first has ended.
    virtual Task<std::shared_ptr<ElementModelBase>> GetModelAsync() = 0;
};

} // namespace Korvid
