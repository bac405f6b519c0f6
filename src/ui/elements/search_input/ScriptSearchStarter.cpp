/*
 * Starts searches for scripts by building a temporary element model from their props and calling
 * its own start methods.
 */
#include "ui/elements/search_input/ScriptSearchStarter.h"

#include "scripting/objects/CachedJsObject.h"
#include "ui/elements/search_input/SearchInputElementModel.h"

namespace Korvid {
namespace {

// Null props count as an empty object, so the model still gets its default category. Update may
// throw for bad props, before any search starts.
std::shared_ptr<SearchInputElementModel> ModelOf(const JsSnapshot& props) {
    auto model = Make<SearchInputElementModel>();
    model->Update(props ? *props : *CachedJsObject::Empty(), *CachedJsObject::Empty());
    return model;
}

} // namespace

Task<> ScriptSearchStarter::StartSearchAsync(JsSnapshot props) {
    thread_.Check();
    return ModelOf(props)->StartSearchAsync();
}

Task<> ScriptSearchStarter::StartSearchWithBarcodeScannerAsync(JsSnapshot props) {
    thread_.Check();
    return ModelOf(props)->BarcodeScannerFunctionAsync();
}

} // namespace Korvid
