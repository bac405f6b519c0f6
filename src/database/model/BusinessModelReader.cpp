/*
 * Turns the JSON of a package or of the database into linked definition nodes inside one model.
 * Both entry points read business objects first, then views, then tables, and the trees go through
 * `ReadTree`, `ReadNode` and `ReadLinks`, which call each other down to the leaves. The numbering
 * mode travels along and decides whether a node gets a new hash number, keeps its stored one,
 * borrows that of a business object or has none. Definitions point at each other by address, so an
 * object is put in its final place before anything refers to it.
 */
#include "database/model/BusinessModelReader.h"

#include "database/model/TypeParser.h"
#include "framework/errors/Exception.h"

#include <QSet>

namespace Korvid {
namespace {

/// A field, link or table without a name of its own takes its key: an empty name would be no column or table.
QString NameOr(const ModelElement& element, const QString& key) {
    const QString name = element["name"].Text();
    return name.isEmpty() ? key : name;
}

// Returns the element so that the check can stand inside an expression. This relies on `Fail` not
// returning.
ModelElement Required(ModelElement element) {
    if (!element.Exists())
        element.Fail(u"It is missing."_s);
    return element;
}

NamedMap<QString> ReadTexts(const ModelElement& map) {
    NamedMap<QString> texts;
    for (const auto& [key, text] : map.Entries())
        texts.Add(key, text.Text());
    return texts;
}

// The type is taken over as text here; only the fields of tables have it checked, by
// `CheckFieldTypes`.
Field ReadField(const ModelElement& element, const QString& key) {
    return {.Name = NameOr(element, key),
            .DisplayName = ReadTexts(element["displayName"]),
            .ReadOnly = element["readOnly"].Flag(),
            .Type = element["type"].Text(),
            .PossibleValues = ReadTexts(element["possibleValues"])};
}

RelationField ReadLink(const ModelElement& element, const QString& key) {
    RelationField link;
    link.Name = NameOr(element, key);
    link.DisplayName = ReadTexts(element["displayName"]);
    link.ReadOnly = element["readOnly"].Flag();
    // The filter stays a raw value, and its being undefined is what `HasFilter` takes as "no
    // filter".
    link.Filter = element["filter"].Raw();
    link.Sort = element["sort"].Text();
    link.SortBy = element["sortBy"].Text();
    link.Limit = element["limit"].Integer();
    for (const ModelElement& root : element["viewsRoot"].Items())
        link.ViewsRoot.push_back({root["id"].Text()});
    return link;
}

void ReadOwnMembers(const ModelElement& element, BaseObjectDefinition& node) {
    node.Name = element["name"].Text();
    node.HashId = element["hashId"].Text();
    node.DisplayName = ReadTexts(element["displayName"]);
    node.UidFieldName = element["uidFieldName"].Text();
    for (const auto& [key, field] : element["fields"].Entries())
        node.Fields.Add(key, ReadField(field, key));
    for (const auto& [key, reverse] : element["reverseLookups"].Entries()) {
        node.ReverseLookups.Add(
            key, {reverse["lookupName"].Text(), reverse["relationName"].Text(), reverse["relationType"].Text()});
    }
    // Without the element `Attachments` stays empty, which differs from settings that are present
    // but leave out their numbers: those read as 0.
    if (const ModelElement attachments = element["attachments"]; attachments.Exists()) {
        node.Attachments = {attachments["downloadMode"].Text(), attachments["downloadMaxSize"].Integer().value_or(0),
                            attachments["downloadPriority"].Integer().value_or(0)};
    }
    for (const ModelElement& view : element["views"].Items())
        node.Views.append(view.Text());
}

// Calls the parser only for its exception and discards the result. The error is raised again on
// the field, so that the message names the place in the document.
void CheckFieldTypes(const ModelElement& table) {
    for (const auto& [name, field] : table["fields"].Entries()) {
        try {
            TypeParser::FieldDataTypeToValueType(field["type"].Text());
        } catch (const ArgumentException& error) {
            field.Fail(error.Message());
        }
    }
}

} // namespace

void BusinessModelReader::ReadPackage(const QByteArray& treeJson, const QByteArray& flatJson) {
    const auto tree = ModelElement::Parse(treeJson, u"businessmodel.json"_s);
    model_.version_ = tree["metadata"]["version"].Text();
    // Must come before the views, whose nodes look up their hash ids among those registered here.
    ReadBusinessObjects(Required(tree["dataModel"]), Numbering::Assign);
    ReadViews(tree["views"]);
    ReadTables(Required(ModelElement::Parse(flatJson, u"businessmodel_flat.json"_s)["dataModelFlat"]));
}

// Keeps the order of `ReadPackage` for the same reason, but takes the hash numbers from the text
// and leaves the version empty.
void BusinessModelReader::ReadStored(const StoredBusinessModel& stored) {
    ReadBusinessObjects(ModelElement::Parse(stored.Definitions.toUtf8(), u"businessObjectDefinitions"_s),
                        Numbering::Keep);
    ReadViews(ModelElement::Parse(stored.ViewDefinitions.toUtf8(), u"businessObjectViewDefinitions"_s));
    ReadTables(ModelElement::Parse(stored.FlatDefinitions.toUtf8(), u"baseObjectFlatDefinitions"_s));
}

void BusinessModelReader::ReadBusinessObjects(const ModelElement& map, Numbering numbering) {
    for (const auto& [key, element] : map.Entries()) {
        // Created in the deque before its tree is read, because the nodes keep its address as
        // their owner. Adding to the end of a deque leaves references to its elements valid; a
        // vector could move them.
        BusinessObjectDefinition& definition = model_.businessObjectStorage_.emplace_back();
        ReadTree(element, key, definition, numbering);
        for (const ModelElement& view : element["viewDefinitions"].Items())
            definition.ViewDefinitions.push_back({view["id"].Text(), view["name"].Text()});
        model_.dataModel_.Add(key, &definition);
    }
}

void BusinessModelReader::ReadViews(const ModelElement& groups) {
    for (const auto& [businessObject, group] : groups.Entries()) {
        NamedMap<const BusinessObjectViewDefinition*> views;
        for (const auto& [viewName, element] : group.Entries()) {
            const QString businessName = businessObject + BusinessObjectViewDefinition::Separator + viewName;
            // Different pairs can join to one name: view "C" of "A_B" and view "B_C" of "A" both
            // give "A_B_C". The second would replace the first in the hash, so it is refused.
            if (model_.viewsByBusinessName_.contains(businessName))
                element.Fail(Format("Two views have the name '{}'.", businessName));
            const BusinessObjectViewDefinition& view = ReadView(element, businessName, viewName);
            views.Add(viewName, &view);
            model_.viewsByBusinessName_.insert(businessName, &view);
        }
        model_.views_.Add(businessObject, std::move(views));
    }
}

// Reads the view's own tree and then attaches the stored tree that it shows. The business objects
// must have been read already.
const BusinessObjectViewDefinition&
BusinessModelReader::ReadView(const ModelElement& element, const QString& businessName, const QString& viewName) {
    BusinessObjectViewDefinition& view = model_.viewStorage_.emplace_back();
    ReadTree(element, businessName, view, Numbering::Borrow);
    view.Sort = element["sort"].Text();
    view.SortBy = element["sortBy"].Text();
    view.Limit = element["limit"].Integer();
    view.StoredRoot.Name = viewName;
    // `ReadTree` has given the view's root a borrowed number, and the lookup returns the business
    // object's node for it. The view's own root may hold fewer fields and links than that node.
    view.StoredRoot.Root = &model_.hashIds_.GetDataModelDefinitionFromHashNumber(view.Root->HashNumber);
    // Copied after `ReadTree`, which is what sets the view's filter.
    view.StoredRoot.Filter = view.Filter;
    return view;
}

void BusinessModelReader::ReadTables(const ModelElement& map) {
    QSet<QString> tableNames;
    for (const auto& [key, element] : map.Entries()) {
        CheckFieldTypes(element);
        // No owner and no numbering: `BusinessDefinition` stays null, `HashNumber` stays 0 and the
        // node is not entered in the hash id index.
        BaseObjectDefinition& table = ReadNode(element, nullptr, nullptr, Numbering::None);
        table.Name = NameOr(element, key);
        // Such a table would exist already, and the type's rows would end up in another's.
        if (table.Name.startsWith(u'$'))
            element.Fail(u"Names that begin with '$' are reserved."_s);
        // Compared in lower case, so "Order" and "order" count as the same table.
        if (tableNames.contains(table.Name.toLower()))
            element.Fail(Format("Two tables have the name '{}'.", table.Name));
        tableNames.insert(table.Name.toLower());
        model_.dataModelFlat_.Add(key, &table);
    }
}

void BusinessModelReader::ReadTree(const ModelElement& element, const QString& key, IBusinessDefinition& definition,
                                   Numbering numbering) {
    definition.Name = NameOr(element, key);
    definition.Filter = element["filter"].Raw();
    definition.Root = &ReadNode(Required(element["root"]), nullptr, &definition, numbering);
}

// Creates one node and, through `ReadLinks`, everything below it. The reference stays valid while
// the recursion adds more nodes to the deque, and `owner` is handed on unchanged to the whole
// tree.
BaseObjectDefinition& BusinessModelReader::ReadNode(const ModelElement& element, const RelationField* incomingLink,
                                                    const IBusinessDefinition* owner, Numbering numbering) {
    BaseObjectDefinition& node = model_.nodeStorage_.emplace_back();
    node.IncomingLink = incomingLink;
    node.BusinessDefinition = owner;
    node.Model = &model_;
    ReadOwnMembers(element, node);
    // The order of these three decides the hash numbers.
    Number(element, node, numbering);
    // Numbers run depth first. With a lookup A that has a child C, and a relation B, a first tree
    // is numbered root 1, A 2, C 3, B 4. Swapping the two calls would give new packages other
    // numbers.
    ReadLinks(element["lookups"], node, RelationType::Lookup, numbering);
    ReadLinks(element["relations"], node, RelationType::Relation, numbering);
    return node;
}

// Works in two passes over the same entries: the first adds the links, the second reads the nodes
// they lead to.
void BusinessModelReader::ReadLinks(const ModelElement& map, BaseObjectDefinition& parent, RelationType type,
                                    Numbering numbering) {
    NamedMap<RelationField>& links = type == RelationType::Lookup ? parent.Lookups : parent.Relations;
    const auto entries = map.Entries();
    for (const auto& [key, element] : entries)
        links.Add(key, ReadLink(element, key));

    // Children point at their link, so they are read only when the links have stopped moving.
    auto entry = entries.begin();
    for (auto& [key, link] : links) {
        // Steps through the entries alongside the links, so it depends on the map giving its items
        // in the order in which they were added.
        const ModelElement target = (entry++)->second["definition"];
        link.RelationType = type;
        link.ParentDefinition = &parent;
        // Only a flat table may leave out the definition, and the pointer then stays null. In the
        // numbered modes a missing one reaches `Required` and fails.
        if (target.Exists() || numbering != Numbering::None)
            link.Definition = &ReadNode(Required(target), &link, parent.BusinessDefinition, numbering);
    }
}

void BusinessModelReader::Number(const ModelElement& element, BaseObjectDefinition& node, Numbering numbering) {
    if (numbering == Numbering::None)
        return;
    // The index by type uses the name and the index by hash id uses the id, so a numbered node
    // needs both. Flat tables have returned above.
    Required(element["name"]);
    Required(element["hashId"]);
    try {
        // Fails for a hash id that no business object has registered, so a view cannot introduce
        // places of its own.
        if (numbering == Numbering::Borrow) {
            node.HashNumber = model_.hashIds_.GetHashNumber(node.HashId);
            model_.hashIds_.AddFromViewToCache(node);
        } else {
            // The counter runs on across business objects: if the first tree takes 1 to 3, the
            // next root gets 4. Stored numbers do not move it.
            node.HashNumber =
                numbering == Numbering::Keep ? *Required(element["hashNumber"]).Integer() : nextHashNumber_++;
            model_.hashIds_.AddFromBusinessObjectToCache(node);
        }
    } catch (const ArgumentException& error) {
        // The index knows only ids and numbers; raising its error on the element adds the place in
        // the document.
        element.Fail(error.Message());
    }
}

} // namespace Korvid
