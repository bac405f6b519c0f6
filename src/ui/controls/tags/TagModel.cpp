#include "ui/controls/tags/TagModel.h"

#include "framework/commands/Commands.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "ui/theme/actions/JsActionsUtil.h"

namespace Korvid {

void TagModel::Update(const IJsObject& props) {
    // All in one read: a value of the wrong kind, also a colour style that is no text, is refused with its key as every
    // option is, and leaves the whole tag as it was.
    QString id, caption, icon, style;
    JsFunctionPtr action;
    props.GetProperties("id", id, "caption", caption, "icon", icon, "colorStyle", style, "actionAsync", action);
    const ChangeBatch batch;
    ColoredIcon::Update(std::move(icon), ParseColorStyle(style, ColorStyle::Neutral));
    SetCaption(std::move(caption));
    SetId(std::move(id));
    SetCommand(action ? MakeCommand([action] {
        return JsActionsUtil::CallActionAndBlockInputAsync(action, u"TagData.actionAsync"_s);
    })
                      : nullptr);
}

} // namespace Korvid
