#pragma once

#include "foundation/records/IApplicationInfoDetailsProvider.h"

#include <memory>

namespace Korvid {

class CustomizationPackageManager;

/// Lists the installed package's content version on the information page. UI thread.
class PackageVersionDetails final : public IApplicationInfoDetailsProvider {
public:
    explicit PackageVersionDetails(std::shared_ptr<CustomizationPackageManager> packages)
        : packages_(std::move(packages)) {}

    QList<VersionInfo> VersionInformation() const override;
    QList<ApplicationInfoItemGroup> Groups() const override { return {}; }

private:
    const std::shared_ptr<CustomizationPackageManager> packages_;
};

} // namespace Korvid
