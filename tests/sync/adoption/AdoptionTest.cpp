/*
 * Runs adoption between the local backend and a real device, then compares what scripts, tables,
 * log and announcements show. The fixture tests start from one finished full sync; they change the
 * hub, save locally or write log rows, and call the stages in the order that the case needs.
 * Holding the hub's blocks keeps a save unconfirmed over several passes, so its changes have to
 * survive each new set of hub data. Releasing them and syncing once more has to leave no block
 * behind. The verdict test needs no device and feeds its object directly.
 */
#include "sync/StagesFixture.h"

namespace Korvid {
namespace {

using enum SynchronizationAction;

class AdoptionTest : public StagesFixture {
protected:
    AdoptionTest() {
        Sync(Full);
        // Tests compare this list as a whole, so what the first run announced must not stay in it.
        announced.clear();
    }

    /// Records one change in a block of its own, and leaves the rows alone.
    void Record(const QString& operation, const QString& type, const QString& uid, const QString& field = {},
                const QString& value = {}) {
        // The placeholders stand inside quotes, so an omitted field or value is stored as an empty
        // text, not as NULL. Values go in verbatim and must not contain a single quote.
        Database().Execute(
            Format("INSERT INTO `$Modification` (BlockId, OperationType, ObjectType, ObjectUid, Field, ValueString) "
                   "VALUES ('unsent', '{}', '{}', '{}', '{}', '{}')",
                   operation, type, uid, field, value));
    }

    /// Lets `save` write in a transaction of its own between the adoption's replay and its own transaction. The
    /// transaction is asked for while the replay's is still open, so the lock goes to it before the adoption's next
    /// request, however soon the adoption goes on.
    void AdoptAround(const std::function<void()>& save) {
        // Shared by the log callback, which fills it, and by this method, which reads it. It is
        // empty until the replay's line is logged.
        const auto between = std::make_shared<std::optional<Task<QString>>>();
        const TaskCompletionSource<> asked;
        log.When("Modifications applied in", [=, this] {
            *between =
                Database()->StartTransactionAndBreakSealAsync(TransactionSource::Customizing, TransactionType::Write);
            // Comes after the assignment, so whoever has awaited `asked` can dereference the
            // optional.
            asked.TrySetCompleted();
        });
        // The callback has to be in place before this start, or the line could be logged unnoticed
        // and the wait below would not end.
        const Task<> adoption = StartAdoptionAsync();
        Await(asked.GetTask());
        const QString transaction = Await(**between);
        save();
        // Has to come before the wait for the adoption, which needs the lock that this transaction
        // holds.
        Await(Database()->CommitTransactionAsync(transaction));
        Await(adoption);
    }

    // The expression becomes the body of a function with the parameter `order`, so it can name the
    // order several times for one load: "order.Quote" runs as (order => order.Quote)(await
    // load(...)).
    Value Shown(const QString& expression) {
        return device->Data.Js.Eval(Format("(order => {})(await load('Order', 'Order-1'))", expression));
    }

    // The order of the names counts, because announcements are compared as lists.
    const QStringList allTypes{"Customer", "Equipment", "Order", "Part"};
};

TEST_F(AdoptionTest, AHubChangeAndAnUnconfirmedLocalChangeBothShow) {
    // Without this the hub could confirm the first save, and the loop would no longer test an
    // unconfirmed change.
    backend.Hub().HoldBlocks();
    UpdateOrder("Order-1", "{ Description: 'Sent' }");
    Upload();
    // Saved after the upload, so this change is still unsent while the one before it is sent but
    // unconfirmed. Both have to be replayed, the later description winning.
    UpdateOrder("Order-1", "{ Description: 'On site', Quote: 1234567890123.456 }");
    // Read before any adoption, so the loop compares with what the script saw right after the save
    // and notices a digit lost in the log.
    const Value quote = Shown("order.Quote");

    for (const SynchronizationAction action : {Delta, Full}) {
        const QString subject = "From the office, " + NameOf(action);
        backend.Hub().Update("Order", "Order-1", {{"Subject", subject}});
        Download(action);
        Adopt(action == Full);
        EXPECT_EQ(Shown("[order.Subject, order.Description, order.Quote]"),
                  Value(ValueList{subject, "On site", quote}));
    }
    // The delta run announces just the type that changed; the full run announces all four,
    // although again only one order is new.
    EXPECT_EQ(announced, (QList<QStringList>{{"Order"}, allTypes}));

    backend.Hub().ReleaseBlocks();
    Sync();
    EXPECT_EQ(BlockStatuses(), ValueList{});
    EXPECT_EQ(Order("Order-1", "Subject, Description"), (ValueList{"From the office, Full", "On site"}));
}

TEST_F(AdoptionTest, ASaveThatLandsDuringTheAdoptionShowsToo) {
    backend.Hub().Update("Order", "Order-1", {{"Subject", "From the office"}});
    Download();
    // Touches another field than the hub did, so the final check needs both sources: losing either
    // the download or the save shows.
    AdoptAround([&] { Database().RecordSave({{"Order", "Order-1"}}, "Just in time", "Description"); });

    // Proves that the save really fell into the gap; the values alone would also be right if it
    // had come before the replay.
    EXPECT_TRUE(log.Contains("the calculations is restarted."));
    EXPECT_EQ(Shown("[order.Subject, order.Description]"), Value(ValueList{"From the office", "Just in time"}));
}

TEST_F(AdoptionTest, ASaveThatIsOpenWhenTheAdoptionBeginsCountsOnlyIfItIsCommitted) {
    // The rollback goes first because it leaves no local change behind that could cover the hub's
    // subject in the other pass.
    for (const bool isCommitted : {false, true}) {
        backend.Hub().Update("Order", "Order-1", {{"Subject", "From the office"}});
        Download();
        // Otherwise the wait below could be satisfied in the second pass by the line from the
        // first.
        log.Clear();
        gate->Suspend();
        const Task<> adoption = StartAdoptionAsync();
        WaitUntil([&] { return log.Contains("Sync is suspended"); });

        // The write transaction opens while the adoption is still held at the gate, so the
        // adoption meets a taken lock once it resumes.
        const QString save = Database().StartWrite();
        Database().RecordSave({{"Order", "Order-1"}}, "Local");
        gate->Resume();
        // Lets the adoption go as far as it can without the lock.
        for (int step = 0; step < 10; ++step)
            Await(OnSyncThread([&] { return Database()->AnyTemporaryChangeAsync(); }));
        Await(isCommitted ? Database()->CommitTransactionAsync(save) : Database()->RollbackTransactionAsync(save));
        Await(adoption);
        EXPECT_EQ(Order("Order-1", "Subject"), ValueList{isCommitted ? "Local" : "From the office"});
    }
}

TEST_F(AdoptionTest, SettlesBlocksAsTheHubReports) {
    UpdateOrder("Order-1", "{ Subject: 'Completed' }");
    Upload();
    // Changed after the upload, so the hub's value is newer than the completed save. A replay of
    // that save would wrongly bring back 'Completed'.
    backend.Hub().Update("Order", "Order-1", {{"Subject", "Corrected by the office"}});
    UpdateOrder("Order-2", "{ Subject: 'Failed' }");
    backend.Hub().RejectNextBlock({"M", "E", "R"});
    Upload();
    backend.Hub().Update("Order", "Order-2", {{"Priority", 3}});
    UpdateOrder("Order-3", "{ Subject: 'Lost' }");
    backend.Hub().LoseNextBlock();
    Sync();

    // Three blocks were sent, but two rows remain: the completed one is gone, the rejected one
    // keeps its message, code and retry time, and the lost one is locked to be sent again.
    EXPECT_EQ(Database().Rows("SELECT Status, Message, ErrorCode, RetryAt FROM `$ModificationBlock` ORDER BY rowid"),
              (std::vector<ValueList>{{"failed", "M", "E", "R"}, {"locked", nullptr, nullptr, nullptr}}));
    EXPECT_TRUE(log.Contains(LogLevel::Warn, ": 'M' (E), retry at: R"));
    EXPECT_EQ(Order("Order-1", "Subject"), ValueList{"Corrected by the office"});
    // A rejected change keeps showing over the hub's data, while the priority, which it did not
    // touch, still comes through.
    EXPECT_EQ(Order("Order-2", "Subject, Priority"), (ValueList{"Failed", 3}));

    // Index 1 is the second block, the rejected one. The sync that follows settles it and also
    // sends the lost block again.
    backend.Hub().RetryBlock(backend.Hub().Blocks()[1].Id);
    Sync();
    EXPECT_EQ(backend.Hub().Find("Order", "Order-3")->Fields["Subject"].toString(), "Lost");
    EXPECT_EQ(BlockStatuses(), ValueList{});
    EXPECT_EQ(device->Data.Modifications(), QStringList{});
}

TEST(BlockVerdicts, ALaterWordOfAnotherTypeNeverUndoesACompletion) {
    using enum StatusUpdate::StatusEnum;
    const auto update = [](std::optional<StatusUpdate::StatusEnum> status) {
        StatusUpdate verdict;
        verdict.BlockId = u"b1"_s;
        verdict.Status = status;
        verdict.Message = u"M"_s;
        return verdict;
    };
    for (const StatusUpdate::StatusEnum later : {Unknown, Error}) {
        SCOPED_TRACE(int(later));
        BlockVerdicts verdicts;
        // The second argument lists the blocks sent for the type; here the completion comes with
        // the type that the block belongs to.
        verdicts.Add(u"Order"_s, {u"b1"_s}, {update(Completed)});
        // An answer of a type that the block was not sent for, such as one preserved from before.
        verdicts.Add(u"Part"_s, {}, {update(later)});
        EXPECT_EQ(verdicts.Completed(), QStringList{u"b1"_s});
        EXPECT_TRUE(verdicts.Rejected().isEmpty());
        EXPECT_TRUE(verdicts.Failed().empty());
    }
}

TEST_F(AdoptionTest, ReplaysEveryKindOfChangeAndSkipsThoseWithoutAPlace) {
    Record("create", "Customer", "new");
    Record("update", "Customer", "new", "Name", "Newcomer");
    Record("set", "Order", "Order-1", "Customer", "new");
    Record("unset", "Order", "Order-1", "Equipment");
    Record("delete", "Order", "Order-2");
    Record("update", "Order", "Order-1", "Gone", "x");
    Record("set", "Order", "Order-1", "Subject", "x");
    // The log numbers its rows from 1, so this is '8' in the expected messages and 'Dropped' is
    // '9'. Rows 1 to 5 have a place; 6 to 10 each fail for a reason of their own, hence "Applied 5
    // of 10."
    Record("set", "Order", "Order-1");
    Record("create", "Dropped", "d1");
    Record("merge", "Order", "Order-1", "Subject", "x");
    Download(Full);
    Adopt(true);

    // The link in the third row decides where the new customer is stored: under the hash number of
    // the order's lookup, and in one row only.
    EXPECT_EQ(Database().Column("SELECT `$hashNumber` FROM Customer WHERE Name = 'Newcomer' AND `$localStatus` = 0"),
              ValueList{PlaceOf("Order.Customer").HashNumber});
    EXPECT_EQ(Order("Order-1", "Customer, Equipment"), (ValueList{"new", nullptr}));
    EXPECT_EQ(Order("Order-2", "Id"), ValueList{});
    for (const char* line :
         {"field 'Gone' has no definition", "lookup 'Subject' has no definition", "'8' contains no field name",
          "'9' is related to 'Dropped'", "unknown operation type", "Applied 5 of 10."})
        EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(AdoptionTest, ANewRecordStaysWhereItsSaveStoredItAndNowhereElse) {
    backend.Hub().HoldBlocks();
    device->Data.Save("await api.createRootAsync('Customer', { $type: 'Customer', Name: 'New root' });"
                      "await api.setAsync(await load('Order', 'Order-1'), 'Customer',"
                      "                   { $type: 'Customer', Name: 'New target' });"
                      "await api.addAsync(await load('Customer', 'Customer-1'), 'Equipment',"
                      "                   { $type: 'Equipment', Name: 'New child' });");
    const auto rows = [&] {
        // UNION ALL keeps equal rows, so a record stored twice in the same place shows up as an
        // extra row. The sorting makes results comparable between passes.
        return Database().Rows(
            "SELECT Name, `$hashNumber` FROM Customer WHERE Name LIKE 'New %' AND `$localStatus` = 0 "
            "UNION ALL SELECT Name, `$hashNumber` FROM Equipment WHERE Name = 'New child' "
            "AND `$localStatus` = 0 ORDER BY 1, 2");
    };
    const std::vector<ValueList> saved = rows();
    // Three records make four rows, so one of them is stored in two places, and both have to
    // survive.
    ASSERT_EQ(saved.size(), 4);
    Upload();

    for (const SynchronizationAction action : {Full, Delta}) {
        Download(action);
        Adopt(action == Full);
        EXPECT_EQ(rows(), saved) << NameOf(action).toStdString();
    }

    // A migration keeps nothing but the log.
    Await(Database()->ResetDataModelAndTablesAsync(backend.DataModelVersion(), SampleModel()->Version(), SampleModel(),
                                                   *device->SignIn->User));
    Download(Full);
    Adopt(true);
    // After the reset the places can only come from replaying the log, and they have to equal
    // those of the original save.
    EXPECT_EQ(rows(), saved);
    EXPECT_EQ(Shown("order.Customer.Name"), "New target");

    backend.Hub().ReleaseBlocks();
    Sync();
    EXPECT_EQ(BlockStatuses(), ValueList{});
    const QString target = backend.Hub().Find("Order", "Order-1")->Lookups["Customer"].toString();
    EXPECT_EQ(backend.Hub().Find("Customer", target)->Fields["Name"].toString(), "New target");
    const QList<DevHub::Record> equipment = backend.Hub().Records("Equipment");
    const auto child = std::ranges::find_if(
        equipment, [](const DevHub::Record& item) { return item.Fields["Name"].toString() == "New child"; });
    ASSERT_NE(child, equipment.end());
    EXPECT_EQ(child->Lookups["Customer"].toString(), "Customer-1");
}

TEST_F(AdoptionTest, AnExistingRecordThatASaveLinksShowsWhereTheLinkShowsItUntilTheHubConfirms) {
    // Picks a customer that the order does not link yet, so the save really changes something:
    // Customer-2 if it has Customer-1, otherwise Customer-1.
    const QString target =
        Order("Order-1", "Customer").front().AsString() == "Customer-1" ? "Customer-2" : "Customer-1";
    backend.Hub().HoldBlocks();
    device->Data.Save(Format("await api.setAsync(await load('Order', 'Order-1'), 'Customer', await load('Customer', "
                             "'{}'));"
                             "await api.addAsync(await load('Customer', 'Customer-3'), 'Equipment',"
                             "                   await load('Equipment', 'Equipment-1'));",
                             target));
    Upload();
    // The hub server sends neither where the links show them, as long as it has not applied the save.
    const DevHub::Record targetAtHub = *backend.Hub().Find("Customer", target);
    // Like the customer above, a copy taken before the record leaves the scope, so that it can be
    // put back later.
    const DevHub::Record childAtHub = *backend.Hub().Find("Equipment", "Equipment-1");
    backend.Hub().MoveOutOfScope("Customer", target);
    backend.Hub().MoveOutOfScope("Equipment", "Equipment-1");

    const auto customerEquipment = [&] {
        return device->Data.Js.Eval("(await load('Customer', 'Customer-3')).Equipment.map(item => item.$uid).sort()");
    };
    for (const SynchronizationAction action : {Delta, Full}) {
        Download(action);
        Adopt(action == Full);
        EXPECT_EQ(Shown("order.Customer?.$uid"), target) << NameOf(action).toStdString();
        EXPECT_TRUE(customerEquipment().ToString().contains("Equipment-1")) << NameOf(action).toStdString();
    }

    // The hub gets both records back before it may apply the save that links them.
    backend.Hub().Put(targetAtHub);
    backend.Hub().Put(childAtHub);
    backend.Hub().ReleaseBlocks();
    Sync();
    EXPECT_EQ(BlockStatuses(), ValueList{});
    EXPECT_EQ(backend.Hub().Find("Order", "Order-1")->Lookups["Customer"].toString(), target);
    EXPECT_EQ(backend.Hub().Find("Equipment", "Equipment-1")->Lookups["Customer"].toString(), "Customer-3");
    EXPECT_EQ(Shown("order.Customer?.$uid"), target);
}

TEST_F(AdoptionTest, NothingNewAnnouncesNothingButAnEmptyFullRunEmptiesEveryType) {
    Sync();
    EXPECT_EQ(announced, QList<QStringList>{});

    // Keeps the answer up to its records and closes it with an empty list:
    // {"timestamp":"5","records":[{...}]} becomes {"timestamp":"5","records":[]}.
    backend.Faults().Always({DevHub::Paths::HubData}, DevHub::Fault::Rewritten([](const QByteArray& body) {
                                return body.left(body.indexOf("\"records\"")) + "\"records\":[]}";
                            }));
    Sync(Full);
    EXPECT_EQ(RowCount(LocalStatus::Adopted), 0);
    EXPECT_EQ(announced, QList<QStringList>{allTypes});
}

TEST_F(AdoptionTest, AFailedAdoptionChangesNothingAndIsMadeUpForEvenAfterARestart) {
    UpdateOrder("Order-1", "{ Description: 'On site' }");
    backend.Hub().Update("Order", "Order-1", {{"Subject", "From the office"}});
    Upload();
    Download();
    {
        // Fills the disk only when the adoption announces that it begins, so the download before
        // it is stored normally. The subscription lives just for this block; the later sync needs
        // a disk that works.
        const Subscription failing = stages->Adoption.AdoptingData.Subscribe([&] { disk.SetFull(true); });
        EXPECT_ANY_THROW(Adopt());
        disk.SetFull(false);
    }
    EXPECT_TRUE(log.Contains("Adoption failed"));
    EXPECT_NE(Order("Order-1", "Subject"), ValueList{"From the office"});
    // The verdict was not applied either: data and block status change together or not at all.
    EXPECT_EQ(BlockStatuses(), ValueList{"transferred"});
    EXPECT_EQ(announced, QList<QStringList>{});

    Await(OnSyncThread([&] { return stages->Adoption.AdoptSyncStatusRecordsAsync(); }));
    // Four rows, each 0, the status of adopted rows. The sync status now counts as adopted while
    // the order's data does not, and the next sync has to make up for that order all the same.
    EXPECT_EQ(Database().Column("SELECT `$localStatus` FROM `$SyncStatus`"), ValueList(4, 0));
    Restart();
    Sync();
    EXPECT_EQ(Order("Order-1", "Subject, Description"), (ValueList{"From the office", "On site"}));
    EXPECT_EQ(BlockStatuses(), ValueList{});
    // A single entry, since the failed attempt announced nothing.
    EXPECT_EQ(announced, QList<QStringList>{{"Order"}});
}

} // namespace
} // namespace Korvid
