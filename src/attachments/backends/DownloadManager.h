#pragma once

#include "attachments/backends/DownloadManagerBackendBase.h"
#include "attachments/backends/IDownloadManager.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class IAuthenticationManager;
class IDatabaseManagerLocal;

/// Picks the transfer backend of the signed-in user: one for each user, which asks the sign-in for its address and
/// token at every request, so that a token refresh neither replaces it nor loses the stop of a running transfer.
/// UI thread.
class DownloadManager final : public IDownloadManager {
public:
    DownloadManager(std::shared_ptr<IAuthenticationManager> authenticationManager,
                    std::shared_ptr<IDatabaseManagerLocal> databaseManager, TransferServices services);

    std::shared_ptr<IDownloadManagerBackend> DownloadManagerBackend() const override { return backend_; }
    void SetDownloadManagerBackend(std::shared_ptr<IDownloadManagerBackend> backend) override;
    /// Keeps the backend when the same user asks again for the same kind.
    Task<> CreateDownloadManagerAsync(BackendProviderType backend) override;

private:
    const std::shared_ptr<IAuthenticationManager> authenticationManager_;
    const std::shared_ptr<IDatabaseManagerLocal> databaseManager_;
    TransferServices services_;
    std::shared_ptr<IDownloadManagerBackend> backend_;
    /// Whose backend it is, and of which kind.
    std::optional<std::pair<QString, BackendProviderType>> owner_;
    ThreadAffinity thread_;
};

} // namespace Korvid
