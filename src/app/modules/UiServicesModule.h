#pragma once

#include "framework/components/IModule.h"
#include "framework/support/Prelude.h"

namespace Korvid {

/// The desktop's notifications, the camera and the scaling of pictures.
class UiServicesModule final : public IModule {
public:
    void AddSubcomponents(ComponentRepository& repository) override;
};

} // namespace Korvid
