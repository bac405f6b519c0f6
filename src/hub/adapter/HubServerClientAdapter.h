/*
 * Connects the synchronization's interface to the hub server's API groups. The public calls share
 * one private step, CreateApiAsync, which joins the address and token from the URI handler with
 * the download provider that the HTTP client is built on. The settings are used only to compose
 * the body of an upload.
 */
#pragma once

#include "hub/adapter/IHubServerClientAdapter.h"

namespace Korvid {

class IBackgroundDownloadProvider;
class IHubServerUriHandler;
class ISettingsStorageProvider;

/// Makes a freshly configured API object for each call and keeps nothing between calls. Any thread; it must be owned
/// by a shared_ptr, which its calls hold.
class HubServerClientAdapter final : public IHubServerClientAdapter,
                                     public std::enable_shared_from_this<HubServerClientAdapter> {
public:
    HubServerClientAdapter(std::shared_ptr<IHubServerUriHandler> uriHandler,
                           std::shared_ptr<IBackgroundDownloadProvider> downloads,
                           std::shared_ptr<ISettingsStorageProvider> settings);

    // Cancelling `token` ends the wait for the sign-in as well as the request itself.
    Task<std::shared_ptr<HttpBody>>
    RequestBusinessObjectAsync(QString businessModelVersion, QString businessObject,
                               QHash<QString, QString> highWaterMarks, QString userInfoHash, CancellationToken token,
                               QString scope, QString environment,
                               std::optional<QStringList> statusUpdateRequests) override;
    Task<> SendModificationsAsync(QList<ModificationBlock> modificationBlocks, QString userInfoHash,
                                  QString clientVersion, QString scope, QString environment,
                                  CancellationToken token) override;
    // Takes no token, so a caller cannot cancel the check through it.
    Task<HubServerAvailability> IsHubServerAvailableAsync(QString userInfoHash, QString dataModelVersion, QString scope,
                                                          QString environment) override;

private:
    // Defined in the .cpp file and therefore usable only there. `Api` must be constructible from a
    // client, a configuration and an exception factory, as the classes derived from ApiAccessor
    // are.
    template <class Api>
    Task<Api> CreateApiAsync();

    // The pointers are set once in the constructor and never change, so concurrent calls read them
    // without a lock.
    const std::shared_ptr<IHubServerUriHandler> uriHandler_;
    const std::shared_ptr<IBackgroundDownloadProvider> downloads_;
    const std::shared_ptr<ISettingsStorageProvider> settings_;
};

} // namespace Korvid
