#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

/// Knows where the hub server is. Any thread.
class IHubServerUriHandler {
public:
    virtual ~IHubServerUriHandler() = default;

    /// The base address as of now. Fails with UserNullException when there is none.
    virtual Task<QString> GetHubServerUriAsync() = 0;
};

} // namespace Korvid
