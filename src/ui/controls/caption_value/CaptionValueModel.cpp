#include "ui/controls/caption_value/CaptionValueModel.h"

#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

void CaptionValueModel::Update(const IJsObject& props) {
    const ChangeBatch batch;
    id_ = props.GetOr("id", QString());
    SetIcon(props.GetOr("icon", QString()));
    SetColor(props.GetProperty("colorStyle").StringOr());
    SetCaption(props.GetOr("caption", QString()));
    SetValue(props.GetOr("value", QString()));
}

} // namespace Korvid
