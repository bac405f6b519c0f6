#pragma once

#include "platform/desktop/ISystemBrowser.h"

namespace Korvid {

class ILauncher;

/// Opens addresses through the desktop's launcher. Any thread.
class SystemBrowser final : public ISystemBrowser {
public:
    explicit SystemBrowser(std::shared_ptr<ILauncher> launcher) : launcher_(std::move(launcher)) {}

    Task<> OpenAsync(QUrl address) override;

private:
    const std::shared_ptr<ILauncher> launcher_;
};

} // namespace Korvid
