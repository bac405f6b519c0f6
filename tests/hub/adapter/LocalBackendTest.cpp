/*
 * Runs the hub client end to end against a local backend that the fixture owns. The fixture first
 * points signIn at the backend; FetchOrders then carries a download through the request, a file
 * and a RecordEnumerator, so a spoiled answer can surface at any of these stages. The mark and
 * block ids given to FetchOrders link one download to earlier ones: the mark of a full download
 * asks for the delta after it. Faults are queued for the hub data path just before the request
 * they are meant for.
 */
#include "hub/adapter/AdapterFixture.h"
#include "platform/files/FileStream.h"
#include "support/devhub/TestBackend.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

using DevHub::Fault;
using Body = QueryHubDataResponseBody;

/// The client against the local backend, which has its own code for the wire format.
class LocalBackendTest : public AdapterFixture {
protected:
    // The backend is a member of this class, so it is already built when this body runs and can
    // give its address and token.
    LocalBackendTest() {
        signIn->Address = backend.HubUrl();
        signIn->Token = backend.AccessToken();
    }

    /// Downloads as the synchronization does: into a file, which is then read.
    Body FetchOrders(const QString& mark = {}, const QStringList& blockIds = {}) {
        const auto answer = Await(hub->RequestBusinessObjectAsync(backend.DataModelVersion(), "Order",
                                                                  {{"Order", mark}}, backend.UserInfoHash(), {},
                                                                  backend.Scope(), backend.EnvironmentId(), blockIds));
        // One handle is written and then read back, hence ReadWrite. Each call uses the same path,
        // so its stream must be gone before the next call opens it: the temporary enumerator that
        // takes it over dies with the return statement.
        auto file = OpenFileStream(folder.filePath("Order"), FileMode::Create, FileAccess::ReadWrite, FileShare::None);
        Await(answer->CopyToAsync(*file));
        // Copying leaves the position at the end; without this step the reader would find no bytes
        // and report an empty answer as broken JSON.
        file->seek(0);
        return RecordEnumerator(std::move(file)).ReadToEnd();
    }

    TestBackend backend{DevHub::SeedSize::Demo()};
};

TEST_F(LocalBackendTest, DownloadsUploadsAndSeesTheChangeInTheNextDelta) {
    EXPECT_TRUE(Await(hub->IsHubServerAvailableAsync(backend.UserInfoHash(), backend.DataModelVersion(),
                                                     backend.Scope(), backend.EnvironmentId()))
                    .IsAvailable);
    const Body full = FetchOrders();
    EXPECT_EQ(full.SyncType, Body::SyncTypeEnum::Full);
    EXPECT_EQ(std::ranges::count(full.Records, u"Order"_s, &ObjectRecord::Type), DevHub::SeedSize::Demo().Orders);

    // A text in the form of a date has to come back as the same text. Anything on the way that
    // parsed it as a time could return it in another notation.
    const QString looksLikeADate = "2024-02-01T10:00:00Z";
    const ModificationBlock block{.Modifications = {{.Type = "Order",
                                                     .Uid = "Order-1",
                                                     .Fields = {{"Subject", looksLikeADate}},
                                                     .OperationType = "update",
                                                     .UidFieldName = "Id"}},
                                  .BlockId = "b1",
                                  .DataModelVersion = backend.DataModelVersion(),
                                  .CreatedAt = DateTime::Parse(u"2025-04-14T08:15:30.1234567+02:00")};
    Await(hub->SendModificationsAsync({block}, backend.UserInfoHash(), "1.0", backend.Scope(), backend.EnvironmentId(),
                                      {}));

    // The mark of the full download limits the answer to what changed since, here Order-1 alone.
    // Block b1 was sent above and b2 never was, hence Completed and Unknown, in the order asked.
    const Body delta = FetchOrders(full.Timestamp, {"b1", "b2"});
    EXPECT_EQ(delta.SyncType, Body::SyncTypeEnum::Delta);
    ASSERT_EQ(delta.StatusUpdates.size(), 2);
    EXPECT_EQ(delta.StatusUpdates[0].Status, StatusUpdate::StatusEnum::Completed);
    EXPECT_EQ(delta.StatusUpdates[1].Status, StatusUpdate::StatusEnum::Unknown);
    ASSERT_EQ(delta.Records.size(), 1);
    EXPECT_EQ(delta.Records[0].Fields["Subject"], Value(looksLikeADate));
}

TEST_F(LocalBackendTest, ReportsEverySpoiledAnswer) {
    const auto fetchWith = [&](const Fault& fault) {
        // Queued directly before its own download, so the fault hits that one. The last check
        // below also downloads without a fault, and the comparison holds whichever of its two
        // sides runs first.
        backend.Faults().Next({DevHub::Paths::HubData}, fault);
        return FetchOrders();
    };
    // From the transport or, when that misses the break of a chunked body, from the reader.
    EXPECT_THROW(fetchWith(Fault::CutOff(40'000)), Exception);
    EXPECT_THROW(fetchWith(Fault::Truncated(40'000)), JsonException);
    EXPECT_THROW(fetchWith(Fault::Garbled(40'000)), JsonException);
    EXPECT_THROWS(fetchWith(Fault::HubError(400, 1006)), ApiException, "Code: '1006'");
    EXPECT_EQ(fetchWith(Fault::Unfinished()).Finished, false);
    EXPECT_EQ(fetchWith(Fault::Slow(997)), FetchOrders());
}

TEST_F(LocalBackendTest, AFailureAnswerOfMegabytesIsQuotedBoundedInTheLogAndTheErrorButKeptWhole) {
    // A line or a message that quoted such an answer whole would be megabytes long.
    constexpr qsizetype Bound = 2'000;
    // 12 + 3,000,000 + 14 bytes, which the check of the raw content counts in full.
    const QByteArray page = "<html><body>" + QByteArray(3'000'000, 'x') + "</body></html>";
    struct Case {
        Fault Answer;
        QString Said;
        QString Warned;
    };
    // The first answer is no JSON, so parsing it also leaves a warning; the second is an error in
    // the hub's own form, and its empty Warned skips the checks of the log's warnings.
    const Case cases[] = {
        {Fault::Status(502, page, "text/html"), u"Error calling QueryHubData: <html><body>xxx"_s,
         u"Could not parse error content. Raw: <html><body>xxx"_s},
        {Fault::HubError(400, 1006, QString(3'000'000, u'm')), u"Code: '1006', Message: 'mmm"_s, {}},
    };
    LogCapture log;
    for (const auto& [answer, said, warned] : cases) {
        // Otherwise lines of the previous case would be measured again, and its warning could
        // satisfy this one.
        log.Clear();
        backend.Faults().Next({DevHub::Paths::HubData}, answer);
        // Keeps a copy beyond the catch block. It stays empty if the download succeeds, which the
        // assertion below turns into a failure.
        std::optional<ApiException> refusal;
        try {
            FetchOrders();
        } catch (const ApiException& error) {
            refusal = error;
        }
        ASSERT_TRUE(refusal) << said.toStdString();
        EXPECT_TRUE(refusal->Message().contains(said)) << refusal->Message().first(200).toStdString();
        EXPECT_TRUE(refusal->Message().contains(u"characters)"_s)) << said.toStdString();
        EXPECT_LT(refusal->Message().size(), Bound);
        for (const QString& line : log.Messages())
            EXPECT_LT(line.size(), Bound) << line.first(200).toStdString();
        if (!warned.isEmpty()) {
            EXPECT_TRUE(log.Contains(LogLevel::Warn, warned)) << log.Text().first(2'000).toStdString();
            EXPECT_TRUE(log.Contains(LogLevel::Warn, u"characters). Parsing error: "_s));
            // What callers read of the answer itself is all of it.
            EXPECT_EQ(refusal->ErrorContent().value().RawContent.size(), page.size());
        }
    }
}

} // namespace
} // namespace Korvid
