/*
 * Passes on the package manager's version list, asked for at each call.
 */
#include "app/adapters/PackageVersionDetails.h"

#include "packages/CustomizationPackageManager.h"

namespace Korvid {

QList<VersionInfo> PackageVersionDetails::VersionInformation() const {
    return packages_->VersionInformation();
}

} // namespace Korvid
