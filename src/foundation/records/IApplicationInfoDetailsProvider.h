#pragma once

#include "foundation/records/ApplicationInfoItems.h"

namespace Korvid {

/// A contributor to the information page: versions to list, and groups of items to show. UI thread.
class IApplicationInfoDetailsProvider {
public:
    virtual ~IApplicationInfoDetailsProvider() = default;

    virtual QList<VersionInfo> VersionInformation() const = 0;
    virtual QList<ApplicationInfoItemGroup> Groups() const = 0;
};

} // namespace Korvid
