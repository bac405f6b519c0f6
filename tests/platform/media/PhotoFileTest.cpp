/*
 * Checks photo files on disk from capture to deletion, using small generated JPEG pictures with
 * and without an orientation. The still camera stands in for a real one by copying a picture, and
 * its copies go through the same photo file type as captured ones.
 */
#include "platform/media/PhotoFile.h"

#include "platform/TestFolder.h"
#include "platform/images/ImageService.h"
#include "platform/media/PhotoResolution.h"
#include "platform/media/devices/StillCamera.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

QByteArray Jpeg(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer buffer;
    image.save(&buffer, "JPEG", 90);
    return buffer.data();
}

/// The same picture with an EXIF block that holds only the orientation.
QByteArray WithOrientation(QByteArray jpeg, char orientation) {
    // Offset 2 lies just behind the marker that opens a JPEG, so the block comes before the
    // picture's own segments. The array is taken by value, so the caller's picture stays
    // unchanged.
    return jpeg.insert(2, QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a00000008 0001 0112 0003 00000001 00") +
                              orientation + QByteArray(6, 0));
}

TEST(PhotoFile, TurnsByItsOrientationAndAPictureWithoutOneIsUpright) {
    const TestFolder folder;
    const auto images = std::make_shared<ImageService>();
    const struct {
        std::optional<char> Orientation;
        int Rotation;
    } cases[] = {{std::nullopt, 0}, {1, 0}, {2, 0}, {3, 180}, {4, 0}, {5, 0}, {6, 90}, {7, 0}, {8, 270}, {9, 0}};
    // Only the pure turns 3, 6 and 8 give a rotation. The mirrored orientations 2, 4, 5 and 7 and
    // the undefined 9 count as upright.
    for (const auto& [orientation, rotation] : cases) {
        const QByteArray jpeg = Jpeg({40, 20});
        const QString path = folder.Write(u"photo.jpg"_s, orientation ? WithOrientation(jpeg, *orientation) : jpeg);

        EXPECT_EQ(Await(PhotoFile::CreateAsync(path, images))->Rotation(), rotation)
            << "orientation " << int(orientation.value_or(0));
    }
}

TEST(PhotoFile, ResizingReplacesTheFileWithTheSmallerUprightPicture) {
    const TestFolder folder;
    // Orientation 6 makes the 2000x1000 picture stand upright as 1000x2000. Limiting the longer
    // side to 500 then gives 250x500.
    const QString path = folder.Write(u"photos/photo.jpg"_s, WithOrientation(Jpeg({2000, 1000}), 6));
    const auto file = Await(PhotoFile::CreateAsync(path, std::make_shared<ImageService>()));

    AwaitCompletion(file->ResizeAsync(500));

    // The reader does not apply an orientation by default, so the size below is that of the stored
    // pixels.
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.read().size(), QSize(250, 500));
    // The turn is now in the pixels; a rotation left at 90 would turn the picture twice.
    EXPECT_EQ(file->Rotation(), 0);
    EXPECT_EQ(folder.Files(), QStringList{u"photos/photo.jpg"_s});
    // These two bytes end a JPEG. A second pair would be the tail of the longer old file, left
    // behind by writing over it without shortening it.
    EXPECT_EQ(folder.Read(u"photos/photo.jpg"_s).count("\xFF\xD9"), 1) << "Nothing of the larger picture is left.";
    EXPECT_EQ(Await(file->GetDataAsArrayAsync()), folder.Read(u"photos/photo.jpg"_s));

    file->Delete();
    EXPECT_FALSE(QFile::exists(path));
}

TEST(PhotoCamera, AsksTheCameraForTheModeThatCoversTheWantedSize) {
    using enum MaxPhotoResolution;
    // Each limit belongs to the smaller mode: 320 still gets SmallVga and 321 already needs
    // MediumXga. Above 5120, or without a wanted size, the highest available mode is asked for.
    const std::pair<std::optional<int>, MaxPhotoResolution> cases[] = {{std::nullopt, HighestAvailable},
                                                                       {320, SmallVga},
                                                                       {321, MediumXga},
                                                                       {1024, MediumXga},
                                                                       {1025, Large3M},
                                                                       {1920, Large3M},
                                                                       {5120, VeryLarge5M},
                                                                       {5121, HighestAvailable}};
    for (const auto& [dimension, resolution] : cases)
        EXPECT_EQ(ToMaxResolution(dimension), resolution) << dimension.value_or(-1);
}

TEST(StillCamera, IsReadyAtOnceAndEachPhotoIsAFreshCopyOfThePictureThatGoesTheWayOfARealOne) {
    const TestFolder folder;
    const QByteArray picture = WithOrientation(Jpeg({40, 20}), 6);
    StillCamera camera(folder.Write(u"picture.jpg"_s, picture));
    const auto session = camera.Start(nullptr, {});
    ASSERT_TRUE(session);
    Await(session->ReadyAsync());
    FileSystem::CreateDirectories(folder(u"photos"_s));

    const auto first = Await(PhotoFile::CreateAsync(Await(session->CaptureAsync(folder(u"photos/1.jpg"_s))),
                                                    std::make_shared<ImageService>()));
    const QString second = Await(session->CaptureAsync(folder(u"photos/2.jpg"_s)));

    EXPECT_EQ(first->Path(), folder(u"photos/1.jpg"_s));
    // The copy is byte for byte, so the orientation travels with it and the rotation of 90 below
    // is read from the copy.
    EXPECT_EQ(Await(first->GetDataAsArrayAsync()), picture);
    EXPECT_EQ(first->Rotation(), 90);
    // Deleting one photo must touch neither the source picture nor the second photo, which the
    // next checks read back.
    first->Delete();
    EXPECT_EQ(folder.Read(u"picture.jpg"_s), picture) << "the picture itself stays";
    EXPECT_EQ(folder.Read(u"photos/2.jpg"_s), picture);
    EXPECT_EQ(second, folder(u"photos/2.jpg"_s));
}

TEST(StillCamera, APictureThatIsNotThereFailsThePhoto) {
    const TestFolder folder;
    StillCamera camera(folder(u"missing.jpg"_s));

    // Starting succeeds without the picture; the missing file shows only at the capture, with its
    // name in the error.
    EXPECT_THROWS(Await(camera.Start(nullptr, {})->CaptureAsync(folder(u"photo.jpg"_s))), IOException, "missing.jpg");
}

} // namespace
} // namespace Korvid
