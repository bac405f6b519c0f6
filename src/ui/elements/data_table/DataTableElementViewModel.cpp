/*
 * Pages through the model's rows and works out the column widths for the view. The model's row
 * count and page size drive CurrentPage, and PageRows cuts the visible rows from it. Widths run
 * from MeasureColumns through ColumnRequests to DataTableGeometry, whose column starts then serve
 * sideways scrolling.
 */
#include "ui/elements/data_table/DataTableElementViewModel.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/commands/DelegateCommand.h"
#include "framework/observables/Observe.h"
#include "ui/elements/data_table/DataTableColumnMeasure.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

// Ties the script's element name to its model, its view model and the view that draws it.
REGISTER_ELEMENT("dataTableElement", DataTableElementModel, DataTableElementViewModel, "Tambrel.Elements",
                 "DataTableView");

double DataTableColumnViewModel::Width() const {
    // The 0 is no usable width: ColumnRequests takes the measured one for these modes. A fixed
    // column with Body1 at 16 and 10 characters gets 16 × 10 + 32 = 192, and one without
    // characters just the padding.
    if (column_.SizeMode != DataTableColumnSizeMode::Fixed)
        return 0;
    return Service::DeviceConfiguration->Body1() * column_.Chars.value_or(0) + DataTableGeometry::CellPadding;
}

// The base is initialised first and gets a copy of `model`; only then may the pointer be moved
// into `model_`.
DataTableElementViewModel::DataTableElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                     std::shared_ptr<DataTableElementModel> model)
    : ElementWithFooterViewModel(std::move(slot), model),
      model_(std::move(model)),
      backward_(Make<DelegateCommand>([this] {
          // The command checks for itself, so running it on the first page cannot make the page
          // negative.
          if (IsBackwardPossible())
              SetCurrentPage(CurrentPage() - 1);
      })),
      forward_(Make<DelegateCommand>([this] {
          if (IsForwardPossible())
              SetCurrentPage(CurrentPage() + 1);
      })) {
    // With another page size the same page number would show other rows, so paging starts over.
    // `subscriptions_` is the last member and is destroyed first, while `model_` is still there
    // for the callbacks.
    subscriptions_ += Observe([this] { return model_->RowsPerPage(); }, [this](int) { SetCurrentPage(0); });
    subscriptions_ += Observe([this] { return model_->RowsCount(); }, [this](int) { SetCurrentPage(CorrectedPage()); });
}

// With 5 rows a page, page 2 starts at row 10: it stays for 12 rows, but for 10 rows the result is
// (10 - 1) / 5 = 1. No rows at all give page 0. The product is taken in 64 bits so that it cannot
// overflow.
int DataTableElementViewModel::CorrectedPage() const {
    const int perPage = std::max(1, model_->RowsPerPage());
    const int count = model_->RowsCount();
    const int page = CurrentPage();
    if (qint64(page) * perPage < count)
        return page;
    return std::max(0, (count - 1) / perPage);
}

// Turns the zero-based page into one-based row numbers. The last page is cut at the count: page 2
// of 12 rows by 5 reads 11-12.
QString DataTableElementViewModel::RowTextOf(int page, int rowsPerPage, int count) {
    const qint64 first = qint64(page) * rowsPerPage;
    const QString range =
        QString::number(first + 1) + u'-' + QString::number(std::min<qint64>(first + rowsPerPage, count));
    return Texts::General(u"DataTable_SelectedRows"_s, range, QString::number(count));
}

QList<std::shared_ptr<DataTableColumnViewModel>>
DataTableElementViewModel::ColumnsOf(const QList<DataTableColumn>& columns) {
    QList<std::shared_ptr<DataTableColumnViewModel>> result;
    // `result` is empty only for the first column, which marks it as IsFirst.
    for (const DataTableColumn& column : columns)
        result.append(Make<DataTableColumnViewModel>(column, result.isEmpty()));
    return result;
}

double DataTableElementViewModel::TotalOf(const QList<double>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

QList<std::shared_ptr<const DataTableRow>> DataTableElementViewModel::PageRows() const {
    const auto rows = model_->Rows();
    const qint64 perPage = std::max(1, RowsPerPage());
    // A page past the end, as when the rows have shrunk before the page is corrected, starts at
    // the list's end and yields no rows.
    const qint64 first = std::min<qint64>(CurrentPage() * perPage, rows.size());
    return rows.mid(first, std::min<qint64>(perPage, rows.size() - first));
}

QList<double> DataTableElementViewModel::MeasureColumns() const {
    return DataTableColumnMeasure::NaturalWidths(model_->Columns(), model_->Rows(),
                                                 Service::DeviceConfiguration->Body1());
}

// The natural widths are in column order, so the index joins the two lists; value() gives 0 where
// there is no entry.
QList<DataTableGeometry::ColumnRequest> DataTableElementViewModel::ColumnRequests() const {
    QList<DataTableGeometry::ColumnRequest> requests;
    const auto columns = Columns();
    const QList<double> natural = NaturalWidths();
    for (qsizetype index = 0; index < columns.size(); ++index) {
        const auto mode = columns[index]->SizeMode();
        requests.append(
            {mode, mode == DataTableColumnSizeMode::Fixed ? columns[index]->Width() : natural.value(index)});
    }
    return requests;
}

void DataTableElementViewModel::OnScrollTheElementEvent(const QString& scrollToChild) {
    const auto rows = CurrentRows();
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const auto& cells = rows[row]->CellList();
        for (qsizetype column = 0; column < cells.size(); ++column) {
            // The first match wins, and the row sent is its place on the page, not in the whole
            // table.
            if (cells[column]->Id() == scrollToChild) {
                Q_EMIT scrollToCellRequested(int(row), int(column));
                return;
            }
        }
    }
}

double DataTableElementViewModel::ScrollPositionForColumnImpl(int column, double current) const {
    const QList<double> starts = ColumnStarts();
    if (column < 0 || column >= starts.size())
        return current;
    return DataTableGeometry::ScrollPositionFor(starts[column], AvailableWidth(), TableWidth());
}

} // namespace Korvid
