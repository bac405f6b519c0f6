/*
 * Reads one remark from a script and sets its values in one change batch, with the icon's name
 * resolved to a small icon.
 */
#include "ui/elements/overview/OverviewRemarkModel.h"

#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "ui/theme/icons/IconUtils.h"

namespace Korvid {

void OverviewRemarkModel::Update(const IJsObject& props) {
    QString id, icon, caption;
    props.GetProperties("id", id, "icon", icon, "caption", caption);
    const ChangeBatch batch;
    SetId(id);
    // An empty name skips the lookup, so a remark without an icon keeps an empty one.
    SetIcon(icon.isEmpty() ? icon : IconUtils::GetIcon(icon, Icon::Size::Small));
    SetCaption(caption);
}

} // namespace Korvid
