/*
 * Answers questions about one node of a definition tree from the maps and pointers that the reader
 * has filled in. The column lists come from the node's own fields and lookups, while traversal
 * follows links downwards and the filter check looks at the link above or the owning business
 * definition. Nothing here changes a node.
 */
#include "database/model/BaseObjectDefinition.h"

#include "database/model/BusinessDefinition.h"
#include "framework/errors/Exception.h"

namespace Korvid {
namespace {

template <class Item>
void AppendWriteable(const NamedMap<Item>& items, QStringList& names) {
    for (const auto& [name, item] : items) {
        if (!item.ReadOnly)
            names.append(name);
    }
}

// Adds the node before its children, so the start node is at index 0 and a parent stands ahead of
// what it links to. A link without a definition, which a flat table may have, is skipped.
void AppendTree(const BaseObjectDefinition& node, std::vector<const BaseObjectDefinition*>& nodes) {
    nodes.push_back(&node);
    for (const auto* links : {&node.Lookups, &node.Relations}) {
        for (const auto& [name, link] : *links) {
            if (link.Definition)
                AppendTree(*link.Definition, nodes);
        }
    }
}

} // namespace

QString BaseObjectDefinition::UniqueName() const {
    return Name + QString::number(HashNumber);
}

QStringList BaseObjectDefinition::GetAllFields() const {
    return Fields.Keys() + Lookups.Keys();
}

QStringList BaseObjectDefinition::GetAllWriteableFields() const {
    QStringList names;
    AppendWriteable(Fields, names);
    AppendWriteable(Lookups, names);
    return names;
}

// Searches by `RelationName` rather than by the map's key, and the first match wins. The reference
// points into this node.
const ReverseRelation& BaseObjectDefinition::GetReverseRelationDefinition(const QString& relationName) const {
    for (const auto& [name, reverse] : ReverseLookups) {
        if (reverse.RelationName == relationName)
            return reverse;
    }
    throw ArgumentException(u"Corrupt definition. Each relation must have a corresponding reverse relation."_s);
}

bool BaseObjectDefinition::HasFilter() const {
    if (!BusinessDefinition) {
        throw InvalidOperationException(
            u"Base definition has no link to the business definition. This could indicate a missing initialization."_s);
    }
    // Below a root only the incoming link counts: a child whose link has no filter gives false
    // even if the business definition has one.
    return !(IncomingLink ? IncomingLink->Filter : BusinessDefinition->Filter).IsUndefined();
}

std::vector<const BaseObjectDefinition*> BaseObjectDefinition::TraverseDefinitions() const {
    std::vector<const BaseObjectDefinition*> nodes;
    AppendTree(*this, nodes);
    return nodes;
}

std::vector<const BaseObjectDefinition*> ViewRootDefinition::TraverseDefinitions() const {
    throw NotSupportedException(Format("The root definition of the view '{}' cannot be traversed.", Name));
}

} // namespace Korvid
