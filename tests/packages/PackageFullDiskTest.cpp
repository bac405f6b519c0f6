#include "packages/PackageDevice.h"
#include "support/logging/LogCapture.h"

#include <sys/mount.h>

namespace Korvid {
namespace {

/// A folder on a file system of its own, small enough to fill. Mounting needs the right to; without it the folder is
/// an ordinary one and IsMounted() false.
class SmallDisk {
public:
    explicit SmallDisk(const char* size) {
        isMounted_ = ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0,
                             Format("size={},mode=0700", size).toUtf8().constData()) == 0;
    }
    ~SmallDisk() {
        if (isMounted_)
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }

    bool IsMounted() const { return isMounted_; }
    QString Path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    bool isMounted_ = false;
};

TEST(PackageFullDisk, AFirstSynchronizationThatFillsTheDiskSaysSo) {
    SmallDisk disk("320k");
    if (!disk.IsMounted())
        GTEST_SKIP() << "No file system can be mounted here.";
    LogCapture log;
    TestBackend backend;
    backend.Hub().Publish(PackageWithModel(u"1.0.0"_s));
    PackageDevice device(disk.Path(), backend);
    device.Login();
    ASSERT_TRUE(device.Outcomes.isEmpty()) << log.Text().toStdString();
    const PackageError& error = device.Views->LastError().Error;
    EXPECT_THAT(Describe(error.Failure).toStdString(), testing::HasSubstr("disk is full"));
}

} // namespace
} // namespace Korvid
