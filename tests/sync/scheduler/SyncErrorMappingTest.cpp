/*
 * Feeds errors to MapSynchronizationError() and checks both ways it can end. It either returns the
 * action with which the synchronization goes on, or throws a SynchronizationException that tells
 * how lasting the failure is. The first test takes errors that are no refusal by the hub, during a
 * delta; the second takes hub codes during a full run, where another full run is no remedy.
 */
#include "sync/scheduler/SyncErrorMapping.h"

#include "foundation/errors/DatabaseExceptions.h"
#include "foundation/errors/SynchronizationException.h"
#include "foundation/errors/UserNullException.h"
#include "foundation/values/Json.h"
#include "hub/client/ApiException.h"
#include "hub/models/MalformedAnswerException.h"
#include "platform/files/FileNotFoundException.h"
#include "platform/files/ReadLimit.h"
#include "platform/http/HttpExceptions.h"
#include "support/core/Printers.h"
#include "support/logging/LogCapture.h"
#include "support/sync/RecordedTelemetry.h"

#include <gtest/gtest.h>

namespace Korvid {

TEST(SyncErrorMapping, AssessesWhatIsNoAnswerOfTheHub) {
    using enum SynchronizationException::DurationAssessment;
    using std::make_exception_ptr;
    // The type decides, as the messages are empty. What a later attempt may cure is Temporary,
    // such as a failed request or a timeout; an answer that is malformed or too large is
    // Permanent.
    const std::tuple<std::exception_ptr, SynchronizationException::DurationAssessment, QString> cases[] = {
        {make_exception_ptr(ConstraintViolationException::New("")), Temporary, "Database exception."},
        {make_exception_ptr(FileNotFoundException("")), Temporary, "FileNotFoundException occur."},
        {make_exception_ptr(HttpRequestException("")), Temporary, "Http request failed."},
        {make_exception_ptr(IOException("")), Temporary, "I/O error occur."},
        {make_exception_ptr(JsonException("")), Temporary, "JsonReaderException"},
        {make_exception_ptr(MalformedAnswerException("")), Permanent, "Unknown error."},
        {make_exception_ptr(TooLargeException("")), Permanent, "Unknown error."},
        {make_exception_ptr(HttpTimeoutException("")), Temporary, "CancelledException."},
        {make_exception_ptr(SynchronizationException(Temporary, "Its own")), Temporary, "Its own"},
        {make_exception_ptr(UserNullException::New("")), AuthenticationRequired,
         "Will try to receive User by forcing a token refresh"},
        {make_exception_ptr(CorruptDatabaseException::New("")), Permanent, "Unknown error."},
    };
    const LogCapture log;
    RecordedTelemetry telemetry;
    for (const auto& [error, assessment, message] : cases) {
        try {
            MapSynchronizationError(error, SynchronizationAction::Delta, telemetry);
            // Reached if the mapping returns an action instead of throwing, which would otherwise
            // pass unnoticed.
            ADD_FAILURE() << message;
        } catch (const SynchronizationException& failure) {
            EXPECT_EQ(failure.Message(), message);
            EXPECT_EQ(failure.Assessment(), assessment) << message;
            // Pointers to exceptions are equal when they refer to the same object. So even a
            // SynchronizationException is wrapped in another one, which takes over its message and
            // assessment.
            EXPECT_EQ(failure.InnerException(), error);
        }
    }
    // A missing watermark is no failure but a reason to go on with a full run, so the action is
    // returned and nothing is thrown.
    EXPECT_EQ(MapSynchronizationError(make_exception_ptr(WatermarkNullException::New("")), SynchronizationAction::Delta,
                                      telemetry),
              SynchronizationAction::Full);
    // Twelve errors were mapped, but telemetry counts 4: not every failure is reported as an
    // error.
    EXPECT_EQ(telemetry.Errors, 4);
    EXPECT_TRUE(log.Contains(LogLevel::Warn, u"Download or File copy failed"_s));
}

TEST(SyncErrorMapping, AFullRunFollowsOnlyTheHubCodesThatHaveACureOfTheirOwn) {
    using enum SynchronizationException::DurationAssessment;
    // The status stays 400, so that the hub's code alone makes the difference.
    const auto refusal = [](int code) {
        return std::make_exception_ptr(ApiException(400, "Refused", ErrorResponseBody{.Code = code}));
    };
    const LogCapture log;
    RecordedTelemetry telemetry;
    // Code 1003 is cured by sending modifications only, in a full run too.
    EXPECT_EQ(MapSynchronizationError(refusal(1003), SynchronizationAction::Full, telemetry),
              SynchronizationAction::SendModifications);

    // During a delta, 1006 demands a full run and 1001 has a message of its own. In a full run
    // both end as Permanent with the common message, for answering 1006 with yet another full run
    // could go on without end. Code 4115 keeps its meaning, as a new sign-in can help.
    const std::tuple<int, SynchronizationException::DurationAssessment, QString> cases[] = {
        {4115, AuthenticationRequired, "User info hash is outdated."},
        {1006, Permanent, "Something went wrong during the full sync."},
        {1001, Permanent, "Something went wrong during the full sync."},
        {77, Permanent, "Something went wrong during the full sync."},
    };
    for (const auto& [code, assessment, message] : cases) {
        try {
            MapSynchronizationError(refusal(code), SynchronizationAction::Full, telemetry);
            ADD_FAILURE() << code;
        } catch (const SynchronizationException& failure) {
            EXPECT_EQ(failure.Message(), message);
            EXPECT_EQ(failure.Assessment(), assessment) << code;
        }
    }
}

} // namespace Korvid
