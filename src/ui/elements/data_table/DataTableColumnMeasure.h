#pragma once

#include "ui/elements/data_table/DataTableElementModel.h"

namespace Korvid::DataTableColumnMeasure {

/// For each column, the width of its widest content with the cells' padding: the bold title and every row's cell,
/// texts in the body size `body1`. A fixed column's entry is its text's too, and the table ignores it.
QList<double> NaturalWidths(const QList<DataTableColumn>& columns,
                            const QList<std::shared_ptr<const DataTableRow>>& rows, double body1);

} // namespace Korvid::DataTableColumnMeasure
