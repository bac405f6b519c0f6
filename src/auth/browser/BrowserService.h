#pragma once

#include "auth/browser/IAuthenticationBrowser.h"
#include "auth/browser/IBrowserService.h"
#include "framework/components/ComponentContainer.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

/// Creates the registered browser on first demand, in a container of its own, so that a run without a sign-in never
/// pays for it. It belongs to the UI thread.
class BrowserService final : public IBrowserService {
public:
    explicit BrowserService(ComponentRepository& repository);

    std::shared_ptr<IAuthenticationBrowser> GetBrowser() override;

private:
    ComponentContainer container_;
    ThreadAffinity thread_;
};

} // namespace Korvid
