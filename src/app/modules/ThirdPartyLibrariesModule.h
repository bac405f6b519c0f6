#pragma once

#include "foundation/records/ApplicationInfoItems.h"
#include "framework/components/IModule.h"
#include "framework/support/Prelude.h"

namespace Korvid {

/// The page of the credited libraries, which the information page opens.
class ThirdPartyLibrariesModule final : public IModule {
public:
    struct Options {
        QList<ApplicationInfoItemGroup> InfoItemGroups;
    };

    explicit ThirdPartyLibrariesModule(Options options) : options_(std::move(options)) {}

    void AddSubcomponents(ComponentRepository& repository) override;

private:
    Options options_;
};

} // namespace Korvid
