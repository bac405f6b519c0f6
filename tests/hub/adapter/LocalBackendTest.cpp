#include "hub/adapter/AdapterFixture.h"
#include "platform/files/FileStream.h"
#include "support/devhub/TestBackend.h"

namespace Korvid {
namespace {

using DevHub::Fault;
using Body = QueryHubDataResponseBody;

/// The client against the local backend, which has its own code for the wire format.
class LocalBackendTest : public AdapterFixture {
protected:
    LocalBackendTest() {
        signIn->Address = backend.HubUrl();
        signIn->Token = backend.AccessToken();
    }

    /// Downloads as the synchronization does: into a file, which is then read.
    Body FetchOrders(const QString& mark = {}, const QStringList& blockIds = {}) {
        const auto answer = Await(hub->RequestBusinessObjectAsync(backend.DataModelVersion(), "Order",
                                                                  {{"Order", mark}}, backend.UserInfoHash(), {},
                                                                  backend.Scope(), backend.EnvironmentId(), blockIds));
        auto file = OpenFileStream(folder.filePath("Order"), FileMode::Create, FileAccess::ReadWrite, FileShare::None);
        Await(answer->CopyToAsync(*file));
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

} // namespace
} // namespace Korvid
