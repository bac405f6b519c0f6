#pragma once

#include "framework/components/IModule.h"
#include "framework/support/Prelude.h"

namespace Korvid {

/// The barcode scanner dialog: its provider, a page for each dialog, and the script module "barcode/v1".
class BarcodeScannerDialogModule final : public IModule {
public:
    void AddSubcomponents(ComponentRepository& repository) override;
};

} // namespace Korvid
