/*
 * Runs a MediaPicker against a temporary folder on disk, with a fake camera, a pick function that
 * answers from a field of the fixture, and a manual clock. The fixture subscribes to the picker's
 * selection and error events before a test body starts, so each test can compare what the awaited
 * tasks return or throw with what the handlers recorded. The stored files are then checked by path
 * and by existence.
 */
#include "ui/dialogs/camera/MediaPicker.h"

#include "framework/errors/Exception.h"
#include "platform/files/FileSystem.h"
#include "platform/images/ImageService.h"
#include "platform/media/PhotoFile.h"
#include "support/core/Await.h"
#include "support/time/ManualClock.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// Hands out a copy of one picture as each photo that it takes.
class PictureCamera final : public IMediaProvider {
public:
    explicit PictureCamera(QString picture) : picture_(std::move(picture)) {}

    // Works on a copy because the camera's file is expected to disappear once it is stored, while
    // the picture itself must survive.
    Task<std::shared_ptr<IMediaFile>> TakePhotoAsync(std::optional<int>, std::optional<int>) override {
        const QString taken = picture_ + u".taken.jpg"_s;
        QFile::copy(picture_, taken);
        co_return co_await PhotoFile::CreateAsync(taken, std::make_shared<ImageService>());
    }

private:
    const QString picture_;
};

class MediaPickerTest : public testing::Test {
protected:
    MediaPickerTest() {
        // Until this save, picture_ is only a path; both the pick function and the camera need a
        // file behind it.
        QImage(8, 4, QImage::Format_RGB32).save(picture_, "JPEG");
        subscriptions_.push_back(picker_->OnMediaSelected.Subscribe(
            [this](const MediaPickerArgs& args) { selected_ += args.MediaFile->Path(); }));
        subscriptions_.push_back(
            picker_->OnError.Subscribe([this](const MediaPickerErrorArgs& args) { errors_ += args.Error; }));
    }

    // The pick function reads picked_ at each call, so a test can change the answer after the
    // picker is built. An empty picked_ plays the user's cancel.
    std::shared_ptr<MediaPicker> PickerWith(std::shared_ptr<IMediaProvider> camera) {
        return std::make_shared<MediaPicker>(
            folder_.filePath(u"media"_s), std::move(camera),
            [this]() -> Task<std::optional<QString>> { return Task<std::optional<QString>>::FromResult(picked_); },
            std::make_shared<ImageService>(), std::make_shared<ManualClock>());
    }

    // The order of these members matters: picture_ is built from folder_, and picked_ and picker_
    // from picture_. The subscriptions come last and so are destroyed before the lists that their
    // handlers write to.
    QTemporaryDir folder_;
    const QString picture_ = folder_.filePath(u"holiday.jpg"_s);
    std::optional<QString> picked_ = picture_;
    const std::shared_ptr<MediaPicker> picker_ = PickerWith(std::make_shared<PictureCamera>(picture_));
    QStringList selected_;
    QList<std::exception_ptr> errors_;
    std::vector<Subscription> subscriptions_;
};

TEST_F(MediaPickerTest, StoresEachPhotoWhereItsOptionsSayAndKeepsThePickedPicture) {
    CameraMediaStorageOptions options;
    options.Directory = u"orders/4711"_s;
    const auto first = Await(picker_->SelectPhotoAsync(options));
    const auto second = Await(picker_->TakePhotoAsync(options));
    const QString folder = folder_.filePath(u"media/orders/4711/"_s);
    // The clock is not moved between the two calls, so both photos would get the same name and the
    // second takes the suffix _1.
    EXPECT_EQ(first->Path(), folder + u"IMG_20240302_090507.jpg"_s);
    EXPECT_EQ(second->Path(), folder + u"IMG_20240302_090507_1.jpg"_s);
    EXPECT_EQ(selected_, (QStringList{first->Path(), second->Path()}));
    first->Delete();
    EXPECT_TRUE(QFile::exists(picture_)) << "the user's own picture";
    EXPECT_FALSE(QFile::exists(picture_ + u".taken.jpg"_s)) << "the camera's file, once stored";

    picked_.reset();
    EXPECT_EQ(Await(picker_->SelectPhotoAsync({})), nullptr);
    EXPECT_EQ(selected_.size(), 2) << "a cancel is no selection";
    EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(MediaPickerTest, RefusesWhatTheDeviceCannotDoAndOptionsOutsideTheMediaRootAndTellsTheirHandlers) {
    const auto noCamera = PickerWith(nullptr);
    EXPECT_FALSE(noCamera->IsCameraAvailable());
    EXPECT_TRUE(picker_->IsPhotosSupported());
    EXPECT_FALSE(picker_->IsVideosSupported());
    EXPECT_THROW(Await(picker_->SelectVideoAsync({})), NotSupportedException);
    EXPECT_THROW(Await(picker_->TakeVideoAsync({})), NotSupportedException);
    CameraMediaStorageOptions rooted;
    // An absolute path, whereas the accepted directory above is relative to the media root.
    rooted.Directory = folder_.path();
    EXPECT_THROW(Await(picker_->SelectPhotoAsync(rooted)), ArgumentException);
    // One error each for the video pick, the video capture and the absolute directory. The
    // handlers belong to picker_ alone, so noCamera's failure is checked by its exception only.
    EXPECT_EQ(errors_.size(), 3);
    EXPECT_TRUE(selected_.isEmpty());
    EXPECT_THROW(Await(noCamera->TakePhotoAsync({})), NotSupportedException);
}

} // namespace
} // namespace Korvid
