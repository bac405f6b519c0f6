/*
 * Turns the props of a script's table into typed columns and rows. Update checks the page size
 * first, then sets footer, title and columns, and builds the rows last, because MakeRow needs the
 * column that each value belongs to. Ids are gathered along the way and checked before the list
 * they come from is stored.
 */
#include "ui/elements/data_table/DataTableElementModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "framework/observables/ChangeBatch.h"
#include "framework/support/Format.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/ScriptLists.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/controls/title_with_icon/TitleWithIconActionFactory.h"

namespace Korvid {
namespace {

/// The objects of the script array `member`, in order; whatever else it holds is skipped, and logged.
QList<JsObjectPtr> ObjectsOf(const JsObjectPtr& array, const QString& member) {
    QList<JsObjectPtr> objects;
    for (const Value& entry : ScriptLists::Read(Value(array), member, ScriptLists::Entries::Objects))
        objects.append(AsJsObject(entry));
    return objects;
}

/// What VerifyDuplicateIds reads of a column or a row.
struct Identified {
    QString Id() const { return id; }
    QString id;
};

// The helper wants pointers to objects with an Id() method, so plain strings are wrapped.
// Identified is an aggregate, and make_shared can build it from `id` only with C++20's
// parenthesised initialisation.
void VerifyIds(const QStringList& ids) {
    std::vector<std::shared_ptr<Identified>> entries;
    for (const QString& id : ids)
        entries.push_back(std::make_shared<Identified>(id));
    JsListUtils::VerifyDuplicateIds(entries);
}

} // namespace

void DataTableElementModel::Update(const IJsObject& props, const IJsObject&) {
    QString title, icon, errorMessage;
    JsObjectPtr action, rows, columns;
    std::optional<double> rowsPerPage;
    props.GetProperties("title", title, "action", action, "icon", icon, "rows", rows, "columns", columns, "rowsPerPage",
                        rowsPerPage, "errorMessage", errorMessage);
    // Only a null string passes; a message that is present but empty still throws.
    if (!errorMessage.isNull())
        throw JsApiInvalidUsageException(errorMessage);
    if (!rowsPerPage)
        throw JsApiInvalidUsageException(u"'rowsPerPage' is missing."_s);
    // Below one row a page, paging would never end.
    const int perPage = RoundHalfToEven(*rowsPerPage);
    // The check follows the rounding: 0.5 becomes 0 and is refused, while 1.5 becomes 2.
    if (perPage < 1)
        throw JsApiInvalidUsageException(u"'rowsPerPage' must be at least 1."_s);

    // The checks above throw before anything is set, so they leave the model as it was. A throw
    // further down also ends the batch, as its destructor runs on the way out.
    const ChangeBatch batch;
    SetRowsPerPage(perPage);
    UpdateFooter(props);
    SetTitle(TitleWithIconActionFactory::CreateOrUpdateTitleWithIconModel(Title(), title, icon, action));
    if (!columns)
        throw JsApiInvalidUsageException(u"'columns' must be defined!"_s);
    QList<DataTableColumn> newColumns;
    QStringList columnIds;
    for (const JsObjectPtr& column : ObjectsOf(columns, u"columns"_s)) {
        newColumns.append(DataTableColumn::FromScript(*column));
        columnIds.append(newColumns.last().Id);
    }
    VerifyIds(columnIds);
    // Equal columns raise no change, so the table's view stays as it is.
    SetColumns(std::move(newColumns));

    QList<std::shared_ptr<const DataTableRow>> newRows;
    QStringList rowIds;
    // `newColumns` has been moved from by now, so the cells are made against the stored Columns().
    for (const JsObjectPtr& row : ObjectsOf(rows, u"rows"_s)) {
        newRows.append(MakeRow(row, Columns()));
        rowIds.append(newRows.last()->Id);
    }
    VerifyIds(rowIds);
    // A bad row or a repeated row id throws before this point. Rows and RowsCount then still agree
    // with each other, although the new columns are already in place.
    SetRowsCount(int(newRows.size()));
    SetRows(std::move(newRows));
}

std::shared_ptr<const DataTableRow> DataTableElementModel::MakeRow(const JsObjectPtr& row,
                                                                   const QList<DataTableColumn>& columns) const {
    auto result = std::make_shared<DataTableRow>();
    result->Props = row;
    JsObjectPtr data;
    row->GetProperties("id", result->Id, "data", data);
    const ScriptLists::ReadPlace place({}, ScriptLists::ReadPlace::Name(u"row", result->Id));
    const ValueList values = ScriptLists::Read(Value(data), u"data"_s);
    // Each value is paired with the column at its index, so a surplus value would read past the
    // end of `columns`. Fewer values are allowed: two values under three columns give a row of two
    // cells.
    if (values.size() > columns.size()) {
        throw ArgumentOutOfRangeException(u"index"_s,
                                          u"Row '"_s + result->Id + u"' has more values than the table has columns."_s);
    }
    for (qsizetype index = 0; index < values.size(); ++index)
        result->Data.push_back(MakeDataTableCell(values[index], result->Id, columns[index]));
    return result;
}

} // namespace Korvid
