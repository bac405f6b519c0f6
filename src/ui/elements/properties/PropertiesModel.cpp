/*
 * Turns a script's property list, given as an object or as a bare array, into caption/value rows
 * with buttons. CreateOrUpdate picks the form, and both forms read their rows with ReadRows, which
 * throws on bad input, before a change batch puts them in place through ApplyRows and SetRows.
 * Because of that order, a refused row leaves the shown rows untouched. Rows are compared by value
 * and position, so equal ones keep their objects and buttons.
 */
#include "ui/elements/properties/PropertiesModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/ScriptLists.h"
#include "ui/controls/action_buttons/ButtonFactory.h"
#include "ui/controls/js_lists/JsListUtils.h"

namespace Korvid {

namespace {

/// Lines per row by presentation type; the older `legacy` shows as `inline`.
std::optional<int> MaxLinesOf(const QString& type) {
    if (type == u"list" || type == u"tableList")
        return PropertiesModel::Unlimited;
    if (type == u"inline" || type == u"legacy")
        return 1;
    if (type == u"tableInline")
        return 2;
    // A missing or empty type ends here as well, and Update turns it into an exception, so the
    // object form has to name its type.
    return std::nullopt;
}

// Returns the spelling listed here, not the script's: "LARGE" gives "Large", while an empty or
// unknown text gives "Small".
QString SummaryStyleOf(const QString& text) {
    for (const QString& style : {u"Small"_s, u"Medium"_s, u"Large"_s}) {
        if (text.compare(style, Qt::CaseInsensitive) == 0)
            return style;
    }
    return u"Small"_s;
}

// Compares the rows, not their pointers; lists of different lengths are unequal.
bool AreEqual(const ObjectList<PropertyModel>& a, const ObjectList<PropertyModel>& b) {
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return *x == *y; });
}

} // namespace

// Everything that equality looks at is const, so a changed row is a new object. Only the actions
// can be set later.
PropertyModel::PropertyModel(QString id, QString caption, QString value, bool isHighlighted, int maxLines)
    : id_(std::move(id)),
      caption_(std::move(caption)),
      value_(std::move(value)),
      isHighlighted_(isHighlighted),
      maxLines_(maxLines) {}

std::shared_ptr<PropertiesModel> PropertiesModel::CreateOrUpdate(std::shared_ptr<PropertiesModel> existing,
                                                                 const Value& value, const Defaults& defaults) {
    const JsObjectPtr object = AsJsObject(value);
    // Refuses values such as a number. Null and undefined pass, and give no model below.
    if (!object && !value.IsNullOrUndefined())
        throw ScriptOptionException::Refusing(u"properties"_s, u"an array or an object"_s, value);
    if (!object)
        return nullptr;
    auto model = existing ? std::move(existing) : Make<PropertiesModel>();
    // Stored before the update, because LegacyUpdate takes its line limit, type and list style
    // from here.
    model->defaults_ = defaults;
    // An array is an object as well, so this test decides which form the script used.
    if (object->IsArray())
        model->LegacyUpdate(*object);
    else
        model->Update(*object, *object);
    return model;
}

void PropertiesModel::Update(const IJsObject& props, const IJsObject&) {
    const QString type = props.GetOr("type", QString());
    const std::optional<int> maxLines = MaxLinesOf(type);
    if (!maxLines)
        throw JsApiInvalidUsageException(u"Not valid type for properties given."_s);
    // Comes before the first setter because it throws on a bad row or a repeated id; the model
    // then still has its old type and rows.
    const auto rows = ReadRows(Value(props.Get<JsObjectPtr>("list")), u"properties.list"_s, *maxLines);
    const JsObjectPtr summary = props.Get<JsObjectPtr>("summary");
    std::shared_ptr<PropertyModel> summaryRow;
    if (summary) {
        // The summary follows the line limit of the rows, for example 2 for "tableInline".
        summaryRow = Make<PropertyModel>(summary->GetOr("id", QString()), summary->GetOr("caption", QString()),
                                         summary->GetOr("value", QString()), false, *maxLines);
    }
    const ChangeBatch batch;
    SetType(type);
    SetRows(ApplyRows(rows, Properties()));
    SetListStyle(props.GetOr("listStyle", QString()));
    // An equal summary keeps its present object; one that appears, goes or differs is set.
    if (!summaryRow || !Summary() || !(*summaryRow == *Summary()))
        SetSummary(std::move(summaryRow));
    SetSummaryStyle(SummaryStyleOf(props.GetOr("summaryStyle", QString())));
}

void PropertiesModel::LegacyUpdate(const IJsObject& array) {
    // A bare array names no type, so the line limit comes from the defaults.
    const auto rows = ReadRows(Value(array.GetAsCachedObject()), u"properties"_s, defaults_.MaxLines);
    const ChangeBatch batch;
    SetType(defaults_.Type.isEmpty() ? u"inline"_s : defaults_.Type);
    SetRows(ApplyRows(rows, Properties()));
    SetListStyle(defaults_.ListStyle.isEmpty() ? u"medium"_s : defaults_.ListStyle);
}

// Skipping an equal list loses no button changes: ApplyRows has by then set the new actions on the
// kept row objects.
void PropertiesModel::SetRows(ObjectList<PropertyModel> rows) {
    if (!AreEqual(rows, Properties()))
        SetProperties(std::move(rows));
}

namespace {

// Buttons in `current` are candidates for an update in place; the others are made new. With an
// empty `current`, the call serves ReadRows as a mere check of the actions.
std::vector<std::shared_ptr<ImageButtonExModel>> ButtonsOf(const Value& actions,
                                                           const ObjectList<ImageButtonExModel>& current) {
    return JsListUtils::CheckAndReturn<ImageButtonExModel>(
        actions, u"actions"_s, {current.begin(), current.end()},
        [](const IJsObject& action) { return ButtonFactory::CreateButtonWithSingleAction(action); },
        [](ImageButtonExModel& button, const IJsObject& action) {
            ButtonFactory::UpdateButtonWithSingleAction(button, action);
        });
}

} // namespace

QList<PropertiesModel::RowDefinition> PropertiesModel::ReadRows(const Value& entries, const QString& member,
                                                                int maxLines) {
    QList<RowDefinition> definitions;
    // The same row models as in `definitions`, kept for numbering the fallback ids and for the
    // check on repeated ids.
    ObjectList<PropertyModel> rows;
    const ValueList list = ScriptLists::Read(entries, member);
    for (qsizetype position = 0; position < list.size(); ++position) {
        const Value& entry = list[position];
        if (entry.IsNullOrUndefined())
            continue;
        // Uses the index in the script's own array, skipped entries included, so that an error
        // names the right place, such as "properties.list[2]".
        const QString place = member + u'[' + QString::number(position) + u']';
        const JsObjectPtr row = AsJsObject(entry);
        if (!row)
            throw ScriptOptionException::Refusing(place, u"an object"_s, entry);
        JsListUtils::ForEntry(place, [&] {
            // The fallback counts the rows read so far, not the positions: `[null, {}, {}]` gives
            // "property_0" and "property_1".
            const QString id = row->GetOr("id", Format("property_{}", rows.size()));
            auto model = Make<PropertyModel>(id, row->GetOr("caption", QString()), row->GetOr("value", QString()),
                                             row->GetOr("highlighted", false), maxLines);
            const Value actions = row->GetProperty("actions");
            // Checked on buttons of their own, which go: the kept rows' buttons change only once every row is read.
            ButtonsOf(actions, {});
            rows.append(model);
            definitions.append({std::move(model), actions});
        });
    }
    // Has to wait for the end of the loop, when every id is known, the fallback ones included.
    JsListUtils::VerifyDuplicateIds(rows);
    return definitions;
}

ObjectList<PropertyModel> PropertiesModel::ApplyRows(const QList<RowDefinition>& definitions,
                                                     const ObjectList<PropertyModel>& current) {
    ObjectList<PropertyModel> rows;
    // Rows are matched by position alone. With A, B shown and X, A, B given, X meets A, A meets B
    // and B meets nothing, so all three rows are new objects.
    for (const RowDefinition& definition : definitions) {
        auto model = definition.Row;
        // An unchanged row stays, with its buttons.
        if (const qsizetype index = rows.size(); index < current.size() && *current[index] == *model)
            model = current[index];
        // Uses the buttons of whichever row was chosen: a kept row offers its present ones for
        // reuse, a new row has none yet.
        const auto actions = ButtonsOf(definition.Actions, model->Actions());
        model->SetActions(ObjectList<ImageButtonExModel>(actions.begin(), actions.end()));
        rows.append(std::move(model));
    }
    return rows;
}

} // namespace Korvid
