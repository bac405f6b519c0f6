#include "support/database/FaultyDisk.h"
#include "sync/SyncFixture.h"

#include <atomic>

namespace Korvid {
namespace {

/// A base, so that the disk is there before the device's database and outlasts it.
struct WithFaultyDisk {
    FaultyDisk disk;
};

class FailureLogTest : public WithFaultyDisk, public SyncFixture {
protected:
    FailureLogTest() {
        Install();
        log.Clear();
    }

    /// The entries that carry the cause.
    qsizetype LinesWith(const QString& cause) const {
        const auto entries = log.Entries();
        return std::ranges::count_if(entries, [&](const LogEntry& entry) { return entry.Message.contains(cause); });
    }
};

// The stages name themselves in a line of their own; the cause is written once, where the scheduler maps the
// failure, whether the run is a delta or a full one.
TEST_F(FailureLogTest, EachFailedStageOfARunWritesItsCauseOnce) {
    enum class Stage { Download, Adoption, Upload };
    const struct {
        Stage Failing;
        bool Full;
        QString StageLine, Cause;
    } cases[] = {
        {Stage::Download, false, "Failed to load 'Order'", "JsonException"},
        {Stage::Adoption, false, "Adoption failed", "disk is full"},
        {Stage::Upload, false, "Sending of modifications failed", "disk is full"},
        // A failed full run is owed until one succeeds, so these come last.
        {Stage::Download, true, "Failed to load 'Order'", "JsonException"},
        {Stage::Adoption, true, "Adoption failed", "disk is full"},
    };
    std::atomic<bool> fillOnAdoption = false;
    const Subscription fillDiskOnAdoption = device->Manager->AdoptingData.Subscribe([&] {
        if (fillOnAdoption.exchange(false))
            disk.SetFull(true);
    });
    for (const auto& failure : cases) {
        const QString name = Format("{} {}", failure.StageLine, failure.Full ? "full" : "delta");
        // A failed full run is owed until one succeeds; else the hub asks for one.
        if (failure.Full && !Await(device->Database->IsFullSyncPendingAsync()))
            backend.Faults().Next(OrderQuery(), Fault::HubError(400, 1006));
        if (failure.Failing == Stage::Download)
            backend.Faults().Next(OrderQuery(), Fault::Garbled(20));
        if (failure.Failing == Stage::Adoption)
            fillOnAdoption = true;
        if (failure.Failing == Stage::Upload) {
            SaveSubject("Order-1", "Drip");
            log.When("Sending modifications:", [&] { disk.SetFull(true); });
        }
        log.Clear();

        EXPECT_FALSE(device->Sync().Succeeded) << name;
        disk.SetFull(false);
        EXPECT_EQ(LinesWith(failure.Cause), 1) << name << "\n" << log.Text();
        EXPECT_TRUE(log.Contains(LogLevel::Error, failure.StageLine)) << name;
        EXPECT_EQ(log.Contains(LogLevel::Error, "Full sync failed."), failure.Full) << name;
    }
    EXPECT_TRUE(device->Sync().Succeeded);
}

} // namespace
} // namespace Korvid
