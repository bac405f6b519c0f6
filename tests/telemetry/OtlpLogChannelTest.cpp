#include "telemetry/OtlpLogChannel.h"

#include "foundation/values/Json.h"
#include "platform/http/HttpClientProvider.h"
#include "support/core/Await.h"
#include "support/core/ImmutableFile.h"
#include "support/core/ManualTimers.h"
#include "support/devhub/TestBackend.h"
#include "support/http/StubHttpServer.h"
#include "support/logging/LogCapture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// The records of one resource, as the service parses a request.
ValueList Records(const StubHttpServer::Request& request) {
    return ParseJson(request.Body)["resourceLogs"]
        .AsList()
        .first()["scopeLogs"]
        .AsList()
        .first()["logRecords"]
        .AsList();
}

class OtlpLogChannelTest : public testing::Test {
protected:
    std::shared_ptr<OtlpLogChannel> Channel(std::optional<QUrl> url) {
        auto channel = OtlpLogChannel::Create({.Url = std::move(url),
                                               .AppSecret = u"0b6a3f1e-8c2d-4e5f-9a7b-1c2d3e4f5a6b"_s,
                                               .Version = u"3.1.0"_s,
                                               .QueueFolder = QueueFolder(),
                                               .Capacity = 3},
                                              http);
        made.push_back(channel);
        return channel;
    }
    // A send that the service never answered must not outlive the service and the folder.
    void TearDown() override {
        for (const auto& weak : made)
            if (const auto channel = weak.lock())
                channel->Close();
        WaitUntil([&] { return std::ranges::all_of(made, &std::weak_ptr<OtlpLogChannel>::expired); });
    }
    QString QueueFolder() const { return folder.filePath(u"telemetry"_s); }
    qsizetype Queued() const { return QDir(QueueFolder()).entryList({u"*.json"_s}, QDir::Files).size(); }

    static TelemetryRecord Event(const QString& name) {
        return {.Time = DateTime::Parse(u"2025-04-13T10:31:10Z"), .Name = name, .Attributes = {{u"Tab"_s, u"Parts"_s}}};
    }

    std::vector<std::weak_ptr<OtlpLogChannel>> made;
    QTemporaryDir folder;
    std::shared_ptr<HttpClientProvider> http = std::make_shared<HttpClientProvider>();
    StubHttpServer service;
};

TEST_F(OtlpLogChannelTest, SendsEventsAndCrashesAsOpenTelemetryLogsWithTheAppSecret) {
    service.On("/v1/logs", StubHttpServer::Answer(200, "{}", {"Content-Type: application/json"}));
    const auto channel = Channel(service.Url());
    channel->Enqueue(Event(u"Tabs"_s));
    WaitUntil([&] { return !service.Requests.isEmpty(); });
    channel->Enqueue({.RecordKind = TelemetryRecord::Kind::Crash,
                      .Name = u"SIGSEGV"_s,
                      .ExceptionType = u"SIGSEGV"_s,
                      .ExceptionMessage = u"Segmentation fault"_s,
                      .StackTrace = u"#0 main"_s,
                      .LogText = u"last line"_s});
    WaitUntil([&] { return service.Requests.size() == 2 && Queued() == 0; });

    const auto& request = service.Requests[0];
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Headers.value("authorization"), "Bearer 0b6a3f1e-8c2d-4e5f-9a7b-1c2d3e4f5a6b");
    EXPECT_TRUE(request.Headers.value("content-type").startsWith("application/json"));
    const Value resource = ParseJson(request.Body)["resourceLogs"].AsList().first()["resource"];
    EXPECT_EQ(ToJson(resource["attributes"]), R"([{"key":"service.name","value":{"stringValue":"Tambrel"}},)"
                                              R"({"key":"service.version","value":{"stringValue":"3.1.0"}}])");
    const Value event = Records(request).first();
    EXPECT_EQ(event["severityText"].AsString(), u"INFO"_s);
    EXPECT_EQ(event["timeUnixNano"].AsString(), u"1744540270000000000"_s);
    EXPECT_EQ(ToJson(event["attributes"]), R"([{"key":"event.name","value":{"stringValue":"Tabs"}},)"
                                           R"({"key":"Tab","value":{"stringValue":"Parts"}}])");

    const Value crash = Records(service.Requests[1]).first();
    EXPECT_EQ(crash["severityText"].AsString(), u"FATAL"_s);
    EXPECT_EQ(crash["severityNumber"].AsInt64(), 21);
    QStringList keys;
    for (const Value& attribute : crash["attributes"].AsList())
        keys.append(attribute["key"].AsString());
    EXPECT_EQ(keys,
              (QStringList{u"exception.type"_s, u"exception.message"_s, u"exception.stacktrace"_s, u"log.txt"_s}));
}

TEST_F(OtlpLogChannelTest, KeepsRefusedRecordsOnDiskForTheNextRunAndBoundsTheQueue) {
    service.On("/v1/logs", StubHttpServer::Answer(401));
    {
        const auto channel = Channel(service.Url());
        for (int event = 0; event < 5; ++event)
            channel->Enqueue(Event(u"E%1"_s.arg(event)));
        WaitUntil([&] { return service.Requests.size() >= 5; });
    }
    EXPECT_EQ(Queued(), 3);

    service.Requests.clear();
    service.On("/v1/logs", StubHttpServer::Answer(200, "{}"));
    const auto channel = Channel(service.Url());
    WaitUntil([&] { return Queued() == 0; });
    QStringList names;
    for (const auto& request : service.Requests)
        for (const Value& record : Records(request))
            names.append(record["body"]["stringValue"].AsString());
    EXPECT_EQ(names, (QStringList{u"E2"_s, u"E3"_s, u"E4"_s}));
}

TEST_F(OtlpLogChannelTest, AFullQueueLetsUsageEventsGoBeforeErrorsAndCrashes) {
    service.On("/v1/logs", StubHttpServer::Answer(503));
    const auto channel = Channel(service.Url());
    const auto report = [](const QString& name) {
        return TelemetryRecord{.RecordKind = TelemetryRecord::Kind::Crash, .Name = name};
    };
    const auto waiting = [&] {
        QStringList names;
        const QDir queue(QueueFolder());
        for (const QString& name : queue.entryList({u"*.json"_s}, QDir::Files, QDir::Name)) {
            QFile file(queue.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            names.append(ParseJson(file.readAll())["body"]["stringValue"].AsString());
        }
        return names;
    };
    // Awaited one by one, so that they arrive in this order.
    for (const TelemetryRecord& record : {report(u"R1"_s), Event(u"E1"_s), Event(u"E2"_s), Event(u"E3"_s)})
        Await(channel->EnqueueAsync(record));
    EXPECT_EQ(waiting(), (QStringList{u"R1"_s, u"E2"_s, u"E3"_s}));
    for (const QString& name : {u"R2"_s, u"R3"_s})
        Await(channel->EnqueueAsync(report(name)));
    EXPECT_EQ(waiting(), (QStringList{u"R1"_s, u"R2"_s, u"R3"_s}));
    Await(channel->EnqueueAsync(Event(u"E4"_s)));
    EXPECT_EQ(waiting(), (QStringList{u"R1"_s, u"R2"_s, u"R3"_s})) << "a new usage event does not push out a report";
    Await(channel->EnqueueAsync(report(u"R4"_s)));
    EXPECT_EQ(waiting(), (QStringList{u"R2"_s, u"R3"_s, u"R4"_s}));
}

TEST_F(OtlpLogChannelTest, ARecordThatCannotBeWrittenFailsItsEnqueueAndCostsNoRecordThatWaits) {
    service.On("/v1/logs", StubHttpServer::Answer(503));
    const auto channel = Channel(service.Url());
    for (int record = 0; record < 3; ++record)
        Await(channel->EnqueueAsync({.RecordKind = TelemetryRecord::Kind::Crash, .Name = u"R%1"_s.arg(record)}));
    // The next record's place is taken, as a full disk would refuse it.
    ASSERT_TRUE(QDir(QueueFolder()).mkpath(u"000000000003-report.json/blocked"_s));
    EXPECT_THROW(Await(channel->EnqueueAsync({.RecordKind = TelemetryRecord::Kind::Crash, .Name = u"R3"_s})),
                 IOException);
    EXPECT_EQ(Queued(), 3);
}

TEST_F(OtlpLogChannelTest, ABatchRefusedAsAClientErrorIsDroppedWithOneLineAndTheNextOneGoes) {
    LogCapture log(LogLevel::Warn);
    // One channel at a time on the queue's folder, as in the client: the last one's flush may still be at its end.
    std::weak_ptr<OtlpLogChannel> previous;
    for (const int status : {400, 413, 422}) {
        WaitUntil([&] { return previous.expired(); });
        service.Requests.clear();
        service.On("/v1/logs", StubHttpServer::Answer(status));
        const auto channel = Channel(service.Url());
        previous = channel;
        channel->Enqueue({.RecordKind = TelemetryRecord::Kind::Error, .Name = u"refused"_s});
        WaitUntil([&] { return service.Requests.size() == 1 && Queued() == 0; });
        EXPECT_EQ(log.Text().count(u"refused 1 records with status %1; they are dropped"_s.arg(status)), 1)
            << log.Text();

        service.On("/v1/logs", StubHttpServer::Answer(200, "{}"));
        channel->Enqueue({.RecordKind = TelemetryRecord::Kind::Error, .Name = u"next"_s});
        WaitUntil([&] { return service.Requests.size() == 2 && Queued() == 0; });
    }
}

TEST_F(OtlpLogChannelTest, EachErrorReportLogsItsSendingAndWhetherItWentAndAUsageEventLogsNeither) {
    struct Case {
        int Status;
        TelemetryRecord::Kind RecordKind;
        QString Lines;
    };
    const Case cases[] = {
        {200, TelemetryRecord::Kind::Crash, u"Sending error report|Sent error report"_s},
        {200, TelemetryRecord::Kind::Error, u"Sending error report|Sent error report"_s},
        {400, TelemetryRecord::Kind::Crash, u"Sending error report|Failed to send error report"_s},
        {503, TelemetryRecord::Kind::Error, u"Sending error report|Failed to send error report"_s},
        {200, TelemetryRecord::Kind::Event, u""_s},
    };
    std::weak_ptr<OtlpLogChannel> previous;
    for (const Case& test : cases) {
        WaitUntil([&] { return previous.expired(); });
        LogCapture log(LogLevel::Info);
        service.Requests.clear();
        service.On("/v1/logs", StubHttpServer::Answer(test.Status, "{}"));
        {
            const auto channel = Channel(service.Url());
            previous = channel;
            channel->Enqueue({.RecordKind = test.RecordKind, .Name = u"report"_s});
            WaitUntil([&] {
                return service.Requests.size() == 1 &&
                       (test.Lines.isEmpty() ? Queued() == 0 : log.Text().count(u"error report"_s) == 2);
            });
            channel->Close();
        }
        WaitUntil([&] { return previous.expired(); });
        QStringList lines;
        for (const QString& line : log.Text().split(u'\n'))
            if (line.contains(u"error report"_s))
                lines.append(line.trimmed());
        EXPECT_EQ(lines.join(u'|'), test.Lines) << test.Status << log.Text();
        QDir(QueueFolder()).removeRecursively();
    }
}

TEST_F(OtlpLogChannelTest, ABatchRefusedForOneOfItsRecordsCostsOnlyThatOne) {
    LogCapture log(LogLevel::Warn);
    service.On("/v1/logs", StubHttpServer::Answer(503));
    const auto channel = Channel(service.Url());
    for (const QString& name : {u"crash before"_s, u"unacceptable"_s, u"crash after"_s})
        Await(channel->EnqueueAsync({.RecordKind = TelemetryRecord::Kind::Crash, .Name = name}));
    QStringList accepted;
    service.On("/v1/logs", [&accepted](const StubHttpServer::Request& request, QTcpSocket& connection) {
        const bool refused = request.Body.contains("unacceptable");
        if (!refused)
            for (const Value& record : Records(request))
                accepted.append(record["body"]["stringValue"].AsString());
        connection.write(refused ? StubHttpServer::Answer(422) : StubHttpServer::Answer(200, "{}"));
    });
    Await(channel->FlushAsync());
    EXPECT_EQ(accepted, (QStringList{u"crash before"_s, u"crash after"_s}));
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(log.Text().count(u"refused 1 records with status 422; they are dropped"_s), 1) << log.Text();
}

TEST_F(OtlpLogChannelTest, ASentRecordWhoseFileCannotBeRemovedIsLoggedOnceAndNotSentAgain) {
    service.On("/v1/logs", StubHttpServer::Answer(503));
    const auto channel = Channel(service.Url());
    channel->Enqueue({.RecordKind = TelemetryRecord::Kind::Error, .Name = u"stuck"_s});
    WaitUntil([&] { return service.Requests.size() == 1; });
    const QString file = QDir(QueueFolder()).filePath(QDir(QueueFolder()).entryList({u"*.json"_s}).value(0));
    ImmutableFile stuck(file);
    if (!stuck.IsSet())
        GTEST_SKIP() << "the file system cannot keep a file from being removed";
    LogCapture log(LogLevel::Warn);

    service.On("/v1/logs", StubHttpServer::Answer(200, "{}"));
    Await(channel->FlushAsync());
    channel->Enqueue({.RecordKind = TelemetryRecord::Kind::Error, .Name = u"later"_s});
    WaitUntil([&] { return service.Requests.size() == 3; });
    Await(channel->FlushAsync());
    stuck.Release();

    EXPECT_EQ(log.Text().count(u"cannot be removed and is set aside"_s), 1) << log.Text();
    ASSERT_EQ(service.Requests.size(), 3);
    EXPECT_EQ(Records(service.Requests[2]).size(), 1) << "only the later record";
    EXPECT_EQ(Records(service.Requests[2]).first()["body"]["stringValue"].AsString(), u"later"_s);
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(OtlpLogChannelTest, DropsTheUsageEventsThatWaitWhenAskedAndQueuesNothingWithoutAnAddress) {
    const auto channel = Channel(service.Url());
    // Queued while the service does not answer, then dropped; an error stays.
    service.On("/v1/logs", [](const StubHttpServer::Request&, QTcpSocket&) {});
    channel->Enqueue(Event(u"Queued"_s));
    channel->Enqueue({.RecordKind = TelemetryRecord::Kind::Error, .Name = u"failed"_s});
    Await(channel->DropUsageEventsAsync());
    EXPECT_EQ(Queued(), 1);

    const auto unconfigured = Channel(std::nullopt);
    unconfigured->Enqueue(Event(u"Nowhere"_s));
    EXPECT_EQ(Queued(), 1);
}

TEST_F(OtlpLogChannelTest, ASendThatFallsSilentFailsAfterAMinuteAndIsTriedAgainLater) {
    ManualTimers timers;
    const LogCapture log(LogLevel::Warn);
    service.On("/v1/logs", [](const StubHttpServer::Request&, QTcpSocket&) {}); // takes the batch, says nothing
    const auto channel = Channel(service.Url());
    channel->Enqueue({.RecordKind = TelemetryRecord::Kind::Crash, .Name = u"waits"_s});
    WaitUntil([&] { return service.Requests.size() == 1; });
    service.On("/v1/logs", StubHttpServer::Answer(200, "{}"));
    // The client's news that the batch went out may come after the service has it, and starts the minute again.
    timers.Outwait(1min, [&] { return log.Contains(u"could not be reached"_s); });
    timers.WaitForDelay(1min); // the next try
    EXPECT_EQ(Queued(), 1);
    timers.Advance(1min);
    WaitUntil([&] { return service.Requests.size() == 2 && Queued() == 0; });
}

TEST_F(OtlpLogChannelTest, ClosingEndsTheSendInFlightAndKeepsItsRecordForTheNextRun) {
    service.On("/v1/logs", [](const StubHttpServer::Request&, QTcpSocket&) {}); // never answers
    auto channel = Channel(service.Url());
    channel->Enqueue({.RecordKind = TelemetryRecord::Kind::Error, .Name = u"failed"_s});
    WaitUntil([&] { return !service.Requests.isEmpty(); });
    channel->Close();
    channel->Enqueue({.RecordKind = TelemetryRecord::Kind::Error, .Name = u"after"_s});
    WaitUntil([&] { return Queued() == 2; });
    const std::weak_ptr<OtlpLogChannel> weak = channel;
    channel.reset();
    WaitUntil([&] { return weak.expired(); });
    EXPECT_EQ(Queued(), 2);
    EXPECT_EQ(service.Requests.size(), 1);
}

TEST_F(OtlpLogChannelTest, TheLocalBackendKeepsTheRecordsOfAClientWithTheAppSecretOnly) {
    TestBackend backend;
    const auto channelWith = [&](const QString& secret) {
        return OtlpLogChannel::Create(
            {.Url = QUrl(backend.Url()), .AppSecret = secret, .Version = u"3.1.0"_s, .QueueFolder = QueueFolder()},
            http);
    };
    {
        const auto stranger = channelWith(u"00000000-0000-0000-0000-000000000000"_s);
        stranger->Enqueue({.RecordKind = TelemetryRecord::Kind::Error, .Name = u"refused"_s});
        WaitUntil([&] { return !backend.Requests().isEmpty(); });
        Await(stranger->FlushAsync());
    }
    EXPECT_TRUE(backend.Telemetry().Records().isEmpty());
    EXPECT_EQ(Queued(), 1);

    const auto client = channelWith(DevHub::TelemetryReceiver::DefaultAppSecret);
    client->Enqueue(Event(u"Tabs"_s));
    WaitUntil([&] { return backend.Telemetry().Records().size() == 2; });
    EXPECT_EQ(backend.Telemetry().Records()[0].value(u"severityText"_s), u"ERROR"_s);
    EXPECT_EQ(backend.Telemetry().Events(u"Tabs"_s).value(0).value(u"Tab"_s), u"Parts"_s);
}

} // namespace
} // namespace Korvid
