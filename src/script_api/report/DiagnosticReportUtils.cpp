/*
 * Builds a diagnostic report from the zipped logs, the user, the device and the versions, and
 * posts it to the configured service. Work moves to the UI thread, waits for a process-wide turn,
 * gathers the parts and then enters a loop that sends, and after a 401 sends again with a
 * refreshed token or with none. The turn also protects the shared HTTP client, whose default
 * headers carry the token of the current attempt. If the database is wanted, it is prepared before
 * the report, which names it, and its upload starts only after the report was accepted. Exceptions
 * raised while a report has its turn are logged and become GenericFailure.
 */
#include "script_api/report/DiagnosticReportUtils.h"

#include "auth/facades/IAuthenticationManager.h"
#include "foundation/device/DeviceAndDisplayUtils.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/time/IDateTimeService.h"
#include "framework/tasks/AsyncSemaphore.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/TaskCombinators.h"
#include "platform/files/FileStream.h"
#include "platform/files/IFileManager.h"
#include "platform/http/HttpContent.h"
#include "platform/http/IHttpClient.h"
#include "platform/http/IHttpClientProvider.h"
#include "script_api/files/IAttachmentManager.h"

#include <new>

namespace Korvid {
namespace {

/// Who a request is sent as; a bit set.
enum AuthStatus : quint8 {
    // The state after a refresh that answered LoggedIn; one more 401 gives up on the user's token.
    UserWithValidToken = 1,
    // The first attempt of a report with a user: only the service's answer shows whether it still
    // takes the token.
    UserTokenStatusUnknown = 2,
    // A mask for tests, 1 | 2 = 3, that covers both states with a token; no attempt is sent in
    // this state itself.
    UserExists = UserWithValidToken | UserTokenStatusUnknown,
    MissingUser = 4,
};

// One permit for the whole process, whichever services a report brings. Two reports at once could
// change each other's Authorization header between setting it and sending.
AsyncSemaphore& Sends() {
    static AsyncSemaphore semaphore(1);
    return semaphore;
}

/// How long a report waits for the signed-in user, a token refresh, or a token, which may need one. While the sign-in
/// is still starting up (the package's error screen) it parks each of these calls until it moves on, which may be
/// never; past this the report goes on without what did not come instead of holding its page, and every report behind
/// it, for ever.
constexpr auto RefreshPatience = 15s;

/// The signed-in user, or none when the sign-in did not say in time: the report then goes as nobody's.
Task<std::optional<AuthenticationUser>> UserWithinPatienceAsync(IAuthenticationManager& authentication) {
    // Only a timeout becomes "none". Another exception passes through to SendOnUiThreadAsync and
    // ends the report as GenericFailure.
    try {
        co_return co_await WithTimeout(authentication.GetUserAsync(), RefreshPatience);
    } catch (const TimeoutException&) {
        Log::LogError("The signed-in user did not come within {} seconds; the report goes without a user.",
                      RefreshPatience.count());
    }
    co_return std::nullopt;
}

/// The access token, or none when it did not come in time.
Task<std::optional<QString>> TokenWithinPatienceAsync(IAuthenticationManager& authentication) {
    // Without a token the attempt still goes out, just with no Authorization header; if the
    // service answers 401, the refresh gets its chance.
    try {
        co_return co_await WithTimeout(authentication.GetAccessTokenAsync(), RefreshPatience);
    } catch (const TimeoutException&) {
        Log::LogError("The access token did not come within {} seconds.", RefreshPatience.count());
    }
    co_return std::nullopt;
}

/// The refresh's outcome, or none when it did not come in time.
Task<std::optional<RefreshStatus>> RefreshWithinPatienceAsync(IAuthenticationManager& authentication) {
    try {
        co_return co_await WithTimeout(authentication.RefreshTokenAsync(), RefreshPatience);
    } catch (const TimeoutException&) {
        Log::LogError("The token refresh did not answer within {} seconds.", RefreshPatience.count());
    }
    co_return std::nullopt;
}

/// After a 401: the next status to try, or none when even a request without a token was refused.
Task<std::optional<AuthStatus>> HandleUnauthorizedErrorAsync(AuthStatus status,
                                                             IAuthenticationManager& authentication) {
    // The status only moves forward, from UserTokenStatusUnknown to UserWithValidToken or
    // MissingUser, and from UserWithValidToken to MissingUser. This is what ends the loop in
    // SendReportInternalAsync.
    if (status & UserTokenStatusUnknown) {
        Log::LogError("User is unauthorized. Failed to send log.");
        const std::optional<RefreshStatus> refresh = co_await RefreshWithinPatienceAsync(authentication);
        if (refresh)
            Log::LogInfo("RefreshStatus is {}", refresh == RefreshStatus::LoggedIn      ? u"LoggedIn"_s
                                                : refresh == RefreshStatus::NotLoggedIn ? u"NotLoggedIn"_s
                                                                                        : u"CannotLogIn"_s);
        // An empty optional equals no status, so a refresh that timed out is treated like one that
        // failed.
        if (refresh == RefreshStatus::LoggedIn) {
            Log::LogInfo("Re-authentication succeeded. Retry sending log.");
            co_return UserWithValidToken;
        }
        Log::LogError("Re-authentication failed. Retry sending log without authorization.");
        co_return MissingUser;
    }
    if (status & UserWithValidToken) {
        Log::LogError("Retry after Re-authentication failed. Retry sending log without authorization.");
        co_return MissingUser;
    }
    // Only MissingUser gets here: there is no weaker way left to send the report.
    co_return std::nullopt;
}

// A missing user stays missing in the details instead of becoming a record of empty fields.
// Service takes the whole instance address, Environment only its host.
std::optional<DiagnosticsDetailsUserInformation> DescribeUser(const std::optional<AuthenticationUser>& user) {
    if (!user)
        return std::nullopt;
    return DiagnosticsDetailsUserInformation{.Name = user->Username,
                                             .Service = user->InstanceUrl.toString(),
                                             .Environment = user->InstanceUrl.host(),
                                             .Scope = user->Scope};
}

} // namespace

std::shared_ptr<IHttpClient> LazyHttpClient::Get() {
    // The client is made at the first report, not when the services are put together. If making it
    // throws, call_once does not count the call as done and the next report tries again.
    std::call_once(made_, [this] {
        client_ = provider_->GetHttpClient();
        client_->SetSilenceLimit(SilenceLimit);
    });
    return client_;
}

QList<VersionInfo> DiagnosticReportUtils::VersionsOf(const QString& applicationVersion,
                                                     const QList<VersionInfo>& more) {
    // Entries that are merely equal are two components that say the same thing: the report keeps each of them.
    QList<VersionInfo> versions{{u"Application"_s, u"Application"_s, applicationVersion}};
    // The application's own entry stays first and the others follow in their given order: two more
    // entries give a list of three.
    versions += more;
    return versions;
}

std::function<ValueMap(const QString&)> DiagnosticReportUtils::DeviceInfoOfThisDevice(QUuid installId) {
    // Captures the identifier by value because the function outlives this call. The device
    // configuration is looked up at each report, so it must be set by then, not yet when the
    // function is made.
    return [installId](const QString& userName) {
        return DeviceAndDisplayUtils::GetDeviceInfosAsDictionary(
            *Service::DeviceConfiguration.Get(), DeviceFacts::OfThisDevice(), installId, userName, true);
    };
}

Task<SendingReportResult> DiagnosticReportUtils::SendReportAsync(DiagnosticReportServices services,
                                                                 DiagnosticReportContent content) {
    // The sign-in and the device's facts answer on the UI thread only.
    return Executor::Ui()->InvokeAsync([services = std::move(services), content = std::move(content)]() mutable {
        // The values move into the coroutine's own parameters, so it does not depend on the
        // lambda's captures once it has suspended.
        return SendOnUiThreadAsync(std::move(services), std::move(content));
    });
}

Task<SendingReportResult> DiagnosticReportUtils::SendOnUiThreadAsync(DiagnosticReportServices services,
                                                                     DiagnosticReportContent content) {
    // Held until this coroutine ends, through each retry and on failure as well; the next report
    // starts only then.
    const AsyncLockGuard turn = co_await Sends().AcquireAsync();
    try {
        // The co_await must stay inside the try: handing on the task unawaited would let its
        // exceptions pass the handler by.
        co_return co_await SendLockedAsync(std::move(services), std::move(content));
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"Sending diagnostic data failed. Exception:"_s);
        co_return SendingReportResult::GenericFailure;
    }
}

// Checks the address before any costly work, then gathers the parts in the order in which later
// ones need them. Each early return names its reason in the log, since the caller gets only a
// coarse result.
Task<SendingReportResult> DiagnosticReportUtils::SendLockedAsync(DiagnosticReportServices services,
                                                                 DiagnosticReportContent content) {
    Log::LogInfo("Start sending report.");
    if (services.ServiceUrl.isEmpty()) {
        Log::LogError("No diagnostic report service is configured (installation setting \"diagnosticReport.url\").");
        co_return SendingReportResult::GenericFailure;
    }
    const std::optional<AuthenticationUser> user = co_await UserWithinPatienceAsync(*services.Authentication);
    std::optional<AttachmentBaseInfo> database;
    // Prepared first because the details carry its Uid, by which the report refers to the
    // database. A report that asked for the database is not sent without it.
    if (content.SendDatabase) {
        database = co_await services.Attachments->PrepareUploadDatabaseAsAttachmentAsync();
        if (!database) {
            Log::LogError("Sending diagnostic data failed because of DB.");
            co_return SendingReportResult::DbFileFailure;
        }
    }
    const std::optional<QString> archivePath = co_await services.Files->ZipLogFilesAsync();
    if (!archivePath) {
        Log::LogError("The archive file could not be created.");
        co_return SendingReportResult::GenericFailure;
    }
    // A user who did not come in time leaves User empty and gives the device's facts an empty
    // name. Without a date service the system's clock in UTC supplies the timestamp.
    DiagnosticsDetails details{
        .User = DescribeUser(user),
        .Timestamp = Service::DateTimeService.IsSet() ? Service::DateTimeService->Now()
                                                      : DateTime::FromQDateTime(QDateTime::currentDateTimeUtc()),
        .Source = content.Source,
        .DatabaseUid = database ? database->Uid : QString::fromUtf16(AttachmentBaseInfoMissingUid),
        .UserMessage = content.UserMessage,
        .Versions = content.Versions,
        .Device = services.DeviceInfo ? services.DeviceInfo(user ? user->Username : QString()) : ValueMap(),
        .ErrorDetails = content.ErrorDetails,
    };
    // `services` is copied, not moved, because the database upload and the deletion below still
    // use it.
    const Result result = co_await SendReportInternalAsync(user.has_value(), services, *archivePath, details);
    if (result != Result::Success)
        co_return SendingReportResult::GenericFailure;
    // Waits until the report was accepted, so a refused report starts no database upload.
    if (database)
        co_await services.Attachments->StartUploadDatabaseAsAttachmentAsync(*database);
    Log::LogInfo("Log sent successfully.");
    co_await services.Files->DeleteFileSafeAsync(*archivePath);
    co_return SendingReportResult::Success;
}

Task<DiagnosticReportUtils::Result> DiagnosticReportUtils::SendReportInternalAsync(bool hasUser,
                                                                                   DiagnosticReportServices services,
                                                                                   QString archivePath,
                                                                                   DiagnosticsDetails details) {
    // With a user there are at most three attempts: current token, refreshed token, no token. A
    // failed refresh skips the second, and without a user there is only the last.
    AuthStatus status = hasUser ? UserTokenStatusUnknown : MissingUser;
    Result result = Result::Error;
    do {
        std::optional<QString> token;
        // ~UserExists clears the bits 1 and 2: for either of these states nothing is left and a
        // token is fetched, while MissingUser leaves 4 and goes without. The token is asked for
        // anew in each round, so the second attempt picks up the refreshed one.
        if ((status & ~UserExists) == 0)
            token = co_await TokenWithinPatienceAsync(*services.Authentication);
        result = co_await StartSendingLogAsync(token, services, archivePath, details);
        if (result == Result::Unauthorized) {
            const std::optional<AuthStatus> next =
                co_await HandleUnauthorizedErrorAsync(status, *services.Authentication);
            // A next status keeps `result` at Unauthorized and so repeats the loop. With none
            // left, Error ends it; Canceled and BadRequest end it without a retry.
            if (next)
                status = *next;
            else
                result = Result::Error;
        }
    } while (result == Result::Unauthorized);
    co_return result;
}

// Makes one attempt and translates its outcome; only Unauthorized makes the caller try again. The
// request is built anew each time because sending consumes it. Exceptions not caught here end the
// whole report.
Task<DiagnosticReportUtils::Result> DiagnosticReportUtils::StartSendingLogAsync(std::optional<QString> token,
                                                                                DiagnosticReportServices services,
                                                                                QString archivePath,
                                                                                DiagnosticsDetails details) {
    const std::shared_ptr<IHttpClient> client = services.Http->Get();
    // On the client, not the request, so that no later report inherits an earlier attempt's token.
    HttpHeaders headers = client->DefaultRequestHeaders();
    // The client outlives the attempt, so the old header must go even when no token follows:
    // otherwise the attempt as MissingUser would still carry the refused one.
    headers.Remove(u"Authorization"_s);
    if (token)
        headers.SetBearerToken(*token);
    client->SetDefaultRequestHeaders(headers);

    QUrl address = services.ServiceUrl;
    // A base path of '/api' or '/api/' gives '/api/report' either way, and an empty one gives
    // '/report'.
    address.setPath(address.path().chopped(address.path().endsWith(u'/') ? 1 : 0) + u"/report"_s);
    HttpRequest request{
        .Method = "POST",
        .Uri = address,
        .Content = HttpContent::FromParts({
            {.Name = u"message"_s, .Content = HttpContent::FromBytes(details.ToJson(), u"application/json"_s)},
            {.Name = u"attachment"_s,
             .Content = HttpContent::FromFile(archivePath, u"application/zip"_s),
             .FileName = u"logs.zip"_s},
        })};
    HttpResponse response;
    try {
        // Returns once the headers are there: the status decides first, and the body is read only
        // for an error that needs explaining.
        response = co_await client->SendAsync(std::move(request), HttpCompletionOption::ResponseHeadersRead);
    } catch (const std::bad_alloc&) {
        Log::LogErrorException(std::current_exception());
        Log::LogError("Send log failed with MemoryException. Will be handled as generic error and therefore retried.");
        co_return Result::Error;
    } catch (const OperationCanceledException&) {
        Log::LogErrorException(std::current_exception());
        co_return Result::Canceled;
    }
    if (response.IsSuccessStatusCode())
        co_return Result::Success;
    if (response.StatusCode == 401)
        co_return Result::Unauthorized;
    if (response.StatusCode == 400) {
        Log::LogError("Sending log returned Bad Request (400). If the problem persists check if the File Storage on "
                      "Salesforce is exceeded.");
        co_return Result::BadRequest;
    }
    // The service's explanation goes into the log, so a longer answer is not taken whole.
    QString body;
    // Past 64 * 1024 = 65536 bytes the exception's message stands in for the body, so an oversized
    // answer still ends as a logged Error.
    try {
        body = DecodeText(co_await ReadBodyAsync(response, ReadLimit{.Bytes = 64 * 1024}));
    } catch (const TooLargeException& tooLarge) {
        body = tooLarge.Message();
    }
    Log::LogError(body.isEmpty() ? u"Unknown Error"_s : body);
    co_return Result::Error;
}

} // namespace Korvid
