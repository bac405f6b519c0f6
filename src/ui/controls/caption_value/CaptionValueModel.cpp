#include "ui/controls/caption_value/CaptionValueModel.h"

#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

void CaptionValueModel::Update(const IJsObject& props) {
    // All read before any is set, so that a row with a prop of the wrong kind keeps what it showed.
    QString id, color, caption, value;
    std::optional<QString> icon;
    props.GetProperties("id", id, "icon", icon, "colorStyle", color, "caption", caption, "value", value);
    const ChangeBatch batch;
    id_ = std::move(id);
    SetIcon(std::move(icon));
    SetColor(std::move(color));
    SetCaption(std::move(caption));
    SetValue(std::move(value));
}

} // namespace Korvid
