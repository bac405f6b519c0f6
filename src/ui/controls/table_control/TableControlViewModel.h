#pragma once

#include "framework/collections/ListProperties.h"
#include "ui/controls/table_control/TableColumns.h"
#include "ui/controls/table_control/TableControlModel.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// One cell of a table.
struct TableCell {
    /// 0 for the captions, then the data lines from 1 on.
    int Line = 0;
    int Column = 0;
    QString Id;
    QString Value;
    ApplicationStyle TextColor = ApplicationStyle::Neutral_Intensity900;
    /// A value of Qt::Alignment.
    int TextAlignment = Qt::AlignLeft;

    bool operator==(const TableCell&) const = default;
};

class TableControlViewModel;

/// One column of a table for its view: where it stands, and its caption and cells. Made only for a column that is wide
/// enough to show, kept while it stays so, and made anew with the table's data. Belongs to the UI thread.
class TableColumnViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(double, X, Geometry().first)
    DERIVED_PROPERTY(double, Width, Geometry().second)
    /// More characters of a cell's text than its width can show, however narrow they are.
    DERIVED_PROPERTY(int, ShownLength, int(std::ceil(Width() / TableColumns::MinimumShownWidth) * 2) + 8)

public:
    /// `cells` are the caption and then a cell of each line shown.
    TableColumnViewModel(std::weak_ptr<const TableControlViewModel> table, int column, QList<TableCell> cells)
        : table_(std::move(table)), column_(column), cells_(std::move(cells)) {}

    /// Of line 0 for the caption, and from 1 on for the data lines: a map of "id", "value", "textColor" and
    /// "textAlignment", empty outside the lines.
    VIEW_INVOKABLE(QVariantMap, cellAt, (int line) const, CellAt(line))
    QVariantMap CellAt(int line) const;

private:
    std::pair<double, double> Geometry() const;

    const std::weak_ptr<const TableControlViewModel> table_;
    const int column_;
    const QList<TableCell> cells_;
};

/// A table for TableControl: a header line, a separator, at most 50 lines and then "...", and the columns that fit the
/// width that the view reports. Only the columns that are wide enough to show have views, and a cell lays out only as
/// much of its text as its width can show, so that a script's table of any size costs what it shows. Belongs to the UI
/// thread.
class TableControlViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Id, model_->Id())
    /// The view sets it; columns show and hide as it changes.
    STORED_PROPERTY(double, Width, 10)
    /// Of each column, in units; 0 for a hidden one.
    DERIVED_VALUE(QList<double>, ColumnWidths, TableColumns::Widths(RequestedWidths(), Width()))
    DERIVED_VALUE(QList<double>, ColumnStarts, TableColumns::Starts(ColumnWidths()))
    DERIVED_VALUE(QList<ApplicationStyle>, LineColors, LineColorsOf(model_->TableData()))
    /// From the first column's start to the last shown one's end: the separator's and the "..." line's width.
    DERIVED_PROPERTY(double, ShownWidth, TableColumns::Extent(ColumnWidths()))
    /// The data lines shown, at most 50.
    DERIVED_PROPERTY(int, LineCount, int(std::min<qsizetype>(model_->TableData().Rows.size(), EntriesLimit)))
    /// Whether a "..." line follows them.
    DERIVED_PROPERTY(bool, HasMoreLines, model_->TableData().Rows.size() > EntriesLimit)
    MAPPED_LIST(TableColumnViewModel, ShownColumns, TableColumns::Visible(ColumnWidths()),
                Make<TableColumnViewModel>(WeakThis(), item, ColumnCells(model_->TableData(), LineColors(), item)))

public:
    static constexpr int EntriesLimit = 50;

    explicit TableControlViewModel(std::shared_ptr<TableControlModel> model) : model_(std::move(model)) {}

    const std::shared_ptr<TableControlModel>& Model() const { return model_; }

    /// How many columns would show at `width`.
    VIEW_INVOKABLE(int, shownColumnCountAt, (double width) const,
                   int(TableColumns::Visible(TableColumns::Widths(RequestedWidths(), width)).size()))

    /// The colour of each of the first 50 lines. A colour style without the shade is reported here, once a line.
    static QList<ApplicationStyle> LineColorsOf(const TableControlModel::Data& data);
    /// The caption and the cells of the lines of `lineColors` in `column`.
    static QList<TableCell> ColumnCells(const TableControlModel::Data& data, const QList<ApplicationStyle>& lineColors,
                                        int column);

private:
    friend TableColumnViewModel;

    /// Half the body text's size per unit of a column's width.
    QList<double> RequestedWidths() const;
    std::weak_ptr<const TableControlViewModel> WeakThis() const {
        return std::static_pointer_cast<const TableControlViewModel>(shared_from_this());
    }

    const std::shared_ptr<TableControlModel> model_;
};

} // namespace Korvid
