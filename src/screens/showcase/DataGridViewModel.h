#pragma once

#include "framework/collections/ListProperties.h"
#include "framework/observables/ViewAccess.h"
#include "ui/theme/application/QmlEnum.h"
#include "ui/theme/text/DataTableUtils.h"

#include <QStringList>

#include <qqmlregistration.h>

namespace Korvid {

/// What a column of the showcase's data grid shows of each row.
enum class DataGridColumnKind { Text, Numerical, Logo };
QML_ENUM(DataGridColumnKind, Text, Numerical, Logo)

struct DataGridColumn {
    QString Header;
    DataGridColumnKind Kind = DataGridColumnKind::Text;
    /// Auto takes the width of the widest text; stretch columns share the rest.
    DataTableColumnSizeMode SizeMode = DataTableColumnSizeMode::Stretch;
};

/// One column's heading. Immutable; UI thread.
class DataGridColumnViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Header, column_.Header)
    DERIVED_PROPERTY(Korvid::DataGridColumnKind, Kind, column_.Kind)

public:
    explicit DataGridColumnViewModel(DataGridColumn column) : column_(std::move(column)) {}

private:
    const DataGridColumn column_;
};

/// One row: a text per column (empty for a logo) and whether it is selected. UI thread.
class DataGridRowViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QStringList, Cells, cells_)
    /// What a screen reader says of the row.
    DERIVED_PROPERTY(QString, Text, cells_.join(u' '))
    STORED_VALUE(bool, IsSelectedValue)
    DERIVED_PROPERTY(bool, IsSelected, IsSelectedValue())

public:
    explicit DataGridRowViewModel(QStringList cells) : cells_(std::move(cells)) {}

private:
    const QStringList cells_;
};

/// The showcase's data grid: fixed columns over fixed rows, neither editable nor grouped, whose rows are selected
/// whole, one at a time or several, and which may end with a footer under each column and draw lines between cells.
/// UI thread.
class DataGridViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_LIST(DataGridColumnViewModel, Columns, columns_)
    DERIVED_LIST(DataGridRowViewModel, Rows, rows_)
    DERIVED_PROPERTY(bool, ShowColumnFooters, options_.ShowColumnFooters)
    DERIVED_PROPERTY(bool, ShowGridLines, options_.ShowGridLines)
    /// The width that the view gives the grid.
    STORED_PROPERTY(double, AvailableWidth)
    DERIVED_PROPERTY(QList<double>, ColumnWidths, Widths())
    /// Wider than the available width when the columns need more; the view then scrolls sideways.
    DERIVED_PROPERTY(double, TableWidth, Sum(ColumnWidths()))
    DERIVED_PROPERTY(int, SelectedCount, CountSelected())

public:
    /// A header's text, which is 20 high, keeps this much room on its left and right.
    static constexpr double HeaderTextMargins = 5 + 20;
    static constexpr double HeaderFontSize = 20;

    struct Options {
        bool MultipleSelection = false;
        bool ShowColumnFooters = false;
        bool ShowGridLines = false;
    };

    /// Each row holds one text per column.
    DataGridViewModel(QList<DataGridColumn> columns, const QList<QStringList>& rows, Options options);

    /// A click on a row: with multiple selection it toggles the row, otherwise the row becomes the one selected.
    VIEW_INVOKABLE(void, select, (int row), SelectImpl(row))
    void SelectImpl(int row);

private:
    QList<double> Widths() const;
    static double Sum(const QList<double>& widths);
    int CountSelected() const;

    const Options options_;
    const QList<DataGridColumn> definitions_;
    const ObjectList<DataGridColumnViewModel> columns_;
    const ObjectList<DataGridRowViewModel> rows_;
};

} // namespace Korvid
