#include "ui/elements/tag/TagElementModel.h"

#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/controls/title_with_icon/TitleWithIconActionFactory.h"

namespace Korvid {

void TagElementModel::Update(const IJsObject& props, const IJsObject&) {
    QString title, icon, description;
    JsObjectPtr action;
    props.GetProperties("title", title, "icon", icon, "action", action, "description", description);
    const ChangeBatch batch;
    // A refused footer or tag changes nothing. Reading the tags updates the kept tags in place, so it comes after the
    // footer, and the title and the text follow once both have been accepted.
    UpdateFooter(props);
    auto tags = JsListUtils::CheckAndReturn<TagModel>(props, "tags", Tags(),
                                                      [](const IJsObject& tag) { return Make<TagModel>(tag); });
    SetTitle(TitleWithIconActionFactory::CreateOrUpdateTitleWithIconModel(Title(), title, icon, {}, action));
    SetDescription(description);
    SetTags(std::move(tags));
}

} // namespace Korvid
