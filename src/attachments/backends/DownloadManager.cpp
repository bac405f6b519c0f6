/*
 * Chooses the transfer backend for the signed-in user and holds it until another takes its place.
 * Creating one waits for the user first, then keeps the present backend or builds a new one from
 * the shared services. A backend can also be set from outside, which counts as nobody's and so
 * does not outlast the next creation.
 */
#include "attachments/backends/DownloadManager.h"

#include "attachments/backends/DownloadManagerBackendSalesForce.h"
#include "attachments/backends/DownloadManagerBackendTambrel.h"
#include "auth/facades/IAuthenticationManager.h"
#include "foundation/logging/Log.h"

namespace Korvid {
namespace {

/// The signed-in user's backend as the sign-in knows it at each request.
class SignedInBackendSession final : public IBackendSession {
public:
    explicit SignedInBackendSession(std::weak_ptr<IAuthenticationManager> authentication)
        : authentication_(std::move(authentication)) {}

    Task<std::optional<SignedInEndpoint>> EndpointAsync(SignedInService service) override {
        // Locked anew at each request, as the session holds no share in the sign-in's lifetime.
        // Once the sign-in is gone, the answer is the same as for no endpoint.
        const auto authentication = authentication_.lock();
        return authentication ? authentication->GetSignedInEndpointAsync(service)
                              : TaskFromResult(std::optional<SignedInEndpoint>());
    }

private:
    const std::weak_ptr<IAuthenticationManager> authentication_;
};

} // namespace

DownloadManager::DownloadManager(std::shared_ptr<IAuthenticationManager> authenticationManager,
                                 std::shared_ptr<IDatabaseManagerLocal> databaseManager, TransferServices services)
    : authenticationManager_(std::move(authenticationManager)),
      databaseManager_(std::move(databaseManager)),
      services_(std::move(services)) {
    // A session that the caller gave is kept. The member is read here because the parameter of the
    // same purpose was moved from above.
    if (!services_.Session)
        services_.Session = std::make_shared<SignedInBackendSession>(authenticationManager_);
}

void DownloadManager::SetDownloadManagerBackend(std::shared_ptr<IDownloadManagerBackend> backend) {
    thread_.Check();
    backend_ = std::move(backend);
    // Without an owner the check in CreateDownloadManagerAsync() cannot match, so the next call
    // there replaces this backend.
    owner_.reset();
}

Task<> DownloadManager::CreateDownloadManagerAsync(BackendProviderType backend) {
    thread_.Check();
    const std::optional<AuthenticationUser> user = co_await authenticationManager_->GetUserAsync();
    const std::optional owner = user ? std::optional(std::pair(user->UserId, backend)) : std::nullopt;
    // The test of owner itself matters: with nobody signed in and a backend set from outside, both
    // sides would be empty and compare equal. The same user with another kind also differs, and
    // gets a new backend.
    if (backend_ && owner && owner == owner_)
        co_return;
    switch (backend) {
    case BackendProviderType::Salesforce:
        backend_ = std::make_shared<DownloadManagerBackendSalesForce>(databaseManager_, services_);
        break;
    case BackendProviderType::Tambrel:
        backend_ = std::make_shared<DownloadManagerBackendTambrel>(services_);
        break;
    default:
        Log::LogInfo("Attachments are not supported with provider '{}'.", int(backend));
        // The former backend goes as well, so that an unsupported provider does not leave the
        // previous one in use.
        backend_ = nullptr;
    }
    owner_ = backend_ ? owner : std::nullopt;
}

} // namespace Korvid
