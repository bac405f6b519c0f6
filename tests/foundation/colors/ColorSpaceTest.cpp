#include "foundation/colors/ColorSpaceHelper.h"
#include "foundation/colors/ColorUtils.h"
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/core/ExpectThrows.h"

namespace Korvid {
namespace {

using namespace ColorSpaceHelper;

TEST(ColorSpaces, MixPerceptually) {
    EXPECT_EQ(MixColors(Qt::black, Qt::white, 0.5).name(), "#777777");
    EXPECT_EQ(MixColors(Qt::black, QColor(1, 2, 3, 4), 1.2), QColor(1, 2, 3, 4));
    EXPECT_EQ(MixColors(QColor(200, 30, 90, 0), QColor(200, 30, 90, 200), 0.25).name(QColor::HexArgb), "#32c81e5a");
    EXPECT_EQ(MixColors(QColor(0, 0, 0, 0), Qt::white, -0.5).alpha(), 0);
}

TEST(ColorSpaces, ClampTheirComponents) {
    EXPECT_EQ((RGB{300, -5, 10}), (RGB{255, 0, 10}));
    YUV yuv;
    yuv.U = 1;
    EXPECT_EQ(yuv.U, 0.436);
}

TEST(ColorSpaces, ConvertThereAndBack) {
    for (int code = 0; code < 6 * 6 * 6; ++code) {
        const RGB rgb{code / 36 * 51, code / 6 % 6 * 51, code % 6 * 51};
        SCOPED_TRACE(RGBToHex(rgb));
        EXPECT_EQ(HSBtoRGB(RGBtoHSB(rgb)), rgb);
        EXPECT_EQ(HSLtoRGB(RGBtoHSL(rgb)), rgb);
        EXPECT_EQ(CMYKtoRGB(RGBtoCMYK(rgb)), rgb);
        EXPECT_EQ(YUVtoRGB(RGBtoYUV(rgb)), rgb);
        EXPECT_LE(GetColorDistance(RGBtoColor(LabtoRGB(RGBtoLab(rgb))), RGBtoColor(rgb)), 1.5 / 255);
        EXPECT_EQ(HexToColor(RGBToHex(rgb)), RGBtoColor(rgb));
    }
    EXPECT_NEAR(RGBtoLab({255, 0, 0}).A, 80.1, 0.1);
    EXPECT_NEAR(RGBtoHSL({255, 0, 255}).Hue, 300, 0.01);
    EXPECT_THROW(HexToColor("#12345"), FormatException);
}

TEST(ColorUtils, KnowsTheShadesOfTheContentStylesOnly) {
    using namespace ColorUtils;
    EXPECT_EQ(GetForegroundColorIntensity(ColorStyle::Neutral, true), ColorIntensity::IntensityX100);
    EXPECT_EQ(GetBackgroundColorIntensity(ColorStyle::Danger, true), ColorIntensity::IntensityX400);
    EXPECT_EQ(GetBorderColorIntensity(ColorStyle::Accent1, false), ColorIntensity::Intensity200);
    for (int style = 0; style <= int(ColorStyle::Neutral); ++style)
        EXPECT_TRUE(NameOf(GetForegroundApplicationStyle(ColorStyle(style))).startsWith(NameOf(ColorStyle(style))));
    EXPECT_THROWS(GetForegroundApplicationStyle(ColorStyle::Card), JsApiInvalidUsageException,
                  "Card is not a valid color style.");
}

} // namespace
} // namespace Korvid
