#pragma once

#include "framework/components/IModule.h"
#include "framework/support/Prelude.h"

namespace Korvid {

/// The platform's background work, long downloads, digests and the browser of the sign-in.
class ApplicationInfrastructureModule final : public IModule {
public:
    void AddSubcomponents(ComponentRepository& repository) override;
};

} // namespace Korvid
