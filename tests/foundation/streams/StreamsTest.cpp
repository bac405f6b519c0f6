/*
 * Checks stream wrappers, embedded resources and temporary files. Both wrappers take ownership of
 * the ten-byte buffer from TenBytes, so each position and total can be counted by hand. The other
 * tests also cover names that must be refused.
 */
#include "foundation/streams/EmbeddedResourceUtility.h"
#include "foundation/streams/FileUtils.h"
#include "foundation/streams/ProgressNotificationStream.h"
#include "foundation/streams/ReadOnlyStreamWrapper.h"
#include "support/core/ExpectThrows.h"

#include <QBuffer>

namespace Korvid {
namespace {

std::unique_ptr<QIODevice> TenBytes() {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData("0123456789");
    buffer->open(QIODevice::ReadWrite);
    return buffer;
}

TEST(ProgressNotificationStream, ReportsTheRunningTotal) {
    QList<qint64> totals;
    ProgressNotificationStream stream(TenBytes(), [&](qint64 total) { totals.append(total); });
    // The third read gets the two bytes left and the fourth gets none, yet the fourth still
    // reports, so 10 appears twice.
    for (const char* expected : {"0123", "4567", "89", ""})
        EXPECT_EQ(stream.read(4), expected);
    // The total follows the position: seeking to 1 reports 1, and writing two bytes there reports
    // 3.
    stream.seek(1);
    stream.write("ab");
    EXPECT_EQ(totals, (QList<qint64>{4, 8, 10, 10, 1, 3}));
    stream.seek(0);
    EXPECT_EQ(stream.readAll(), "0ab3456789");
}

TEST(ReadOnlyStreamWrapper, IsEmptyOnceClosed) {
    ReadOnlyStreamWrapper stream(TenBytes());
    EXPECT_FALSE(stream.isWritable());
    EXPECT_EQ(stream.read(4), "0123");
    stream.close();
    EXPECT_EQ(stream.read(4), "");
    EXPECT_EQ(stream.size(), 0);
    // The count of bytes read outlasts closing, while the size drops to 0.
    EXPECT_EQ(stream.BytesTransferred(), 4);
}

TEST(EmbeddedResourceUtility, ReadsResourcesOnly) {
    EXPECT_GT(EmbeddedResourceUtility::GetStream("texts/general_en.qm")->size(), 0);
    // An existing file on disk is still no resource, so the path must not reach the file system.
    EXPECT_THROWS(EmbeddedResourceUtility::ReadEmbeddedResource("/etc/passwd"), ArgumentException,
                  "unknown resource: /etc/passwd");
}

TEST(FileUtils, CreatesAPrivateTemporaryFile) {
    QFile file(FileUtils::GetTempFileName("pdf"));
    EXPECT_TRUE(file.fileName().endsWith(".pdf"));
    EXPECT_FALSE(file.permissions().testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
    EXPECT_TRUE(file.remove());
    EXPECT_THROW(FileUtils::GetTempFileName("./../x"), ArgumentException);
    // Common file systems allow about 255 bytes in a name, so no attempt can succeed and the
    // search must end with an error.
    EXPECT_THROWS(FileUtils::GetTempFileName(QString(300, u'x')), IOException, "No unique temporary file name");
}

} // namespace
} // namespace Korvid
