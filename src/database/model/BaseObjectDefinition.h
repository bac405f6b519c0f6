#pragma once

#include "database/model/NamedMap.h"
#include "foundation/values/Value.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Korvid {

class BusinessModel;
struct BaseObjectDefinition;
struct IBusinessDefinition;

enum class RelationType { Simple = 0, Lookup = 1, Relation = 2, Parent = 3 };

/// A column of a type.
struct Field {
    QString Name;
    NamedMap<QString> DisplayName;
    bool ReadOnly = false;
    /// One of `TypeParser::Types`.
    QString Type;
    NamedMap<QString> PossibleValues;
};

struct ViewRoot {
    QString Id;
};

/// A lookup (one child, whose uid the parent holds) or a relation (many children, which hold the parent's uid).
struct RelationField {
    QString Name;
    NamedMap<QString> DisplayName;
    bool ReadOnly = false;
    /// Undefined when there is none.
    Value Filter;
    QString Sort;
    QString SortBy;
    std::optional<int> Limit;
    /// Where the link leads. Never null in a tree; a flat definition may leave it out.
    const BaseObjectDefinition* Definition = nullptr;
    std::vector<ViewRoot> ViewsRoot;

    Korvid::RelationType RelationType = RelationType::Simple;
    const BaseObjectDefinition* ParentDefinition = nullptr;
};

/// Says which lookup of a relation's child points back to the parent.
struct ReverseRelation {
    QString LookupName;
    QString RelationName;
    /// The name of the parent's type.
    QString RelationType;
};

/// How the attachments of a type are downloaded.
struct Attachment {
    bool IsOnlineMode() const { return DownloadMode == u"online"; }
    bool IsOnDemandMode() const { return DownloadMode == u"onDemand"; }
    bool IsOfflineMode() const { return DownloadMode == u"offline"; }

    QString DownloadMode;
    int DownloadMaxSize = 0;
    int DownloadPriority = 0;
};

/// One place of a type in a record tree, or one flat table. Immutable and valid for as long as its `Model` lives.
struct BaseObjectDefinition {
    /// The name followed by the hash number.
    QString UniqueName() const;

    /// The definition's columns: its fields, then its lookups.
    QStringList GetAllFields() const;
    QStringList GetAllWriteableFields() const;
    bool HasColumn(const QString& name) const { return Fields.Contains(name) || Lookups.Contains(name); }

    /// Null when there is none of that name.
    const Field* TryGetField(const QString& name) const { return Fields.Find(name); }
    const RelationField* TryGetLookup(const QString& name) const { return Lookups.Find(name); }
    const RelationField* TryGetRelation(const QString& name) const { return Relations.Find(name); }

    /// For the child of the relation `relationName`: the way back. Throws `ArgumentException` when there is none.
    const ReverseRelation& GetReverseRelationDefinition(const QString& relationName) const;

    bool IsRootDefinition() const { return IncomingLink == nullptr; }

    /// Whether the incoming link or, at a root, the business definition has a filter. Throws for a flat definition.
    bool HasFilter() const;

    /// This node and all below it, depth first, lookups before relations.
    std::vector<const BaseObjectDefinition*> TraverseDefinitions() const;

    /// The type, which is also the name of its table.
    QString Name;
    /// How the hub server's records name this place.
    QString HashId;
    NamedMap<QString> DisplayName;
    QString UidFieldName;
    NamedMap<Field> Fields;
    NamedMap<RelationField> Lookups;
    NamedMap<RelationField> Relations;
    NamedMap<ReverseRelation> ReverseLookups;
    std::optional<Attachment> Attachments;
    /// How stored rows name this place. The node of a view shares it with the business-object node that it shows.
    int HashNumber = 0;
    QStringList Views;

    /// Null for a root and for a flat definition.
    const RelationField* IncomingLink = nullptr;
    /// Null for a flat definition.
    const IBusinessDefinition* BusinessDefinition = nullptr;
    const BusinessModel* Model = nullptr;
};

} // namespace Korvid
