#pragma once

#include "framework/collections/ListProperties.h"
#include "framework/observables/ViewProperty.h"
#include "ui/controls/image_button/ImageButtonExViewModel.h"
#include "ui/elements/data_table/DataTableElementModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// One cell as its view shows it. `Kind` names the class, and so the view that draws it. Cells never change; the
/// table shows new ones after each update. Belongs to the UI thread.
class DataTableCellViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(QString, Id, Id, CONSTANT)
    VIEW_PROPERTY(QString, Kind, Kind, CONSTANT)
    /// The cell's content in its column, as a value of Qt::Alignment.
    VIEW_PROPERTY(int, Alignment, Alignment, CONSTANT)

public:
    DataTableCellViewModel(QString id, DataTableAlignment alignment) : id_(std::move(id)), alignment_(alignment) {}

    QString Id() const { return id_; }
    int Alignment() const;
    virtual QString Kind() const = 0;

    /// The view-model of the cell's kind; an error cell for a kind it does not know.
    static std::shared_ptr<DataTableCellViewModel> Of(const std::shared_ptr<DataTableCell>& cell);

private:
    const QString id_;
    const DataTableAlignment alignment_;
};

class PureTextCellViewModel : public DataTableCellViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Text MEMBER text_ CONSTANT)

public:
    explicit PureTextCellViewModel(const PureTextCell& cell)
        : DataTableCellViewModel(cell.Id(), cell.Alignment()), text_(cell.Text) {}

    QString Kind() const override { return u"PureTextCellViewModel"_s; }

private:
    const QString text_;
};

class FormattedTextCellViewModel : public DataTableCellViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Text MEMBER text_ CONSTANT)
    VIEW_PROPERTY(QString, FontFamily, FontFamily, CONSTANT)
    Q_PROPERTY(Korvid::ApplicationStyle ApplicationStyle MEMBER style_ CONSTANT)

public:
    explicit FormattedTextCellViewModel(const FormattedTextCell& cell)
        : DataTableCellViewModel(cell.Id(), cell.Alignment()),
          text_(cell.Text),
          formatting_(cell.Formatting),
          style_(cell.Color) {}

    QString Kind() const override { return u"FormattedTextCellViewModel"_s; }
    QString FontFamily() const { return DataTableUtils::GetTextFontFamily(formatting_); }

private:
    const QString text_;
    const TextFormatting formatting_;
    const ApplicationStyle style_;
};

class ButtonCellViewModel : public DataTableCellViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Of ImageButtonExViewModel, in the script's order.
    DERIVED_LIST(ImageButtonExViewModel, Actions, actions_)

public:
    explicit ButtonCellViewModel(const ButtonCell& cell);

    QString Kind() const override { return u"ButtonCellViewModel"_s; }

private:
    QList<std::shared_ptr<ImageButtonExViewModel>> actions_;
};

class ErrorCellViewModel : public DataTableCellViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Message MEMBER message_ CONSTANT)

public:
    /// The cell of a kind that nothing shows has no id.
    explicit ErrorCellViewModel(QString id, QString message)
        : DataTableCellViewModel(std::move(id), DataTableAlignment::Center), message_(std::move(message)) {}

    QString Kind() const override { return u"ErrorCellViewModel"_s; }

private:
    const QString message_;
};

/// One row of the page that a table shows: a cell view-model for each column, empty text where the row has fewer
/// values.
class DataTableRowViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(QString, Id, Id, CONSTANT)
    DERIVED_LIST(DataTableCellViewModel, Cells, cells_)

public:
    DataTableRowViewModel(std::shared_ptr<const DataTableRow> row, const QList<DataTableColumn>& columns);

    QString Id() const { return row_->Id; }
    const std::shared_ptr<const DataTableRow>& Row() const { return row_; }
    const QList<std::shared_ptr<DataTableCellViewModel>>& CellList() const { return cells_; }

private:
    const std::shared_ptr<const DataTableRow> row_;
    QList<std::shared_ptr<DataTableCellViewModel>> cells_;
};

} // namespace Korvid
