#pragma once

#include <QString>

namespace Korvid {

/// Learns which controls are used; telemetry publishes one as `Service::UsageTracker`. It is called on pool threads.
///
/// `id` may hold record data. In `obfuscatedId`, every part that came from data is a hash.
class IUsageTracker {
public:
    virtual ~IUsageTracker() = default;

    virtual void TrackButton(const QString& id, const QString& obfuscatedId) = 0;
    virtual void TrackCard(const QString& id, const QString& obfuscatedId) = 0;
    virtual void TrackTab(const QString& id, const QString& obfuscatedId, const QString& tabName) = 0;
    virtual void TrackSwitch(const QString& id, const QString& obfuscatedId, const QString& toggled) = 0;
    virtual void TrackCheckBox(const QString& id, const QString& obfuscatedId, const QString& checkedStatus) = 0;
};

} // namespace Korvid
