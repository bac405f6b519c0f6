#pragma once

#include "foundation/colors/ColorStyle.h"
#include "foundation/records/IIdentifiable.h"
#include "foundation/values/Value.h"
#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/elements/data_table/DataTableColumn.h"

#include <memory>
#include <vector>

namespace Korvid {

/// One cell of a data table, with the id "c_" + column id + "_r_" + row id. Cells are made anew by every update of
/// their table and never change. Belong to the UI thread.
class DataTableCell : public IIdentifiable {
public:
    DataTableCell(QString id, DataTableAlignment alignment) : id_(std::move(id)), alignment_(alignment) {}
    virtual ~DataTableCell() = default;

    QString Id() const override { return id_; }
    DataTableAlignment Alignment() const { return alignment_; }

private:
    const QString id_;
    const DataTableAlignment alignment_;
};

/// Null, undefined or a text.
class PureTextCell : public DataTableCell {
public:
    PureTextCell(QString id, DataTableAlignment alignment, QString text)
        : DataTableCell(std::move(id), alignment), Text(std::move(text)) {}

    const QString Text;
};

/// `{type: "formattedTextCell", props: {text, formatting: "bold" | "none", colorStyle}}`.
class FormattedTextCell : public DataTableCell {
public:
    FormattedTextCell(QString id, DataTableAlignment alignment, const IJsObject& props);

    QString Text;
    TextFormatting Formatting = TextFormatting::None;
    ApplicationStyle Color = ApplicationStyle::Neutral_Intensity900;
};

/// `{type: "buttonCell", props: {actions: [...]}}`: round buttons, each an action or a menu.
class ButtonCell : public DataTableCell {
public:
    ButtonCell(QString id, DataTableAlignment alignment, const IJsObject& props);

    std::vector<std::shared_ptr<ImageButtonExModel>> Actions;
};

/// What a failing `format` or an unknown kind of cell shows: "Error", centred. The reason only goes to the log.
class ErrorCell : public DataTableCell {
public:
    explicit ErrorCell(QString id);

    const QString Message;
};

/// The cell for one value of a row's `data`. Throws JsApiInvalidUsageException for a value that is neither null, a
/// text nor an object, and for a button cell's wrong action.
std::shared_ptr<DataTableCell> MakeDataTableCell(const Value& value, const QString& rowId,
                                                 const DataTableColumn& column);

} // namespace Korvid
