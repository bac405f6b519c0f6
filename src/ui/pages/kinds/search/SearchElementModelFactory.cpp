/*
 * Forwards both requests to the UiIntrinsicElementFactory service and keeps no state of its own.
 */
#include "ui/pages/kinds/search/SearchElementModelFactory.h"

#include "foundation/services/Service.h"
#include "scripting/objects/CachedJsObject.h"
#include "ui/elements/base/ElementModelBase.h"
#include "ui/elements/factory/IUiIntrinsicElementFactory.h"

namespace Korvid {

std::shared_ptr<ObservableObject> SearchElementModelFactory::GetModel(QString type, JsObjectPtr props) {
    if (type.isNull())
        return nullptr;
    // The factory takes references, so missing props become the empty object; children are always
    // that object, held here until the call returns.
    const JsObjectPtr empty = CachedJsObject::Empty();
    return Service::UiIntrinsicElementFactory->GetModel(type, props ? *props : *empty, *empty);
}

std::shared_ptr<ObservableObject> SearchElementModelFactory::GetErrorElementModel(std::exception_ptr error) {
    return Service::UiIntrinsicElementFactory->GetErrorElementModel(error);
}

} // namespace Korvid
