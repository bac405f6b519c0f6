#pragma once

#include "ui/controls/title_with_icon/TitleWithIconModel.h"
#include "ui/elements/data_table/DataTableCells.h"
#include "ui/elements/footer/ElementWithFooterModelBase.h"

namespace Korvid {

/// One row of a data table: the script's row object, its id and one cell per value of its `data`, in column order.
struct DataTableRow {
    JsObjectPtr Props;
    QString Id;
    std::vector<std::shared_ptr<DataTableCell>> Data;
};

/// A script's "dataTableElement": a title with an icon over a table that shows `rowsPerPage` of its rows at a time,
/// and an optional footer: `{title, icon, action, footer, columns, rows, rowsPerPage}`. The script runtime has applied
/// each column's `format` to the rows already, and a failing `format` arrives as an error cell. Every update makes new
/// rows; the columns are kept while they compare equal, so that the table's view stays. Belongs to the UI thread.
class DataTableElementModel : public ElementWithFooterModelBase {
    STORED_VALUE(std::shared_ptr<TitleWithIconModel>, Title)
    STORED_VALUE(QList<DataTableColumn>, Columns)
    STORED_VALUE(QList<std::shared_ptr<const DataTableRow>>, Rows)
    /// The number of Rows, set with them.
    STORED_VALUE(int, RowsCount)
    /// At least 1 once an update has succeeded.
    STORED_VALUE(int, RowsPerPage)

public:
    /// Throws JsApiInvalidUsageException for the runtime's `errorMessage`, a missing or invalid `rowsPerPage`, missing
    /// `columns`, a wrong column or cell, and ids that repeat where the configuration checks them. What the steps
    /// before the failure set stays set.
    void Update(const IJsObject& props, const IJsObject& children) override;

private:
    std::shared_ptr<const DataTableRow> MakeRow(const JsObjectPtr& row, const QList<DataTableColumn>& columns) const;
};

} // namespace Korvid
