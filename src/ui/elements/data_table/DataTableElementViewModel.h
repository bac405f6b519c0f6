#pragma once

#include "framework/commands/ICommand.h"
#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "ui/controls/title_with_icon/TitleWithIconViewModel.h"
#include "ui/elements/base/IViewModelScrollTheElement.h"
#include "ui/elements/data_table/DataTableCellViewModels.h"
#include "ui/elements/data_table/DataTableGeometry.h"
#include "ui/elements/footer/ElementWithFooterViewModel.h"

namespace Korvid {

/// A column as the table's header shows it, with the width that the table gives it.
class DataTableColumnViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(QString, Id, Id, CONSTANT)
    VIEW_PROPERTY(QString, Title, Title, CONSTANT)
    VIEW_PROPERTY(Korvid::ApplicationStyle, TitleApplicationStyle, TitleApplicationStyle, CONSTANT)
    /// A value of Qt::Alignment.
    VIEW_PROPERTY(int, Alignment, Alignment, CONSTANT)
    Q_PROPERTY(bool IsFirst MEMBER isFirst_ CONSTANT)

public:
    DataTableColumnViewModel(DataTableColumn column, bool isFirst) : column_(std::move(column)), isFirst_(isFirst) {}

    QString Id() const { return column_.Id; }
    QString Title() const { return column_.Title; }
    ApplicationStyle TitleApplicationStyle() const { return column_.TitleApplicationStyle; }
    int Alignment() const { return int(DataTableUtils::GetAlignment(column_.Alignment)); }
    DataTableColumnSizeMode SizeMode() const { return column_.SizeMode; }
    /// Body1 × Chars + 32 for a fixed column; 0 for the others, whose width follows their texts.
    double Width() const;

private:
    const DataTableColumn column_;
    const bool isFirst_;
};

/// A data table for its view: the rows of the current page, the paging, and the columns' widths at the width that
/// the view reports. A request to scroll to a cell of the current page becomes `scrollToCellRequested`, with the row's
/// place on the page and the column. Belongs to the UI thread.
class DataTableElementViewModel : public ElementWithFooterViewModel, public IViewModelScrollTheElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(TitleWithIconViewModel, Title, Make<TitleWithIconViewModel>(model_->Title()))
    /// Zero-based; moves back to a page with rows when the rows shrink, and to the first when the page size changes.
    STORED_PROPERTY(int, CurrentPage)
    DERIVED_PROPERTY(int, RowsPerPage, model_->RowsPerPage())
    DERIVED_PROPERTY(int, OverallRowsCount, model_->RowsCount())
    DERIVED_PROPERTY(bool, ShowPagingButtons, RowsPerPage() < OverallRowsCount())
    DERIVED_PROPERTY(bool, IsBackwardPossible, CurrentPage() > 0)
    DERIVED_PROPERTY(bool, IsForwardPossible, qint64(CurrentPage() + 1) * RowsPerPage() < OverallRowsCount())
    /// "6-10 of 12".
    DERIVED_PROPERTY(QString, RowText, RowTextOf(CurrentPage(), RowsPerPage(), OverallRowsCount()))
    DERIVED_LIST(DataTableColumnViewModel, Columns, ColumnsOf(model_->Columns()))
    /// Of DataTableRowViewModel; a row keeps its view-model while it stays on the page.
    MAPPED_LIST(DataTableRowViewModel, CurrentRows, PageRows(), Make<DataTableRowViewModel>(item, model_->Columns()))
    DERIVED_OBJECT(ICommand, Backward, backward_)
    DERIVED_OBJECT(ICommand, Forward, forward_)

    /// The view reports the width that the table may take; stretch columns share what the others leave of it.
    STORED_PROPERTY(double, AvailableWidth)
    DERIVED_PROPERTY(QList<double>, ColumnWidths, DataTableGeometry::Widths(ColumnRequests(), AvailableWidth()))
    DERIVED_PROPERTY(QList<double>, ColumnStarts, DataTableGeometry::Starts(ColumnWidths()))
    DERIVED_PROPERTY(double, TableWidth, TotalOf(ColumnWidths()))
    DERIVED_VALUE(QList<double>, NaturalWidths, MeasureColumns())

public:
    DataTableElementViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<DataTableElementModel> model);

    /// Does nothing for a cell that is not on the current page.
    void OnScrollTheElementEvent(const QString& scrollToChild) override;

    /// The horizontal scroll position that puts column `column` at the viewport's left edge, as far as the table
    /// reaches; `current` for a column that does not exist.
    VIEW_INVOKABLE(double, ScrollPositionForColumn, (int column, double current) const,
                   ScrollPositionForColumnImpl(column, current))
    double ScrollPositionForColumnImpl(int column, double current) const;

    Q_SIGNAL void scrollToCellRequested(int row, int column);

private:
    static QString RowTextOf(int page, int rowsPerPage, int count);
    static QList<std::shared_ptr<DataTableColumnViewModel>> ColumnsOf(const QList<DataTableColumn>& columns);
    static double TotalOf(const QList<double>& widths);
    QList<std::shared_ptr<const DataTableRow>> PageRows() const;
    /// The widths of the widest text of each auto and stretch column, over all rows, so that a page turn does not
    /// move the columns.
    QList<DataTableGeometry::ColumnRequest> ColumnRequests() const;
    /// The last page that has rows, or the current one while it has.
    int CorrectedPage() const;
    QList<double> MeasureColumns() const;

    const std::shared_ptr<DataTableElementModel> model_;
    const std::shared_ptr<ICommand> backward_;
    const std::shared_ptr<ICommand> forward_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
