/*
 * Offers scripts the module `user`, whose one method reads the stored user from the database anew
 * on each call and hands over the attributes as a map.
 */
#include "script_api/user/CustomizingUserProperties.h"

#include "database/facades/IDatabaseManagerBase.h"
#include "database/model/UserPropertiesForDatabase.h"
#include "scripting/modules/ScriptModule.h"

namespace Korvid {

CustomizingUserProperties::CustomizingUserProperties(std::shared_ptr<IDatabaseManagerBase> database)
    : database_(std::move(database)) {}

std::vector<ScriptModule> CustomizingUserProperties::ProvidedInterfaces() {
    return {{.Name = "user",
             .Methods = {{"GetUserPropertiesAsync", this, &CustomizingUserProperties::GetUserPropertiesAsync}}}};
}

Task<ValueMap> CustomizingUserProperties::GetUserPropertiesAsync() {
    const auto user = co_await database_->GetUserPropertiesAsync();
    // Without a user the script gets an empty map, so it need not test for null.
    co_return user ? user->GetAllAttributes() : ValueMap();
}

} // namespace Korvid
