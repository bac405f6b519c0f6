#pragma once

#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "framework/events/Subscription.h"
#include "framework/support/Prelude.h"
#include "framework/tasks/ThreadAffinity.h"

#include <memory>

namespace Korvid {

class IAuthenticationManager;
class IDatabaseManagerLogout;
class IHttpClientProvider;

/// Connects the sign-in to the layers below it that serve it or depend on it: the HTTP clients take their tokens
/// from it, and the database objects to a logout while changes are unsent and is deleted with the last user's data;
/// a database that cannot be deleted stops the next sign-in.
/// Lives as long as the application; as a receiver of the lifecycle it exists before the sign-in hears of the start,
/// and so before the first clean-up. UI thread.
class SignInConnections final : public IApplicationEventReceiver {
public:
    SignInConnections(std::shared_ptr<IAuthenticationManager> authentication,
                      std::shared_ptr<IDatabaseManagerLogout> database, std::shared_ptr<IHttpClientProvider> http);

private:
    const std::shared_ptr<IAuthenticationManager> authentication_;
    const std::shared_ptr<IDatabaseManagerLogout> database_;
    Subscriptions subscriptions_;
    ThreadAffinity thread_;
};

} // namespace Korvid
