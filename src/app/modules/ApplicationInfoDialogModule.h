/*
 * Keeps the `GetOptions` value given at construction until `AddSubcomponents` hands it to the
 * provider's registration; the module itself never asks it for the options.
 */
#pragma once

#include "framework/components/IModule.h"
#include "framework/support/Prelude.h"
#include "screens/about/ApplicationInfoProvider.h"

namespace Korvid {

/// The information page, the main menu's entry "about".
class ApplicationInfoDialogModule final : public IModule {
public:
    explicit ApplicationInfoDialogModule(ApplicationInfoProvider::GetOptions getOptions)
        : getOptions_(std::move(getOptions)) {}

    void AddSubcomponents(ComponentRepository& repository) override;

private:
    ApplicationInfoProvider::GetOptions getOptions_;
};

} // namespace Korvid
