#include "ui/elements/data_table/DataTableCellViewModels.h"

#include "foundation/texts/Texts.h"

namespace Korvid {

int DataTableCellViewModel::Alignment() const {
    return int(DataTableUtils::GetAlignment(alignment_));
}

std::shared_ptr<DataTableCellViewModel> DataTableCellViewModel::Of(const std::shared_ptr<DataTableCell>& cell) {
    if (const auto* text = dynamic_cast<const PureTextCell*>(cell.get()))
        return Make<PureTextCellViewModel>(*text);
    if (const auto* formatted = dynamic_cast<const FormattedTextCell*>(cell.get()))
        return Make<FormattedTextCellViewModel>(*formatted);
    if (const auto* buttons = dynamic_cast<const ButtonCell*>(cell.get()))
        return Make<ButtonCellViewModel>(*buttons);
    if (const auto* error = dynamic_cast<const ErrorCell*>(cell.get()))
        return Make<ErrorCellViewModel>(error->Id(), error->Message);
    return Make<ErrorCellViewModel>(QString(), Texts::General(u"DataTables_ErrorCell"_s));
}

ButtonCellViewModel::ButtonCellViewModel(const ButtonCell& cell) : DataTableCellViewModel(cell.Id(), cell.Alignment()) {
    for (const auto& action : cell.Actions)
        actions_.append(Make<ImageButtonExViewModel>(action));
}

DataTableRowViewModel::DataTableRowViewModel(std::shared_ptr<const DataTableRow> row,
                                             const QList<DataTableColumn>& columns)
    : row_(std::move(row)) {
    for (qsizetype index = 0; index < columns.size(); ++index) {
        if (index < qsizetype(row_->Data.size())) {
            cells_.append(DataTableCellViewModel::Of(row_->Data[index]));
        } else {
            const PureTextCell empty(u"c_"_s + columns[index].Id + u"_r_"_s + row_->Id, columns[index].Alignment, {});
            cells_.append(Make<PureTextCellViewModel>(empty));
        }
    }
}

} // namespace Korvid
