/*
 * Logs in for the first time on a disk of 320k, too small for what the login stores, and expects
 * an error view that names the full disk.
 */
#include "packages/PackageDevice.h"
#include "support/core/SmallDisk.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

TEST(PackageFullDisk, AFirstSynchronizationThatFillsTheDiskSaysSo) {
    SmallDisk disk("320k");
    if (!disk.IsMounted())
        GTEST_SKIP() << "No file system can be mounted here.";
    LogCapture log;
    TestBackend backend;
    backend.Hub().Publish(PackageWithModel(u"1.0.0"_s));
    PackageDevice device(disk.Path(), backend);
    device.Login();
    // No outcome yet: the task stopped at the error view.
    ASSERT_TRUE(device.Outcomes.isEmpty()) << log.Text().toStdString();
    const PackageError& error = device.Views->LastError().Error;
    EXPECT_THAT(Describe(error.Failure).toStdString(), testing::HasSubstr("disk is full"));
}

} // namespace
} // namespace Korvid
