/*
 * Finds places of a model by one scan over all its business objects and then narrows or redirects
 * that list. The scan by type is the base of every other function here: `Where` drops places by
 * their incoming link or their parent, and `TargetsOf` steps from places to the ones their links
 * lead to. The answer for a relation comes from the model alone, whereas the one for a lookup also
 * reads the parent's rows to see where it is stored.
 */
#include "data/roots/AffectedBusinessObjectHelper.h"

#include "database/facades/IDatabaseManagerLocal.h"
#include "database/model/BusinessModel.h"

namespace Korvid {

namespace AffectedBusinessObjectHelper {
namespace {

// The list is the function's own, so it can be filtered in place; `erase_if` keeps the order of
// what remains.
template <class Predicate>
Definitions Where(Definitions places, Predicate isKept) {
    std::erase_if(places, [&](const BaseObjectDefinition* place) { return !isKept(*place); });
    return places;
}

// The member pointer chooses between the relations and the lookups of a place. Places without a
// link of that name are skipped, so three places of which two have it give two targets, in the
// same order.
Definitions TargetsOf(const Definitions& places, NamedMap<RelationField> BaseObjectDefinition::* links,
                      const QString& linkName) {
    Definitions targets;
    for (const BaseObjectDefinition* place : places) {
        if (const RelationField* link = (place->*links).Find(linkName))
            targets.push_back(link->Definition);
    }
    return targets;
}

} // namespace

Definitions GetAffectedBusinessObjectDefinitions(const BusinessModel& model, const QString& type) {
    Definitions places;
    for (const auto& [name, businessObject] : model.DataModel()) {
        std::ranges::copy_if(businessObject->TraverseDefinitions(), std::back_inserter(places),
                             [&](const BaseObjectDefinition* place) { return place->Name == type; });
    }
    return places;
}

Definitions GetAffectedBusinessObjectDefinitions(const BusinessModel& model, const QString& type,
                                                 const QString& parentType) {
    // A root has no incoming link and drops out here. What remains has one, which lets the
    // functions that build on this list dereference `IncomingLink` without a test.
    return Where(GetAffectedBusinessObjectDefinitions(model, type), [&](const BaseObjectDefinition& place) {
        return place.IncomingLink && place.IncomingLink->ParentDefinition->Name == parentType;
    });
}

Definitions GetAffectedBusinessObjectDefinitionsWithIncomingLinkName(const BusinessModel& model, const QString& type,
                                                                     const QString& parentType,
                                                                     const QString& linkName) {
    return Where(GetAffectedBusinessObjectDefinitions(model, type, parentType),
                 [&](const BaseObjectDefinition& place) { return place.IncomingLink->Name == linkName; });
}

Definitions GetAffectedRootBusinessObjectDefinitions(const BusinessModel& model, const QString& type) {
    return Where(GetAffectedBusinessObjectDefinitions(model, type),
                 std::mem_fn(&BaseObjectDefinition::IsRootDefinition));
}

Definitions GetAffectedRelationDefinitions(const BusinessModel& model, const QString& type,
                                           const QString& relationName) {
    return TargetsOf(GetAffectedBusinessObjectDefinitions(model, type), &BaseObjectDefinition::Relations, relationName);
}

Definitions GetAffectedLookupDefinitions(const BusinessModel& model, const QString& type, const QString& lookupName) {
    return TargetsOf(GetAffectedBusinessObjectDefinitions(model, type), &BaseObjectDefinition::Lookups, lookupName);
}

LinkOccurrences GetAffectedBusinessObjectDefinitionsForRelation(const BusinessModel& model, const QString& relationName,
                                                                const QString& reverseLookupName,
                                                                const QString& childType, const QString& parentType) {
    LinkOccurrences occurrences{
        GetAffectedBusinessObjectDefinitionsWithIncomingLinkName(model, childType, parentType, relationName),
        GetAffectedBusinessObjectDefinitionsWithIncomingLinkName(model, parentType, childType, reverseLookupName),
    };
    // One place can qualify twice: a root of the child type whose reverse lookup leads to the
    // parent comes from both loops below. The search by pointer keeps it single.
    const auto addChild = [&](const BaseObjectDefinition* place) {
        if (std::ranges::count(occurrences.Children, place) == 0)
            occurrences.Children.push_back(place);
    };
    std::ranges::for_each(GetAffectedRootBusinessObjectDefinitions(model, childType), addChild);
    // These places passed the filter with `childType` as the parent, so the place above each of
    // them is one of the child type.
    for (const BaseObjectDefinition* parent : occurrences.ParentsBelowChild)
        addChild(parent->IncomingLink->ParentDefinition);
    return occurrences;
}

Task<LinkOccurrences> GetAffectedBusinessObjectDefinitionsForLookupAsync(IDatabaseManagerLocal& database,
                                                                         std::shared_ptr<const BusinessModel> model,
                                                                         QString lookupName, QString childType,
                                                                         QString parentType, QString parentUid) {
    Definitions children =
        GetAffectedBusinessObjectDefinitionsWithIncomingLinkName(*model, childType, parentType, lookupName);
    if (!children.empty()) {
        const std::vector<DatabaseRecord> parents = co_await database.QueryAsync(parentType, QStringList{parentUid});
        // The hash number of a row names the place it is stored at. With rows of the parent at 3
        // and 7, a child place below 7 stays and one below 5 goes.
        children = Where(std::move(children), [&](const BaseObjectDefinition& place) {
            const int parentPlace = place.IncomingLink->ParentDefinition->HashNumber;
            return std::ranges::count(parents, parentPlace, &DatabaseRecord::HashNumber) > 0;
        });
    }
    co_return LinkOccurrences{std::move(children), GetAffectedBusinessObjectDefinitions(*model, parentType, childType)};
}

} // namespace AffectedBusinessObjectHelper

} // namespace Korvid
