/*
 * Checks resizing and barcode drawing by decoding the files that come out instead of comparing
 * bytes. Picture supplies test images whose red and blue halves show where each side ended up, and
 * Scan reads a barcode back with ZXing. The layout arithmetic is tested on its own, then the
 * sizes, orientation and resolution of the files, then how little of a huge file is read.
 * LogCapture keeps the errors, since some failures are meant to be logged and others are not.
 */
#include "platform/images/ImageService.h"

#include "platform/TestFolder.h"
#include "platform/images/PictureLayout.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <ZXing/ReadBarcode.h>

namespace Korvid {
namespace {

/// Red on the left half, blue on the right.
QByteArray Picture(QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The painter is a temporary, so painting has ended before the image is saved. The rectangle
    // reaches beyond the right edge, where it is clipped.
    QPainter(&image).fillRect(size.width() / 2, 0, size.width(), size.height(), Qt::blue);
    QBuffer buffer;
    image.save(&buffer, format, 95);
    return buffer.data();
}

QByteArray WithExifOrientation(QByteArray jpeg, char orientation) {
    // Offset 2 lies right behind the marker that opens each JPEG. The orientation goes in as a raw
    // byte, so callers pass 6 and not '6'.
    return jpeg.insert(2, QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a00000008 0001 0112 0003 00000001 00") +
                              orientation + QByteArray(6, 0));
}

bool IsRed(const QImage& image, int x, int y) {
    // Leaves some tolerance, as JPEG does not keep colours exactly.
    return image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).blue() < 50;
}

std::wstring Scan(const QImage& barcode) {
    // The codes are drawn transparent and without a margin, but a scanner needs a light background
    // and a quiet zone, hence 100 white pixels on each side.
    QImage paper(barcode.size() + QSize(200, 200), QImage::Format_Grayscale8);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(100, 100, barcode);
    // The view only points into the pixels of paper, which therefore has to outlive the scan. The
    // line length is passed on because QImage pads its lines to multiples of four bytes.
    const ZXing::ImageView view(paper.constBits(), paper.width(), paper.height(), ZXing::ImageFormat::Lum,
                                int(paper.bytesPerLine()));
    // The extended mode of Code 39 writes a small letter as a pair of characters, and only with
    // this hint does "Order" come back as such.
    return ZXing::ReadBarcode(view, ZXing::DecodeHints().setTryCode39ExtendedMode(true)).text();
}

class ImageServiceTest : public testing::Test {
protected:
    ImageService images;
    LogCapture log{LogLevel::Error};
};

TEST(PictureLayoutTest, RoundsAndCentres) {
    // 1600 by 600 is halved to 800 by 300 and starts at (600 - 300) / 2 = 150. 1000 by 999 becomes
    // 600.6 wide, rounded to 601, and the left margin of 99.5 is cut to 99.
    for (const auto& [source, picture] :
         std::initializer_list<std::pair<QSize, QRect>>{{{1600, 600}, {0, 150, 800, 300}},
                                                        {{1000, 1000}, {100, 0, 600, 600}},
                                                        {{1000, 999}, {99, 0, 601, 600}},
                                                        {{400, 300}, {0, 0, 800, 600}}})
        EXPECT_EQ(PictureLayout::FitIntoBox(source, {800, 600}).Picture, picture);
    // Small sources are enlarged, and a side never shrinks to nothing: 2 * 300 / 9000 is far below
    // one pixel and still gives 1.
    for (const auto& [source, canvas] : std::initializer_list<std::pair<QSize, QSize>>{
             {{4000, 3000}, {300, 225}}, {{3000, 4000}, {225, 300}}, {{100, 50}, {300, 150}}, {{9000, 2}, {300, 1}}})
        EXPECT_EQ(PictureLayout::LongestSide(source, 300).Canvas, canvas);
}

TEST_F(ImageServiceTest, ScalesToTheLongerSide) {
    for (const char* format : {"jpeg", "png"}) {
        const QByteArray picture = Picture({1000, 375}, format);
        const QByteArray rough = Await(images.ResizeToJpegAsync(picture, 300, 30));
        // The height works out as 375 * 300 / 1000 = 112.5 and has to become 112.
        EXPECT_EQ(QImage::fromData(rough, "jpeg").size(), QSize(300, 112));
        EXPECT_LT(rough.size(), Await(images.ResizeToJpegAsync(picture, 300, 100)).size());
        EXPECT_EQ(QImage::fromData(Await(images.ResizeToPngAsync(picture, 2000)), "png").size(), QSize(2000, 750));
    }
}

TEST_F(ImageServiceTest, CentresInABox) {
    const QByteArray picture = Picture({1600, 600}, "png");

    const QImage png = QImage::fromData(Await(images.ResizeToPngAsync(picture, 800, 600)));
    const QImage jpeg = QImage::fromData(Await(images.ResizeToJpegAsync(picture, 800, 600, 90)));

    EXPECT_EQ(png.size(), QSize(800, 600));
    // The picture fills the rows from 150 to 449. What is left of the box is transparent in a PNG
    // but white in a JPEG, which has no alpha channel.
    EXPECT_EQ(png.pixelColor(0, 149).alpha(), 0);
    EXPECT_TRUE(IsRed(png, 0, 150));
    EXPECT_EQ(jpeg.pixelColor(0, 0), Qt::white);
}

// Each file states 96 dots per inch, as the screen's resolution, or none, has nothing to do with it.
TEST_F(ImageServiceTest, EveryFileWrittenHasNinetySixDotsPerInch) {
    const QByteArray photo = Picture({1000, 375}, "jpeg");
    for (const QByteArray& file :
         {Await(images.GetBarcodeImageAsByteArrayAsync("17", CodeFormat::QR_CODE, 500, 500)),
          Await(images.ResizeToPngAsync(photo, 300)), Await(images.ResizeToJpegAsync(photo, 800, 600, 30))}) {
        const QImage image = QImage::fromData(file);
        ASSERT_FALSE(image.isNull());
        // The files hold whole dots per metre or per inch, so the value converted back, such as
        // 3780 * 0.0254 = 96.01, is rounded before comparing.
        EXPECT_EQ(qRound(image.dotsPerMeterX() * 0.0254), 96);
        EXPECT_EQ(qRound(image.dotsPerMeterY() * 0.0254), 96);
    }
}

TEST_F(ImageServiceTest, APhotoResizedInPlaceEndsUpright) {
    struct Case {
        char Orientation;
        QSize Size;
        QPoint RedCorner;
    };
    const TestFolder folder;
    // Red is on the left as stored. Orientation 3 turns it to the right, 6 to the top and 8 to the
    // bottom; the last two also swap width and height.
    for (const Case& c : {Case{1, {300, 112}, {5, 5}}, Case{3, {300, 112}, {295, 5}}, Case{6, {112, 300}, {105, 5}},
                          Case{8, {112, 300}, {5, 295}}}) {
        const QString path =
            folder.Write("photo.jpg", WithExifOrientation(Picture({1000, 375}, "jpeg"), c.Orientation));

        // Source and target are one file, so the source has to be read before the target is
        // written over it.
        Await(images.ResizeFileToJpegAsync(path, path, 300, 50));

        QImageReader reader(path);
        // The pixels are already turned, so an orientation left in the file would make a viewer
        // turn them a second time.
        EXPECT_EQ(reader.transformation(), QImageIOHandler::TransformationNone);
        const QImage image = reader.read();
        ASSERT_EQ(image.size(), c.Size) << int(c.Orientation);
        EXPECT_TRUE(IsRed(image, c.RedCorner.x(), c.RedCorner.y())) << int(c.Orientation);
        // The new file is much shorter than the old one. Writing over it without cutting it off
        // would leave the old end marker behind as a second one.
        EXPECT_EQ(folder.Read("photo.jpg").count("\xFF\xD9"), 1) << "Nothing of the old file is left.";
    }
}

/// The bytes that this process has read from files and sockets so far.
qint64 BytesRead() {
    QFile io(u"/proc/self/io"_s);
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // rchar counts the bytes handed over by read calls, even if they come from the system's cache,
    // so a file read before still counts in full.
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    }
    return -1;
}

// A hub's picture can be as large as it likes: a photo with 512 MB after its end, or 512 MB that are no picture at
// all, is read only as far as its decoding goes, and not whole into memory first.
TEST_F(ImageServiceTest, AFileIsReadOnlyAsFarAsItsPictureGoes) {
    const TestFolder folder;
    constexpr qint64 Tail = qint64(512) << 20;
    const QString photo = folder.Write("photo.jpg", Picture({1000, 375}, "jpeg"));
    const QString blank = folder.Write("blank.jpg", {});
    for (const QString& path : {photo, blank}) {
        QFile file(path);
        // Growing a file this way appends zero bytes without writing them from here, so the test
        // itself adds little to the counters.
        ASSERT_TRUE(file.resize(file.size() + Tail));
    }
    ASSERT_GE(BytesRead(), 0) << "/proc/self/io cannot be read here";

    qint64 before = BytesRead();
    Await(images.ResizeFileToJpegAsync(photo, folder("photo-small.jpg"), 300, 50));
    // The counter covers the whole process, so 16 MB leave room for other reads while staying far
    // below the 512 MB of the tail.
    EXPECT_LT(BytesRead() - before, 16 << 20);
    EXPECT_EQ(QImage(folder("photo-small.jpg")).size(), QSize(300, 112));

    before = BytesRead();
    EXPECT_THROW(Await(images.ResizeFileToJpegAsync(blank, folder("blank-small.jpg"), 300, 50)), FormatException);
    EXPECT_LT(BytesRead() - before, 16 << 20);
    // A source that cannot be decoded must not leave an empty target behind.
    EXPECT_FALSE(QFile::exists(folder("blank-small.jpg")));
}

TEST_F(ImageServiceTest, AFailedResizeFails) {
    const TestFolder folder;
    const QString text = folder.Write("a.jpg", "no picture");
    // Even with the source as its own target, a failed decoding has to leave the file as it was,
    // and it is not logged as an error.
    EXPECT_THROW(Await(images.ResizeFileToJpegAsync(text, text, 300, 50)), FormatException);
    EXPECT_EQ(folder.Read("a.jpg"), "no picture");
    EXPECT_EQ(log.Text(), "");

    const QString photo = folder.Write("b.jpg", Picture({40, 40}, "jpeg"));
    // Here the picture is fine but the target's folder does not exist. Writing is tried again,
    // which the log shows, before the failure reaches the caller.
    EXPECT_THROW(Await(images.ResizeFileToJpegAsync(photo, folder("missing/c.jpg"), 300, 50)), IOException);
    EXPECT_TRUE(log.Contains("Exception while creating scaled image. Retrying.."));
}

TEST_F(ImageServiceTest, BarcodesScanAsWhatWasDrawn) {
    struct Case {
        CodeFormat Format;
        QString Code;
        // Most codes scan as they were given, so a row names a third value only where a check
        // digit is added: 9638507 gets a 4. Code has to be declared first for this default.
        QString Scanned = Code;
    };
    using enum CodeFormat;
    for (const Case& c : std::initializer_list<Case>{{QR_CODE, "https://example.com/Größe"},
                                                     {AZTEC, "Order 17"},
                                                     {DATA_MATRIX, "Order 17"},
                                                     {PDF_417, "Order 17"},
                                                     {CODE_128, "Order 17"},
                                                     {CODE_93, "ORDER 17"},
                                                     {CODE_39, "ORDER 17"},
                                                     {CODE_39, "Order"},
                                                     {CODABAR, "123456"},
                                                     {ITF, "12345678"},
                                                     {EAN_8, "96385074"},
                                                     {EAN_8, "9638507", "96385074"},
                                                     {EAN_13, "4006381333931"},
                                                     {EAN_13, "400638133393", "4006381333931"},
                                                     {UPC_A, "036000291452"},
                                                     {UPC_E, "01234565"},
                                                     {RSS_14, "0123456789012", "01234567890128"},
                                                     {RSS_EXPANDED, "(01)98898765432106(3202)012345(15)991231"}}) {
        // The height comes before the width, and fractions are cut off, not rounded: 200.9 and
        // 500.9 give an image 500 wide and 200 high.
        const QImage image =
            QImage::fromData(Await(images.GetBarcodeImageAsByteArrayAsync(c.Code, c.Format, 200.9, 500.9)), "png");
        EXPECT_EQ(image.size(), QSize(500, 200));
        EXPECT_EQ(QString::fromStdWString(Scan(image)), c.Scanned) << int(c.Format);
    }
    // These formats are only checked to give an image; none of them is scanned back.
    for (const CodeFormat format : {MSI, PLESSEY, MAXICODE, IMB})
        EXPECT_FALSE(Await(images.GetBarcodeImageAsync("01234567094987654321", format, 200, 500)).isNull());
}

TEST_F(ImageServiceTest, ABarcodeIsBlackOnTransparentWithoutMarginAndGrowsToFit) {
    const QImage image = Await(images.GetBarcodeImageAsync("4006381333931", CodeFormat::EAN_13, 10, 10));

    // An EAN-13 code is 95 modules wide, so the 10 pixels asked for grow to one pixel for each
    // module, while the height stays at 10.
    EXPECT_EQ(image.size(), QSize(95, 10));
    // The code opens with a bar, a space and a bar and closes with a bar, so columns 0 and 94 are
    // black and column 1 is fully transparent.
    EXPECT_EQ(image.pixel(0, 0), 0xff000000);
    EXPECT_EQ(image.pixel(1, 9), 0u);
    EXPECT_EQ(image.pixel(94, 9), 0xff000000);
}

TEST_F(ImageServiceTest, OnlyAnUnfitCodeFailsTheImage) {
    using enum CodeFormat;
    // Besides letters and wrong lengths, the rows cover wrong check digits, 2 instead of 1 and 5
    // instead of 4, and an odd number of digits for ITF, which encodes them in pairs.
    for (const auto& [format, code] : std::initializer_list<std::pair<CodeFormat, QString>>{{EAN_13, "letters"},
                                                                                            {EAN_13, "123"},
                                                                                            {EAN_13, "4006381333932"},
                                                                                            {EAN_8, "96385075"},
                                                                                            {ITF, "123"},
                                                                                            {QR_CODE, ""},
                                                                                            {UPC_EAN_EXTENSION, "12"}})
        EXPECT_THROW(Await(images.GetBarcodeImageAsync(code, format, 200, 500)), ArgumentException)
            << code.toStdString();

    // A code that does not fit is logged once; any other failure once more by the image, which then is empty.
    const auto errorsOf = [&](const std::function<void()>& draw) {
        // Empties the log first, so that each count covers just its own drawing.
        log.Clear();
        draw();
        return log.Text(LogLevel::Error).count(u"Exception (handled)"_s);
    };
    EXPECT_EQ(errorsOf([&] {
                  EXPECT_THROW(Await(images.GetBarcodeImageAsync("letters", EAN_13, 200, 500)), ArgumentException);
              }),
              1);
    // The code itself is fine but the size cannot be drawn, so the failure is logged at both
    // levels and the caller gets an empty image instead of an exception.
    EXPECT_EQ(errorsOf([&] { EXPECT_TRUE(Await(images.GetBarcodeImageAsync("a", QR_CODE, 1e9, 1e9)).isNull()); }), 2);
    // The byte array has no such empty result: the same failure is thrown to the caller and logged
    // once.
    EXPECT_EQ(errorsOf([&] {
                  EXPECT_THROW(Await(images.GetBarcodeImageAsByteArrayAsync("a", QR_CODE, 1e9, 1e9)), Exception);
              }),
              1);
}

} // namespace
} // namespace Korvid
