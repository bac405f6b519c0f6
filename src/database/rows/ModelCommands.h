#pragma once

#include "database/rows/FlatObjectCommands.h"
#include "database/rows/ObjectCommands.h"

#include <memory>
#include <unordered_map>

namespace Korvid {

class IDateTimeService;
struct IBusinessDefinition;

/// The command sets of one business model for one user, whose values are in the filters. Owned by the database thread;
/// it is replaced when either changes.
class ModelCommands {
public:
    /// Throws when a filter or sort of the model is invalid.
    ModelCommands(SqliteConnection& connection, std::shared_ptr<const BusinessModel> model,
                  UserPropertiesForDatabase user, std::shared_ptr<IDateTimeService> clock);

    SqliteConnection& Connection() const { return connection_; }
    const BusinessModel& Model() const { return *model_; }
    const FilterContext& Context() const { return context_; }
    DateTime Now() const;

    /// Throws `ArgumentException` for a type without a table.
    FlatObjectCommands& OfTable(const QString& type);

    /// Also takes a node of an earlier snapshot that a running query still holds.
    ObjectCommands& OfNode(const BaseObjectDefinition& node);

    /// Throws for a node of another snapshot whose hash number means something else by now.
    void RequireCurrentNumbering(const BaseObjectDefinition& node) const;

private:
    void AddTree(const IBusinessDefinition& definition);

    SqliteConnection& connection_;
    std::shared_ptr<const BusinessModel> model_;
    std::shared_ptr<IDateTimeService> clock_;
    FilterContext context_;
    std::unordered_map<QString, FlatObjectCommands> tables_;
    std::unordered_map<const BaseObjectDefinition*, ObjectCommands> nodes_;
};

} // namespace Korvid
