/*
 * Rebuilds a footer's tag list from script props, offering the tags it already has for reuse.
 */
#include "ui/pages/segments/footers/TagFooterModel.h"

#include "scripting/objects/IJsObject.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(TagFooterViewModel, "Tambrel.Pages", "TagFooterView");

void TagFooterModel::Update(const IJsObject& props) {
    // Taken before the read and replaced only after it, so props that make CheckAndReturn throw do
    // not replace the stored list.
    const auto current = Tags();
    const auto tags = JsListUtils::CheckAndReturn<TagModel>(props, "tags", {current.begin(), current.end()},
                                                            [](const IJsObject& tag) { return Make<TagModel>(tag); });
    SetTags(ObjectList<TagModel>(tags.begin(), tags.end()));
}

} // namespace Korvid
