/*
 * Runs upload, download and adoption as separate stages between a test device and the backend, so
 * that a test can look at the state after each or act while one runs. The stages work on the sync
 * thread and are destroyed there; the test gets tasks to await. They are built from the device's
 * parts, so they go before it and come after it. What adoption announces is passed to the device's
 * data and noted in `announced`.
 */
#include "sync/StagesFixture.h"

namespace Korvid {

std::unique_ptr<ITelemetryAnalyticsWatch> StagesFixture::Telemetry::GetWatch(const QString&) {
    struct Watch final : ITelemetryAnalyticsWatch {
        explicit Watch(Telemetry& owner) : Owner(owner) {}
        void Start() override { Owner.Watches.emplace_back(); }
        void Lap(const QString& label) override {
            // Goes to the list that was started last, so `Start` has to come before the first lap.
            // `OnLap` then runs within the call, which lets a test step in at that point of a
            // stage.
            Owner.Watches.last().append(label);
            if (Owner.OnLap)
                Owner.OnLap(label);
        }

        Telemetry& Owner;
    };
    return std::make_unique<Watch>(*this);
}

StagesFixture::Stages::Stages(TestDevice& device, const std::shared_ptr<SuspendGate>& gate,
                              std::shared_ptr<Telemetry> telemetry)
    : Upload(device.Database.Manager(), device.Hub, device.Settings, device.Database.Clock(), u"7.1"_s),
      Download(device.Database.Manager(), device.Hub, std::make_shared<PreservedResponses>(device.Files), Verdicts,
               gate, std::move(telemetry)),
      Adoption(device.Database.Manager(), Verdicts, gate) {}

StagesFixture::StagesFixture() {
    // Creates the device that the next line sets up. Later restarts skip that setup and open the
    // same folder again.
    Restart();
    device->SetUpDatabase(backend.DataModelVersion());
}

StagesFixture::~StagesFixture() {
    StopStages();
}

void StagesFixture::Restart() {
    StopStages();
    // The old device must be gone before the new one is built; assignment alone would build the
    // new one first, with both on one folder.
    device.reset();
    device = std::make_unique<TestDevice>(folder.path(), FakeSignIn::At(backend));
    stages = std::make_unique<Stages>(*device, gate, telemetry);
    subscriptions_ += stages->Adoption.DataAdopted.Subscribe([this](const DataChangedEventArgs& change) {
        device->Data->OnDataChanging(change);
        announced.append(change.BusinessObjectMap.keys());
    });
}

void StagesFixture::StopStages() {
    // Waits, so that the stages are gone when this returns and the device may follow.
    Await(OnSyncThread([this] { stages.reset(); }));
}

DownloadRequest StagesFixture::Request(SynchronizationAction action) {
    DownloadRequest request{.User = *device->SignIn->User,
                            .DataModelVersion = backend.DataModelVersion(),
                            .Model = Await(Database()->GetBusinessModelDefinitionAsync()),
                            .Action = action};
    // Other actions leave the high water marks at their default.
    if (action == SynchronizationAction::Delta) {
        request.HighWaterMarks =
            Await(OnSyncThread([this] { return stages->Download.QuerySyncStatusRecordsAndConvertToDictAsync(); }));
    }
    return request;
}

Task<> StagesFixture::StartUploadAsync(CancellationToken token) {
    // Captures copies, since the task can outlive this call and its arguments.
    return OnSyncThread([=, this] { return stages->Upload.SendModificationsAsync(*device->SignIn->User, token); });
}

Task<> StagesFixture::StartDownloadAsync(DownloadRequest request, CancellationToken token) {
    return OnSyncThread([=, this] { return stages->Download.SyncAndStoreRecordsAsync(request, token); });
}

Task<> StagesFixture::StartAdoptionAsync(bool fullSync, CancellationToken token) {
    return OnSyncThread([=, this] { return stages->Adoption.AdoptSyncedDataAsync(token, fullSync); });
}

void StagesFixture::Sync(SynchronizationAction action) {
    Upload();
    Download(action);
    // A full download needs the matching full adoption, so both follow from the one action.
    Adopt(action == SynchronizationAction::Full);
}

void StagesFixture::UpdateOrder(const QString& uid, const QString& values) {
    // `values` is inserted as script, braces included: "{ Subject: 'A' }" sets the Subject.
    device->Data.Save(Format("await api.updateAsync(await load('Order', '{}'), {});", uid, values));
}

ValueList StagesFixture::Order(const QString& uid, const QString& columns) {
    const auto rows =
        Database().Rows(Format("SELECT {} FROM `Order` WHERE `$uid` = '{}' AND `$localStatus` = 0", columns, uid));
    // An empty list means that no row with local status 0 has the uid.
    return rows.empty() ? ValueList() : rows.front();
}

ValueList StagesFixture::BlockStatuses() {
    return Database().Column("SELECT Status FROM `$ModificationBlock` ORDER BY rowid");
}

qint64 StagesFixture::RowCount(LocalStatus status) {
    qint64 count = 0;
    // Adds up all tables of the sample model: two matching orders and one part give 3.
    for (const QString& table : SampleModel()->DataModelFlat().Keys())
        count += Database().Column(Format("SELECT 1 FROM `{}` WHERE `$localStatus` = {}", table, int(status))).size();
    return count;
}

} // namespace Korvid
