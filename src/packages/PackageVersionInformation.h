#pragma once

#include "foundation/records/ApplicationInfoItems.h"
#include "framework/events/Event.h"
#include "framework/tasks/ThreadAffinity.h"
#include "hub/client/CurrentCustomizing.h"

namespace Korvid {

/// The package's content version as the information page lists it. UI thread.
class PackageVersionInformation {
public:
    /// Logs the record's versions, and lists its content version when it has one; otherwise keeps what is listed.
    void Publish(const CurrentCustomizing& record);
    void Clear();

    const QList<VersionInfo>& Items() const {
        thread_.Check();
        return items_;
    }
    Event<> Changed;

private:
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    QList<VersionInfo> items_;
};

} // namespace Korvid
