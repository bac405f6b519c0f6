#pragma once

#include "support/core/ExpectThrows.h"
#include "support/devhub/TestBackend.h"
#include "support/logging/LogCapture.h"
#include "support/sync/SyncingDevice.h"

namespace Korvid {

/// A device with the whole synchronization, and the local backend that it talks to. Nothing is installed at first.
class SyncFixture : public testing::Test {
protected:
    using Fault = DevHub::Fault;

    static DevHub::RequestFilter OrderQuery() { return {DevHub::Paths::HubData, "Order"}; }

    void Install() { device->Install(backend.DataModelVersion()); }
    Task<bool> InitialSyncAsync(bool fullSync) {
        return device->InitialSyncAsync(backend.DataModelVersion(), fullSync);
    }
    void Restart();

    /// Starts `operation` and returns while the answer for the orders is stuck halfway, until `slowAnswer` opens.
    template <class Operation>
    auto WithSlowDownload(Operation operation) {
        slowAnswer = {};
        backend.Faults().Next(OrderQuery(), Fault::HeldAfter(100, slowAnswer));
        auto running = operation();
        WaitUntil([&] { return slowAnswer.IsReached(); });
        return running;
    }
    Task<SyncOutcome> StartSlowSyncAsync();

    void SaveSubject(const QString& order, const QString& subject);
    /// As a script sees it; a null text when there is no such order.
    QString SubjectOf(const QString& order);
    QString HubSubjectOf(const QString& order) {
        return backend.Hub().Find("Order", order)->Fields["Subject"].toString();
    }
    ValueList BlockStatuses() { return device->Database.Column("SELECT Status FROM `$ModificationBlock`"); }
    bool HasLookupIndices();
    /// The result of each pass since the last call.
    QStringList TakeResults() { return device->Telemetry->Take("sync", "result"); }

    LogCapture log;
    TestBackend backend;
    DevHub::Gate slowAnswer;
    QTemporaryDir folder;
    const std::shared_ptr<FakeSignIn> signIn = FakeSignIn::At(backend);
    std::unique_ptr<SyncingDevice> device = std::make_unique<SyncingDevice>(folder.path(), signIn);
};

} // namespace Korvid
