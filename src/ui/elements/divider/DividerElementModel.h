#pragma once

#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/elements/base/ElementModelBase.h"

namespace Korvid {

/// The kinds of divider, by their script names. The kind only chooses colours and the rule's weight; a number that
/// names none of them takes the defaults.
enum class DividerType { Marker = 0, MarkerSuggestion = 1, Error = 2, Info = 3, Custom = 4, Line = 5 };

/// The highlight near a divider's left edge: `{icon, caption}`. Belongs to the UI thread.
class DividerHighlightModel : public ObservableObject {
    STORED_VALUE(QString, Icon)
    STORED_VALUE(QString, Caption)
};

/// A script's "dividerElement": a rule across the section, interrupted by a centred caption of one or two lines with
/// an icon, a highlight near the left edge and a button at the right edge: `{type, middle: {icon, caption},
/// left: {icon, caption}, action}`, where `caption` of `middle` is a text or two texts. Belongs to the UI thread.
class DividerElementModel : public ElementModelBase {
    STORED_VALUE(int, Type, int(DividerType::Info))
    /// Null for none.
    STORED_VALUE(QString, CaptionIcon)
    STORED_VALUE(QString, Caption1)
    STORED_VALUE(QString, Caption2)
    /// Null without `left`; kept and updated in place while the script gives `left`.
    STORED_VALUE(std::shared_ptr<DividerHighlightModel>, HighlightModel)
    /// Never null after the first update; hidden without `action`.
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, ButtonModel)

public:
    /// Throws for an unknown `type`, and JsApiInvalidUsageException for a caption that is neither a text nor two
    /// texts; what the steps before the failure set stays set.
    void Update(const IJsObject& props, const IJsObject& children) override;

    /// The kind that a script names, ignoring case; a text of digits is taken as the kind's number.
    static std::optional<int> ParseType(const QString& name);

private:
    void SetCaption(const JsObjectPtr& middle);
    void SetHighlight(const JsObjectPtr& left);
};

} // namespace Korvid
