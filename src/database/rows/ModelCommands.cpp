/*
 * Keeps one set of prepared statements per table, made on first request, and one per place of the
 * model, made for the data model and the views on construction. A place is keyed by the address of
 * its definition, and its numbering is checked on each request before the statements are handed
 * out.
 */
#include "database/rows/ModelCommands.h"

#include "database/model/BusinessModel.h"
#include "foundation/time/IDateTimeService.h"
#include "framework/errors/Exception.h"

namespace Korvid {

// The context takes its zone from the member `clock_`, as the parameter has been moved from by
// then; `clock_` has to stay declared before `context_`.
ModelCommands::ModelCommands(SqliteConnection& connection, std::shared_ptr<const BusinessModel> model,
                             UserPropertiesForDatabase user, std::shared_ptr<IDateTimeService> clock)
    : connection_(connection),
      model_(std::move(model)),
      clock_(std::move(clock)),
      context_{std::move(user), clock_->LocalZone()} {
    for (const auto& [name, definition] : model_->DataModel())
        AddTree(*definition);
    for (const auto& [businessObject, views] : model_->Views()) {
        for (const auto& [name, view] : views)
            AddTree(*view);
    }
}

DateTime ModelCommands::Now() const {
    return clock_->Now();
}

FlatObjectCommands& ModelCommands::OfTable(const QString& type) {
    if (const auto found = tables_.find(type); found != tables_.end())
        return found->second;
    return tables_.try_emplace(type, connection_, model_->GetFlatDefinition(type)).first->second;
}

ObjectCommands& ModelCommands::OfNode(const BaseObjectDefinition& node) {
    RequireCurrentNumbering(node);
    return nodes_.try_emplace(&node, connection_, node, context_).first->second;
}

void ModelCommands::RequireCurrentNumbering(const BaseObjectDefinition& node) const {
    // The statements have the hash number in their text. A node numbered 12 whose hash id now has
    // 15 would reach another place's rows, so it is refused.
    if (node.Model != model_.get() && model_->HashIds().GetHashNumber(node.HashId) != node.HashNumber)
        throw InvalidOperationException(Format("The definition '{}' is of a replaced business model.", node.HashId));
}

void ModelCommands::AddTree(const IBusinessDefinition& definition) {
    for (const BaseObjectDefinition* node : definition.TraverseDefinitions())
        OfNode(*node);
}

} // namespace Korvid
