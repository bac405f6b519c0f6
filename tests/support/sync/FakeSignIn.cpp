/*
 * Builds a sign-in whose hub address, token and user match a given test backend, and counts the
 * token refreshes, answering each with what the test chose.
 */
#include "support/sync/FakeSignIn.h"

#include "support/database/TestDatabase.h"
#include "support/devhub/TestBackend.h"

namespace Korvid {

std::shared_ptr<FakeSignIn> FakeSignIn::At(TestBackend& backend) {
    auto signIn = std::make_shared<FakeSignIn>();
    signIn->HubUrl = backend.HubUrl();
    signIn->Token = backend.AccessToken();
    signIn->User = TestDatabase::SampleUser();
    // These three replace the sample user's values.
    signIn->User->CustomHash = backend.UserInfoHash();
    signIn->User->Scope = backend.Scope();
    signIn->User->EnvironmentId = backend.EnvironmentId();
    return signIn;
}

Task<RefreshStatus> FakeSignIn::RefreshTokenAsync() {
    ++Refreshes;
    co_return RefreshAnswer;
}

} // namespace Korvid
