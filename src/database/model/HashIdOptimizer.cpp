/*
 * Keeps three indexes over the nodes of one model, filled while the reader numbers them and only
 * read afterwards. A business object's node enters all three, a view's node only the list of its
 * hash number. The indexes hold plain pointers, so the nodes must stay where they are.
 */
#include "database/model/HashIdOptimizer.h"

#include "database/model/BaseObjectDefinition.h"
#include "framework/errors/Exception.h"

namespace Korvid {

int HashIdOptimizer::GetHashNumber(const QString& hashId) const {
    const auto found = numbersById_.constFind(hashId);
    if (found == numbersById_.cend())
        throw ArgumentException(Format("Definition with hash id '{}' is not known.", hashId));
    return *found;
}

// The front is the business object's node because that node creates the list and view nodes are
// appended later.
const BaseObjectDefinition& HashIdOptimizer::GetDataModelDefinitionFromHashNumber(int hashNumber) const {
    return *GetDefinitionsFromHashNumber(hashNumber).front();
}

const HashIdOptimizer::Definitions& HashIdOptimizer::GetDefinitionsFromHashNumber(int hashNumber) const {
    const auto found = definitionsByNumber_.constFind(hashNumber);
    if (found == definitionsByNumber_.cend())
        throw ArgumentException(Format("Definition with hash number '{}' is not known.", hashNumber));
    return *found;
}

const HashIdOptimizer::Definitions& HashIdOptimizer::GetDataModelDefinitionsFromType(const QString& type) const {
    const auto found = definitionsByType_.constFind(type);
    if (found == definitionsByType_.cend())
        throw ArgumentException(Format("Definition with type '{}' is not known.", type));
    return *found;
}

// `value` returns a copy, empty for an unknown type, so erasing from it leaves the index as it
// was.
HashIdOptimizer::Definitions HashIdOptimizer::GetAffectedBaseObjectDefinitions(const QString& type,
                                                                               const QString& fieldName) const {
    Definitions places = definitionsByType_.value(type);
    std::erase_if(places, [&](const BaseObjectDefinition* place) { return !place->HasColumn(fieldName); });
    return places;
}

// Both checks come before the first insertion, so a refused node leaves no trace in the indexes.
void HashIdOptimizer::AddFromBusinessObjectToCache(const BaseObjectDefinition& node) {
    if (numbersById_.contains(node.HashId))
        throw ArgumentException(Format("Two definitions have the hash id '{}'.", node.HashId));
    if (definitionsByNumber_.contains(node.HashNumber))
        throw ArgumentException(Format("Two definitions have the hash number '{}'.", node.HashNumber));
    numbersById_.insert(node.HashId, node.HashNumber);
    definitionsByNumber_.insert(node.HashNumber, {&node});
    definitionsByType_[node.Name].push_back(&node);
}

// The number must come from `GetHashNumber`, which means that its list exists; otherwise
// `operator[]` would start one with a view's node at the front. The index by type is left alone,
// as it covers business objects only.
void HashIdOptimizer::AddFromViewToCache(const BaseObjectDefinition& node) {
    definitionsByNumber_[node.HashNumber].push_back(&node);
}

} // namespace Korvid
