#pragma once

#include "devhub/Paths.h"
#include "devhub/auth/AuthService.h"
#include "devhub/faults/FaultScript.h"
#include "devhub/files/CrmFiles.h"
#include "devhub/files/DocumentService.h"
#include "devhub/http/HttpServer.h"
#include "devhub/hub/HubError.h"
#include "devhub/hub/HubService.h"
#include "devhub/portal/WebPortal.h"
#include "devhub/reports/DiagnosticReports.h"
#include "devhub/telemetry/TelemetryReceiver.h"

namespace DevHub {

struct BackendOptions {
    /// 0 takes a free one.
    int Port = 0;
    PackageFiles Package;
    SeedSize Size = SeedSize::Demo();
    /// The seeded orders lie around this day, in the working hours of its offset.
    QDateTime Today = QDateTime::currentDateTime();
    AuthSettings Auth;
    /// Keeps sign-ins and uploaded changes from one start to the next. Without it nothing is written.
    QString StatePath;
    /// Told of each answer in place of keeping the request for Requests().
    std::function<void(const Request&, int status)> Log;
};

/// The authentication service, the hub server and the attachment files on one loopback port. It answers on threads of
/// its own from construction to destruction, so a test may block while it waits; any thread may call it.
class Backend {
public:
    explicit Backend(BackendOptions options);
    ~Backend();

    /// The base address of the authentication service, and its issuer: "http://127.0.0.1:<port>".
    QString Url() const { return url_; }
    QString HubUrl() const { return url_ + Paths::Hub; }

    AuthService& Auth() { return auth_; }
    HubService& Hub() { return hub_; }
    FaultScript& Faults() { return faults_; }
    FileStore& Files() { return files_; }
    CrmFiles& Crm() { return crm_; }
    WebPortal& Portal() { return portal_; }
    DiagnosticReports& Reports() { return reports_; }
    TelemetryReceiver& Telemetry() { return telemetry_; }

    /// The requests so far, oldest first, also those that met a fault or are still being answered.
    QList<Request> Requests(const RequestFilter& filter = {}) const;
    void ForgetRequests();
    /// Adds an endpoint, or replaces one. Faults apply to it like to any other.
    void Route(const QString& path, std::function<Response(const Request&)> handler);
    /// An unreachable backend closes every connection, the open ones too.
    void SetReachable(bool isReachable) { server_->SetReachable(isReachable); }

private:
    Response Answer(const Request& request, const std::stop_token& closing);
    Response Process(const Request& request);
    void SaveState();

    std::unique_ptr<HttpServer> server_;
    const QString url_;
    const QString statePath_;
    const std::function<void(const Request&, int)> log_;
    AuthService auth_;
    HubService hub_;
    FaultScript faults_;
    FileStore files_;
    DocumentService documents_{auth_, files_};
    CrmFiles crm_{auth_, files_};
    WebPortal portal_{auth_};
    DiagnosticReports reports_{auth_};
    TelemetryReceiver telemetry_;

    mutable std::mutex mutex_;
    QList<Request> requests_;
    QMap<QString, std::function<Response(const Request&)>> routes_;
};

} // namespace DevHub
