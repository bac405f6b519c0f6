#include "ui/controls/tags/TagModel.h"

#include "framework/commands/Commands.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "ui/theme/actions/JsActionsUtil.h"

namespace Korvid {

void TagModel::Update(const IJsObject& props) {
    const QString style = props.GetOr("colorStyle", QString());
    const JsObjectPtr action = props.Get<JsFunctionPtr>("actionAsync");
    const ChangeBatch batch;
    ColoredIcon::Update(props.GetOr("icon", QString()), ParseColorStyle(style, ColorStyle::Neutral));
    SetCaption(props.GetOr("caption", QString()));
    SetId(props.GetOr("id", QString()));
    SetCommand(action ? MakeCommand([action] {
        return JsActionsUtil::CallActionAndBlockInputAsync(action, u"TagData.actionAsync"_s);
    })
                      : nullptr);
}

} // namespace Korvid
