#pragma once

#include "framework/tasks/BackgroundTaskQueue.h"
#include "support/core/ExpectThrows.h"
#include "support/database/FaultyDisk.h"
#include "support/devhub/TestBackend.h"
#include "support/logging/LogCapture.h"
#include "support/sync/NoSyncTelemetry.h"
#include "support/sync/TestDevice.h"
#include "sync/adoption/BlockVerdicts.h"
#include "sync/adoption/DataAdoption.h"
#include "sync/download/RecordDownload.h"
#include "sync/runs/SuspendGate.h"
#include "sync/upload/ModificationUpload.h"

namespace Korvid {

/// Upload, download and adoption on a thread of their own, between a real device and the local backend. Nothing
/// schedules them: the test calls each stage.
class StagesFixture : public testing::Test {
protected:
    /// Keeps the laps of the download's watches.
    struct Telemetry final : NoSyncTelemetry {
        std::unique_ptr<ITelemetryAnalyticsWatch> GetWatch(const QString& eventName) override;

        QList<QStringList> Watches;
        std::function<void(const QString& label)> OnLap;
    };

    struct Stages {
        Stages(TestDevice& device, const std::shared_ptr<SuspendGate>& gate, std::shared_ptr<Telemetry> telemetry);

        std::shared_ptr<BlockVerdicts> Verdicts = std::make_shared<BlockVerdicts>();
        ModificationUpload Upload;
        RecordDownload Download;
        DataAdoption Adoption;
    };

    StagesFixture();
    ~StagesFixture() override;

    /// Loses everything that is only in memory.
    void Restart();

    template <class Work>
    auto OnSyncThread(Work work) {
        return thread_.GetExecutor()->RunAsync(std::move(work));
    }
    DownloadRequest Request(SynchronizationAction action);
    Task<> StartUploadAsync(CancellationToken token = {});
    Task<> StartDownloadAsync(DownloadRequest request, CancellationToken token = {});
    Task<> StartAdoptionAsync(bool fullSync = false, CancellationToken token = {});

    void Upload() { Await(StartUploadAsync()); }
    void Download(SynchronizationAction action = SynchronizationAction::Delta) {
        Await(StartDownloadAsync(Request(action)));
    }
    void Adopt(bool fullSync = false) { Await(StartAdoptionAsync(fullSync)); }
    /// All three in a row.
    void Sync(SynchronizationAction action = SynchronizationAction::Delta);

    TestDatabase& Database() { return device->Database; }
    /// Saves through the data manager; `values` is a script's object literal.
    void UpdateOrder(const QString& uid, const QString& values);
    /// The columns of an adopted order; empty when there is no such order.
    ValueList Order(const QString& uid, const QString& columns);
    ValueList BlockStatuses();
    /// Over all tables.
    qint64 RowCount(LocalStatus status);

    LogCapture log;
    FaultyDisk disk;
    TestBackend backend;
    QTemporaryDir folder;
    std::unique_ptr<TestDevice> device;
    const std::shared_ptr<SuspendGate> gate = std::make_shared<SuspendGate>();
    const std::shared_ptr<Telemetry> telemetry = std::make_shared<Telemetry>();
    std::unique_ptr<Stages> stages;
    /// The types that each adoption has announced.
    QList<QStringList> announced;

private:
    void StopStages();

    Subscriptions subscriptions_;
    BackgroundTaskQueue thread_{u"sync"_s};
};

} // namespace Korvid
