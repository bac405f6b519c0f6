#pragma once

#include "database/model/HashIdOptimizer.h"
#include "framework/tasks/Task.h"

namespace Korvid {

class BusinessModel;
class IDatabaseManagerLocal;

/// Selects the places of a model that a write touches, in model order and without views. Stateless, so usable from any
/// thread. A name that the model does not have selects nothing.
namespace AffectedBusinessObjectHelper {

using Definitions = HashIdOptimizer::Definitions;

/// The places that change when a link is written.
struct LinkOccurrences {
    /// Places of the type that the link leads to.
    Definitions Children;
    /// Places of the type that has the link, where it hangs below the other type.
    Definitions ParentsBelowChild;
};

/// Every place of the type.
Definitions GetAffectedBusinessObjectDefinitions(const BusinessModel& model, const QString& type);
/// Those directly below a place of `parentType`, which is their `IncomingLink->ParentDefinition`.
Definitions GetAffectedBusinessObjectDefinitions(const BusinessModel& model, const QString& type,
                                                 const QString& parentType);
/// Those of them that are reached through this lookup or relation.
Definitions GetAffectedBusinessObjectDefinitionsWithIncomingLinkName(const BusinessModel& model, const QString& type,
                                                                     const QString& parentType,
                                                                     const QString& linkName);
/// The places where the type is a root.
Definitions GetAffectedRootBusinessObjectDefinitions(const BusinessModel& model, const QString& type);

/// These two give the places that a link of the type leads to.
Definitions GetAffectedRelationDefinitions(const BusinessModel& model, const QString& type,
                                           const QString& relationName);
Definitions GetAffectedLookupDefinitions(const BusinessModel& model, const QString& type, const QString& lookupName);

/// `Children` has, each once, the places below the relation, those where the child is a root, and those from which the
/// reverse lookup leads on; `ParentsBelowChild` the places that it leads to.
LinkOccurrences GetAffectedBusinessObjectDefinitionsForRelation(const BusinessModel& model, const QString& relationName,
                                                                const QString& reverseLookupName,
                                                                const QString& childType, const QString& parentType);

/// `Children` has the places below the lookup whose parent place stores `parentUid`, whether or not a filter hides it;
/// `ParentsBelowChild` counts any link.
Task<LinkOccurrences> GetAffectedBusinessObjectDefinitionsForLookupAsync(IDatabaseManagerLocal& database,
                                                                         std::shared_ptr<const BusinessModel> model,
                                                                         QString lookupName, QString childType,
                                                                         QString parentType, QString parentUid);

} // namespace AffectedBusinessObjectHelper

} // namespace Korvid
