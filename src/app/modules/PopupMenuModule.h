#pragma once

#include "framework/components/IModule.h"
#include "framework/support/Prelude.h"

namespace Korvid {

/// The popup, context and more menus, and the menus that open below a control.
class PopupMenuModule final : public IModule {
public:
    void AddSubcomponents(ComponentRepository& repository) override;
};

} // namespace Korvid
