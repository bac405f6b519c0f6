/*
 * Copies a caption and a value from the script's properties into the footer model, and leaves the
 * markup of the line to the caption-value control's own function.
 */
#include "ui/pages/segments/footers/CaptionValueFooterModel.h"

#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "ui/controls/caption_value/CaptionValueViewModel.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(CaptionValueFooterViewModel, "Tambrel.Pages", "CaptionValueFooterView");

void CaptionValueFooterModel::Update(const IJsObject& props) {
    const ChangeBatch batch;
    // A property that is missing becomes an empty text, so nothing of the previous update remains.
    SetCaption(props.GetOr("caption", QString()));
    SetValue(props.GetOr("value", QString()));
}

QString CaptionValueFooterViewModel::MarkupImpl(const QString& caption, const QColor& captionColor,
                                                const QString& value, const QColor& valueColor) {
    return CaptionValueViewModel::Markup(caption, captionColor, value, valueColor);
}

} // namespace Korvid
