/*
 * Checks how media files are named and how EXIF data is read, with a buffer in place of a file on
 * disk. The naming functions take the time and the test for taken paths as arguments, which makes
 * their results predictable. Photo serves twice: whole, as the content of a MediaFile, and cut off
 * at various lengths.
 */
#include "foundation/media/MediaFile.h"
#include "foundation/media/MediaFileHelpers.h"
#include "support/core/ExpectThrows.h"

#include <QBuffer>

namespace Korvid {
namespace {

using namespace MediaFileHelpers;

/// A JPEG that is nothing but its EXIF block.
const QByteArray Photo = QByteArray::fromHex("ffd8 ffe1 004e 457869660000 4d4d002a00000008 0004"
                                             "0100 0004 00000001 00000fa0" // width 4000
                                             "010f 0002 00000004 41636d00" // make "Acm"
                                             "0112 0003 00000001 00060000" // orientation 6
                                             "011a 0005 00000001 0000003e" // x resolution, stored below
                                             "00000000 00000091 00000002 ffd9");

TEST(MediaFileHelpers, NamesFilesByTheTimeAndAvoidsTakenNames) {
    const DateTime now = DateTime::Parse(u"2024-03-02T09:05:07+01:00");
    VideoMediaStorageOptions video;
    // The name shows the clock time of the given offset, 09:05:07; the same moment in UTC would
    // give 080507.
    EXPECT_EQ(GetMediaFileWithPath(video, "/media", now), "/media/VID_20240302_090507.mp4");

    CameraMediaStorageOptions photo;
    photo.Directory = "site";
    // Only the part after the last dot is replaced, so "v1.2.png" becomes "v1.2.jpg".
    photo.Name = "v1.2.png";
    const QStringList taken{"/media/site/v1.2.jpg", "/media/site/v1.2_1.jpg"};
    EXPECT_EQ(
        GetUniqueMediaFileWithPath(photo, "/media", now, [&](const QString& path) { return taken.contains(path); }),
        "/media/site/v1.2_2.jpg");

    EXPECT_NO_THROW(VerifyOptions(photo));
    // The second path looks relative but climbs above its starting folder.
    for (const char* outside : {"/site", "site/../.."}) {
        photo.Directory = outside;
        EXPECT_THROWS(VerifyOptions(photo), ArgumentException, "must be a relative folder");
    }
}

TEST(MediaFile, ReadsExifUntilItIsDisposed) {
    const auto open = [] {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(Photo);
        buffer->open(QIODevice::ReadOnly);
        return buffer;
    };
    QList<bool> disposals;
    {
        MediaFile file("a.jpg", open, [&](bool isExplicit) { disposals.append(isExplicit); });
        const JpegInfo exif = file.Exif();
        EXPECT_EQ(exif.Width, 4000);
        EXPECT_EQ(exif.Make, "Acm");
        EXPECT_EQ(exif.Orientation, ExifOrientation::TopRight);
        EXPECT_EQ(exif.XResolution, 72.5);
        // Photo has no entry for this value, so it stays at 0.
        EXPECT_EQ(exif.YResolution, 0);

        file.Dispose();
        EXPECT_THROW(file.Path(), ObjectDisposedException);
    }
    // Dispose reports true, and the destructor that follows must not report a second time.
    EXPECT_EQ(disposals, QList{true});
}

TEST(JpegInfo, SurvivesACutFile) {
    // Covers the lengths from zero to one byte short of the whole; reading must not throw on any
    // of them.
    for (qsizetype size = 0; size < Photo.size(); ++size)
        EXPECT_EQ(JpegInfo::Read(Photo.first(size)).FileSize, size);
}

} // namespace
} // namespace Korvid
