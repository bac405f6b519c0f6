#pragma once

#include "ui/controls/table_control/TableControlModel.h"
#include "ui/controls/title_with_icon/TitleWithIconModel.h"
#include "ui/elements/footer/ElementWithFooterModelBase.h"

namespace Korvid {

using TableControlModels = std::vector<std::shared_ptr<TableControlModel>>;

/// A script's "tableElement": a title with an icon and a subtitle, an optional description, small read-only tables one
/// below the other and an optional footer: `{title, icon, action, subTitle, description, tables, footer}`. A table
/// whose `id` an update repeats is updated in place. Belongs to the UI thread.
class TableElementModel : public ElementWithFooterModelBase {
    STORED_VALUE(std::shared_ptr<TitleWithIconModel>, Title)
    STORED_VALUE(QString, Description)
    /// Empty for a missing or empty `tables`.
    STORED_VALUE(TableControlModels, Tables)

public:
    /// Throws JsApiInvalidUsageException for a table that the table control refuses, such as one without columns or
    /// rows, and for tables that share an id where the configuration checks that.
    void Update(const IJsObject& props, const IJsObject& children) override;
};

} // namespace Korvid
