/*
 * Sends diagnostic reports from scripts to a local HTTP server and checks the requests that
 * arrive, the true or false that the script gets, and the log. A report brings together the
 * version list, the signed-in user, an access token and the zipped log folder, and travels as a
 * multipart body that PartsOf takes apart again. Fakes for sign-in, attachments and versions
 * decide what the report finds, and Answer or a test's own handler decides what the server
 * replies. Tests about waiting start the script without awaiting it and move ManualTimers by hand,
 * so limits of 15 or 60 seconds need no real time.
 */
#include "foundation/records/IApplicationInfoDetailsProvider.h"
#include "foundation/values/Json.h"
#include "platform/files/FileManager.h"
#include "platform/files/ZipArchive.h"
#include "platform/http/HttpClientProvider.h"
#include "script_api/network/FakeBackendSignIn.h"
#include "script_api/report/CustomizingDiagnosticReportProvider.h"
#include "support/attachments/AttachmentStubs.h"
#include "support/core/ManualTimers.h"
#include "support/http/StubHttpServer.h"
#include "support/logging/LogCapture.h"
#include "support/scripting/TestEngine.h"
#include "support/ui/TestWindow.h"

#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Korvid {
namespace {

using testing::ElementsAre;

/// Prepares the database as an attachment when told to, and records what it is asked to upload.
struct DatabaseAttachments : AttachmentManagerStub {
    // While this is empty no database can be prepared, and a report that asks for one fails before
    // it sends a request.
    std::optional<AttachmentBaseInfo> Prepared;
    // Filled only by the start of an upload, so an empty list shows that preparing the database
    // did not yet queue it.
    QList<AttachmentBaseInfo> Queued;

    Task<std::optional<AttachmentBaseInfo>> PrepareUploadDatabaseAsAttachmentAsync() override { co_return Prepared; }
    Task<> StartUploadDatabaseAsAttachmentAsync(AttachmentBaseInfo attachment) override {
        Queued.append(attachment);
        co_return;
    }
};

/// A package's version, as the information page lists it. Each report reads it once, as it starts.
struct PackageVersion : IApplicationInfoDetailsProvider {
    // Set only by the test of two simultaneous reports, which uses the moment of reading to see
    // how far the earlier report has come.
    std::function<void()> OnRead;

    QList<VersionInfo> VersionInformation() const override {
        if (OnRead)
            OnRead();
        return {{u"content"_s, u"Package"_s, u"7"_s}};
    }
    QList<ApplicationInfoItemGroup> Groups() const override { return {}; }
};

/// Counts the reports that asked for the user, which each does first once it has its turn.
struct CountingSignIn : FakeBackendSignIn {
    int UsersAsked = 0;

    Task<std::optional<AuthenticationUser>> GetUserAsync() override {
        // Counted before the base class is asked, so a user that never arrives is counted too.
        ++UsersAsked;
        return FakeBackendSignIn::GetUserAsync();
    }
};

/// One part of a multipart body as it went over the wire.
struct SentPart {
    QByteArray Head;
    QByteArray Body;
};

// Splits a body at the boundary named in its content type. All text after "boundary=" (9
// characters) is taken as it stands, so the boundary must be the last parameter and unquoted. The
// body must be complete, because the loop ends at the closing delimiter.
QList<SentPart> PartsOf(const StubHttpServer::Request& request) {
    const QByteArray type = request.Headers.value("content-type");
    const QByteArray delimiter = "--" + type.mid(type.indexOf("boundary=") + 9);
    QList<SentPart> parts;
    qsizetype at = request.Body.indexOf(delimiter);
    while (at >= 0) {
        const qsizetype start = at + delimiter.size();
        // Two dashes directly after a delimiter mark the closing one, behind which there is no
        // further part.
        if (request.Body.mid(start, 2) == "--")
            break;
        // The line break before a delimiter belongs to the delimiter, not to the part. For
        // "--B\r\nH: 1\r\n\r\nhi\r\n--B--", start is 3 and next is 15, so whole is the 10 bytes
        // from 5 on. The blank line is found at 4, which gives the head "H: 1" and the body "hi";
        // the search goes on at 17, where the next delimiter begins.
        const qsizetype next = request.Body.indexOf("\r\n" + delimiter, start);
        const QByteArray whole = request.Body.mid(start + 2, next - start - 2);
        const qsizetype blank = whole.indexOf("\r\n\r\n");
        parts.append({whole.left(blank), whole.mid(blank + 4)});
        at = next + 2;
    }
    return parts;
}

/// Scripts send reports to a local upload service through the real HTTP client, with the real log archive.
class DiagnosticModule : public testing::Test {
protected:
    DiagnosticModule() {
        QDir().mkpath(Logs());
        // This local hides the LogCapture member of the same name. It is closed at the end of the
        // constructor, so the line is on disk before a test sends its first report.
        QFile log(Logs() + u"/log.txt"_s);
        EXPECT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("a line of the log\n");
        js.Register(std::make_shared<CustomizingDiagnosticReportProvider>(
            signIn, attachments, std::make_shared<FileManager>(root.filePath(u"data"_s)),
            std::make_shared<HttpClientProvider>(),
            std::vector<std::shared_ptr<IApplicationInfoDetailsProvider>>{package},
            CustomizingDiagnosticReportProvider::Options{.VersionString = u"3.2.1"_s,
                                                         .ServiceUrl = server.Url(u"/upload"_s)}));
        js.Load(u"var diagnostic = require('diagnostic/v1');"_s);
        signIn->User->InstanceUrl = QUrl(u"https://crm.example.com/base"_s);
        signIn->User->Scope = u"field"_s;
    }

    QString Logs() const { return root.filePath(u"logs"_s); }

    /// Answers the reports with `statuses` in turn, the last one again and again.
    void Answer(QList<int> statuses) {
        // The counter is shared because a lambda's by-value captures are constant and copies of
        // the handler must count on together. With {401, 200} the first request gets 401, the
        // second 200 and later ones 200 again. The list needs at least one status, and a new call
        // to Answer starts counting from 0.
        server.On("/upload/report", [statuses, count = std::make_shared<int>(0)](const auto&, QTcpSocket& connection) {
            connection.write(StubHttpServer::Answer(statuses.value(std::min<int>((*count)++, statuses.size() - 1))));
        });
    }

    QByteArray Authorization(int request) const {
        // value() falls back to an empty request, so an empty result means either that the header
        // was missing or that there was no such request. Tests therefore check the number of
        // requests as well.
        return server.Requests.value(request).Headers.value("authorization");
    }

    // Must stay ahead of `log`, whose initializer already calls Logs(), and outlives the members
    // below because destruction runs in reverse order.
    QTemporaryDir root;
    TestWindow window;
    LogCapture log{LogLevel::Info, Logs()};
    StubHttpServer server;
    std::shared_ptr<CountingSignIn> signIn = std::make_shared<CountingSignIn>();
    std::shared_ptr<PackageVersion> package = std::make_shared<PackageVersion>();
    std::shared_ptr<DatabaseAttachments> attachments = std::make_shared<DatabaseAttachments>();
    TestEngine js;
};

TEST_F(DiagnosticModule, SendsTheDescriptionThenTheZippedLogAndDeletesTheArchive) {
    Answer({200});
    EXPECT_EQ(js.Eval(u"await diagnostic.sendDiagnosticReportAsync('x')"_s), Value(true));

    ASSERT_EQ(server.Requests.size(), 1);
    const StubHttpServer::Request& request = server.Requests[0];
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(Authorization(0), "Bearer token-1");
    // The description has to be the first part and the archive the second; the checks below go by
    // position.
    const QList<SentPart> parts = PartsOf(request);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_TRUE(parts[0].Head.contains("name=\"message\"")) << parts[0].Head.toStdString();
    // Content-Type may be the last header of the part. PartsOf cuts the head off before the blank
    // line, so in that case no line break follows it.
    EXPECT_TRUE(parts[0].Head.contains("Content-Type: application/json\r\n") ||
                parts[0].Head.endsWith("Content-Type: application/json"))
        << parts[0].Head.toStdString();
    EXPECT_TRUE(parts[1].Head.contains("name=\"attachment\"; filename=\"logs.zip\"")) << parts[1].Head.toStdString();
    EXPECT_TRUE(parts[1].Head.contains("application/zip"));
    // The archive is made in the very folder that it packs, so this also shows that logs.zip does
    // not contain itself.
    EXPECT_THAT(ZipArchive::FromBytes(parts[1].Body).EntryNames(), ElementsAre("log.txt"));

    const Value message = ParseJson(parts[0].Body);
    QStringList keys;
    for (const auto& [key, value] : message.MapOrEmpty())
        keys.append(key);
    // Lists are compared by position, so the order of the keys in the message is checked along
    // with their names.
    EXPECT_EQ(keys, (QStringList{u"User"_s, u"Timestamp"_s, u"Source"_s, u"DatabaseUid"_s, u"UserMessage"_s,
                                 u"Versions"_s, u"Device"_s, u"ErrorDetails"_s}));
    EXPECT_EQ(message["User"]["Name"], Value("jane@example.com"));
    EXPECT_EQ(message["User"]["Service"], Value("https://crm.example.com/base"));
    // The environment is the host of the instance address alone, without scheme and path.
    EXPECT_EQ(message["User"]["Environment"], Value("crm.example.com"));
    EXPECT_EQ(message["User"]["Scope"], Value("field"));
    EXPECT_TRUE(message["Timestamp"].AsString().endsWith(u'Z')) << message["Timestamp"].AsString().toStdString();
    EXPECT_EQ(message["Source"], Value("Solution"));
    // The text stands in when a report was not asked to bring the database.
    EXPECT_EQ(message["DatabaseUid"], Value("Not Provided"));
    EXPECT_EQ(message["UserMessage"], Value("x"));
    // The application's own version comes first, made from VersionString; the providers' entries
    // follow.
    EXPECT_EQ(message["Versions"].AsList()[0]["Name"], Value("Application"));
    EXPECT_EQ(message["Versions"].AsList()[0]["Version"], Value("3.2.1"));
    EXPECT_EQ(message["Versions"].AsList()[1]["Id"], Value("content"));
    EXPECT_EQ(message["Device"]["Idiom"], Value("Desktop"));
    EXPECT_TRUE(message["ErrorDetails"].IsMap());
    EXPECT_TRUE(message["ErrorDetails"].MapOrEmpty().IsEmpty());
    EXPECT_FALSE(QFile::exists(Logs() + u"/logs.zip"_s));
    EXPECT_TRUE(attachments->Queued.isEmpty());

    // A null message is sent as null.
    js.Eval(u"await diagnostic.sendDiagnosticReportAsync(null)"_s);
    EXPECT_TRUE(ParseJson(PartsOf(server.Requests[1])[0].Body)["UserMessage"].IsNull());
}

TEST_F(DiagnosticModule, AfterEach401TheTokenIsRefreshedOnceThenDroppedAndA401WithoutOneEnds) {
    struct Case {
        const char* Name;
        QList<int> Statuses;
        bool HasUser;
        RefreshStatus Refresh;
        // One entry for each request in the order of arrival, where an empty one stands for a
        // request without a token.
        QByteArrayList Authorizations;
        bool Accepted;
    };
    for (const Case& c : {
             // A 401 leads from the current token to a refreshed one and from there to none.
             // "always refused" walks the whole way: token-1, token-2, no token, and then false,
             // as nothing is left to drop. A failed refresh skips the middle step. Statuses other
             // than 401 end the report after one request, and so does a 401 when no token was
             // sent.
             Case{"refreshed", {401, 200}, true, RefreshStatus::LoggedIn, {"Bearer token-1", "Bearer token-2"}, true},
             Case{"always refused",
                  {401},
                  true,
                  RefreshStatus::LoggedIn,
                  {"Bearer token-1", "Bearer token-2", ""},
                  false},
             Case{"refresh failed", {401, 200}, true, RefreshStatus::CannotLogIn, {"Bearer token-1", ""}, true},
             Case{"bad request", {400}, true, RefreshStatus::LoggedIn, {"Bearer token-1"}, false},
             Case{"other error", {503}, true, RefreshStatus::LoggedIn, {"Bearer token-1"}, false},
             Case{"nobody signed in", {401}, false, RefreshStatus::LoggedIn, {""}, false},
         }) {
        SCOPED_TRACE(c.Name);
        // The rows share one fixture, so the requests, the refresh count and the token are put
        // back first; each signed-in row expects to begin with token-1.
        server.Requests.clear();
        signIn->Refreshes = 0;
        signIn->RefreshAnswer = c.Refresh;
        signIn->Token = c.HasUser ? std::optional(u"token-1"_s) : std::nullopt;
        if (!c.HasUser)
            signIn->User.reset();
        Answer(c.Statuses);
        EXPECT_EQ(js.Eval(u"await diagnostic.sendDiagnosticReportAsync('x')"_s), Value(c.Accepted));
        QByteArrayList sent;
        for (int request = 0; request < server.Requests.size(); ++request)
            sent.append(Authorization(request));
        EXPECT_EQ(sent, c.Authorizations);
        // The archive stays after a failure; the next report makes it again.
        EXPECT_EQ(QFile::exists(Logs() + u"/logs.zip"_s), !c.Accepted);
        if (!c.HasUser)
            EXPECT_TRUE(ParseJson(PartsOf(server.Requests[0])[0].Body)["User"].IsNull());
    }
    EXPECT_TRUE(log.Contains("Sending log returned Bad Request (400)."));
    EXPECT_TRUE(log.Contains("Unknown Error"));
}

TEST_F(DiagnosticModule, AFailureAnswerGoesIntoTheLogOnlyUpToALimit) {
    // The service's explanation is logged; one that declares 4 GB is not waited for, nor held.
    server.On("/upload/report", [](const auto&, QTcpSocket& connection) {
        // The declared length is 4 × 1024³ bytes, but only "busy" follows and the connection stays
        // open. A client that waited for the whole body would hang, so the size has to be judged
        // by the header, against a limit of 64 KiB.
        connection.write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 4294967296\r\n\r\nbusy");
    });
    EXPECT_EQ(js.Eval(u"await diagnostic.sendDiagnosticReportAsync('x')"_s), Value(false));
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"is 4294967296 bytes, more than the 65536 bytes allowed"_s))
        << log.Text().toStdString();
}

TEST_F(DiagnosticModule, ARefreshThatNeverAnswersLetsTheReportGoOnWithoutATokenAfterFifteenSeconds) {
    ManualTimers timers;
    signIn->RefreshParks = true;
    // Both rows come to two requests, the second without a token. A 200 then makes the report
    // succeed, while another 401 ends it, since no token is left to give up.
    for (const auto& [statuses, accepted] : {std::pair{QList{401, 200}, true}, std::pair{QList{401}, false}}) {
        server.Requests.clear();
        Answer(statuses);
        // Evaluated without waiting, because the report cannot finish until the test itself moves
        // the clock.
        Task<Value> sent = js->EvaluateAsync(u"diagnostic.sendDiagnosticReportAsync('x')"_s);
        timers.WaitForDelay(15s);
        timers.Advance(14s);
        // After 14 of the 15 seconds only the refused request has been made; the second one
        // depends on the last second.
        EXPECT_EQ(server.Requests.size(), 1);
        timers.Advance(1s);
        EXPECT_EQ(Await(std::move(sent)), Value(accepted));
        ASSERT_EQ(server.Requests.size(), 2);
        EXPECT_EQ(Authorization(0), "Bearer token-1");
        EXPECT_EQ(Authorization(1), "");
    }
    EXPECT_TRUE(log.Contains("The token refresh did not answer within 15 seconds."));
}

TEST_F(DiagnosticModule, ATokenThatNeverComesLetsTheReportGoOnWithoutOneAfterFifteenSeconds) {
    ManualTimers timers;
    signIn->TokenParks = true;
    Answer({200});
    Task<Value> sent = js->EvaluateAsync(u"diagnostic.sendDiagnosticReportAsync('x')"_s);
    timers.WaitForDelay(15s);
    // The token is fetched before anything is sent, so the server must not have seen a request
    // while it is awaited.
    EXPECT_TRUE(server.Requests.isEmpty());
    timers.Advance(15s);
    EXPECT_EQ(Await(std::move(sent)), Value(true));
    ASSERT_EQ(server.Requests.size(), 1);
    EXPECT_EQ(Authorization(0), "");
    EXPECT_TRUE(log.Contains("The access token did not come within 15 seconds."));
}

TEST_F(DiagnosticModule, AUserThatNeverComesLetsTheReportGoOnAsNobodysAfterFifteenSeconds) {
    ManualTimers timers;
    signIn->UserParks = true;
    Answer({200});
    Task<Value> sent = js->EvaluateAsync(u"diagnostic.sendDiagnosticReportAsync('x')"_s);
    timers.WaitForDelay(15s);
    timers.Advance(14s);
    EXPECT_TRUE(server.Requests.isEmpty());
    timers.Advance(1s);
    EXPECT_EQ(Await(std::move(sent)), Value(true));
    ASSERT_EQ(server.Requests.size(), 1);
    // Without a user the report does not carry a token either, and its message says null instead
    // of leaving the key out.
    EXPECT_EQ(Authorization(0), "");
    EXPECT_TRUE(ParseJson(PartsOf(server.Requests[0])[0].Body)["User"].IsNull());
    EXPECT_TRUE(log.Contains("The signed-in user did not come within 15 seconds"));
}

TEST_F(DiagnosticModule, AServerThatTakesTheReportAndSaysNothingFailsItAfterAMinuteOfSilence) {
    ManualTimers timers;
    server.On("/upload/report", [](const auto&, QTcpSocket&) {}); // accepted, never answered
    Task<Value> sent = js->EvaluateAsync(u"diagnostic.sendDiagnosticReportAsync('x')"_s);
    // The clock stands still until the server has the request, so that the minute passes in the
    // silence after it and not in an earlier step.
    WaitUntil([&] { return server.Requests.size() == 1; });
    // The client's news that the request went out may come after the server has it, and starts the minute again.
    timers.Outwait(60s, [&] { return sent.IsCompleted(); });
    EXPECT_EQ(Await(std::move(sent)), Value(false));
    EXPECT_EQ(server.Requests.size(), 1) << "a stalled report is not sent again";
}

TEST_F(DiagnosticModule, TheDatabaseGoesOnlyWhenAskedForAndIsQueuedOnlyAfterTheReportWasAccepted) {
    // The first call below sends nothing and so uses up no answer: the second call gets the 500
    // and the third the 200.
    Answer({500, 200});
    EXPECT_EQ(js.Eval(u"await diagnostic.sendDiagnosticReportAsync('x', true)"_s), Value(false));
    EXPECT_TRUE(server.Requests.isEmpty()) << "no database could be prepared";
    EXPECT_TRUE(log.Contains("Sending diagnostic data failed because of DB."));

    attachments->Prepared = AttachmentBaseInfo{.Uid = u"db-1"_s, .FileExtension = u"db"_s};
    EXPECT_EQ(js.Eval(u"await diagnostic.sendDiagnosticReportAsync('x', true)"_s), Value(false));
    EXPECT_TRUE(attachments->Queued.isEmpty());
    EXPECT_EQ(js.Eval(u"await diagnostic.sendDiagnosticReportAsync('x', true)"_s), Value(true));
    // Index 1 is the accepted report, because the call without a prepared database left no request
    // behind.
    EXPECT_EQ(ParseJson(PartsOf(server.Requests[1])[0].Body)["DatabaseUid"], Value("db-1"));
    ASSERT_EQ(attachments->Queued.size(), 1);
    EXPECT_EQ(attachments->Queued[0].Uid, u"db-1");
}

TEST_F(DiagnosticModule, TwoReportsAtOnceGoOneAfterTheOther) {
    // A later report must not start before the earlier one has its turn, or under load it may take the turn first.
    QList<int> turnsTakenAtStart;
    package->OnRead = [&] { turnsTakenAtStart.append(signIn->UsersAsked); };
    // Each answer comes late: a second report that did not wait would arrive before the first was answered.
    auto answered = std::make_shared<int>(0);
    auto overlapped = std::make_shared<bool>(false);
    server.On("/upload/report", [this, answered, overlapped](const auto&, QTcpSocket& connection) {
        *overlapped = *overlapped || *answered != server.Requests.size() - 1;
        // With the connection as its context, the timer is dropped if the connection goes first,
        // so the captured reference is not used after that.
        QTimer::singleShot(100, &connection, [&connection, answered] {
            ++*answered;
            connection.write(StubHttpServer::Answer(200));
        });
    });
    Task<Value> sent = js->EvaluateAsync(u"Promise.all([diagnostic.sendDiagnosticReportAsync('a'),"
                                         u" diagnostic.sendDiagnosticReportAsync('b')]).then(sent => sent.join())"_s);
    // The UI thread is busy while the script asks for both reports, as it may be under load.
    QSemaphore bothAsked;
    (void)js->ScriptThread()->RunAsync([&bothAsked] { bothAsked.release(); });
    bothAsked.acquire();
    EXPECT_EQ(Await(std::move(sent)), Value("true,true"));
    EXPECT_THAT(turnsTakenAtStart, ElementsAre(0, 1));
    ASSERT_EQ(server.Requests.size(), 2);
    EXPECT_FALSE(*overlapped);
    EXPECT_EQ(ParseJson(PartsOf(server.Requests[1])[0].Body)["UserMessage"], Value("b"));
}

TEST(DiagnosticVersions, KeepEveryProvidersEntryEvenWhereTwoAreEqual) {
    const VersionInfo content{u"content"_s, u"Package"_s, u"7"_s};
    const VersionInfo application{u"Application"_s, u"Application"_s, u"3.2.1"_s};
    // The leading entry is built from the version string, the other three are the given ones in
    // their order. Equal entries are not merged, neither the two packages nor the two for the
    // application, so three become four.
    EXPECT_EQ(DiagnosticReportUtils::VersionsOf(u"3.2.1"_s, {content, content, application}),
              (QList<VersionInfo>{application, content, content, application}));
}

} // namespace
} // namespace Korvid
