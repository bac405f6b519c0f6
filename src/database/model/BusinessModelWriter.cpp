/*
 * Writes a finished model as the three JSON texts that the database keeps, under the property
 * names that the reader looks for. A set of `Write` overloads, one per kind of item, calls itself
 * down the tree from the maps of business objects, views and tables, through nodes and links, to
 * single fields. Pointers between definitions become nested objects, and back pointers such as
 * `IncomingLink` are left out because the reader sets them again. The model's version is not part
 * of the stored form.
 */
#include "database/model/BusinessModelWriter.h"

#include "foundation/values/Json.h"

namespace Korvid {
namespace {

// Declared ahead of the templates on purpose: a call inside a template finds the overloads of this
// unnamed namespace only if they are declared before it. Nodes and links also write each other, so
// one of the two needs a declaration in any case.
Value Write(const BaseObjectDefinition* node);
Value Write(const RelationField& link);
Value Write(const Field& field);
Value Write(const BusinessObjectDefinition* definition);
Value Write(const BusinessObjectViewDefinition* view);

// Keeps null apart from empty: a null string gives a default `Value`, an empty one stays a text.
Value Write(const QString& text) {
    return text.isNull() ? Value() : Value(text);
}

Value Write(const ViewRoot& root) {
    return ValueMap{{"id", root.Id}};
}

Value Write(const ViewDefinition& view) {
    return ValueMap{{"id", view.Id}, {"name", view.Name}};
}

Value Write(const ReverseRelation& reverse) {
    return ValueMap{{"lookupName", reverse.LookupName},
                    {"relationName", reverse.RelationName},
                    {"relationType", reverse.RelationType}};
}

Value Write(const Attachment& settings) {
    return ValueMap{{"downloadMode", Write(settings.DownloadMode)},
                    {"downloadMaxSize", settings.DownloadMaxSize},
                    {"downloadPriority", settings.DownloadPriority}};
}

// Uses the map's key as the property name. An item's own name is written inside it as well, since
// the two may differ.
template <class Item>
Value Write(const NamedMap<Item>& items) {
    ValueMap map;
    for (const auto& [name, item] : items)
        map.Set(name, Write(item));
    return map;
}

template <class Item>
Value Write(const std::vector<Item>& items) {
    ValueList list;
    for (const Item& item : items)
        list.append(Write(item));
    return list;
}

Value Write(const Field& field) {
    return ValueMap{{"name", field.Name},
                    {"displayName", Write(field.DisplayName)},
                    {"readOnly", field.ReadOnly},
                    {"type", Write(field.Type)},
                    {"possibleValues", Write(field.PossibleValues)}};
}

Value Write(const RelationField& link) {
    return ValueMap{{"name", link.Name},
                    {"displayName", Write(link.DisplayName)},
                    {"readOnly", link.ReadOnly},
                    {"filter", link.Filter},
                    {"sort", Write(link.Sort)},
                    {"sortBy", Write(link.SortBy)},
                    {"limit", link.Limit},
                    {"definition", link.Definition ? Write(link.Definition) : Value()},
                    {"viewsRoot", Write(link.ViewsRoot)}};
}

// The hash number is written for view nodes and tables too, but the reader takes it only for
// business objects: views find theirs by hash id, and tables stay at 0. A new member of the node
// must be added both here and in the reader, or it is lost on the way through the database.
Value Write(const BaseObjectDefinition* node) {
    return ValueMap{{"name", Write(node->Name)},
                    {"hashId", Write(node->HashId)},
                    {"displayName", Write(node->DisplayName)},
                    {"uidFieldName", Write(node->UidFieldName)},
                    {"fields", Write(node->Fields)},
                    {"lookups", Write(node->Lookups)},
                    {"relations", Write(node->Relations)},
                    {"reverseLookups", Write(node->ReverseLookups)},
                    {"attachments", node->Attachments ? Write(*node->Attachments) : Value()},
                    {"hashNumber", node->HashNumber},
                    {"views", node->Views}};
}

// The part that business objects and views share; the overloads below add what is their own.
// `StoredRoot` is not written, because the reader derives it from the view's root and filter.
ValueMap WriteTree(const IBusinessDefinition& definition) {
    return {{"name", definition.Name}, {"root", Write(definition.Root)}, {"filter", definition.Filter}};
}

Value Write(const BusinessObjectDefinition* definition) {
    ValueMap map = WriteTree(*definition);
    map.Set("viewDefinitions", Write(definition->ViewDefinitions));
    return map;
}

Value Write(const BusinessObjectViewDefinition* view) {
    ValueMap map = WriteTree(*view);
    map.Set("sort", Write(view->Sort));
    map.Set("sortBy", Write(view->SortBy));
    map.Set("limit", view->Limit);
    return map;
}

} // namespace

// A model without views gives the text "null" instead of an empty object.
StoredBusinessModel WriteBusinessModel(const BusinessModel& model) {
    return {.Definitions = ToJsonString(Write(model.DataModel())),
            .FlatDefinitions = ToJsonString(Write(model.DataModelFlat())),
            .ViewDefinitions = ToJsonString(model.Views().IsEmpty() ? Value::Null() : Write(model.Views()))};
}

} // namespace Korvid
