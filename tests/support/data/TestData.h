#pragma once

#include "data/manager/DataManager.h"
#include "platform/http/HttpClientProvider.h"
#include "support/data/FakeAttachments.h"
#include "support/database/TestDatabase.h"
#include "support/scripting/TestEngine.h"

#include <mutex>

namespace Korvid {

/// The data manager with a real database and a real engine, driven by scripts.
///
///     TestData data;
///     data.Insert("Order", "o1", {{"Subject", "Leak"}, {"Status", "scheduled"}});
///     data.Save("await api.updateAsync(await load('Order', 'o1'), { Subject: 'Drip' })");
///     EXPECT_EQ(data.Database.Column("SELECT Subject FROM `Order`"), ValueList{"Drip"});
///
/// Scripts have the globals `data`, which is the module, `load(type, uid)`, `all(type)` and `uidsOf(objects)`.
class TestData {
public:
    explicit TestData(std::shared_ptr<const BusinessModel> model = SampleModel(), DataManager::Options options = {});
    /// Starts on whatever is in `folder`, and sets nothing up.
    explicit TestData(const QDir& folder);
    /// With these attachments in place of `Attachments`, such as the real manager over `Database`.
    explicit TestData(Deferred<IDataAttachments> attachments);

    DataManager* operator->() const { return manager_.get(); }
    const std::shared_ptr<DataManager>& Manager() const { return manager_; }

    /// Stores a record at the place with this hash id, as a synchronization would. Lookups are among the fields.
    void Insert(const QString& hashId, const QString& uid, const ValueMap& fields = {});
    void Insert(std::vector<HubServerRecord> records);

    /// Runs `body` inside `saveAsync`, with the writes in `api`, and gives what it returns.
    Value Save(const QString& body);
    /// The message with which that fails; a null text when it does not.
    QString ErrorOfSave(const QString& body);

    /// Resets the engine and publishes the module again.
    void ResetEngine();

    /// The committed modifications in order, as "create Order o1", "update Order o1 Subject" and so on.
    QStringList Modifications() const;
    /// The same with what the hub server learns of each: the value's column and the value as it is stored, the field's
    /// data-model type and the uid field name, as in "set Order o1 Equipment | String e2 | lookup | Id". What is
    /// absent stays empty: "delete Order o1 |  |  | Id".
    QStringList ModificationsWithValues() const;
    /// The committed queue entries in order, as "Order o1".
    QStringList QueuedRoots() const;

    /// What `DataChanged` has reported since the last call.
    std::vector<BusinessObjectMap> TakeChanges();
    /// Counts `SynchronizationRequested`, which follows `ManualTimers`.
    int SynchronizationRequests();
    /// Lets the script thread run what is queued for it, and what that queues.
    void Settle();

    TestDatabase Database{TestDatabase::NotSetUp};
    /// Loads a script from a web address too, as the application's engine does for a development server.
    TestEngine Js{std::make_shared<HttpClientProvider>()};
    const std::shared_ptr<FakeAttachments> Attachments = std::make_shared<FakeAttachments>();

private:
    void SetUpAndStart(const DataManager::Options& options);
    void Start(const DataManager::Options& options);
    void PublishModule();

    std::shared_ptr<const BusinessModel> model_;
    Deferred<IDataAttachments> attachments_ = [attachments = Attachments] { return attachments; };
    std::mutex mutex_;
    std::vector<BusinessObjectMap> changes_;
    std::atomic<int> synchronizationRequests_ = 0;
    Subscriptions subscriptions_;
    /// Last, so that its handlers have ended before what they use goes.
    std::shared_ptr<DataManager> manager_;
};

} // namespace Korvid
