#pragma once

#include "ui/shell/links/IApplicationLinkReadiness.h"

namespace Korvid {

/// Stands in for the sign-in and the package until the application has them: nobody is signed in and nothing is
/// injected, so application links wait. UI thread.
class LinkReadinessNotAvailable final : public IApplicationLinkReadiness {
public:
    bool IsReady() const override { return false; }
};

} // namespace Korvid
