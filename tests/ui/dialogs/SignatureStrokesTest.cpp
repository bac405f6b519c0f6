/*
 * Checks the pixel work behind signatures without opening a window: cropping an image to its ink,
 * rendering recorded strokes to a PNG, and carrying PNG bytes in a data URL and back. Crops are
 * compared pixel by pixel with their source, renderings by size, colour and the place of their
 * ink.
 */
#include "ui/dialogs/signature/SignatureStrokes.h"

#include "framework/errors/Exception.h"
#include "navigation/signature/SignatureDataUrl.h"

#include <QImage>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

QImage Transparent(QSize size) {
    // A new QImage holds undefined pixels until it is filled, and stray alpha would count as ink.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

struct CropCase {
    const char* Name;
    QList<QPoint> Pixels;
    int Margin;
    // May start at negative coordinates, where the margin reaches beyond the image.
    QRect Expected; // in the source's coordinates
};

TEST(SignatureStrokesTest, CropsToEveryPixelThatIsNotFullyTransparentWidenedByTheMargin) {
    // A margin widens the box on both sides: the pixel (7, 3) with a margin of 5 starts at (2, -2)
    // and measures 1 + 2 * 5 = 11 each way. Without one, x from 2 to 19 gives a width of 18 and y
    // from 4 to 9 a height of 6.
    const QList<CropCase> cases{
        {"one pixel", {{7, 3}}, 0, {7, 3, 1, 1}},
        {"one pixel with a margin", {{7, 3}}, 5, {2, -2, 11, 11}},
        {"pixels at the right and bottom edges", {{2, 4}, {19, 9}}, 0, {2, 4, 18, 6}},
        {"a margin beyond the image's edge", {{0, 0}}, 2, {-2, -2, 5, 5}},
    };
    for (const CropCase& test : cases) {
        SCOPED_TRACE(test.Name);
        QImage image = Transparent({20, 10});
        for (const QPoint& pixel : test.Pixels)
            image.setPixelColor(pixel, QColor(0, 0, 0, 1)); // an alpha of 1 counts as ink
        const QImage cropped = SignatureStrokes::CropToContent(image, test.Margin);
        ASSERT_EQ(cropped.size(), test.Expected.size());
        for (int y = 0; y < cropped.height(); ++y) {
            for (int x = 0; x < cropped.width(); ++x) {
                // Maps each cropped pixel back to its source; places outside the image must be
                // transparent. In the second case (5, 5) maps to (7, 3), the one pixel with ink,
                // while row 0 maps to y = -2.
                const QPoint source = test.Expected.topLeft() + QPoint(x, y);
                const int expected = image.rect().contains(source) ? image.pixelColor(source).alpha() : 0;
                ASSERT_EQ(cropped.pixelColor(x, y).alpha(), expected) << x << "," << y;
            }
        }
    }

    const QImage blank = Transparent({20, 10});
    // Without any ink there is no box to cut to, so the image keeps its size and the margin is not
    // applied.
    EXPECT_EQ(SignatureStrokes::CropToContent(blank, 5).size(), blank.size());
}

TEST(SignatureStrokesTest, RendersBlackInkOnTransparentCutToTheStrokesPlusTheMargin) {
    SignatureStrokes strokes;
    EXPECT_TRUE(strokes.RenderPng(3, 5).isNull());

    strokes.BeginStroke({100, 50});
    // Since x % 20 switches between 10 and 0, the line zigzags between y = 60 and y = 50.
    for (int x = 110; x <= 200; x += 10)
        strokes.ExtendStroke({double(x), 50.0 + (x % 20)});
    strokes.BeginStroke({150, 120}); // a tap: a dot
    const QImage image = QImage::fromData(strokes.RenderPng(3, 5)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());

    // The ink spans x 100..200 and y 50..120, plus half the pen on each side, plus the margin.
    EXPECT_NEAR(image.width(), 100 + 3 + 10, 2) << image.height();
    EXPECT_NEAR(image.height(), 70 + 3 + 10, 2);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0)
                continue;
            ++ink;
            // Soft edges must be black with a low alpha, not grey; grey would show as a pale rim
            // on a coloured page.
            ASSERT_LE(std::max({pixel.red(), pixel.green(), pixel.blue()}), 8) << x << "," << y;
            ASSERT_TRUE(x >= 5 && y >= 5 && x < image.width() - 5 && y < image.height() - 5) << "ink in the margin";
        }
    }
    EXPECT_GT(ink, 200);
    // The dot is drawn, near the bottom.
    EXPECT_GT(image.pixelColor(image.width() / 2, image.height() - 5 - 2).alpha(), 0);

    strokes.Clear();
    EXPECT_TRUE(strokes.IsEmpty());
    EXPECT_TRUE(strokes.RenderPng(3, 5).isNull());
}

TEST(SignatureDataUrlTest, CarriesPngBytesAsBase64AfterThePrefix) {
    // The length is given in full: 8 bytes of PNG signature and 6 of body make 14.
    const QByteArray png("\x89PNG\r\n\x1a\n-body-", 14);
    const QString url = SignatureDataUrl::FromPng(png);
    EXPECT_TRUE(url.startsWith(u"data:image/png;base64,"));
    EXPECT_FALSE(url.contains(u'\n'));
    EXPECT_EQ(SignatureDataUrl::ToBytes(url), png);

    // Every occurrence of the prefix goes before decoding.
    const QString twice = url.left(22) + url.mid(22, 8) + url.left(22) + url.mid(30);
    // The prefix is 22 characters long. The text under test has a second one after the first 8
    // characters of Base64, and taking out both leaves the original payload.
    EXPECT_EQ(SignatureDataUrl::ToBytes(twice), png);
    EXPECT_THROW(SignatureDataUrl::ToBytes(u"data:image/png;base64,not*base64"_s), FormatException);

    // Only the prefix decides: bare Base64 is refused, while a prefix with nothing behind it is
    // accepted.
    EXPECT_FALSE(SignatureDataUrl::IsImageBase64(QString()));
    EXPECT_FALSE(SignatureDataUrl::IsImageBase64(QString::fromLatin1(png.toBase64())));
    EXPECT_TRUE(SignatureDataUrl::IsImageBase64(u"data:image/png;base64,"_s));
}

} // namespace
} // namespace Korvid
