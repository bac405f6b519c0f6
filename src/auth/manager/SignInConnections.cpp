#include "auth/manager/SignInConnections.h"

#include "auth/facades/IAuthenticationManager.h"
#include "database/facades/IDatabaseManagerLogout.h"
#include "platform/http/IHttpClientProvider.h"

namespace Korvid {

namespace {

Task<> DeleteDatabaseAsync(std::shared_ptr<IDatabaseManagerLogout> database, CleanUpOrderedEventArgs& args) {
    if (const std::optional<QString> left = co_await database->OnCleanUpOrderedAsync())
        args.AddError(*left);
}

} // namespace

SignInConnections::SignInConnections(std::shared_ptr<IAuthenticationManager> authentication,
                                     std::shared_ptr<IDatabaseManagerLogout> database,
                                     std::shared_ptr<IHttpClientProvider> http)
    : authentication_(std::move(authentication)), database_(std::move(database)) {
    http->SetAuthentication(std::shared_ptr<IHttpAuthentication>(authentication_));
    subscriptions_ += authentication_->LogoutRequested.Subscribe([this](LogoutRequestedArgs& args) {
        thread_.Check();
        args.PossiblyRequestCancel(database_->OnLogoutRequestedAsync());
    });
    // Every start without a user, also the one that follows a logout, deletes what the last user left. By then the
    // listeners of Unauthenticated have stopped everything that might still write.
    subscriptions_ += authentication_->CleanUpOrdered.Subscribe([this](CleanUpOrderedEventArgs& args) {
        thread_.Check();
        return DeleteDatabaseAsync(database_, args);
    });
}

} // namespace Korvid
