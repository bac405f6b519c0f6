#pragma once

#include "platform/location/MonitoringRegionList.h"

#include <QGeoCoordinate>

namespace Korvid {

/// Which watched regions a device enters and leaves as its positions come in. A region's first position says only
/// where the device is, unless that is inside, which counts as entering. A plain value.
class RegionCrossings {
public:
    struct Crossing {
        QString UniqueId;
        RegionTransition Transition = RegionTransition::exit;
        bool operator==(const Crossing&) const = default;
    };

    /// A region of the same unique id is replaced, and its side is known no longer.
    void Add(const QList<MonitoringRegion>& regions);
    void Remove(const QStringList& uniqueIds);
    void Clear() { watched_.clear(); }
    bool IsEmpty() const { return watched_.isEmpty(); }

    /// The regions whose side `position` changes, in the order they were added. On the rim counts as inside.
    QList<Crossing> Move(const QGeoCoordinate& position);

private:
    struct Watched {
        MonitoringRegion Region;
        std::optional<bool> IsInside;
    };

    QList<Watched> watched_;
};

} // namespace Korvid
