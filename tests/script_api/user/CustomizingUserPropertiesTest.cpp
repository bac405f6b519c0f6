/*
 * Reads the user's properties through the script module, before and after the database is set up.
 */
#include "script_api/user/CustomizingUserProperties.h"

#include "support/database/TestDatabase.h"
#include "support/scripting/TestEngine.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

TEST(UserModule, GivesTheStoredUsersAttributesAndNoneBeforeTheSetUp) {
    TestDatabase database(TestDatabase::NotSetUp);
    TestEngine js;
    js.Register(std::make_shared<CustomizingUserProperties>(database.Manager()));
    const QString read = "await require('user/v1').getUserPropertiesAsync()";
    // Without a stored user the script gets an empty object, not an error. The same module then
    // sees the user without being registered again.
    EXPECT_EQ(js.Eval(read), Value(ValueMap()));

    auto user = TestDatabase::SampleUser();
    user.CustomAttributes.Set("Region", "North");
    database.Setup(SampleModel(), user);
    EXPECT_EQ(js.Eval(read)["customAttributes"]["Region"], Value("North"));
}

} // namespace
} // namespace Korvid
