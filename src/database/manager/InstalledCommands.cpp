/*
 * Builds the command set for the stored model and user on first use and hands out the same one
 * until either snapshot changes. `MetadataStore` signals a change by returning a different object,
 * so pointers are compared, not contents.
 */
#include "database/manager/InstalledCommands.h"

#include "database/metadata/MetadataStore.h"
#include "database/rows/ModelCommands.h"

namespace Korvid {

InstalledCommands::InstalledCommands(SqliteConnection& connection, MetadataStore& metadata,
                                     std::shared_ptr<IDateTimeService> clock)
    : connection_(connection), metadata_(metadata), clock_(std::move(clock)) {}

// Defined here because `ModelCommands` is incomplete in the header, and `unique_ptr` needs the
// full type to delete it.
InstalledCommands::~InstalledCommands() = default;

ModelCommands& InstalledCommands::Current() {
    // The store gives the same two objects for as long as its rows stay the same.
    std::shared_ptr<const BusinessModel> model = metadata_.Model();
    std::shared_ptr<const UserPropertiesForDatabase> user = metadata_.UserProperties();
    // Holding `user_` keeps the compared snapshot alive, so a newer one cannot turn up at the same
    // address and pass for it.
    if (!commands_ || &commands_->Model() != model.get() || user_ != user) {
        // `user_` is updated only after the new set is built. If building throws, the old pair
        // stays, and the next call tries again.
        commands_ = std::make_unique<ModelCommands>(connection_, std::move(model), *user, clock_);
        user_ = std::move(user);
    }
    return *commands_;
}

// Building the commands is the check itself; the result is thrown away and the installed set stays
// untouched. It also throws when no user properties are stored.
void InstalledCommands::Check(std::shared_ptr<const BusinessModel> model) const {
    const ModelCommands discarded(connection_, std::move(model), *metadata_.UserProperties(), clock_);
}

} // namespace Korvid
