#include "attachments/downloads/Thumbprints.h"

#include "platform/files/FileManager.h"
#include "platform/images/ImageService.h"
#include "support/core/Await.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

class ThumbprintsTest : public testing::Test {
protected:
    ThumbprintsTest() {
        context_->Files = std::make_shared<FileManager>(folder_.path());
        context_->Images = [images = std::make_shared<ImageService>()] { return images; };
        context_->ThumbnailDirectoryPath = folder_.filePath(u"thumbnails"_s);
        QDir().mkpath(context_->ThumbnailDirectoryPath);
    }

    QString Write(const QString& name, const QByteArray& bytes) const {
        QFile file(folder_.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    QString WritePhoto(const QString& name) const {
        QImage image(1600, 1200, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        image.save(folder_.filePath(name), "JPEG", 95);
        return folder_.filePath(name);
    }
    std::optional<QString> Make(const QString& path) {
        return Await(thumbprints_.CreateThumbprintAsync(FileInfo(path), QFileInfo(path).completeBaseName()));
    }
    QString Thumbnail(const QString& name) const { return JoinPath(context_->ThumbnailDirectoryPath, name); }

    QTemporaryDir folder_;
    std::shared_ptr<AttachmentContext> context_ = std::make_shared<AttachmentContext>();
    Thumbprints thumbprints_{context_};
};

TEST_F(ThumbprintsTest, ScalesPhotosCopiesDrawingsAndTinyPicturesAndLeavesOtherFiles) {
    EXPECT_EQ(Make(WritePhoto(u"photo.JPG"_s)), u"photo.jpg"_s);
    EXPECT_EQ(QImage(Thumbnail(u"photo.jpg"_s)).size(), QSize(300, 225));

    const QByteArray drawing = "<svg xmlns='http://www.w3.org/2000/svg'/>";
    EXPECT_EQ(Make(Write(u"logo.svg"_s, drawing + QByteArray(100, ' '))), u"logo.svg"_s);
    EXPECT_EQ(QFileInfo(Thumbnail(u"logo.svg"_s)).size(), drawing.size() + 100);
    EXPECT_EQ(Make(Write(u"tiny.png"_s, QByteArray(40, 'p'))), u"tiny.png"_s);
    EXPECT_EQ(QFileInfo(Thumbnail(u"tiny.png"_s)).size(), 40);

    EXPECT_EQ(Make(Write(u"scan.pdf"_s, "%PDF-1.4")), std::nullopt);
    EXPECT_FALSE(QFile::exists(Thumbnail(u"scan.pdf"_s)));
}

TEST_F(ThumbprintsTest, ReplacesAnOlderThumbnailWhole) {
    Write(u"thumbnails/photo.jpg"_s, QByteArray(2'000'000, 'o'));
    Write(u"thumbnails/tiny.png"_s, QByteArray(5'000, 'o'));

    Make(WritePhoto(u"photo.jpg"_s));
    Make(Write(u"tiny.png"_s, QByteArray(40, 'p')));

    EXPECT_FALSE(QImage(Thumbnail(u"photo.jpg"_s)).isNull()) << "no old bytes left behind the new picture";
    EXPECT_LT(QFileInfo(Thumbnail(u"photo.jpg"_s)).size(), 100'000);
    EXPECT_EQ(QFileInfo(Thumbnail(u"tiny.png"_s)).size(), 40);
}

TEST_F(ThumbprintsTest, TellsPicturesByTheirExtensionIgnoringLeadingDotsButNotCase) {
    EXPECT_TRUE(Thumbprints::IsImageExtension(u"..png"_s));
    EXPECT_TRUE(Thumbprints::IsImageExtension(u"jpeg"_s));
    EXPECT_FALSE(Thumbprints::IsImageExtension(u"PNG"_s));
    EXPECT_FALSE(Thumbprints::IsImageExtension({}));
    EXPECT_TRUE(Thumbprints::IsSvgExtension(u".svg"_s));
    EXPECT_FALSE(Thumbprints::IsSvgExtension(u"png"_s));
}

} // namespace
} // namespace Korvid
