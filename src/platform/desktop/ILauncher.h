#pragma once

#include "framework/tasks/Task.h"

#include <QUrl>

namespace Korvid {

/// Hands addresses and local files to other applications. Any thread.
class ILauncher {
public:
    virtual ~ILauncher() = default;

    /// False when no application is registered for it. Fails with IOException when that application does not start.
    virtual Task<bool> OpenAsync(QUrl uri) = 0;
};

} // namespace Korvid
