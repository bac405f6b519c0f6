#pragma once

#include "foundation/records/ApplicationInfoItems.h"
#include "framework/tasks/Task.h"

namespace Korvid {

/// The groups of credited libraries. UI thread.
class IThirdPartyLibrariesProvider {
public:
    virtual ~IThirdPartyLibrariesProvider() = default;

    virtual QList<ApplicationInfoItemGroup> Groups() const = 0;
};

/// Opens the page of the credited libraries. UI thread.
class IThirdPartyLibrariesDialogProvider {
public:
    virtual ~IThirdPartyLibrariesDialogProvider() = default;

    /// Ends when the navigation has.
    virtual Task<> ShowThirdPartyLibrariesDialogAsync() = 0;
};

} // namespace Korvid
