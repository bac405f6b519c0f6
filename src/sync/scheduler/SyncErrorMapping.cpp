#include "sync/scheduler/SyncErrorMapping.h"

#include "database/sqlite/SqliteException.h"
#include "foundation/errors/DatabaseExceptions.h"
#include "foundation/errors/SynchronizationException.h"
#include "foundation/errors/UserNullException.h"
#include "foundation/logging/Log.h"
#include "foundation/values/Json.h"
#include "hub/client/ApiException.h"
#include "hub/models/MalformedAnswerException.h"
#include "platform/files/FileNotFoundException.h"
#include "platform/files/ReadLimit.h"
#include "platform/http/HttpExceptions.h"
#include "sync/facades/ISyncTelemetry.h"

namespace Korvid {
namespace {

using enum SynchronizationException::DurationAssessment;

namespace HubCode {
constexpr std::array MalformedRequest{1001, 1002, 1004, 1005};
constexpr int DataModelOutdated = 1003;
constexpr int FullSyncRequired = 1006;
constexpr int UserInfoOutdated = 4115;
} // namespace HubCode

/// One failure on its way through the rules.
class Failure {
public:
    Failure(std::exception_ptr error, SynchronizationAction action, ISyncTelemetry& telemetry)
        : error_(std::move(error)), action_(action), telemetry_(telemetry) {}

    SynchronizationAction Map() const {
        if (const auto* refusal = ExceptionAs<ApiException>(error_))
            return MapRefusal(*refusal);
        // A stage that has judged its own failure keeps that judgement, rather than counting as unknown.
        if (const auto* assessed = ExceptionAs<SynchronizationException>(error_))
            WarnAndFail(assessed->Assessment(), assessed->Message());
        if (Is<DatabaseException>() || Is<SqliteException>())
            WarnAndFail(Temporary, u"Database exception."_s);
        if (Is<FileNotFoundException>()) {
            Log::LogWarn("Download or File copy failed {}", Describe(error_));
            Fail(Temporary, u"FileNotFoundException occur."_s);
        }
        // An answer larger than the device may hold would be as large the next time: no fault of the network.
        if (Is<TooLargeException>())
            FailAsUnknown();
        if (Is<HttpRequestException>())
            WarnAndRetryLater("Seems to be a network issue.", u"Http request failed."_s);
        if (Is<IOException>())
            WarnAndRetryLater("Seems to be a network issue.", u"I/O error occur."_s);
        // An answer in the wrong form would come the same again in a minute, nobody told: the hub server's fault, as
        // any other error. Only one that cannot be read at all, cut off or garbled on its way, may read next time.
        if (Is<MalformedAnswerException>())
            FailAsUnknown();
        if (Is<JsonException>())
            WarnAndRetryLater("possible corrupt preserved Hub Response", u"JsonReaderException"_s);
        if (IsCancellation(error_))
            WarnAndRetryLater("Sync was cancelled.", u"CancelledException."_s);
        if (Is<WatermarkNullException>()) {
            Log::LogErrorException(error_);
            telemetry_.TrackError(error_);
            return SynchronizationAction::Full;
        }
        if (Is<UserNullException>())
            WarnAndFail(AuthenticationRequired, u"Will try to receive User by forcing a token refresh"_s);
        FailAsUnknown();
    }

private:
    SynchronizationAction MapRefusal(const ApiException& refusal) const {
        const std::optional<ErrorResponseBody>& body = refusal.ErrorContent();
        Log::LogInfo("Hub server responds with \nCode: {}\nMessage: {}", refusal.ErrorCode(),
                     body ? body->ToString() : QString());
        switch (refusal.ErrorCode()) {
        // A 204 is not a "success": every answer of the hub has a body. Like the gateway's failures it counts as
        // passing, so the next run comes in a minute rather than in ten.
        case 204:
        case 500:
        case 502:
        case 503:
        case 504:
            Log::LogInfo("Gateway timeout. ({})", refusal.ErrorCode());
            Fail(Temporary, u"Gateway timeout."_s);
        case 400:
            return MapBadRequest(refusal);
        case 401:
        case 403:
            Fail(AuthenticationRequired, u"Access denied."_s);
        // Every other status counts as permanent, a 429 too: the next run comes in ten minutes rather than in one,
        // which is also what a hub that asks for fewer requests needs.
        default:
            FailAsUnknown();
        }
    }

    SynchronizationAction MapBadRequest(const ApiException& refusal) const {
        if (!refusal.ErrorContent() || !refusal.ErrorContent()->RawContent.isEmpty()) {
            const QString message = u"Error content is unknown. Message: "_s + refusal.Message();
            Log::LogErrorException(error_, message);
            Fail(Permanent, message);
        }
        const int code = refusal.ErrorContent()->Code;
        // These two are cured by what they ask for, in a full run as in any other. A full run that is owed outlives a
        // restart, so it would never get past them.
        const bool hasOwnCure = code == HubCode::DataModelOutdated || code == HubCode::UserInfoOutdated;
        if (action_ == SynchronizationAction::Full && !hasOwnCure)
            Fail(Permanent, u"Something went wrong during the full sync."_s);
        return MapHubCode(code);
    }

    SynchronizationAction MapHubCode(int code) const {
        if (code == HubCode::DataModelOutdated) {
            Log::LogInfo("Synchronization switched to modifications mode.");
            return SynchronizationAction::SendModifications;
        }
        if (code == HubCode::FullSyncRequired) {
            Log::LogInfo("Hub server is forcing a full synchronization.");
            return SynchronizationAction::Full;
        }
        if (code == HubCode::UserInfoOutdated)
            Fail(AuthenticationRequired, u"User info hash is outdated."_s);

        const bool isMalformed = std::ranges::count(HubCode::MalformedRequest, code) > 0;
        const QString message = isMalformed ? u"Request parameters are malformed."_s : u"Unknown error."_s;
        Log::LogFatal("{}", message);
        telemetry_.TrackError(error_);
        Fail(Permanent, message);
    }

    template <class Type>
    bool Is() const {
        return ExceptionAs<Type>(error_) != nullptr;
    }

    /// This is the one place that writes a run's failure with its cause: the stages that it passed through write only
    /// their own name, and a delta run not even that.
    [[noreturn]] void WarnAndFail(SynchronizationException::DurationAssessment assessment,
                                  const QString& message) const {
        Log::LogWarn("{} {}", message, Describe(error_));
        Fail(assessment, message);
    }

    [[noreturn]] void WarnAndRetryLater(const char* warning, const QString& message) const {
        Log::LogWarn("{} {}", warning, Describe(error_));
        Fail(Temporary, message);
    }

    [[noreturn]] void FailAsUnknown() const {
        Log::LogWarn("Unknown error occurred: {}", Describe(error_));
        telemetry_.TrackError(error_);
        Fail(Permanent, u"Unknown error."_s);
    }

    // The messages stand word for word, odd wording included: they end the "result" of the "sync" telemetry event
    // ("Failed:<cause>,<kind>,<message>"), and a changed text would split one failure in two in those reports.
    [[noreturn]] void Fail(SynchronizationException::DurationAssessment assessment, const QString& message) const {
        throw SynchronizationException(assessment, message, error_);
    }

    const std::exception_ptr error_;
    const SynchronizationAction action_;
    ISyncTelemetry& telemetry_;
};

} // namespace

SynchronizationAction MapSynchronizationError(const std::exception_ptr& error, SynchronizationAction action,
                                              ISyncTelemetry& telemetry) {
    return Failure(error, action, telemetry).Map();
}

} // namespace Korvid
