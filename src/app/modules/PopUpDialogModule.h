#pragma once

#include "framework/components/IModule.h"
#include "framework/support/Prelude.h"

namespace Korvid {

/// The dialog that asks the user to choose among options.
class PopUpDialogModule final : public IModule {
public:
    void AddSubcomponents(ComponentRepository& repository) override;
};

} // namespace Korvid
