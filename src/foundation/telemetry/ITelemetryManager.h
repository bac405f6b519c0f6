#pragma once

#include <QMap>
#include <QString>

namespace Korvid {

/// Crash and usage reports, sent only with the user's consent. Any thread.
class ITelemetryManager {
public:
    virtual ~ITelemetryManager() = default;

    virtual void TrackEvent(const QString& name, const QMap<QString, QString>& properties) = 0;
};

} // namespace Korvid
