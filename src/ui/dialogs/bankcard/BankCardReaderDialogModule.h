#pragma once

#include "framework/components/IModule.h"
#include "framework/support/Prelude.h"

namespace Korvid {

/// The bank-card dialog: the module `payment/v1`, and a page, view-model and card readers for each dialog.
class BankCardReaderDialogModule final : public IModule {
public:
    void AddSubcomponents(ComponentRepository& repository) override;
};

} // namespace Korvid
