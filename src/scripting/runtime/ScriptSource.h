#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

class IHttpClientProvider;

/// The text of a script file or resource: UTF-8, unless a byte order mark says otherwise. Throws IOException.
QString ReadScriptFile(const QString& path);

/// Downloads a path that begins with "http:", and reads any other as a file, both in the background.
Task<QString> GetScriptAsync(const QString& path, const std::shared_ptr<IHttpClientProvider>& httpClients);

} // namespace Korvid
