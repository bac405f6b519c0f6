#pragma once

#include "devhub/http/Request.h"
#include "devhub/http/Response.h"

#include <QJsonObject>
#include <QList>

#include <mutex>

namespace DevHub {

/// The crash and usage service: takes OpenTelemetry logs in JSON at "/v1/logs" from a client that presents the app
/// secret, and keeps each record, flattened, for the tests. Any thread may call it.
class TelemetryReceiver {
public:
    /// The app secret that a client's installation holds as "telemetry.appSecret".
    static inline const QString DefaultAppSecret = QStringLiteral("5d1c7f4e-2a9b-4c3d-8e6f-0a1b2c3d4e5f");

    /// One record as received: "severityText", "body" and every attribute by its key, as text.
    using Record = QMap<QString, QString>;

    explicit TelemetryReceiver(QString appSecret = DefaultAppSecret) : appSecret_(std::move(appSecret)) {}

    /// Nothing for another path.
    std::optional<Response> Handle(const Request& request);

    QList<Record> Records() const;
    /// The usage events named `eventName`, oldest first.
    QList<Record> Events(const QString& eventName) const;
    void Forget();

private:
    const QString appSecret_;
    mutable std::mutex mutex_;
    QList<Record> records_;
};

} // namespace DevHub
