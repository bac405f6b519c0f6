#include "screens/packages/error/DownloadErrorViewModel.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "foundation/utilities/StringUtils.h"
#include "hub/client/ApiException.h"
#include "platform/desktop/IPlatformServices.h"
#include "platform/http/HttpExceptions.h"
#include "platform/http/HttpResponse.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(DownloadErrorViewModel, "Tambrel.Screens", "DownloadErrorView");

namespace {

/// Enough to name what failed; the whole of it goes to the log and the report.
constexpr qsizetype CauseLength = 400;

QString Pick(bool withBackup, const char* without, const char* with) {
    return Texts::General(QString::fromLatin1(withBackup ? with : without));
}

/// The untrusted root that refused the connection, at any depth of the failure.
const SslCertificateException* RefusedCertificateOf(std::exception_ptr failure) {
    while (failure) {
        if (const auto* refusal = ExceptionAs<SslCertificateException>(failure))
            return refusal;
        const auto* error = ExceptionAs<Exception>(failure);
        failure = error ? error->InnerException() : nullptr;
    }
    return nullptr;
}

/// The failure's message with those of its inner errors, which often say what the outer one only sums up (a full
/// disk under a failed database set-up).
QString CauseOf(std::exception_ptr failure) {
    QStringList messages;
    while (failure) {
        QString each = MessageOf(failure).simplified();
        // A hub answer without a body names only the call; its status says how it failed.
        if (const auto* answer = ExceptionAs<ApiException>(failure); answer && each.endsWith(u':'))
            each += Format(" {} {}", answer->ErrorCode(), HttpStatusPhrase(answer->ErrorCode()));
        if (!each.isEmpty() && !messages.contains(each))
            messages.append(std::move(each));
        const auto* error = ExceptionAs<Exception>(failure);
        failure = error ? error->InnerException() : nullptr;
    }
    for (qsizetype index = 0; index + 1 < messages.size(); ++index) {
        if (messages[index].endsWith(u'.'))
            messages[index].chop(1);
    }
    QString message = messages.join(u": "_s);
    // Some messages only lead in to a detail that is missing.
    while (message.endsWith(u':'))
        message.chop(1);
    if (message.isEmpty())
        return {};
    if (message.size() > CauseLength)
        message = StringUtils::Truncate(message, CauseLength - 1) + u'…';
    return Texts::General(u"DownloadFailed_Cause"_s, message);
}

} // namespace

DownloadErrorViewModel::DownloadErrorViewModel(PackageError error, PackageErrorActions actions)
    : actions_(std::move(actions)), texts_(ContentFor(error)) {
    const QString status = error.IsCustom() ? Texts::General(error.CustomTextKey)
                           : error.Status   ? HttpStatusName(*error.Status)
                                            : QString();
    if (error.Failure)
        Log::LogErrorException(error.Failure, u"Download error status "_s + status);
    else
        Log::LogError("Download error status {}", status);
    Log::LogError("This message confirms that an error screen  is shown during the download of customizing data or "
                  "initial sync. Category error for this message is set to error to make sure this information is "
                  "never filtered away by log levels.");
    reportDetails_ = {{u"Error"_s, texts_.Header},
                      {u"Status"_s, status},
                      {u"Exception"_s, error.Failure ? Log::ToStringIncludingInnerExceptions(error.Failure)
                                                     : u"No stack trace available"_s}};
}

DownloadErrorViewModel::Content DownloadErrorViewModel::ContentFor(const PackageError& error) {
    const bool backup = error.BackupAvailable;
    const int status = error.IsCustom() ? 0 : error.Status.value_or(0);
    const bool isBusy = status == 204 || status == 503;
    const bool isRefused = status == 401 || status == 403;
    Content content{.Cause = CauseOf(error.Failure), .Continue = backup};
    if (isBusy) {
        content.Header = Texts::General(u"DownloadFailed_Title_HubBusy"_s);
        content.Description =
            Pick(backup, "DownloadFailed_Error_HubBusyError", "DownloadFailed_Error_HubBusyErrorWithBackup");
    } else {
        content.Header = Pick(backup, "DownloadFailed_Title", "DownloadFailed_Title_WithBackup");
        content.Description =
            isRefused
                ? Pick(backup, "DownloadFailed_Error_Auth", "DownloadFailed_Error_Auth_WithBackup")
                : Pick(backup, "DownloadFailed_Error_DefaultError", "DownloadFailed_Error_DefaultError_WithBackup");
    }
    if (const SslCertificateException* refusal = RefusedCertificateOf(error.Failure)) {
        // As the sign-in says it: what the user or the support can do about it needs the root's name.
        content.Description = Texts::General(u"SslPolicyErrors"_s, refusal->Certificate());
        content.Cause.clear();
    }
    if (error.IsCustom()) {
        if (!error.CustomTitleKey.isEmpty())
            content.Header = Texts::General(error.CustomTitleKey);
        if (!error.CustomTextKey.isEmpty())
            content.Description = Texts::General(error.CustomTextKey);
        content.Retry = error.Retry;
        content.Relogin = error.Relogin;
        content.CloseApp = error.CloseApp;
    } else {
        content.Retry = !isRefused;
        content.Relogin = isRefused;
    }
    return content;
}

Task<> DownloadErrorViewModel::RunAsync(const std::function<Task<>()>& action) {
    return action ? action() : Task<>();
}

void DownloadErrorViewModel::Relogin() const {
    if (actions_.Relogin)
        actions_.Relogin();
}

void DownloadErrorViewModel::CloseApp() {
    Service::PlatformServices->CloseApplication();
}

} // namespace Korvid
