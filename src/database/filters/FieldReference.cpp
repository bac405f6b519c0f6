/*
 * Resolves the field that a filter condition names, which may lie several links away, into a chain
 * of hops and a typed column. `Parse` follows the nested reference from the outside in. Each level
 * adds one hop, and the target of that hop is the definition against which the next level is
 * checked.
 */
#include "database/filters/FieldReference.h"

#include "database/filters/FilterExceptions.h"
#include "database/model/BaseObjectDefinition.h"
#include "database/schema/DatabaseConstants.h"
#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"

namespace Korvid {
namespace {

using DatabaseConstants::UidColumnName;

// A lookup's own column holds the uid of its target, so the hop ends at the target's uid. A
// relation goes the other way: the children hold the uid, in the lookup that reverses the
// relation.
FieldHop HopToChild(const RelationField& link) {
    if (link.RelationType == RelationType::Lookup)
        return {link.Name, link.Definition, UidColumnName};
    return {UidColumnName, link.Definition, link.Definition->GetReverseRelationDefinition(link.Name).LookupName};
}

// Swaps the columns of the hop that leads down to this child, so both directions join on the same
// pair.
FieldHop HopToParent(const BaseObjectDefinition& child) {
    if (!child.IncomingLink)
        throw ArgumentException(u"Filter with Parent relation where Parent doesn't exist"_s);
    const FieldHop down = HopToChild(*child.IncomingLink);
    return {down.ToColumn, child.IncomingLink->ParentDefinition, down.FromColumn, true};
}

template <class Item>
const Item& Named(const NamedMap<Item>& items, const QString& name, const char* kind,
                  const BaseObjectDefinition& definition) {
    const Item* item = items.Find(name);
    if (!item)
        throw ArgumentException(Format("'{}' has no {} '{}' to filter by.", definition.Name, kind, Excerpt(name)));
    return *item;
}

const RelationField& LinkOf(const Value& reference, const BaseObjectDefinition& definition) {
    const Value& lookup = reference["lookup"];
    const Value& relation = reference["relation"];
    // Equal means that both are given or both are missing. Either case throws, but only the first
    // is logged.
    if (lookup.IsNullOrUndefined() == relation.IsNullOrUndefined()) {
        if (!lookup.IsNullOrUndefined()) {
            Log::LogError(
                "cannot set lookup and relation together. Received the following props: Lookup={}, Relation={}",
                Excerpt(lookup), Excerpt(relation));
        }
        throw InvalidFilterException(u"Lookup/Relation"_s, reference);
    }
    return relation.IsNullOrUndefined() ? Named(definition.Lookups, lookup.ToString(), "lookup", definition)
                                        : Named(definition.Relations, relation.ToString(), "relation", definition);
}

QString DataTypeOf(const QString& column, const BaseObjectDefinition& definition, FilterType filterType) {
    // The uid column is not looked for among the fields and counts as a string, but only a dynamic
    // filter may name it.
    if (column != UidColumnName)
        return Named(definition.Fields, column, "field", definition).Type;
    if (filterType != FilterType::DynamicFilter)
        throw ArgumentException(u"Filtering for $uid is only allowed for dynamic filters"_s);
    return TypeParser::Types::String;
}

} // namespace

FieldReference FieldReference::Parse(const Value& condition, const BaseObjectDefinition& definition,
                                     FilterType filterType) {
    FieldReference field;
    const BaseObjectDefinition* current = &definition;
    const Value* token = condition["field"].IsUndefined() ? &condition : &condition["field"];
    // For example, {"lookup": "A", "field": {"relation": "B", "field": "C"}} gives two hops, then
    // the plain text C ends the loop and becomes the column.
    while (token->IsMap()) {
        if (const Value& parentField = (*token)["parentField"]; !parentField.IsUndefined()) {
            field.Hops.push_back(HopToParent(*current));
            token = &parentField;
        } else {
            field.Hops.push_back(HopToChild(LinkOf(*token, *current)));
            token = &MandatoryMember(*token, u"field"_s);
        }
        current = field.Hops.back().Target;
    }
    field.Column = token->ToString();
    field.DataType = DataTypeOf(field.Column, *current, filterType);
    field.Kind = TypeParser::FieldDataTypeToValueType(field.DataType);
    return field;
}

} // namespace Korvid
