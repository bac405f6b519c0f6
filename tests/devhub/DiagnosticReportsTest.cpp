/*
 * Posts diagnostic reports with different tokens and archives, and checks which ones the backend
 * accepts and keeps.
 */
#include "support/devhub/TestBackend.h"

#include <gmock/gmock.h>
#include <httplib.h>

namespace DevHub {
namespace {

using Korvid::TestBackend;
using testing::IsEmpty;

/// An archive without entries: only its end record.
const std::string EmptyZip("PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22);

// Builds the two parts of a valid report, the JSON message and the zip. The defaults are accepted,
// so a test replaces only the archive or the file name that should be refused.
httplib::MultipartFormDataItems Report(std::string archive = EmptyZip, std::string fileName = "logs.zip") {
    return {{"message", R"({"Source":"User"})", "", "application/json"},
            {"attachment", std::move(archive), std::move(fileName), "application/zip"}};
}

TEST(DiagnosticReports, TakesAValidTokenOrNoneAndRefusesAnyOther) {
    TestBackend backend;
    const auto post = [&](const std::string& token, const httplib::MultipartFormDataItems& form) {
        // A new client for each report, so that a token from one call can't slip into the next.
        httplib::Client http(backend.Url().toStdString());
        if (!token.empty())
            http.set_bearer_token_auth(token);
        return http.Post(Paths::Report.toStdString(), form)->status;
    };

    const QString token = backend.AccessToken();
    EXPECT_EQ(post(token.toStdString(), Report()), 200);
    EXPECT_EQ(post("", Report()), 200);
    EXPECT_EQ(post("forged", Report()), 401);
    EXPECT_EQ(post("", Report(EmptyZip, "other.zip")), 400);
    EXPECT_EQ(post("", Report("no archive")), 400);

    const QList<ReceivedReport> received = backend.Reports().Received();
    // Five reports were posted, but only the two answered with 200 are kept, in the order of their
    // arrival.
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0].BearerToken, token);
    EXPECT_EQ(received[0].Message.value("Source"), "User");
    EXPECT_THAT(received[0].ArchiveEntries, IsEmpty());
    EXPECT_TRUE(received[1].BearerToken.isEmpty());
}

} // namespace
} // namespace DevHub
