#pragma once

#include "ui/controls/tags/TagModel.h"
#include "ui/controls/title_with_icon/TitleWithIconModel.h"
#include "ui/elements/base/ElementWithPropertiesModel.h"
#include "ui/theme/label_models/LabelModel.h"

namespace Korvid {

using TagModels = std::vector<std::shared_ptr<TagModel>>;

/// What the item and the suggested item share: one record line with a heading and its icon, a description line below
/// it, a quantity with its unit, tags, caption/value rows, a footer, and a tap that leads to `actionUri` or runs
/// `actionAsync`. The derived models read the script's keys and decide what the right-hand side shows. Belongs to the
/// UI thread.
class BaseItemElementModel : public ElementWithPropertiesModel {
    /// Made anew on every update.
    STORED_VALUE(std::shared_ptr<TitleWithIconModel>, HeadingText)
    /// The shared empty label while there is no line below the heading.
    STORED_VALUE(std::shared_ptr<LabelModel>, Description, LabelModel::Empty())
    /// As the script gave them; null for none.
    STORED_VALUE(QString, Quantity)
    STORED_VALUE(QString, Unit)
    /// Those of an earlier update are kept by their ids.
    STORED_VALUE(TagModels, Tags)

public:
    /// The texts that may become the heading and the line below it.
    struct Texts {
        QString Title;
        QString SubTitle;
        QString Heading;
        QString Description;
    };

protected:
    /// Applies the keys that both items read: the footer, the rows and the tap action, the description line, the
    /// heading at `headingFontSize` with `icon`, and the tags. `action` is null while
    /// `actionUri` leads elsewhere. Throws JsApiInvalidUsageException for a footer, rows or tags that the script got
    /// wrong, leaving applied what came before.
    void InitBaseModelProperties(const IJsObject& props, const Texts& texts, const QString& icon, JsObjectPtr action,
                                 double headingFontSize);
};

} // namespace Korvid
