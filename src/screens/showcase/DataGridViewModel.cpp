/*
 * Holds a table's columns and rows, tracks which rows are selected and computes the column widths.
 * The constructor wraps the plain definitions and cells in view models, which then stay the same;
 * only selection and available width change. Widths measures the texts and leaves the sharing of
 * the space to DataTableGeometry, and Sum adds the result up to the table's width.
 */
#include "screens/showcase/DataGridViewModel.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "ui/elements/data_table/DataTableGeometry.h"
#include "ui/theme/text/Fonts.h"

#include <QFont>
#include <QFontMetricsF>

#include <numeric>
#include <ranges>

namespace Korvid {
namespace {

// QFont needs a pixel size above zero, so a size of 0.3, which rounds to 0, is raised to 1.
QFontMetricsF MetricsOf(double size) {
    QFont font{QString(Fonts::Medium)};
    font.setPixelSize(std::max(1, qRound(size)));
    return QFontMetricsF(font);
}

ObjectList<DataGridColumnViewModel> ColumnViewModels(const QList<DataGridColumn>& columns) {
    ObjectList<DataGridColumnViewModel> viewModels;
    for (const DataGridColumn& column : columns)
        viewModels.append(Make<DataGridColumnViewModel>(column));
    return viewModels;
}

ObjectList<DataGridRowViewModel> RowViewModels(const QList<QStringList>& rows) {
    ObjectList<DataGridRowViewModel> viewModels;
    viewModels.reserve(rows.size());
    for (const QStringList& cells : rows)
        viewModels.append(Make<DataGridRowViewModel>(cells));
    return viewModels;
}

} // namespace

// columns_ is built from definitions_, as the parameter has been moved from by then; definitions_
// must therefore stay declared before columns_.
DataGridViewModel::DataGridViewModel(QList<DataGridColumn> columns, const QList<QStringList>& rows, Options options)
    : options_(options),
      definitions_(std::move(columns)),
      columns_(ColumnViewModels(definitions_)),
      rows_(RowViewModels(rows)) {}

void DataGridViewModel::SelectImpl(int row) {
    if (row < 0 || row >= rows_.size())
        return;
    const auto& chosen = rows_[row];
    if (options_.MultipleSelection) {
        chosen->SetIsSelectedValue(!chosen->IsSelectedValue());
        return;
    }
    // Clears the other rows in the same pass. A click on the row already selected leaves it
    // selected, unlike the toggle above.
    for (const auto& each : rows_)
        each->SetIsSelectedValue(each == chosen);
}

QList<double> DataGridViewModel::Widths() const {
    const QFontMetricsF header = MetricsOf(HeaderFontSize);
    const QFontMetricsF cell = MetricsOf(Service::DeviceConfiguration->Body1());
    QList<DataTableGeometry::ColumnRequest> requests;
    for (qsizetype index = 0; index < definitions_.size(); ++index) {
        // The margins come to 25, so a header text 80 wide asks for 105.
        double natural = header.horizontalAdvance(definitions_[index].Header) + HeaderTextMargins;
        // Only Auto columns measure their cells, at a cost that grows with the rows; others ask
        // for the header's width alone.
        if (definitions_[index].SizeMode == DataTableColumnSizeMode::Auto) {
            for (const auto& row : rows_) {
                const QStringList& cells = row->Cells();
                // A row with fewer texts than columns simply adds nothing to the missing ones.
                if (index < cells.size())
                    natural = std::max(natural, cell.horizontalAdvance(cells[index]) + DataTableGeometry::CellPadding);
            }
        }
        requests.append({.Mode = definitions_[index].SizeMode, .Width = natural});
    }
    return DataTableGeometry::Widths(requests, AvailableWidth());
}

double DataGridViewModel::Sum(const QList<double>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

int DataGridViewModel::CountSelected() const {
    return int(std::ranges::count_if(rows_, [](const auto& row) { return row->IsSelectedValue(); }));
}

} // namespace Korvid
