#pragma once

#include "framework/commands/ICommand.h"
#include "framework/observables/Properties.h"
#include "framework/tasks/Task.h"
#include "navigation/uris/NavigationUri.h"
#include "scripting/objects/FromScript.h"

#include <optional>

namespace Korvid {

/// The model of one element of a page, made from a script's `{type, props, children}`. Its slot creates it and hands it
/// every later definition of the same keyword. Belongs to the UI thread.
class ElementModelBase : public ObservableObject {
    /// Where a tap on the element leads; it wins over ActionAsync.
    STORED_VALUE(std::optional<NavigationUri>, ActionUri)
    /// What a tap on the element runs; null for an element that does not react.
    STORED_VALUE(std::shared_ptr<ICommand>, ActionAsync)

public:
    /// Applies new props and children, which are snapshots. Wrong input throws JsApiInvalidUsageException, and the slot
    /// then shows an error element in the element's place.
    virtual void Update(const IJsObject& props, const IJsObject& children) = 0;

    /// The part of an update that has to wait, as for loading data or calling a script. The slot awaits it after the
    /// construction and after each Update, and shows a new model only when it has finished.
    virtual Task<> UpdateAsync(JsObjectPtr /*props*/) { co_return; }

    /// Whether the element holds what the user entered since its definition gave it, such as a typed text or a drawn
    /// signature. A later definition that fails then keeps the element, instead of an error card in its place.
    virtual bool HoldsUserInput() const { return false; }
};

} // namespace Korvid
