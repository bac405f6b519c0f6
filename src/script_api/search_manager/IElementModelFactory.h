#pragma once

#include "framework/observables/ObservableObject.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

/// An element's model that takes new props in place, keeping its view.
class IUpdateableModel {
public:
    virtual ~IUpdateableModel() = default;

    virtual void Update(JsObjectPtr props) = 0;
};

/// Turns an element's script definition into its model. The elements implement it; UI thread.
class IElementModelFactory {
public:
    virtual ~IElementModelFactory() = default;

    /// The model of an element of that type keyword. A null type and props give the model of no element.
    virtual std::shared_ptr<ObservableObject> GetModel(QString type, JsObjectPtr props) = 0;
    /// The element that shows an error in place of the one that failed.
    virtual std::shared_ptr<ObservableObject> GetErrorElementModel(std::exception_ptr error) = 0;
};

} // namespace Korvid
