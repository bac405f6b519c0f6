#pragma once

#include "framework/tasks/Task.h"
#include "script_api/report/DiagnosticsDetails.h"

#include <QUrl>
#include <QUuid>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

namespace Korvid {

class IAttachmentManager;
class IAuthenticationManager;
class IFileManager;
class IHttpClient;
class IHttpClientProvider;

/// How sending a diagnostic report ended.
enum class SendingReportResult { Success = 0, GenericFailure = 1, DbFileFailure = 2 };

/// An HTTP client for reports, made on first use, once, whichever thread asks first.
class LazyHttpClient {
public:
    /// How long a report's request may go without a byte going out or coming in. An upload that makes progress may
    /// take as long as the client's time-out allows; a server that took the request and then says nothing fails the
    /// report within this, instead of holding its page behind the sending popup for the client's two hours.
    static constexpr std::chrono::seconds SilenceLimit{60};

    explicit LazyHttpClient(std::shared_ptr<IHttpClientProvider> provider) : provider_(std::move(provider)) {}
    std::shared_ptr<IHttpClient> Get();

private:
    const std::shared_ptr<IHttpClientProvider> provider_;
    std::once_flag made_;
    std::shared_ptr<IHttpClient> client_;
};

/// Where a report goes and what it is sent with.
struct DiagnosticReportServices {
    std::shared_ptr<IAuthenticationManager> Authentication;
    std::shared_ptr<IAttachmentManager> Attachments;
    std::shared_ptr<IFileManager> Files;
    std::shared_ptr<LazyHttpClient> Http;
    /// The upload service's base address; "/report" is appended.
    QUrl ServiceUrl;
    /// The device's facts for the signed-in user's name, or for none; called on the UI thread.
    std::function<ValueMap(const QString& userName)> DeviceInfo;
};

/// What one report says.
struct DiagnosticReportContent {
    QList<VersionInfo> Versions;
    SendReportSource Source = SendReportSource::User;
    std::optional<QString> UserMessage;
    bool SendDatabase = false;
    QMap<QString, QString> ErrorDetails;
};

/// Sends diagnostic reports: the log files zipped into "logs.zip" and a JSON description, as one multipart form.
/// Reports of the whole process go one at a time. Any thread may call it; the work runs on the UI thread.
class DiagnosticReportUtils {
public:
    /// What a report's "DatabaseUid" says when no database goes with it.
    static constexpr auto AttachmentBaseInfoMissingUid = u"Not Provided";

    /// Never throws: every failure is logged and answered as a result. Called on the UI thread, the report takes its
    /// turn before this returns, so reports asked for there go in the order of asking.
    static Task<SendingReportResult> SendReportAsync(DiagnosticReportServices services,
                                                     DiagnosticReportContent content);

    /// The versions that every report lists: the application's first, then every entry of `more`, equal ones too.
    static QList<VersionInfo> VersionsOf(const QString& applicationVersion, const QList<VersionInfo>& more);
    /// The facts of this device, with the installation's identifier in clear text too.
    static std::function<ValueMap(const QString& userName)> DeviceInfoOfThisDevice(QUuid installId);

    /// The outcome of one request.
    enum class Result { Success = 0, Unauthorized = 1, Error = 2, Canceled = 3, BadRequest = 4 };

private:
    static Task<SendingReportResult> SendOnUiThreadAsync(DiagnosticReportServices services,
                                                         DiagnosticReportContent content);
    static Task<SendingReportResult> SendLockedAsync(DiagnosticReportServices services,
                                                     DiagnosticReportContent content);
    static Task<Result> SendReportInternalAsync(bool hasUser, DiagnosticReportServices services, QString archivePath,
                                                DiagnosticsDetails details);
    static Task<Result> StartSendingLogAsync(std::optional<QString> token, DiagnosticReportServices services,
                                             QString archivePath, DiagnosticsDetails details);
};

} // namespace Korvid
