#include "ui/elements/search_contact/SearchContactElementModel.h"

#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/CachedJsObject.h"
#include "scripting/objects/IJsObject.h"
#include "ui/elements/search_result/SearchHitAction.h"

namespace Korvid {

void SearchContactElementModel::Update(const IJsObject& props, const IJsObject&) {
    QString id;
    JsFunctionPtr action;
    props.GetProperties("id", id, "actionAsync", action);
    auto entry = Make<UiContactEntryModel>(props);
    // The card around the entry runs the element's action; the entry's own would run the function a second time.
    entry->SetActionAsync(nullptr);
    const ChangeBatch batch;
    if (!id.isEmpty())
        SetId(id);
    SetContactEntryModel(std::move(entry));
    SetActionAsync(SearchHitAction::MakeCommand(action));
}

void SearchContactElementModel::Update(JsObjectPtr props) {
    Update(props ? *props : *CachedJsObject::Empty(), *CachedJsObject::Empty());
}

} // namespace Korvid
