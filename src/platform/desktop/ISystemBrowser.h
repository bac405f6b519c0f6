#pragma once

#include "framework/tasks/Task.h"

#include <QUrl>

namespace Korvid {

/// The user's own browser, outside the application. Any thread.
class ISystemBrowser {
public:
    virtual ~ISystemBrowser() = default;

    /// Completes once the address has been handed over. Fails with IOException when nothing takes it.
    virtual Task<> OpenAsync(QUrl address) = 0;
};

} // namespace Korvid
