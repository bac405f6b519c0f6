#pragma once

#include "devhub/http/Request.h"
#include "devhub/http/Response.h"

#include <QJsonObject>
#include <QStringList>

#include <mutex>

namespace DevHub {

class AuthService;

/// A diagnostic report as the upload service kept it.
struct ReceivedReport {
    QJsonObject Message;
    /// The names in its "logs.zip".
    QStringList ArchiveEntries;
    /// Empty when it came without a token.
    QString BearerToken;
};

/// The diagnostic-report upload service at "/report": a form of the JSON "message" and the archive "attachment".
/// A valid bearer token or none is accepted, any other refused. Any thread may call it.
class DiagnosticReports {
public:
    explicit DiagnosticReports(const AuthService& auth) : auth_(auth) {}

    /// Nothing for another path.
    std::optional<Response> Handle(const Request& request);
    QList<ReceivedReport> Received() const;

private:
    const AuthService& auth_;
    mutable std::mutex mutex_;
    QList<ReceivedReport> received_;
};

} // namespace DevHub
