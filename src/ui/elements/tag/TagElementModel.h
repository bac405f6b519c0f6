#pragma once

#include "ui/controls/tags/TagModel.h"
#include "ui/controls/title_with_icon/TitleWithIconModel.h"
#include "ui/elements/footer/ElementWithFooterModelBase.h"

namespace Korvid {

/// A title with an icon, a text and wrapping tags, the script's "tagElement": `{title, icon, action, description,
/// tags, footer}`. Tags keep their models by id across updates. Belongs to the UI thread.
class TagElementModel : public ElementWithFooterModelBase {
    STORED_VALUE(std::shared_ptr<TitleWithIconModel>, Title)
    /// Null without `description`.
    STORED_VALUE(QString, Description)
    /// Empty where `tags` is no array.
    STORED_VALUE(std::vector<std::shared_ptr<TagModel>>, Tags)

public:
    /// A footer the factory refuses fails the update before anything has changed.
    void Update(const IJsObject& props, const IJsObject& children) override;
};

} // namespace Korvid
