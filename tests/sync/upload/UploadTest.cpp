/*
 * Saves changes in a real database, uploads them to the backend and follows the status of their
 * blocks. A block is locked once an upload has taken it up, and transferred when the hub's receipt
 * is stored. A block that is still locked is sent again, so the hub may get it more than once. The
 * tests interrupt this path at several points: a lost answer, a full disk, a save in between, an
 * open transaction and a stopped transfer.
 */
#include "hub/client/ApiException.h"
#include "sync/StagesFixture.h"

namespace Korvid {
namespace {

using DevHub::Fault;
using UploadTest = StagesFixture;

TEST_F(UploadTest, SendsAllLockedBlocksInOneRequestWithTheirPredecessors) {
    const QString first = Database().Save({{"Order", "Order-1"}}, "one");
    const QString second = Database().Save({{"Order", "Order-2"}}, "two");
    // Touches both orders, and so has to name both earlier blocks as its predecessors.
    const QString third = Database().Save({{"Order", "Order-1"}, {"Order", "Order-2"}}, "three");
    Upload();
    // Finds nothing left to send, so there is still one request below.
    Upload();

    const auto requests = backend.Requests({DevHub::Paths::Modifications});
    ASSERT_EQ(requests.size(), 1);
    const QJsonValue body = requests[0].Json();
    EXPECT_EQ(body["clientVersion"].toString(), "7.1");
    EXPECT_EQ(body["modificationBlocks"][first]["predecessors"].toArray().size(), 0);
    const QJsonValue last = body["modificationBlocks"][third];
    EXPECT_THAT(last["predecessors"].toVariant().toStringList(), testing::UnorderedElementsAre(first, second));
    EXPECT_EQ(last["dataModelVersion"].toString(), backend.DataModelVersion());
    EXPECT_TRUE(DateTime::TryParse(last["createdAt"].toString()));
    EXPECT_EQ(backend.Hub().Find("Order", "Order-1")->Fields["Subject"].toString(), "three");
    EXPECT_EQ(BlockStatuses(), ValueList(3, "transferred"));
}

TEST_F(UploadTest, ABlockStaysLockedUntilItsReceiptIsStored) {
    Database().Save({{"Order", "Order-1"}});
    // The hub processes the block, but the device sees a 502 and cannot know that. The block must
    // stay locked, or the change might be lost.
    backend.Faults().Next({DevHub::Paths::Modifications}, Fault::Status(502).AfterProcessing());
    EXPECT_THROW(Upload(), ApiException);
    EXPECT_EQ(BlockStatuses(), ValueList{"locked"});

    // This time the hub accepts the block, but the full disk keeps the receipt from being stored.
    disk.SetFull(true);
    EXPECT_ANY_THROW(Upload());
    disk.SetFull(false);
    EXPECT_TRUE(log.Contains("Sending of modifications failed"));
    EXPECT_EQ(BlockStatuses(), ValueList{"locked"});

    Upload();
    ASSERT_EQ(backend.Hub().Blocks().size(), 1);
    // The lost answer, the full disk and the final success make three deliveries, which the hub
    // keeps as one block.
    EXPECT_EQ(backend.Hub().Blocks()[0].Deliveries, 3);
    EXPECT_EQ(BlockStatuses(), ValueList{"transferred"});
}

TEST_F(UploadTest, ASaveThatCommitsWhileTheBlocksAreOnTheirWayGoesWithTheNextUploadAfterThem) {
    const QString first = Database().Save({{"Order", "Order-1"}}, "first");
    const DevHub::Gate answer;
    backend.Faults().Next({DevHub::Paths::Modifications}, Fault::Held(answer));
    const Task<> sending = StartUploadAsync();
    // The second save must come after the request has left; earlier, it could have gone along with
    // the first.
    WaitUntil([&] { return answer.IsReached(); });
    const QString second = Database().Save({{"Order", "Order-1"}}, "second");
    answer.Open();
    Await(sending);
    // Storing the receipt must mark just the blocks that were sent. Marking this one too would
    // mean that it is never uploaded.
    EXPECT_EQ(Database().Column(Format("SELECT Status FROM `$ModificationBlock` WHERE Id = '{}'", second)),
              ValueList{"locked"});

    Upload();
    const auto requests = backend.Requests({DevHub::Paths::Modifications});
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[1].Json()["modificationBlocks"].toObject().keys(), QStringList{second});
    // The first block is named although it has already been transferred, since the hub needs the
    // order of the two.
    EXPECT_EQ(requests[1].Json()["modificationBlocks"][second]["predecessors"].toVariant().toStringList(),
              QStringList{first});
    ASSERT_EQ(backend.Hub().Blocks().size(), 2);
    for (const DevHub::Block& block : backend.Hub().Blocks())
        EXPECT_EQ(block.Deliveries, 1) << block.Id.toStdString();
    EXPECT_EQ(backend.Hub().Find("Order", "Order-1")->Fields["Subject"].toString(), "second");
}

TEST_F(UploadTest, NeverSendsASaveThatMayStillBeDiscarded) {
    // While this transaction is open, an upload has to wait, for the save in it may still be
    // rolled back.
    const QString session = Database().StartWrite();
    Database().RecordSave({{"Order", "Order-1"}});

    const CancellationSource cancellation;
    const Task<> abandoned = StartUploadAsync(cancellation.Token());
    const Task<> patient = StartUploadAsync();
    Await(OnSyncThread([&] { cancellation.Cancel(); }));
    // The wait can be given up, and doing so does not end that of the other upload.
    EXPECT_THROW(Await(abandoned), OperationCanceledException);

    Await(Database()->RollbackTransactionAsync(session));
    Await(patient);
    // After the rollback the waiting upload finishes, finds nothing to send and makes no request.
    EXPECT_TRUE(backend.Requests({DevHub::Paths::Modifications}).isEmpty());
}

TEST_F(UploadTest, AStoppedTransferKeepsTheBlocksAndTheLogShowsThem) {
    const auto logOpen = [&] { Await(OnSyncThread([&] { return stages->Upload.LogOpenModificationsAsync(); })); };
    logOpen();
    EXPECT_TRUE(log.Contains("No open modifications detected."));

    Database().Save({{"Order", "Order-1"}}, "Unsent");
    // The upload still locks the block but does not send it, so nothing is lost and it can be
    // shown in the log.
    stages->Upload.SetTransferStopped(true);
    Upload();
    EXPECT_EQ(BlockStatuses(), ValueList{"locked"});
    log.Clear();
    logOpen();
    EXPECT_TRUE(log.Contains(R"("Subject": "Unsent")")) << log.Text().toStdString();

    // The merger refuses this operation. The error must end up in the log and not reach the
    // caller, so logOpen() returns normally.
    Database().Execute("UPDATE `$Modification` SET OperationType = 'merge'");
    logOpen();
    EXPECT_TRUE(log.Contains("Exception occurred in LogOpenModifications."));
}

} // namespace
} // namespace Korvid
