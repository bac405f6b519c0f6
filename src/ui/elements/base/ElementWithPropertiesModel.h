#pragma once

#include "ui/controls/title_with_icon/TitleWithIconModel.h"
#include "ui/elements/footer/ElementWithFooterModelBase.h"
#include "ui/elements/properties/PropertiesModel.h"

#include <optional>

namespace Korvid {

/// The shape of the elements that show a title with an icon over caption/value rows, may end with a footer, and run a
/// script's function when tapped: `{title, icon, action, properties, compact, actionAsync, footer}`. Belongs to the UI
/// thread.
class ElementWithPropertiesModel : public ElementWithFooterModelBase {
    STORED_VALUE(std::shared_ptr<TitleWithIconModel>, Title)
    STORED_VALUE(std::shared_ptr<PropertiesModel>, Properties)

public:
    /// `RowsAndAction`: a card of its own layout, whose props have no `title`, `icon`, `action` or `compact`; those
    /// keys are not read, so its title stays empty and its rows have no line limit.
    enum class Shape { Full, RowsAndAction };

    /// What a derived model's Update calls with its props. `defaults` are those of the older array form; they and the
    /// line limit that `compact` gives are taken from the definition that creates the rows, and kept while the rows
    /// stay, so that a later array changes only the rows.
    void UpdateElementWithProperties(const IJsObject& props, const PropertiesModel::Defaults& defaults = {},
                                     Shape shape = Shape::Full);

protected:
    /// How many lines each row may take in the compact form.
    virtual int GetNumberOfLinesInCompactMode() const { return 1; }

private:
    std::optional<PropertiesModel::Defaults> arrayDefaults_;
};

} // namespace Korvid
