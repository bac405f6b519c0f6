/*
 * Shows an edit frame in a test window and checks the pixels it paints and the progress its
 * caption's move reports. The window tests load the same QML, find the item by its object name and
 * drive it through its properties. Progress 1 means that the caption rests inside the frame, 0
 * that it rests on the top line. The move is animated, so a test waits for the end value before it
 * reads pixels. The choice of a font family is checked without a window.
 */
#include "ui/edits/frame/EditFrame.h"

#include "foundation/culture/CultureService.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"

#include <QElapsedTimer>
#include <QFontMetricsF>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

// A frame 200 wide at (20, 20), with its line 8 below its top as the edit frames have it.
constexpr const char* Frame = R"(import Tambrel.Edits
    Rectangle {
        color: "white"
        EditFrame {
            objectName: "frame"
            x: 20; y: 20; width: 200; height: 60
            text: "Street"; borderWidth: 1; borderColor: "red"; textColor: "blue"
            fontSizeInFrame: 16; fontSizeOnBorder: 12; cornerRadius: 4; textOnBorderHorizontalPadding: 4
            borderMargin.top: 8
            borderPadding { left: 15; top: 18; right: 15; bottom: 18 }
        }
    })";

// Bounds rather than equality leave room for blended edges. White fails by its green of 255, the
// caption's blue by its red of 0.
bool IsRed(const QColor& color) {
    return color.red() > 200 && color.green() < 60 && color.blue() < 60;
}

// The property is looked up by name at run time: were it renamed, the invalid variant would read
// as 0, which is also the value of a caption on the line.
qreal ProgressOf(QQuickItem* frame) {
    return frame->property("labelAnimationProgress").toReal();
}

TEST(EditFrame, PaintsTheLineClosedUnderACaptionInsideAndCutUnderOneOnTheLine) {
    TestWindow window({.Size = {240, 100}});
    window.ShowQml(Frame);
    QQuickItem* frame = window.Find("frame");
    // The top line's pixel row, in the gap's span and to the right of it.
    const QPointF inGap(20 + 16 + 8, 28), pastGap(20 + 150, 28);
    // The point (44, 28) lies 8 right of the caption's start at 20 + 16, where the gap is still
    // filled at progress 1.
    EXPECT_EQ(ProgressOf(frame), 1);
    EXPECT_TRUE(IsRed(window.ColorAt(inGap)));
    EXPECT_TRUE(IsRed(window.ColorAt(pastGap)));
    EXPECT_TRUE(IsRed(window.ColorAt({20, 50}))) << "the left line";

    frame->setProperty("isTextOnBorder", true);
    // Midway the gap is still partly filled with the line, so its pixels mean something only once
    // progress is 0.
    WaitUntil([&] { return ProgressOf(frame) == 0; });
    window.Settle();
    EXPECT_FALSE(IsRed(window.ColorAt(inGap)));
    EXPECT_TRUE(IsRed(window.ColorAt(pastGap)));
    // The caption stands in the gap, in its colour.
    bool hasCaptionPixel = false;
    // Glyph strokes cross a row only here and there, so the whole stretch from the caption's left
    // edge at 36 is searched.
    for (int x = 36; x < 70; ++x)
        hasCaptionPixel |= window.ColorAt({qreal(x), 28}).blue() > 150 && window.ColorAt({qreal(x), 28}).red() < 150;
    for (int x = 36; x < 70 && !hasCaptionPixel; ++x)
        hasCaptionPixel |= window.ColorAt({qreal(x), 25}).blue() > 150 && window.ColorAt({qreal(x), 25}).red() < 150;
    EXPECT_TRUE(hasCaptionPixel);
    window.SaveScreenshot("edits/frame-caption-on-border");
}

TEST(EditFrame, ACaptionOfTenThousandCharactersIsCutAtOnce) {
    TestWindow window({.Size = {240, 100}});
    window.ShowQml(Frame);
    QQuickItem* frame = window.Find("frame");
    QElapsedTimer timer;
    timer.start();
    // The first pass cuts the caption at size 16 with progress already at 1, the second at size 12
    // after the move. The grab is inside the timed loop so that painting counts too.
    for (const bool onBorder : {false, true}) {
        frame->setProperty("text", QString(10000, u'W') + u" end"_s);
        frame->setProperty("isTextOnBorder", onBorder);
        WaitUntil([&] { return ProgressOf(frame) == (onBorder ? 0 : 1); });
        window.Grab();
    }
    // Cut a character at a time, such a caption took minutes to paint.
    EXPECT_LT(timer.elapsed(), 2000);
    // Padding and border leave 168 units for the caption, so the gap ends by 20 + 16 + 168 + 4 =
    // 208, left of the 212 read here.
    EXPECT_TRUE(IsRed(window.ColorAt({20 + 192, 28}))) << "the gap ends inside the frame";
    window.SaveScreenshot("edits/frame-long-caption");
}

TEST(EditFrame, TheCaptionMovesAndTurnsBackFromWhereItIs) {
    TestWindow window({.Size = {240, 100}});
    window.ShowQml(Frame);
    QQuickItem* frame = window.Find("frame");

    frame->setProperty("isTextOnBorder", true);
    EXPECT_EQ(ProgressOf(frame), 1) << "a move starts where the caption is";
    WaitUntil([&] { return ProgressOf(frame) < 1; });
    const qreal turnedAt = ProgressOf(frame);
    // The turn has to come early in the move: a caption that jumped to either end would then
    // differ clearly from this value.
    ASSERT_GT(turnedAt, 0.5);
    frame->setProperty("isTextOnBorder", false);
    EXPECT_EQ(ProgressOf(frame), turnedAt);
    WaitUntil([&] { return ProgressOf(frame) == 1; });
}

TEST(EditFrame, WithoutACaptionOrOutOfSightTheCaptionJumps) {
    TestWindow window({.Size = {240, 100}});
    window.ShowQml(Frame);
    QQuickItem* frame = window.Find("frame");

    frame->setProperty("text", u"  "_s);
    frame->setProperty("isTextOnBorder", true);
    EXPECT_EQ(ProgressOf(frame), 0);
    window.Settle();
    EXPECT_TRUE(IsRed(window.ColorAt({20 + 16 + 8, 28}))) << "no caption, no gap";

    frame->setProperty("text", u"Street"_s);
    // The text is back, so only being hidden can make the next change jump.
    frame->setVisible(false);
    frame->setProperty("isTextOnBorder", false);
    EXPECT_EQ(ProgressOf(frame), 1);
}

TEST(EditFrame, CaptionsInEastAsianLanguagesGetAFontWithTheirCharacters) {
    const QString given = u"Tambrel Medium"_s;
    EXPECT_EQ(EditFrame::GetCurrentFontFamily(given, *Culture::Find(u"de-DE"_s)), given);
    EXPECT_EQ(EditFrame::GetCurrentFontFamily(given, *Culture::Find(u"zh-SG"_s)), QString()) << "the default font";
    struct Case {
        const char* Culture;
        char32_t Character;
    };
    for (const auto [culture, character] :
         {Case{"ja-JP", U'\u3042'}, Case{"ko-KR", U'\uB9E4'}, Case{"zh-CN", U'\u5B9E'}, Case{"zh-TW", U'\u5BE6'}}) {
        const QString family = EditFrame::GetCurrentFontFamily(given, *Culture::Find(QString::fromLatin1(culture)));
        ASSERT_NE(family, given) << culture;
        EXPECT_TRUE(QFontMetricsF(QFont(family)).inFontUcs4(character)) << culture << " " << family.toStdString();
    }
}

TEST(EditFrame, AJapaneseCaptionIsDrawnInTheFontOfTheLanguageShown) {
    auto cultures = std::make_shared<CultureService>();
    const Culture japanese = *Culture::Find(u"ja-JP"_s);
    cultures->SetCultures(japanese, japanese, u"ja-JP"_s);
    // Set before the window loads the frame and, being declared first, released only after the
    // window is gone.
    const ScopedService culture(Service::CultureService, cultures);
    TestWindow window({.Size = {240, 100}});
    window.ShowQml(Frame);
    QQuickItem* frame = window.Find("frame");
    frame->setProperty("text", u"\u4F4F\u6240\u3068\u90F5\u4FBF\u756A\u53F7"_s);
    frame->setProperty("isTextOnBorder", true);
    WaitUntil([&] { return ProgressOf(frame) == 0; });
    window.Settle();

    // The caption's glyphs stand in the gap, which is as wide as they are.
    int captionPixels = 0;
    for (int x = 36; x < 150; ++x) {
        for (int y = 20; y < 32; ++y) {
            const QColor color = window.ColorAt({qreal(x), qreal(y)});
            captionPixels += color.blue() > 150 && color.red() < 150;
        }
    }
    EXPECT_GT(captionPixels, 40);
    // Seven full-width characters at size 12 take about 84 units, so a point 40 right of the
    // caption's start is still in the gap.
    EXPECT_FALSE(IsRed(window.ColorAt({20 + 16 + 40, 28})));
    window.SaveScreenshot("edits/frame-caption-japanese");
}

} // namespace
} // namespace Korvid
