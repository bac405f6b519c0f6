/*
 * Turns a query's sort and limit additions into the SQL text that goes after its row selection.
 * `ToSql` walks the additions once, collects the sort terms in their given order, keeps a single
 * limit and puts the sorts in front of it. Sort columns are checked against the definition and
 * counts are read as numbers before they become part of the SQL.
 */
#include "database/filters/Additions.h"

#include "database/filters/RowSelection.h"
#include "database/model/BusinessModel.h"
#include "database/tables/Table.h"
#include "foundation/values/Json.h"
#include "foundation/values/ValueExcerpt.h"

namespace Korvid::Additions {
namespace {

ArgumentException Invalid(const Value& addition) {
    return ArgumentException(u"Invalid addition: "_s + ToJsonString(addition));
}

// Lookups and system columns count as strings without a look at the fields. An unknown name throws
// here, before `SortToSql` puts it into the SQL.
ValueType KindOfColumn(const BaseObjectDefinition& definition, const QString& column) {
    const BaseObjectDefinition& table = definition.Model->GetFlatDefinition(definition.Name);
    if (table.Lookups.Contains(column) || Column::IsSystemColumn(column))
        return ValueType::String;
    const Field* field = table.TryGetField(column);
    if (!field)
        throw ArgumentException(Format("'{}' has no field '{}' to sort by.", definition.Name, Excerpt(column)));
    return TypeParser::FieldDataTypeToValueType(field->Type);
}

QString SortToSql(const BaseObjectDefinition& definition, const Value& addition) {
    if (!addition["field"].IsString() || addition["order"].IsUndefined())
        throw Invalid(addition);
    const QString& column = addition["field"].AsString();
    // An order other than "ascending" sorts descending, a misspelt one too; only a missing order
    // is refused.
    return Format("{} {}", RowSelection::Comparable(RowSelection::Alias, column, KindOfColumn(definition, column)),
                  addition["order"] == "ascending" ? "ASC" : "DESC");
}

qint64 CountIn(const Value& addition, const char* member) {
    const Value& count = addition[member];
    bool isWhole = false;
    // A text such as "20" parses and sets `isWhole`. For a number the flag stays false, so the
    // comparison below decides: 2.5 equals no whole number and is refused.
    const qint64 number = count.IsString() ? count.AsString().toLongLong(&isWhole) : count.Int64Or(0);
    // SQLite would take a negative limit for none, and a negative offset for 0.
    if ((!isWhole && count != number) || number < 0)
        throw Invalid(addition);
    return number;
}

QString LimitToSql(const Value& addition) {
    const qint64 offset = addition["offset"].IsNullOrUndefined() ? 0 : CountIn(addition, "offset");
    return Format(" LIMIT {} OFFSET {}", CountIn(addition, "limit"), offset);
}

} // namespace

Value MapToAdditionSort(const QString& sortBy, const QString& sort) {
    return ValueMap{{"additionType", "sort"}, {"field", sortBy}, {"order", sort.isEmpty() ? u"ascending"_s : sort}};
}

QString ToSql(const BaseObjectDefinition& definition, const ValueList& additions) {
    QStringList sorts;
    // Stays empty until the first limit. `LimitToSql` never gives an empty text, so a second limit
    // is noticed and throws.
    QString limit;
    for (const Value& addition : additions) {
        const Value& type = addition["additionType"];
        if (type.IsUndefined())
            throw ArgumentException(u"Additions must provide an 'additionType'. Got: "_s + ToJsonString(addition));
        if (type == "sort")
            sorts.append(SortToSql(definition, addition));
        else if (type != "limit")
            throw NotSupportedException(u"Provided addition is not supported. Addition: "_s + ToJsonString(addition));
        else if (limit.isEmpty())
            limit = LimitToSql(addition);
        else
            throw Invalid(addition);
    }
    return sorts.isEmpty() ? limit : u" ORDER BY "_s + sorts.join(u", ") + limit;
}

} // namespace Korvid::Additions
