#pragma once

#include <memory>

namespace Korvid {

class BusinessModel;
class IDateTimeService;
class MetadataStore;
class ModelCommands;
class SqliteConnection;
struct UserPropertiesForDatabase;

/// Keeps the command sets in step with the stored model and user. Owned by the database thread.
class InstalledCommands {
public:
    InstalledCommands(SqliteConnection& connection, MetadataStore& metadata, std::shared_ptr<IDateTimeService> clock);
    ~InstalledCommands();

    /// Valid until the next call. Throws when no model is installed, or when one of its filters or sorts is invalid.
    ModelCommands& Current();

    /// Throws when the model has a filter or sort that is invalid for the stored user.
    void Check(std::shared_ptr<const BusinessModel> model) const;

private:
    SqliteConnection& connection_;
    MetadataStore& metadata_;
    std::shared_ptr<IDateTimeService> clock_;
    std::shared_ptr<const UserPropertiesForDatabase> user_;
    std::unique_ptr<ModelCommands> commands_;
};

} // namespace Korvid
