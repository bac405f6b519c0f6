#pragma once

#include "platform/files/IFileManager.h"

namespace Korvid {

class IHttpClient;

/// The whole content at `uri`; fails for an error status, and with a `limit` for a larger content (see ReadBodyAsync).
Task<QByteArray> DownloadAsync(std::shared_ptr<IHttpClient> client, QUrl uri,
                               std::optional<ReadLimit> limit = std::nullopt);

/// See IFileManager::ReadInLocalDictionaryAsync. Blocks.
StreamDictionary OpenLocalDictionary(const QString& path, const QString& wildcard);

/// See IFileManager::ReadInOnlineDictionaryAsync.
Task<StreamDictionary> DownloadDictionaryAsync(std::shared_ptr<IHttpClient> client, QUrl uri, QString tagToFilter,
                                               QString wildcard);

} // namespace Korvid
