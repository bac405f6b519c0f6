#pragma once

#include "ui/controls/title_with_icon/TitleWithIconModel.h"
#include "ui/elements/footer/ElementWithFooterModelBase.h"
#include "ui/theme/label_models/LabelModel.h"

namespace Korvid {

/// A script's "descriptionElement": an optional heading above a title with an icon, a block of plain text under it,
/// and an optional footer: `{heading, title, icon, action, description, footer}`. The heading and the text keep their
/// label models for the element's life, so that their views only follow the texts. Belongs to the UI thread.
class DescriptionElementModel : public ElementWithFooterModelBase {
    STORED_VALUE(std::shared_ptr<TitleWithIconModel>, Title)
    STORED_VALUE(std::shared_ptr<LabelModel>, Heading)
    STORED_VALUE(std::shared_ptr<LabelModel>, Description)

public:
    void Update(const IJsObject& props, const IJsObject& children) override;
};

} // namespace Korvid
