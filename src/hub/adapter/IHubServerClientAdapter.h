#pragma once

#include "hub/models/ModificationBlock.h"
#include "platform/http/HttpBody.h"

#include <QHash>

namespace Korvid {

struct HubServerAvailability {
    friend bool operator==(const HubServerAvailability&, const HubServerAvailability&) = default;

    bool IsAvailable = false;
    /// The status that the hub server refused with, if it answered with one that HTTP defines.
    std::optional<int> StatusCode;
};

/// The hub server as the synchronization sees it. Any thread, also for several calls at once; each call uses the
/// address and the access token of that moment. A null `scope` or `environment` is left out of the request.
///
/// A call fails with ApiException when the hub server refuses it, with UserNullException when there is no address,
/// and otherwise as IHttpClient does.
class IHubServerClientAdapter {
public:
    virtual ~IHubServerClientAdapter() = default;

    /// Asks for the records of one type since its high-water mark (all, if it has none), and for the status of the
    /// listed blocks. The answer is unread: copy it to a file and give that to a RecordEnumerator.
    virtual Task<std::shared_ptr<HttpBody>>
    RequestBusinessObjectAsync(QString businessModelVersion, QString businessObject,
                               QHash<QString, QString> highWaterMarks, QString userInfoHash, CancellationToken token,
                               QString scope, QString environment,
                               std::optional<QStringList> statusUpdateRequests = std::nullopt) = 0;

    /// Completes when the hub server has accepted the blocks. An answer that is no JSON fails with JsonException.
    virtual Task<> SendModificationsAsync(QList<ModificationBlock> modificationBlocks, QString userInfoHash,
                                          QString clientVersion, QString scope, QString environment,
                                          CancellationToken token) = 0;

    /// Sends an empty query. Fails only if the address or the token cannot be had.
    virtual Task<HubServerAvailability> IsHubServerAvailableAsync(QString userInfoHash, QString dataModelVersion,
                                                                  QString scope, QString environment) = 0;
};

} // namespace Korvid
