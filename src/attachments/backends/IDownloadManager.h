#pragma once

#include "attachments/backends/IDownloadManagerBackend.h"
#include "auth/user/ProviderTypes.h"

#include <memory>

namespace Korvid {

/// Holds the transfer backend of the signed-in user. UI thread.
class IDownloadManager {
public:
    virtual ~IDownloadManager() = default;

    /// Null while nobody is signed in, or when the user's kind of backend keeps no attachments.
    virtual std::shared_ptr<IDownloadManagerBackend> DownloadManagerBackend() const = 0;
    virtual void SetDownloadManagerBackend(std::shared_ptr<IDownloadManagerBackend> backend) = 0;

    /// Makes the backend for this kind. Stopping the transfers of one it replaces is the caller's business.
    virtual Task<> CreateDownloadManagerAsync(BackendProviderType backend) = 0;
};

} // namespace Korvid
