#pragma once

#include "platform/desktop/ILauncher.h"

#include <QList>

namespace Korvid {

/// Records what other applications would have been given.
class FakeLauncher : public ILauncher {
public:
    Task<bool> OpenAsync(QUrl uri) override {
        Opened.append(std::move(uri));
        return TaskFromResult(HasApplication);
    }

    QList<QUrl> Opened;
    bool HasApplication = true;
};

} // namespace Korvid
