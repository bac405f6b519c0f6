#pragma once

#include "ui/controls/table_control/TableColumns.h"
#include "ui/controls/table_control/TableControlModel.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// One cell of a table, or its separator line.
struct TableCell {
    int Row = 0;
    int Column = 0;
    int Span = 1;
    bool IsSeparator = false;
    QString Id;
    QString Value;
    ApplicationStyle TextColor = ApplicationStyle::Neutral_Intensity900;
    /// A value of Qt::Alignment.
    int TextAlignment = Qt::AlignLeft;

    bool operator==(const TableCell&) const = default;
};

/// A table for TableControl: a header line, a separator, at most 50 lines and then "...", and the columns that fit the
/// width that the view reports. Belongs to the UI thread.
class TableControlViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Id, model_->Id())
    /// The view sets it; columns show and hide as it changes.
    STORED_PROPERTY(double, Width, 10)
    /// Of each column, in units; 0 for a hidden one.
    DERIVED_PROPERTY(QList<double>, ColumnWidths, TableColumns::Widths(RequestedWidths(), Width()))
    DERIVED_PROPERTY(QList<double>, ColumnStarts, TableColumns::Starts(ColumnWidths()))
    DERIVED_VALUE(QList<TableCell>, Cells, GetTableData(model_->TableData()))
    /// The cells line by line, for the view: each a map of "cells" (maps of "column", "span", "id", "value",
    /// "textColor" and "textAlignment") and "isSeparator".
    DERIVED_PROPERTY(QVariantList, Lines, LinesOf(Cells()))

public:
    static constexpr int EntriesLimit = 50;

    explicit TableControlViewModel(std::shared_ptr<TableControlModel> model) : model_(std::move(model)) {}

    static QList<TableCell> GetTableData(const TableControlModel::Data& data);

private:
    /// Half the body text's size per unit of a column's width.
    QList<double> RequestedWidths() const;
    static QVariantList LinesOf(const QList<TableCell>& cells);

    const std::shared_ptr<TableControlModel> model_;
};

} // namespace Korvid
