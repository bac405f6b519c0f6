#include "ui/elements/data_table/DataTableCells.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/support/Format.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/ScriptLists.h"
#include "ui/controls/action_buttons/ButtonFactory.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {

FormattedTextCell::FormattedTextCell(QString id, DataTableAlignment alignment, const IJsObject& props)
    : DataTableCell(std::move(id), alignment) {
    QString formatting, colorStyle;
    props.GetProperties("text", Text, "formatting", formatting, "colorStyle", colorStyle);
    if (formatting.compare(u"bold", Qt::CaseInsensitive) == 0)
        Formatting = TextFormatting::Bold;
    Color = DataTableColorOf(colorStyle);
}

ButtonCell::ButtonCell(QString id, DataTableAlignment alignment, const IJsObject& props)
    : DataTableCell(std::move(id), alignment) {
    const JsObjectPtr actions = props.Get<JsObjectPtr>("actions");
    for (const Value& action : ScriptLists::Read(Value(actions), u"actions"_s, ScriptLists::Entries::Objects))
        Actions.push_back(ButtonFactory::CreateButtonModel(AsJsObject(action), Icon::More));
}

ErrorCell::ErrorCell(QString id)
    : DataTableCell(std::move(id), DataTableAlignment::Center), Message(Texts::General(u"DataTables_ErrorCell"_s)) {}

std::shared_ptr<DataTableCell> MakeDataTableCell(const Value& value, const QString& rowId,
                                                 const DataTableColumn& column) {
    QString id = u"c_"_s + column.Id + u"_r_"_s + rowId;
    if (value.IsNullOrUndefined())
        return std::make_shared<PureTextCell>(std::move(id), column.Alignment, QString());
    if (value.IsString())
        return std::make_shared<PureTextCell>(std::move(id), column.Alignment, value.AsString());
    const JsObjectPtr cell = AsJsObject(value);
    if (!cell)
        throw JsApiInvalidUsageException(u"Unsupported data type: "_s + NameOf(value.Kind()));
    const QString type = cell->GetOr("type", QString());
    const JsObjectPtr props = cell->GetOrEmpty("props");
    if (type == u"formattedTextCell")
        return std::make_shared<FormattedTextCell>(std::move(id), column.Alignment, *props);
    if (type == u"buttonCell") {
        const ScriptLists::ReadPlace place({}, ScriptLists::ReadPlace::Name(u"buttonCell of the column", column.Id));
        return std::make_shared<ButtonCell>(std::move(id), column.Alignment, *props);
    }
    if (type == u"errorCell") {
        const QString message = cell->GetProperty("message").ToString();
        Log::LogError("Error in Cell {} with the message: {}", id, Excerpt(message, MessageExcerptLength));
    } else {
        Log::LogError("Unsupported cell type: {}, CellId: {}", Excerpt(type), id);
    }
    return std::make_shared<ErrorCell>(std::move(id));
}

} // namespace Korvid
