#include "ui/edits/frame/EditFrameGeometry.h"

#include "support/ui/WindowDriver.h"
#include "ui/edits/frame/EditFrameSupport.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

// A font whose characters are half as wide as its size, whose x is half as high, and whose other texts 0.7 as high.
const auto Measure = [](const QString& text, qreal pixelSize) {
    const qreal height = pixelSize * (text == u"x" ? 0.5 : 0.7);
    return QRectF(0, -height, text.size() * pixelSize / 2, height);
};

EditFrameGeometry::Input Frame(QString text, qreal progress) {
    return {.Size = {200, 60},
            .BorderWidth = 1,
            .CornerRadius = 4,
            .BorderMargin = {0, 8, 0, 0},
            .BorderPadding = {15, 18},
            .GapPadding = 4,
            .FontSizeInFrame = 16,
            .FontSizeOnBorder = 12,
            .Progress = progress,
            .Text = std::move(text)};
}

TEST(EditFrameGeometry, ACaptionLosesACharacterAtATimeBeforeAnEllipsis) {
    struct Case {
        QString Text;
        qreal MaxWidth;
        QString Fitted;
    };
    // At size 10 every character is 5 wide.
    for (const auto& [text, maxWidth, fitted] : std::initializer_list<Case>{
             {u"Hello world"_s, 55, u"Hello world"_s},
             {u"Hello world"_s, 50, u"Hello wor\u2026"_s},
             {u"Hello world"_s, 44, u"Hello w\u2026"_s},
             // The space before the ellipsis goes too.
             {u"Hello world"_s, 34, u"Hello\u2026"_s},
             {u"Hello world"_s, 29, u"Hell\u2026"_s},
             {u"Hello world"_s, 1, u"\u2026"_s},
             {u"ab"_s, 5, u"\u2026"_s},
             {u"W"_s, 1, u"W"_s},
             // A cut that would fall inside a surrogate pair keeps neither half.
             {u"ab\U0001F600cd"_s, 20, u"ab\u2026"_s},
         }) {
        QString shown = text;
        const QRectF bounds = EditFrameGeometry::FitText(shown, maxWidth, 10, Measure);
        EXPECT_EQ(shown, fitted) << text.toStdString() << " in " << maxWidth;
        EXPECT_EQ(bounds.width(), shown.size() * 5);
    }
}

TEST(EditFrameGeometry, ALongCaptionIsFittedInAFewMeasures) {
    int measured = 0;
    const auto counting = [&measured](const QString& text, qreal pixelSize) {
        ++measured;
        return Measure(text, pixelSize);
    };
    for (const qsizetype length : {3000, 10000, 100000}) {
        measured = 0;
        QString shown(length, u'a');
        EditFrameGeometry::FitText(shown, 5000, 10, counting);
        EXPECT_EQ(shown, QString(999, u'a') + u'\u2026') << length;
        EXPECT_LE(measured, 20) << length;
    }
}

TEST(EditFrameGeometry, TheCaptionMovesFromInsideTheFrameOntoTheLineIntoAGap) {
    const auto inside = EditFrameGeometry::Compute(Frame(u"Street"_s, 1), Measure);
    EXPECT_EQ(inside.Border, QRectF(QPointF(0.5, 8.5), QPointF(199.5, 59.5)));
    EXPECT_EQ(inside.StrokeWidth, 1);
    EXPECT_EQ(inside.Radius, 4);
    ASSERT_TRUE(inside.HasCaption);
    EXPECT_EQ(inside.Caption, "Street");
    EXPECT_EQ(inside.CaptionPixelSize, 16);
    // The caption stands where the input's text begins, one unit further in.
    EXPECT_EQ(inside.CaptionPosition, QPointF(16, 27));
    EXPECT_EQ(inside.GapFillAlpha, 255) << "the line is closed";

    // On the line, the x-height (6) is centred on the line's middle, 8.5; the box is clamped to the top.
    const auto onBorder = EditFrameGeometry::Compute(Frame(u"Street"_s, 0), Measure);
    EXPECT_EQ(onBorder.CaptionPixelSize, 12);
    EXPECT_EQ(onBorder.CaptionPosition, QPointF(16, 0));
    EXPECT_EQ(onBorder.GapFillAlpha, 0);
    EXPECT_EQ(onBorder.Gap, QRectF(QPointF(12, 0), QPointF(16 + 36 + 4, 12)));
    EXPECT_EQ(onBorder.Gap, inside.Gap) << "the gap does not move with the caption";

    const auto halfway = EditFrameGeometry::Compute(Frame(u"Street"_s, 0.5), Measure);
    EXPECT_EQ(halfway.CaptionPixelSize, 14);
    EXPECT_EQ(halfway.CaptionPosition, QPointF(16, 13.5));
    EXPECT_EQ(halfway.GapFillAlpha, 127);
}

TEST(EditFrameGeometry, ABlankCaptionCutsNoGap) {
    for (const QString& text : {QString(), u""_s, u"   "_s}) {
        const auto geometry = EditFrameGeometry::Compute(Frame(text, 0), Measure);
        EXPECT_FALSE(geometry.HasCaption);
        EXPECT_TRUE(geometry.Gap.isNull());
        EXPECT_EQ(geometry.Border, QRectF(QPointF(0.5, 8.5), QPointF(199.5, 59.5)));
    }
}

TEST(EditFrameGeometry, CaptionsAreFittedAtTheirOwnSizesAndTheGapAtTheLinesOne) {
    // 168 units are free: 25 characters take 150 on the line and 200 inside.
    const QString text = u"Customer reference number"_s;
    const auto inside = EditFrameGeometry::Compute(Frame(text, 1), Measure);
    EXPECT_EQ(inside.Caption, u"Customer reference n\u2026"_s);
    EXPECT_EQ(inside.Gap.width(), 150 + 2 * 4);

    const auto onBorder = EditFrameGeometry::Compute(Frame(text, 0), Measure);
    EXPECT_EQ(onBorder.Caption, text);
}

TEST(EditFrameGeometry, BelowALargeMarginTheGapStillCutsTheLine) {
    auto input = Frame(u"Street"_s, 0);
    input.BorderMargin.Top = 30;
    const auto geometry = EditFrameGeometry::Compute(input, Measure);
    // 30.5 - 3 - 6: the x-height is centred on the line.
    EXPECT_EQ(geometry.CaptionPosition.y(), 21.5);
    EXPECT_EQ(geometry.Gap.top(), 21.5);
    EXPECT_GT(geometry.Gap.bottom(), geometry.Border.top() + geometry.StrokeWidth / 2);
    EXPECT_LT(geometry.Gap.top(), geometry.Border.top() - geometry.StrokeWidth / 2);
}

TEST(EditFrameSupport, APressOnTheRightOrBottomEdgeOfAnEditLiesBesideIt) {
    // The press that a dropdown's list hears beside itself closes it unless it lies on the edit.
    QQuickItem parent;
    parent.setPosition({5, 5});
    QQuickItem edit(&parent);
    edit.setPosition({10, 20});
    edit.setSize({100, 50});
    const QList<std::pair<QPointF, bool>> cases{
        {{15, 25}, true},  {{114.5, 74.5}, true}, {{115, 50}, false},
        {{50, 75}, false}, {{14.9, 50}, false},   {{50, 24.9}, false},
    };
    for (const auto& [point, covered] : cases)
        EXPECT_EQ(EditFrameSupport::Covers(&edit, point), covered) << point.x() << ", " << point.y();
}

} // namespace
} // namespace Korvid
