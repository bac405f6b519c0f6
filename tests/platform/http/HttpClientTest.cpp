/*
 * Drives the HTTP client against a stub server in the same process, from the bytes of a request to
 * the way an answer is streamed, cut off, cancelled or timed out. Handlers on the server either
 * send a prepared answer or keep the connection in `hanging`, through which a test continues,
 * watches or leaves the transfer. Tests about time replace the clock with ManualTimers and wait
 * until a request or timer is really under way before moving it. What the server recorded in
 * Requests shows what was sent, and how often.
 */
#include "framework/tasks/Executor.h"
#include "platform/TestFolder.h"
#include "platform/http/CertificatePolicy.h"
#include "platform/http/CookieContainer.h"
#include "platform/http/HttpFixture.h"
#include "platform/http/HttpTransport.h"
#include "support/core/ManualTimers.h"

#include <zlib.h>

namespace Korvid {
namespace {

// These are window sizes in zlib's notation: 15 is the largest window with a zlib header, 16 more
// asks for a gzip header instead, and a negative value leaves out header and checksum.
constexpr int GZipFrame = 31;
constexpr int ZlibFrame = 15;
constexpr int NoFrame = -15;

// Packs in a single call: deflateBound gives a buffer large enough for the worst case, so Z_FINISH
// completes at once and the buffer is cut to the bytes really written. `plain` is a copy because
// zlib wants a pointer to non-const data.
QByteArray Compress(QByteArray plain, int frame = GZipFrame) {
    z_stream stream{};
    deflateInit2(&stream, 1, Z_DEFLATED, frame, 8, Z_DEFAULT_STRATEGY);
    QByteArray packed(qsizetype(deflateBound(&stream, plain.size())), 0);
    stream.next_in = reinterpret_cast<Bytef*>(plain.data());
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    deflate(&stream, Z_FINISH);
    packed.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

class HttpClientTest : public HttpFixture {
protected:
    /// Answers "/hang" with `start` and then nothing more.
    void Hang(const QByteArray& start = {}) {
        // `start` is captured by value because the handler runs after Hang has returned. The
        // pointer in `hanging` changes only when the request arrives, so wait for that before
        // using it.
        server.On("/hang", [this, start](const Request&, QTcpSocket& connection) {
            connection.write(start);
            hanging = &connection;
        });
    }

    // Returns once the headers are there and leaves the body to be read by the test. Get, in
    // contrast, is used where the whole answer is wanted.
    HttpResponse Stream(const QString& target) {
        return Await(client->GetAsync(server.Url(target), HttpCompletionOption::ResponseHeadersRead));
    }

    // Needs a handler to have set `hanging` already, as it reads the state through that pointer.
    void WaitForDisconnect() {
        WaitUntil([&] { return hanging->state() == QAbstractSocket::UnconnectedState; });
    }

    /// What `send` failed with; none if it did not fail so.
    template <class Send>
    static std::optional<HttpRequestException> FailureOf(Send send) {
        // Exceptions of another type are not caught here and fail the calling test.
        try {
            send();
        } catch (const HttpRequestException& error) {
            return error;
        }
        return std::nullopt;
    }

    QTcpSocket* hanging = nullptr;
};

TEST_F(HttpClientTest, SendsMethodHeadersAndBody) {
    server.On("/base/a", Answer(201, "made", {"ETag: \"v1\"", "X-Twice: 1", "X-Twice: 2"}));
    // The slash at the end matters: relative to "/base/" the address "a" becomes "/base/a", while
    // relative to "/base" it would become "/a".
    client->SetBaseAddress(server.Url("/base/"));
    client->SetDefaultRequestHeaders({{"X-Default", "d"}, {"X-Both", "default"}});

    const HttpResponse response = Await(client->SendAsync({.Method = "PATCH",
                                                           .Uri = QUrl("a?x=1%2B2"),
                                                           .Headers = {{"x-both", "own"}},
                                                           .Content = HttpContent::FromForm({{"a b", "1+2&ü"}})}));

    const Request& sent = server.Requests.at(0);
    EXPECT_EQ(sent.Method, "PATCH");
    EXPECT_EQ(sent.Target, "/base/a?x=1%2B2");
    EXPECT_EQ(sent.Headers["x-default"], "d");
    // Header names are compared without regard to case, so the request's own "x-both" replaces the
    // default "X-Both".
    EXPECT_EQ(sent.Headers["x-both"], "own");
    EXPECT_EQ(sent.Headers["content-type"], "application/x-www-form-urlencoded");
    // In a form a bare plus sign would be read as a space and an ampersand would start the next
    // field. So "1+2&ü" goes out as "1%2B2%26%C3%BC", with ü as its two UTF-8 bytes.
    EXPECT_EQ(sent.Body, "a%20b=1%2B2%26%C3%BC");
    EXPECT_EQ(response.ReasonPhrase, "Created");
    EXPECT_EQ(response.Headers.Get("etag"), "\"v1\"");
    EXPECT_EQ(response.Headers.Get("X-Twice"), "1, 2");
    EXPECT_EQ(Await(response.Content->ReadTextAsync()), "made");
}

TEST_F(HttpClientTest, ErrorStatusesAreAnswersWithTheirBodies) {
    for (const char* challenge : {"X-None: 1", "WWW-Authenticate: Bearer", "WWW-Authenticate: Basic realm=x"}) {
        for (const int status : {400, 401, 403, 404, 409, 500, 503}) {
            server.On("/a", Answer(status, "why", {challenge}));
            const HttpResponse response = Get("/a");
            EXPECT_EQ(response.StatusCode, status);
            EXPECT_EQ(Await(response.Content->ReadTextAsync()), "why") << status << challenge;
        }
    }
    // Three challenges times seven statuses make 21. One more would mean that a 401 had set off a
    // second attempt.
    EXPECT_EQ(server.Requests.size(), 21);
}

TEST_F(HttpClientTest, AnswersWithoutABodyEndAtTheirHead) {
    // The length tells what a GET would bring; a client that waited for these 5000 bytes after a
    // HEAD would hang. Likewise the 304 names gzip but has no body, and unpacking nothing must not
    // count as a broken stream.
    server.On("/head", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n");
    server.On("/same", "HTTP/1.1 304 Not Modified\r\nContent-Encoding: gzip\r\n\r\n");

    EXPECT_EQ(Await(client->SendAsync({.Method = "HEAD", .Uri = server.Url("/head")})).ContentLength(), 5000);
    EXPECT_EQ(Get("/same").StatusCode, 304);
}

TEST_F(HttpClientTest, RefusesRequestsThatCouldDoSomethingElse) {
    EXPECT_THROW(Await(client->GetAsync(QUrl("file:///etc/passwd"))), ArgumentException);
    // Line breaks in a method, a header name or a header value would end the line early and let
    // the rest pass as further lines of the request.
    EXPECT_THROW(Await(client->SendAsync({.Method = "GET / HTTP/1.1\r\n", .Uri = server.Url()})), ArgumentException);
    EXPECT_THROW(HttpHeaders().Add("A", "1\r\nB: 2"), ArgumentException);
    EXPECT_THROW(HttpHeaders().Add("A: 1\r\nB", "2"), ArgumentException);
}

TEST_F(HttpClientTest, UnpacksWhatItAskedFor) {
    const QByteArray plain = QByteArray("record,").repeated(500'000);
    client = provider.GetHttpClient(DecompressionMethods::All);
    // A gzip body may consist of several packed pieces in a row; here the first holds 9 bytes and
    // the second the rest. Servers send "deflate" both with and without the zlib header, so both
    // have to be recognised.
    for (const auto& [encoding, packed] : std::initializer_list<std::pair<QByteArray, QByteArray>>{
             {"gzip", Compress(plain)},
             {"gzip", Compress(plain.left(9)) + Compress(plain.mid(9))},
             {"deflate", Compress(plain, ZlibFrame)},
             {"deflate", Compress(plain, NoFrame)}}) {
        server.On("/a", Answer(200, packed, {"Content-Encoding: " + encoding}));
        const HttpResponse response = Get("/a");
        EXPECT_TRUE(Await(response.Content->ReadAllAsync()) == plain);
        // The Content-Length header counts packed bytes, which says nothing about the size of what
        // is read here.
        EXPECT_EQ(response.ContentLength(), std::nullopt);
    }
    EXPECT_EQ(server.Requests.last().Headers["accept-encoding"], "gzip, deflate");

    client = provider.GetHttpClient(DecompressionMethods::None);
    // The server still gives its last answer, the one packed without a header, and it must come
    // through as it was sent.
    EXPECT_TRUE(Await(Get("/a").Content->ReadAllAsync()) == Compress(plain, NoFrame));
    EXPECT_EQ(server.Requests.last().Headers["accept-encoding"], "identity");
}

TEST_F(HttpClientTest, AnIncompleteAnswerIsAnError) {
    const QByteArray packed = Compress(QByteArray("record,").repeated(1000));
    // The cases are, in order: nothing, something other than HTTP, a body of 7 bytes where 10 were
    // announced, the same with 5 MB and with an error status, chunks without the closing one, a
    // gzip stream that breaks off although the length is right, and a body that is not gzip.
    for (const QByteArray& answer : {
             QByteArray(),
             QByteArray("no http\r\n\r\n"),
             Answer(200, "0123456789").chopped(3),
             Answer(200, QByteArray(5'000'000, 'x')).chopped(3),
             Answer(500, "0123456789").chopped(3),
             QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n"),
             Answer(200, packed.chopped(5), {"Content-Encoding: gzip"}),
             Answer(200, "not gzip at all", {"Content-Encoding: gzip"}),
         }) {
        server.On("/a", [&](const Request&, QTcpSocket& connection) {
            connection.write(answer);
            connection.disconnectFromHost();
        });
        const std::optional<HttpRequestException> failure = FailureOf([&] { Get("/a"); });
        ASSERT_TRUE(failure) << answer.left(80).toStdString();
        EXPECT_FALSE(failure->FoundNoServer()) << "a server answered: " << answer.left(80).toStdString();
    }
    // The address is taken while the server still listens. After close() nothing answers at that
    // port, so the connection is refused.
    const QUrl address = server.Url();
    server.close();
    EXPECT_THROWS(Await(client->GetAsync(address)), HttpRequestException, "refused");
    // Nothing was sent, which tells a network or server that is away from one that broke off.
    for (const QUrl& away : {address, QUrl(u"http://no-such-host.invalid/"_s)}) {
        // Names under .invalid are reserved never to exist, so the second address fails at the
        // lookup and the first at the connection.
        const std::optional<HttpRequestException> failure = FailureOf([&] { Await(client->GetAsync(away)); });
        ASSERT_TRUE(failure) << away.toString().toStdString();
        EXPECT_TRUE(failure->FoundNoServer()) << away.toString().toStdString();
    }
}

TEST_F(HttpClientTest, APostThatGotNoAnswerIsNotSentAgain) {
    server.On("/a", [](const Request&, QTcpSocket& connection) { connection.disconnectFromHost(); });
    const HttpRequest post{.Method = "POST", .Uri = server.Url("/a"), .Content = HttpContent::FromText("x", "a/b")};

    // A connection closed without an answer leaves open whether the server acted on the request.
    // Repeating a POST could do its work twice, so the failure goes to the caller.
    EXPECT_THROW(Await(client->SendAsync(post)), HttpRequestException);

    EXPECT_EQ(server.Requests.size(), 1);
}

TEST_F(HttpClientTest, ASlowReaderGetsAllOfAnAnswerWhoseServerHasClosed) {
    const QByteArray body = QByteArray("0123456789").repeated(200'000);
    // The first answer announces its length; the second does not, so its end is the closing of the
    // connection.
    for (const QByteArray& answer : {Answer(200, body, {"Connection: close"}), "HTTP/1.1 200 OK\r\n\r\n" + body}) {
        server.On("/a", [&](const Request&, QTcpSocket& connection) {
            connection.write(answer);
            connection.disconnectFromHost();
            hanging = &connection;
        });
        const HttpResponse response = Stream("/a");
        // Reading starts after the connection has closed, so what had arrived by then must not be
        // thrown away with it.
        WaitForDisconnect();
        EXPECT_TRUE(Await(response.Content->ReadAllAsync()) == body);
    }
}

TEST_F(HttpClientTest, AGigabyteAnswerIsTakenOnlyAsFastAsItIsRead) {
    constexpr qint64 Total = 1 << 30;
    const QByteArray block(1 << 20, 'x');
    qint64 sent = 0;
    server.On("/big", [&](const Request&, QTcpSocket& connection) {
        connection.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(Total) + "\r\n\r\n");
        // Refills whenever the socket has passed something on, and stops at 1 MiB or more waiting,
        // so less than 2 MiB are queued here at any time. `sent` therefore grows about as fast as
        // the other side takes the data. The total is 1024 blocks, so it is met exactly.
        QObject::connect(&connection, &QIODevice::bytesWritten, &connection, [&] {
            while (sent < Total && connection.bytesToWrite() < block.size())
                sent += connection.write(block);
        });
    });
    server.On("/small", Answer(200));

    // With a body, like a hub-data query: Qt starts such a request later than one without.
    const HttpResponse response = Await(client->SendAsync(
        {.Method = "POST", .Uri = server.Url("/big"), .Content = HttpContent::FromBytes("{}", "application/json")},
        HttpCompletionOption::ResponseHeadersRead));
    // These give the server time to run ahead, and show that a stalled transfer holds up no other.
    for (int i = 0; i < 300; ++i)
        Get("/small");
    qint64 received = 0;
    // Nothing has been read yet, so the lead is all that was sent. A client that collected the
    // body by itself would show up here.
    qint64 greatestLead = sent;
    // An empty piece marks the end of the body.
    while (const qint64 size = Await(response.Content->ReadAsync()).size()) {
        received += size;
        greatestLead = std::max(greatestLead, sent - received);
    }

    EXPECT_EQ(received, Total);
    EXPECT_LT(greatestLead, 64 << 20); // Most of that is the kernel's socket buffers.
}

TEST_F(HttpClientTest, StreamsAMultipartFormFromDisk) {
    const TestFolder folder;
    const QByteArray zip = QByteArray("0123456789").repeated(300'000);
    qint64 progress = 0;
    const HttpContent form = HttpContent::FromParts({
        {"message", HttpContent::FromBytes("{}", "application/json")},
        {"attachment",
         HttpContent::FromFile(folder.Write("logs.zip", zip), "application/zip",
                               [&](qint64 bytes) {
                                   EXPECT_TRUE(Executor::Ui()->IsCurrent());
                                   progress = bytes;
                               }),
         "a\"\r\n.zip"},
    });
    // A 307 asks for the same method and body at the new address, so the file has to be read a
    // second time from its start. That second request is the one examined below.
    server.On("/moved", Answer(307, "", {"Location: /report"}));

    Await(client->SendAsync({.Method = "POST", .Uri = server.Url("/moved"), .Content = form}));

    const Request& sent = server.Requests.at(1);
    // The boundary is taken from the header, as the client chooses it. The large file is then
    // replaced by "ZIP" to keep the comparison short. The quote and line break in the file name
    // must arrive encoded, or they would end the header.
    const QByteArray line = "--" + sent.Headers["content-type"].mid(qstrlen("multipart/form-data; boundary="));
    EXPECT_EQ(QByteArray(sent.Body).replace(zip, "ZIP"),
              line +
                  "\r\nContent-Disposition: form-data; name=\"message\"\r\n"
                  "Content-Type: application/json\r\n\r\n{}\r\n" +
                  line +
                  "\r\nContent-Disposition: form-data; name=\"attachment\"; filename=\"a%22%0D%0A.zip\"\r\n"
                  "Content-Type: application/zip\r\n\r\nZIP\r\n" +
                  line + "--\r\n");
    // Progress counts the bytes of the file without the form around it, and starts again for the
    // second sending: 3,000,000 and not twice that.
    EXPECT_EQ(progress, zip.size());
}

TEST_F(HttpClientTest, AFileThatShrinksFailsItsUpload) {
    const TestFolder folder;
    const HttpContent content = HttpContent::FromFile(folder.Write("a", QByteArray(500'000, 'x')), "text/plain");
    // The content was made while the file had 500,000 bytes. The 400,000 now missing must end the
    // upload with an error, not leave it waiting.
    QFile::resize(folder("a"), 100'000);

    const std::optional<HttpRequestException> failure =
        FailureOf([&] { Await(client->SendAsync({.Method = "PUT", .Uri = server.Url(), .Content = content})); });
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->FoundNoServer()) << "the server took the start of it";
}

TEST_F(HttpClientTest, CopyingToAFullDiskFails) {
    server.On("/a", Answer(200, "small enough to stay in a buffer"));
    QFile full("/dev/full");
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));

    // Opening /dev/full succeeds, and this short text fits into the file's buffer. The error
    // appears only if the copy flushes before it reports success.
    EXPECT_THROW(Await(Stream("/a").Content->CopyToAsync(full)), IOException);
}

TEST_F(HttpClientTest, CancellingOrDroppingEndsTheTransfer) {
    Hang();
    const CancellationSource source;
    const auto send = client->GetAsync(server.Url("/hang"), source.Token());
    // Cancelling before the request has reached the server would test a request that never
    // started.
    WaitUntil([&] { return hanging; });
    source.Cancel();
    EXPECT_THROWS(Await(send), OperationCanceledException, "canceled");
    WaitForDisconnect();

    // The headers announce 6 bytes and 3 of them follow, so the first read succeeds and the next
    // one has to wait.
    Hang(Answer(200, "abcdef").chopped(3));
    HttpResponse response = Stream("/hang");
    EXPECT_EQ(Await(response.Content->ReadAsync()), "abc");
    const CancellationSource reading;
    const auto read = response.Content->ReadAsync(reading.Token());
    reading.Cancel();
    EXPECT_THROW(Await(read), OperationCanceledException);
    // Assigning an empty response gives up the content, after which the server must see the
    // connection end.
    response = {};
    WaitForDisconnect();
}

TEST_F(HttpClientTest, TheTimeoutCoversTheSendAndEachRead) {
    ManualTimers timers;
    client->SetTimeout(5s);
    Hang(Answer(200, "abc").chopped(3));

    const auto send = client->GetAsync(server.Url("/hang"));
    WaitUntil([&] { return hanging; });
    timers.Advance(5s);
    EXPECT_THROW(Await(send), HttpTimeoutException);

    const HttpResponse response = Stream("/hang");
    // The hour passes with no read waiting, so it does not count: the limit is for the client's
    // waiting, not for the pace of its reader.
    timers.Advance(1h);
    hanging->write("a");
    EXPECT_EQ(Await(response.Content->ReadAsync()), "a");
    const auto read = response.Content->ReadAsync();
    // The read must have set its timer before time moves. Advanced too early, the clock would pass
    // by and the timer would start at the later time.
    timers.WaitForDelay(5s);
    timers.Advance(5s);
    EXPECT_THROW(Await(read), HttpTimeoutException);
}

TEST_F(HttpClientTest, TheSilenceLimitEndsAWaitWithNothingArrivingButNotASlowAnswer) {
    ManualTimers timers;
    // The overall timeout is set far away, so that the silence limit of 30 seconds is what ends a
    // wait here.
    client->SetTimeout(12h);
    client->SetSilenceLimit(30s);
    Hang(Answer(200, "abc").chopped(3));
    server.On("/silent", [](const Request&, QTcpSocket&) {});

    const auto send = client->GetAsync(server.Url("/silent"));
    WaitUntil([&] { return server.Requests.size() == 1; });
    // The client's own news of the request may come after the server has it, and starts the silence again.
    timers.Outwait(30s, [&] { return send.IsCompleted(); });
    EXPECT_THROW(Await(send), HttpTimeoutException);

    const HttpResponse response = Stream("/hang");
    // Each piece arrives after 20 seconds. Together that is 40, more than the limit, but the
    // silence is counted anew and neither read fails. The third announced byte is never sent, so
    // the last read runs into the limit.
    for (const QByteArray piece : {"a", "b"}) {
        const auto read = response.Content->ReadAsync();
        timers.WaitForDelay(30s);
        timers.Advance(20s);
        hanging->write(piece);
        EXPECT_EQ(Await(read), piece);
    }
    const auto read = response.Content->ReadAsync();
    timers.Outwait(30s, [&] { return read.IsCompleted(); });
    EXPECT_THROW(Await(read), HttpTimeoutException);
}

TEST_F(HttpClientTest, EndingTheProviderCancelsWhatRuns) {
    Hang(Answer(200, "abc").chopped(3));
    // The provider is a temporary and is gone after this statement, yet the client goes on
    // working. What runs is cancelled when the client is released as well.
    client = HttpClientProvider().GetHttpClient();
    const HttpResponse response = Stream("/hang");
    const auto read = response.Content->ReadAsync();
    const auto send = client->GetAsync(server.Url("/hang"));
    // Two requests at the server mean that the one with a waiting read and the one still without
    // an answer are both under way.
    WaitUntil([&] { return server.Requests.size() == 2; });

    client.reset();

    EXPECT_THROW(Await(read), OperationCanceledException);
    EXPECT_THROW(Await(send), OperationCanceledException);
    // A read begun after the end fails in the same way and does not wait for data that can no
    // longer come.
    EXPECT_THROW(Await(response.Content->ReadAsync()), OperationCanceledException);
}

TEST_F(HttpClientTest, AWorkerThreadMayBlockOnARequest) {
    server.On("/a", Answer(200, "abc"));

    // The address is fetched here, on the thread of the server, and copied into the work. Wait
    // blocks the worker while the test's own thread goes on serving the request.
    const auto work = [&, uri = server.Url("/a")] {
        return client->GetAsync(uri, HttpCompletionOption::ResponseHeadersRead).Wait().Content->ReadAsync().Wait();
    };

    EXPECT_EQ(Await(Executor::Pool()->RunAsync(work)), "abc");
}

TEST_F(HttpClientTest, ClientsShareOneJarThatALogoutEmptiesForGood) {
    server.On("/login", Answer(200, "",
                               {"Set-Cookie: a=1; Path=/", "Set-Cookie: b=2; Path=/; HttpOnly",
                                "Set-Cookie: foreign=3; Domain=example.com"}));
    Await(provider.GetHttpClient()->GetAsync(server.Url("/login")));
    Get("/data");
    // The cookies were set through one client and are sent by another. The one for example.com is
    // refused, as the answer came from a different host.
    EXPECT_EQ(server.Requests.last().Headers["cookie"], "a=1; b=2");
    EXPECT_EQ(provider.GetCookieContainer()->AllCookies().size(), 2);

    Hang();
    const auto late = client->GetAsync(server.Url("/hang"));
    WaitUntil([&] { return hanging; });
    // The request is still open when the jar is emptied. Its answer sets a cookie afterwards,
    // which must not bring the ended session back.
    provider.ClearCookies();
    hanging->write(Answer(200, "", {"Set-Cookie: a=renewed; Path=/"}));
    Await(late);

    Get("/data");
    EXPECT_FALSE(server.Requests.last().Headers.contains("cookie"));
}

TEST(HttpTransportDeathTest, IsUsedOnlyOnTheThreadThatSentFirst) {
    HttpTransport transport(std::make_shared<CookieContainer>(), std::make_shared<CertificatePolicy>());
    // The address is refused before any connection is made, so no server is needed. Even this
    // refused call settles which thread the transport belongs to.
    const auto send = [&] { return transport.SendAsync({.Uri = QUrl("file:///etc/passwd")}, {}, {}, {}); };
    EXPECT_THROW(Await(send()), ArgumentException);
    // EXPECT_DEATH runs its statement in a child process, so the abort caused by the second thread
    // does not end the test run.
    EXPECT_DEATH(std::thread([&] { Detach(send()); }).join(), "outside its own thread");
}

} // namespace
} // namespace Korvid
