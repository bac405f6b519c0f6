#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace Korvid {

struct BaseObjectDefinition;

/// Finds the nodes of one model by hash id, hash number and type. Immutable once its model is built.
///
/// Every look-up throws `ArgumentException` for a key that the model does not have.
class HashIdOptimizer {
public:
    using Definitions = std::vector<const BaseObjectDefinition*>;

    int GetHashNumber(const QString& hashId) const;

    /// The business-object node that owns the number.
    const BaseObjectDefinition& GetDataModelDefinitionFromHashNumber(int hashNumber) const;

    /// The business-object node, followed by the view nodes that show it.
    const Definitions& GetDefinitionsFromHashNumber(int hashNumber) const;

    /// Every place of the type in the business objects, in numbering order.
    const Definitions& GetDataModelDefinitionsFromType(const QString& type) const;

    /// The places of the type that hold the field or lookup; none for an unknown type.
    Definitions GetAffectedBaseObjectDefinitions(const QString& type, const QString& fieldName) const;

    /// Throws `ArgumentException` when the node's hash id or number is taken.
    void AddFromBusinessObjectToCache(const BaseObjectDefinition& node);
    void AddFromViewToCache(const BaseObjectDefinition& node);

private:
    QHash<QString, int> numbersById_;
    QHash<int, Definitions> definitionsByNumber_;
    QHash<QString, Definitions> definitionsByType_;
};

} // namespace Korvid
