#pragma once

#include "framework/components/IModule.h"
#include "framework/support/Prelude.h"

namespace Korvid {

/// The menus that open beside a control.
class PopupMenuModule final : public IModule {
public:
    void AddSubcomponents(ComponentRepository& repository) override;
};

} // namespace Korvid
