/*
 * Checks how a signature's PNG data URL is shrunk until it is short enough, and how a seal turns
 * its text into an image source. A fake image service returns byte counts chosen by each case
 * instead of scaling anything, so the case decides at which size the result fits. The sizes and
 * pictures it records then show the path the reduction took. Further tests cover text that passes
 * through untouched, text that cannot be decoded, rounding, and which texts count as an image.
 */
#include "ui/edits/signature/SignatureEditUtils.h"

#include "framework/errors/Exception.h"
#include "navigation/signature/SignatureDataUrl.h"
#include "platform/images/IImageService.h"
#include "support/core/Await.h"
#include "ui/edits/signature/pair/SignatureSeal.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// Answers each resize with as many bytes as its table gives for the size, and notes what it was asked.
class SizedImageService final : public IImageService {
public:
    explicit SizedImageService(std::function<int(int width, int height)> bytes) : bytes_(std::move(bytes)) {}

    Task<QByteArray> ResizeToPngAsync(QByteArray picture, int width, int height) override {
        Sizes.append(QSize(width, height));
        Inputs.append(picture);
        co_return QByteArray(bytes_(width, height), 'x');
    }

    Task<QByteArray> GetBarcodeImageAsByteArrayAsync(QString, CodeFormat, double, double) override { co_return {}; }
    Task<QImage> GetBarcodeImageAsync(QString, CodeFormat, double, double) override { co_return {}; }
    Task<QByteArray> ResizeToPngAsync(QByteArray, int) override { co_return {}; }
    Task<QByteArray> ResizeToJpegAsync(QByteArray, int, int) override { co_return {}; }
    Task<> ResizeFileToJpegAsync(QString, QString, int, int) override { co_return; }
    Task<QByteArray> ResizeToJpegAsync(QByteArray, int, int, int) override { co_return {}; }

    QList<QSize> Sizes;
    QList<QByteArray> Inputs;

private:
    std::function<int(int, int)> bytes_;
};

/// The bytes whose data URL is `length` characters long; lengths step by four.
int BytesForLength(int length) {
    // The prefix "data:image/png;base64," takes 22 characters, and four Base64 characters carry
    // three bytes: 129998 gives 129976 / 4 * 3 = 97482 bytes. Only lengths of 22 + 4n come out
    // exactly, because the division drops any remainder.
    return (length - 22) / 4 * 3;
}

TEST(SignatureEditUtilsTest, ShrinksByTwoThirdsFromThePadsImageUntilTheDataUrlFits) {
    const QString pad = SignatureDataUrl::FromPng("the pad's picture");
    struct Case {
        const char* Name;
        std::function<int(int, int)> Bytes;
        QList<QSize> Expected;
    };
    const QList<Case> cases{
        {"fits at once", [](int, int) { return 1000; }, {{800, 600}}},
        {"the longest that fits", [](int, int) { return BytesForLength(129998); }, {{800, 600}}},
        {"one step too long",
         [](int width, int) { return BytesForLength(width == 800 ? 130002 : 129998); },
         {{800, 600}, {533, 400}}},
        {"until it fits",
         [](int width, int) { return BytesForLength(width > 160 ? 200000 : 1000); },
         {{800, 600}, {533, 400}, {356, 267}, {237, 178}, {158, 119}}},
    };
    // Each size is rounded from the unrounded one before it: 800 becomes 533.33, then 355.56,
    // which rounds to 356. Going on from the rounded 533 would give 355 and break the last case.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        const auto service = std::make_shared<SizedImageService>(test.Bytes);
        const QString reduced = Await(SignatureEditUtils::ResizeAsync(pad, service));
        EXPECT_EQ(service->Sizes, test.Expected);
        EXPECT_LE(reduced.size(), SignatureEditUtils::MaximumLength);
        EXPECT_TRUE(reduced.startsWith(SignatureDataUrl::Prefix));
        // Each attempt scales the pad's own picture, not the result of the attempt before, so
        // losses do not add up.
        for (const QByteArray& input : service->Inputs)
            EXPECT_EQ(input, "the pad's picture");
    }
}

TEST(SignatureEditUtilsTest, WithoutAnImageServiceKeepsTheTextAndFailsOnTextThatIsNoBase64) {
    EXPECT_EQ(Await(SignatureEditUtils::ResizeAsync(u"not even an image"_s, nullptr)), "not even an image");
    const auto service = std::make_shared<SizedImageService>([](int, int) { return 10; });
    // Decoding comes before the first resize, so the service is never asked.
    EXPECT_THROW(Await(SignatureEditUtils::ResizeAsync(u"data:image/png;base64,***"_s, service)), FormatException);
    EXPECT_TRUE(service->Sizes.isEmpty());

    // Halves go to the even neighbour.
    EXPECT_EQ(SignatureEditUtils::Rounded(532.5f), 532u);
    // 533.5 is an exact tie in a float and goes up to the even 534, where 532.5 went down to 532.
    EXPECT_EQ(SignatureEditUtils::Rounded(533.5f), 534u);
    EXPECT_EQ(SignatureEditUtils::Rounded(533.33f), 533u);
}

TEST(SignatureEditUtilsTest, OnlyAPngDataUrlShowsAndASealMakesItsImageOnce) {
    const QString png = u"data:image/png;base64,iVBORw0KGgo="_s;
    struct Case {
        QString Text;
        bool IsPng;
    };
    // The PNG prefix alone decides: it counts even with nothing after it, while bare Base64 and a
    // JPEG do not.
    for (const Case& c :
         {Case{QString(), false}, Case{u""_s, false}, Case{u"iVBORw0KGgo="_s, false},
          Case{u"data:image/jpeg;base64,/9j/"_s, false}, Case{u"data:image/png;base64,"_s, true}, Case{png, true}}) {
        EXPECT_EQ(SignatureEditUtils::IsImageBase64(c.Text), c.IsPng) << c.Text.toStdString();
        EXPECT_EQ(SignatureSeal::ConvertBase64ImageString(c.Text), c.IsPng ? c.Text : QString())
            << c.Text.toStdString();
    }
    SignatureSeal seal{.Name = u"Dana"_s, .Source = png};
    EXPECT_EQ(seal.ToImageSource(), png);
    seal.Source = u"no image"_s;
    // The first call keeps its result, so a later change of Source no longer reaches the image.
    EXPECT_EQ(seal.ToImageSource(), png);
}

} // namespace
} // namespace Korvid
