#pragma once

#include "framework/observables/ObservableObject.h"
#include "framework/tasks/Task.h"
#include "scripting/objects/FromScript.h"

#include <exception>

namespace Korvid {

class ElementModelBase;
class ICustomElementModel;

/// Turns a script's elements into models, and models into view-models. Reached through
/// Service::UiIntrinsicElementFactory. Belongs to the UI thread.
class IUiIntrinsicElementFactory {
public:
    virtual ~IUiIntrinsicElementFactory() = default;

    /// The model of a keyword, from snapshots of its props and children; null for a null keyword. An unknown keyword
    /// gives an error element.
    virtual std::shared_ptr<ElementModelBase> GetModel(const QString& type, const IJsObject& props,
                                                       const IJsObject& children) = 0;
    /// What shows a failed element in its place.
    virtual std::shared_ptr<ElementModelBase> GetErrorElementModel(const std::exception_ptr& error) = 0;
    /// One view-model per live (slot, model); null for a null model.
    virtual std::shared_ptr<ObservableObject> GetViewModel(const std::shared_ptr<ICustomElementModel>& slot,
                                                           const std::shared_ptr<ElementModelBase>& model) = 0;
    /// The same for the slot's current model.
    virtual std::shared_ptr<ObservableObject> GetViewModel(const std::shared_ptr<ICustomElementModel>& slot) = 0;
    /// A view-model for one element outside a page, as in a menu, once its model is built.
    virtual Task<std::shared_ptr<ObservableObject>> GetViewModelAsync(JsObjectPtr element) = 0;
};

} // namespace Korvid
