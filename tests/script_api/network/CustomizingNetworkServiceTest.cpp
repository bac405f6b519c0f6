/*
 * Calls callWebServiceAsync from scripts and checks both ends: what the script gets and what a
 * local HTTP server received. The fixture wires the service to that server, a fake sign-in that
 * hands out and renews tokens, the real loading overlay behind a counter, and a telemetry object
 * that keeps laps. A test first sets the server's answers, then evaluates a script.
 * server.Requests grows through the whole test, so its indexes and sizes count the calls made so
 * far, resends included. Relative addresses go to the signed-in backend with its token; absolute
 * ones carry none.
 */
#include "script_api/network/CustomizingNetworkService.h"

#include "platform/http/HttpClientProvider.h"
#include "script_api/UiThreadViewServices.h"
#include "script_api/network/FakeBackendSignIn.h"
#include "support/http/StubHttpServer.h"
#include "support/logging/LogCapture.h"
#include "support/scripting/TestEngine.h"
#include "support/telemetry/LapRecordingWatch.h"
#include "support/telemetry/QuietTelemetryManager.h"
#include "support/ui/TestWindow.h"
#include "ui/services/loading/WebServiceProvider.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// Keeps the laps of every watch.
class LapTelemetry final : public QuietTelemetryManager {
public:
    // Every watch writes into the one list, so the laps of successive calls follow one another
    // there until a test clears it.
    std::unique_ptr<ITelemetryAnalyticsWatch> GetWatch(const QString& eventName) override {
        return std::make_unique<LapRecordingWatch>(Laps, eventName);
    }

    QStringList Laps;
};

/// The real overlay, whose next close can be made to fail as one on a UI thread that refuses the work.
class CountingOverlay final : public IWebServiceProvider {
public:
    explicit CountingOverlay(std::shared_ptr<IWebServiceProvider> overlay) : overlay_(std::move(overlay)) {}

    Task<> ShowLoadingScreenAsync(CancellationSource source) override {
        return overlay_->ShowLoadingScreenAsync(std::move(source));
    }
    Task<> CloseLoadingScreenAsync() override {
        // Counted before the failure, so that Closes tells the attempts. exchange clears the flag
        // as it reads it, so a set flag fails one close only; that one never reaches the wrapped
        // overlay, which is left as it was until the next close.
        ++Closes;
        if (std::exchange(FailNextClose, false))
            throw InvalidOperationException(u"The UI thread takes no more work."_s);
        return overlay_->CloseLoadingScreenAsync();
    }

    int Closes = 0;
    bool FailNextClose = false;

private:
    const std::shared_ptr<IWebServiceProvider> overlay_;
};

/// Scripts call the web services of a backend at "/api/" of a local server, under the real overlay.
class NetworkModule : public testing::Test {
protected:
    NetworkModule() {
        // Relative addresses resolve against this: 'accounts/7' is requested as /api/accounts/7,
        // while the leading slash of '/accounts/8' drops the /api. Both still count as the
        // backend's and get its token.
        signIn->BaseUrl = server.Url(u"/api"_s);
        js.Register(std::make_shared<CustomizingNetworkService>(signIn, std::make_shared<HttpClientProvider>(), overlay,
                                                                telemetry, CustomizingNetworkService::Options{}));
        js.SetGlobal(u"server"_s, server.Url(u"/"_s).toString());
        js.Load(u"var network = require('network/v1');"_s);
        window.ShowQml("Rectangle { color: Theme.General_IntensityWhiteX1 }");
    }

    /// Answers each request to `path` with the next of `answers`, the last one again and again.
    void Answer(const QByteArray& path, QByteArrayList answers) {
        // The counter is shared, as a lambda that is not mutable cannot change a captured int, and
        // copies of the handler must go on with the same count. With two answers the index runs 0,
        // 1, 1 and so on; an empty list gives index -1, for which value() returns an empty array
        // and nothing is written.
        server.On(path, [answers, count = std::make_shared<int>(0)](const auto&, QTcpSocket& connection) {
            connection.write(answers.value(std::min<int>((*count)++, answers.size() - 1)));
        });
    }

    QByteArray Authorization(int request) const {
        // value() gives a default request for an index out of range, so a request that was never
        // sent shows as an empty header and not as a crash.
        return server.Requests.value(request).Headers.value("authorization");
    }

    TestWindow window;
    StubHttpServer server;
    std::shared_ptr<FakeBackendSignIn> signIn = std::make_shared<FakeBackendSignIn>();
    std::shared_ptr<CountingOverlay> overlay = std::make_shared<CountingOverlay>(
        std::make_shared<WebServiceProvider>(std::make_shared<UiThreadViewServices>()));
    std::shared_ptr<LapTelemetry> telemetry = std::make_shared<LapTelemetry>();
    // Declared last and so destroyed first, while the server and the window still exist.
    TestEngine js;
};

TEST_F(NetworkModule, AnAnswer401RefreshesTheTokenOnceAndSendsTheRequestAgain) {
    // The first request carries token-1 and gets the 401; the refresh makes it token-2, with which
    // the second gets the 200.
    Answer("/api/accounts/7", {StubHttpServer::Answer(401), StubHttpServer::Answer(200, R"({"id":7})")});
    const Value result = js.Eval(u"await network.callWebServiceAsync('accounts/7', 'GET', null)"_s);
    EXPECT_EQ(result["status"], Value(200));
    EXPECT_EQ(result["body"]["id"].AsDouble(), 7);
    ASSERT_EQ(server.Requests.size(), 2);
    EXPECT_EQ(Authorization(0), "Bearer token-1");
    EXPECT_EQ(Authorization(1), "Bearer token-2");
    EXPECT_EQ(server.Requests[1].Headers.value("accept"), "application/json");
    EXPECT_EQ(signIn->Refreshes, 1);

    // A second 401 is the answer: there is only one resend.
    Answer("/accounts/8", {StubHttpServer::Answer(401)});
    EXPECT_EQ(js.Eval(u"(await network.callWebServiceAsync('/accounts/8', 'GET', null)).status"_s), Value(401));
    EXPECT_EQ(signIn->Refreshes, 2);
    EXPECT_EQ(server.Requests.size(), 4);

    // When the renewal fails, the call rejects; the script does not get the 401 as a result.
    signIn->RefreshAnswer = RefreshStatus::CannotLogIn;
    EXPECT_EQ(js.ErrorOf(u"await network.callWebServiceAsync('/accounts/8', 'GET', null)"_s),
              "Authentication is needed, but re-Authentication failed.");
}

TEST_F(NetworkModule, TheTokenGoesOnlyToTheBackendOfItsOwnSignIn) {
    // Another user of another backend signs in right after the call's first question to the sign-in.
    StubHttpServer otherBackend;
    Answer("/api/accounts/7", {StubHttpServer::Answer(200, "{}")});
    // Takes effect after the first question, so address and token must come from one answer of the
    // sign-in: asking again for the token would send other-token to this server.
    signIn->NextSignIn = {{otherBackend.Url(u"/api"_s), u"other-token"_s}};
    EXPECT_EQ(js.Eval(u"(await network.callWebServiceAsync('accounts/7', 'GET', null)).status"_s), Value(200));
    EXPECT_EQ(Authorization(0), "Bearer token-1");

    // Or while the request is on its way: the token renewed after its 401 is of another backend and goes nowhere.
    signIn->BaseUrl = server.Url(u"/api"_s);
    signIn->Token = u"token-1"_s;
    // The backend changes before the 401 is written, so the switch is complete whenever the client
    // reacts to the answer.
    server.On("/api/accounts/8", [this, &otherBackend](const auto&, QTcpSocket& connection) {
        signIn->BaseUrl = otherBackend.Url(u"/api"_s);
        connection.write(StubHttpServer::Answer(401));
    });
    EXPECT_EQ(js.ErrorOf(u"await network.callWebServiceAsync('accounts/8', 'GET', null)"_s),
              "Another user with another backend signed in meanwhile; the request is not sent again.");
    EXPECT_EQ(server.Requests.size(), 2);
    EXPECT_TRUE(otherBackend.Requests.isEmpty());
}

TEST_F(NetworkModule, EachCallIsTimedWithItsLapsAndRecordedAtItsEndWhicheverWay) {
    Answer("/api/accounts/7", {StubHttpServer::Answer(200, "{}")});
    js.Eval(u"await network.callWebServiceAsync('accounts/7', 'GET', null)"_s);
    EXPECT_EQ(telemetry->Laps,
              QStringList({u"CallWebService"_s, u"Call WebServiceClient"_s, u"Call WebServiceClient - done"_s,
                           u"Call WebServiceClient Finished"_s, u"done"_s}));

    // An address that cannot be read fails before the request.
    telemetry->Laps.clear();
    // The bracket of the host is never closed, so no URL comes of it. "Unexpected Exception" takes
    // the place of the two laps around the request, while the closing two are recorded as before.
    EXPECT_FALSE(js.ErrorOf(u"await network.callWebServiceAsync('http://[bad', 'GET', null)"_s).isNull());
    EXPECT_EQ(telemetry->Laps, QStringList({u"CallWebService"_s, u"Unexpected Exception"_s,
                                            u"Call WebServiceClient Finished"_s, u"done"_s}));
}

TEST_F(NetworkModule, AnEmptyAddressCallsTheBackendItself) {
    // The base is set without a final slash, but the empty address is requested as /api/ with one.
    Answer("/api/", {StubHttpServer::Answer(200, R"({"service":"up"})")});
    EXPECT_EQ(js.Eval(u"(await network.callWebServiceAsync('', 'GET', null)).body.service"_s), Value("up"));
    ASSERT_EQ(server.Requests.size(), 1);
    EXPECT_EQ(Authorization(0), "Bearer token-1");

    // Only on purpose: an address or a method that is missing is refused before anything is sent.
    for (const auto& [call, refusal] : std::initializer_list<std::pair<const char*, const char*>>{
             {"undefined, 'GET'", "The argument 'url' of callWebServiceAsync must be a text; it is undefined."},
             {"null, 'GET'", "The argument 'url' of callWebServiceAsync must be a text; it is null."},
             {"''", "The argument 'method' of callWebServiceAsync must be a text such as \"GET\"; it is null."}}) {
        SCOPED_TRACE(call);
        // Each case is put in front of the last argument: "''" becomes callWebServiceAsync('',
        // null), so the null lands in the method's place and is what the refusal names.
        EXPECT_EQ(js.ErrorOf(u"await network.callWebServiceAsync("_s + QString::fromUtf8(call) + u", null)"_s),
                  refusal);
    }
    EXPECT_EQ(server.Requests.size(), 1);
}

TEST_F(NetworkModule, AnAbsoluteAddressCarriesNoToken) {
    Answer("/elsewhere", {StubHttpServer::Answer(401, "no")});
    // The address is on the same server as the backend, so the token is withheld because the
    // address is absolute, not because the host is another. The 401 leads to no refresh and is
    // handed on.
    const Value result = js.Eval(u"await network.callWebServiceAsync(server + 'elsewhere', 'GET', null)"_s);
    EXPECT_EQ(result["status"], Value(401));
    EXPECT_EQ(result["raw"], Value("no"));
    ASSERT_EQ(server.Requests.size(), 1);
    EXPECT_FALSE(server.Requests[0].Headers.contains("authorization"));
    EXPECT_EQ(signIn->Refreshes, 0);

    // Two leading slashes name a host of their own and take only the scheme from the base, so the
    // address looks relative but would leave the backend.
    EXPECT_EQ(js.ErrorOf(u"await network.callWebServiceAsync('//evil.example/x', 'GET', null)"_s),
              "Relative path as network-path is not supported!");
    EXPECT_EQ(server.Requests.size(), 1);
}

TEST_F(NetworkModule, AnErrorStatusResolvesWithStatusAndBody) {
    Answer("/api/json", {StubHttpServer::Answer(404, R"({"error":"missing"})")});
    Answer("/api/text", {StubHttpServer::Answer(404, "Not here")});
    Answer("/api/empty", {StubHttpServer::Answer(404, "   ")});
    const auto call = [this](const char* path) {
        return js.Eval(u"await network.callWebServiceAsync('"_s + QString::fromUtf8(path) + u"', 'GET', null)"_s);
    };
    const Value json = call("json");
    EXPECT_EQ(json["status"], Value(404));
    EXPECT_EQ(json["body"]["error"], Value("missing"));
    EXPECT_EQ(json["raw"], Value(R"({"error":"missing"})"));
    // A text that is not JSON gives a null body and stays in raw; one of blanks alone gives null
    // for both.
    EXPECT_TRUE(call("text")["body"].IsNull());
    EXPECT_EQ(call("text")["raw"], Value("Not here"));
    EXPECT_TRUE(call("empty")["body"].IsNull());
    EXPECT_TRUE(call("empty")["raw"].IsNull());
}

TEST_F(NetworkModule, SendsTheBodyAsJsonWithTheHeadersThatAreTexts) {
    Answer("/api/notes", {StubHttpServer::Answer(201)});
    js.Run(u"await network.callWebServiceAsync('notes', 'POST', 'a \"note\"', "
           u"{headers: {'X-Device': 'tablet', 'X-None': null}, timeout: 5})"_s);
    ASSERT_EQ(server.Requests.size(), 1);
    EXPECT_EQ(server.Requests[0].Method, "POST");
    // A script text is sent as a JSON text, with its quotes and escapes, not as bare characters.
    EXPECT_EQ(server.Requests[0].Body, R"("a \"note\"")");
    EXPECT_EQ(server.Requests[0].Headers.value("content-type"), "application/json");
    EXPECT_EQ(server.Requests[0].Headers.value("x-device"), "tablet");
    // A null header is left out without an error, whereas the number below is refused.
    EXPECT_FALSE(server.Requests[0].Headers.contains("x-none"));

    EXPECT_EQ(js.ErrorOf(u"await network.callWebServiceAsync('notes', 'POST', null, {headers: {'X-Count': 2}})"_s),
              "The Header is invalid!");
    EXPECT_EQ(js.ErrorOf(u"await network.callWebServiceAsync('notes', 'POST', { count: 2n })"_s),
              "The argument 'body' of callWebServiceAsync must be a value that JSON can hold; it is an object.");
    EXPECT_EQ(server.Requests.size(), 1);
}

TEST_F(NetworkModule, ACallThatTimesOutResolvesWithNull) {
    server.On("/api/slow", [](const auto&, QTcpSocket&) {}); // Never answers.
    // The timeout is in seconds, here 200 ms. Running out of it resolves with null and does not
    // reject, and the request is not repeated.
    EXPECT_TRUE(js.Eval(u"await network.callWebServiceAsync('slow', 'GET', null, {timeout: 0.2})"_s).IsNull());
    EXPECT_EQ(server.Requests.size(), 1);
    // A cancelled call is no unexpected one.
    EXPECT_FALSE(telemetry->Laps.contains(u"Unexpected Exception"_s));
}

TEST_F(NetworkModule, RefusesATimeoutThatNoRequestCanWaitAsAScriptsMistake) {
    const LogCapture log(LogLevel::Debug);
    for (const char* timeout : {"0", "-1", "1e300"}) {
        SCOPED_TRACE(timeout);
        // JavaScript writes 1e300 as 1e+300, so the expected text is adapted; "0" and "-1" come
        // back as they were given.
        EXPECT_EQ(js.ErrorOf(u"await network.callWebServiceAsync('notes', 'GET', null, {timeout: "_s +
                             QString::fromLatin1(timeout) + u"})"_s),
                  u"The option 'timeout' of 'callWebServiceAsync' must be a number of seconds above 0 and at most "
                  "2147483; it is "_s +
                      QString::fromLatin1(timeout).replace(u"e300"_s, u"e+300"_s) + u'.');
    }
    EXPECT_TRUE(server.Requests.isEmpty());
    EXPECT_FALSE(log.Contains(LogLevel::Error, u"WebService"_s)) << log.Text().toStdString();

    // A call that showed the overlay no longer follows its Cancel once it has ended.
    EXPECT_FALSE(log.Contains(u"Event removed"_s));
    Answer("/api/accounts/7", {StubHttpServer::Answer(200, "{}")});
    // The upper bound itself is allowed. As milliseconds it is 2147483000, which still fits a
    // signed 32-bit integer; one second more would not.
    js.Eval(u"await network.callWebServiceAsync('accounts/7', 'GET', null, {timeout: 2147483})"_s);
    EXPECT_TRUE(log.Contains(LogLevel::Debug, u"[WebService C1/S1] Event removed"_s)) << log.Text().toStdString();
}

TEST_F(NetworkModule, AnAnswerCutShortRejectsInsteadOfPassingForSuccess) {
    // Announces 100 bytes but sends 5 before hanging up. The status is 200, so it is the missing
    // rest that must turn the call into a failure.
    server.On("/api/cut", [](const auto&, QTcpSocket& connection) {
        connection.write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n{\"par");
        connection.disconnectFromHost();
    });
    EXPECT_FALSE(js.ErrorOf(u"await network.callWebServiceAsync('cut', 'GET', null)"_s).isNull());
}

// The service that ends the call logs its failure; the client below it adds no second report of the same error.
TEST_F(NetworkModule, AFailedCallIsReportedInTheLogOnce) {
    server.On("/api/cut", [](const auto&, QTcpSocket& connection) {
        connection.write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"par");
        connection.disconnectFromHost();
    });
    server.On("/api/hangup", [](const auto&, QTcpSocket& connection) { connection.disconnectFromHost(); });
    for (const QString& path : {u"cut"_s, u"hangup"_s}) {
        const LogCapture log(LogLevel::Error);
        EXPECT_FALSE(js.ErrorOf(u"await network.callWebServiceAsync('%1', 'GET', null)"_s.arg(path)).isNull());
        const auto reports = std::ranges::count_if(
            log.Entries(), [](const LogEntry& entry) { return entry.Message.startsWith(u"Exception (handled)"_s); });
        EXPECT_EQ(reports, 1) << path << "\n" << log.Text();
    }
}

TEST_F(NetworkModule, CancellingTheOverlayAbortsTheCallsThatShareIt) {
    server.On("/api/slow", [](const auto&, QTcpSocket&) {}); // Never answers.
    // The calls are only started here and their promise is kept; an await inside the script would
    // not return, as no answer comes.
    Await(js->LoadCodeAsync(u"var calls = Promise.all([network.callWebServiceAsync('slow', 'GET', null), "
                            u"network.callWebServiceAsync('slow', 'GET', null)]);"_s));
    WaitUntil([this] { return server.Requests.size() == 2; }); // Both wait for their answers.
    window.Click("button.cancel");
    EXPECT_EQ(js.Eval(u"await calls"_s), Value(ValueList{Value::Null(), Value::Null()}));
    window.WaitUntilGone("WebServicePopup");

    // A call after the cancelling gets its answer: the cancellation belongs to the session that
    // ended and does not carry over.
    Answer("/api/fast", {StubHttpServer::Answer(200, "1")});
    EXPECT_EQ(js.Eval(u"(await network.callWebServiceAsync('fast', 'GET', null)).body"_s).AsDouble(), 1);
    window.WaitUntilGone("WebServicePopup");

    // The overlay's closing event ends them as its button does.
    Await(js->LoadCodeAsync(u"calls = Promise.all([network.callWebServiceAsync('slow', 'GET', null), "
                            u"network.callWebServiceAsync('slow', 'GET', null)]);"_s));
    WaitUntil([this] { return server.Requests.size() == 5; });
    // The event is inherited by the counting wrapper, the object that the service was given, and
    // so is raised there and not on the wrapped overlay.
    overlay->OnClosingEvent();
    EXPECT_EQ(js.Eval(u"await calls"_s), Value(ValueList{Value::Null(), Value::Null()}));
    window.WaitUntilGone("WebServicePopup");
}

// Each call ends its part of the session once: counted twice, the next session never reached its last call.
TEST_F(NetworkModule, AnOverlayThatCannotCloseFailsNoCallAndTheNextSessionStillClosesItsOwn) {
    Answer("/api/fast", {StubHttpServer::Answer(200, "1")});
    overlay->FailNextClose = true;
    {
        const LogCapture log(LogLevel::Error);
        // The answer still reaches the script; the failed close is only logged.
        EXPECT_EQ(js.Eval(u"(await network.callWebServiceAsync('fast', 'GET', null)).body"_s).AsDouble(), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "The loading overlay could not be closed.")) << log.Text();
    }
    EXPECT_EQ(overlay->Closes, 1);

    EXPECT_EQ(js.Eval(u"(await network.callWebServiceAsync('fast', 'GET', null)).body"_s).AsDouble(), 1);
    // One more close for the second session. It is the first to reach the real overlay, so this is
    // the one that takes the popup away.
    EXPECT_EQ(overlay->Closes, 2);
    window.WaitUntilGone("WebServicePopup");
}

TEST_F(NetworkModule, RefusesAnAnswerAboveItsLimitBeforeHoldingItWhole) {
    TestEngine limited;
    limited.Register(std::make_shared<CustomizingNetworkService>(
        signIn, std::make_shared<HttpClientProvider>(), overlay, telemetry,
        CustomizingNetworkService::Options{.MaximumAnswer = {1000, u"scripts.maximumAnswerBytes"_s}}));
    limited.SetGlobal(u"server"_s, server.Url(u"/"_s).toString());
    limited.Load(u"var network = require('network/v1');"_s);
    // A declared length is refused before the body is read; the server never sends more than its first bytes.
    server.On("/declared", [](const auto&, QTcpSocket& connection) {
        // 4294967296 is 2 to the power of 32, which a 32-bit length would cut to 0 and let pass
        // the limit.
        connection.write("HTTP/1.1 200 OK\r\nContent-Length: 4294967296\r\n\r\n" + QByteArray(100, 'x'));
    });
    // Without a length the read stops once it passes the limit; the body would never end.
    server.On("/endless", [](const auto&, QTcpSocket& connection) {
        connection.write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
        // 258 is hexadecimal for 600, so the second chunk brings the total to 1200 and passes the
        // limit. The empty chunk that ends such a body is never sent.
        for (int chunk = 0; chunk < 3; ++chunk)
            connection.write("258\r\n" + QByteArray(600, 'x') + "\r\n");
    });
    // Exactly the limit, which is still allowed.
    Answer("/fits", {StubHttpServer::Answer(200, QByteArray(1000, 'x'))});

    const auto call = [&](const char* path) {
        return limited.ErrorOf(Format("await network.callWebServiceAsync(server + '{}', 'GET', null)", path));
    };
    // The two refusals differ: this one knows the size from the header and has read none of the
    // body, the next knows only that the limit was passed.
    EXPECT_EQ(call("declared"), Format("The answer from '{}' is 4294967296 bytes, more than the 1000 bytes that "
                                       "\"scripts.maximumAnswerBytes\" allows; it was not read.",
                                       server.Url(u"/declared"_s).toString()));
    EXPECT_EQ(call("endless"), Format("The answer from '{}' is more than the 1000 bytes that "
                                      "\"scripts.maximumAnswerBytes\" allows; it was not read further.",
                                      server.Url(u"/endless"_s).toString()));
    EXPECT_EQ(limited.Eval(u"(await network.callWebServiceAsync(server + 'fits', 'GET', null)).raw.length"_s),
              Value(1000));
}

} // namespace
} // namespace Korvid
