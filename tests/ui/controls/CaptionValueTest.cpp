/*
 * Shows a caption and its value as one label, coloured through markup, and checks the place, the
 * colours and the text that come out. Script props go into a CaptionValueModel, a view model reads
 * that, and the view draws the view model's markup. The markup must neither lose the spaces of the
 * texts nor let tags inside them take effect. The last test works on the models alone, where an
 * update is either taken as a whole or refused as a whole.
 */
#include "framework/errors/Exception.h"
#include "support/scripting/TestEngine.h"
#include "ui/controls/ControlsTest.h"
#include "ui/controls/caption_value/CaptionValueViewModel.h"

namespace Korvid {
namespace {

using CaptionValueTest = ControlsTest;

TEST_F(CaptionValueTest, TintsTheCaptionAndMakesRoomForAnIconOnlyIfThereIsOne) {
    TestEngine js;
    // TextStart is how far the label stands from the view's left edge. A missing or null icon
    // gives 0, an icon of any text gives 24.
    const struct {
        QString Props;
        ColorStyle Color;
        qreal TextStart;
    } cases[] = {
        {"{ id: 'due', caption: 'Due:', value: '<b>today</b>' }", ColorStyle::Neutral, 0},
        {"{ id: 'due', caption: 'Due:', value: 'today', icon: null }", ColorStyle::Neutral, 0},
        // An empty icon is still one, and takes its room.
        {"{ id: 'due', caption: 'Due:', value: 'today', icon: '' }", ColorStyle::Neutral, 24},
        {"{ id: 'due', caption: 'Due:', value: 'today', icon: 'Korvid.svg.icons.Star.svg', colorStyle: 'BRAND' }",
         ColorStyle::Primary, 24},
        {"{ id: 'due', caption: 'Due:', value: '<b>today</b>', icon: 'Korvid.svg.icons.Star.svg', colorStyle: 'danger' "
         "}",
         ColorStyle::Danger, 24},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Props.toStdString());
        const auto viewModel = Make<CaptionValueViewModel>(Make<CaptionValueModel>(*js.Snapshot(each.Props)));
        EXPECT_EQ(viewModel->Color(), each.Color);
        Show(R"(Rectangle {
            id: root
            property CaptionValueViewModel pair
            color: Theme.General_IntensityWhiteX1
            CaptionValueView { x: 20; y: 20; viewModel: root.pair }
        })",
             {{"pair", Kept(viewModel)}});
        // The view stands at 20, so the label begins at 20 without an icon and at 44 with one.
        EXPECT_EQ(window.BoundsOf("captionValuePair").left(), 20 + each.TextStart);
        const QColor caption = window.Styles().GetColor(each.Color, ColorIntensity::Intensity600);
        EXPECT_TRUE(window.Property("captionValuePair", "text").toString().contains(caption.name(QColor::HexArgb)));
        if (each.Color == ColorStyle::Danger) {
            // Drawn, not only written into the markup: the label's format takes only the tags it knows.
            const QImage shown = window.Grab("captionValuePair").convertToFormat(QImage::Format_ARGB32);
            // Counts the pixels close to the caption's colour. Smoothed glyph edges blend with the
            // background, so equality would miss many: for a caption of (200, 30, 40), a pixel of
            // (210, 45, 60) differs by 10 + 15 + 20 = 45, which is under 60 and counts.
            int tinted = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QColor pixel = shown.pixelColor(x, y);
                    tinted += std::abs(pixel.red() - caption.red()) + std::abs(pixel.green() - caption.green()) +
                                  std::abs(pixel.blue() - caption.blue()) <
                              60;
                }
            EXPECT_GT(tinted, 10) << "the caption is drawn in its colour";
        }
    }
    SaveInBothThemes("caption-value");
}

TEST_F(CaptionValueTest, ShowsTheSpacesAndLineBreaksOfItsTextsAsWritten) {
    TestEngine js;
    const auto viewModel = Make<CaptionValueViewModel>(
        Make<CaptionValueModel>(*js.Snapshot(R"({ id: 'due', caption: '  Due:  <b>', value: ' 12  May\n  late ' })")));
    // The same texts in a plain label, which draws what it is given.
    Show(R"(Rectangle {
        id: root
        property CaptionValueViewModel pair
        color: Theme.General_IntensityWhiteX1
        Column {
            CaptionValueView { viewModel: root.pair }
            AppLabel {
                objectName: "plain"
                font.pixelSize: Device.SmallText
                text: root.pair.Caption + " \uFEFF " + root.pair.Value
            }
        }
    })",
         {{"pair", Kept(viewModel)}});
    // Its one line ends at the line break, as the plain label's does.
    EXPECT_EQ(window.Property("captionValuePair", "lineCount"), window.Property("plain", "lineCount"));
    // Rich text draws a run of spaces as one. If the markup did not protect them, the pair would
    // be narrower than the plain label.
    EXPECT_DOUBLE_EQ(window.Property("captionValuePair", "implicitWidth").toDouble(),
                     window.Property("plain", "implicitWidth").toDouble());
    // Of the two leading spaces the first becomes a non-breaking one, "\r\n" gives a single break,
    // and the space after it is protected again. An empty value still gets its font element.
    EXPECT_EQ(CaptionValueViewModel::Markup(u"  A\r\n B"_s, Qt::red, u""_s, Qt::black),
              u"<font color=\"#ffff0000\">&nbsp; A<br>&nbsp;B</font> \uFEFF <font color=\"#ff000000\"></font>"_s);
}

TEST_F(CaptionValueTest, AChangedIdIsReadButNotAnnounced) {
    TestEngine js;
    const auto model = Make<CaptionValueModel>(*js.Snapshot("{ id: 'a', caption: 'Due:', value: 'today' }"));
    const auto viewModel = Make<CaptionValueViewModel>(model);
    int changes = 0;
    const Subscription subscription = model->PropertyChanged.Subscribe([&](const QString&) { ++changes; });
    // Only the id differs from the first props. The view model must read it from the model, since
    // no announcement tells it to refresh a copy.
    model->Update(*js.Snapshot("{ id: 'b', caption: 'Due:', value: 'today' }"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(viewModel->Id(), "b");
    // A row refused for a prop of the wrong kind keeps all it had.
    EXPECT_THROW(model->Update(*js.Snapshot("{ id: 'c', icon: 'x', caption: 'Due:', value: 'today', colorStyle: 5 }")),
                 ArgumentException);
    // The refused props also held a new id and an icon. Both are still the old ones, so the colour
    // style is checked before either is stored.
    EXPECT_EQ(viewModel->Id(), "b");
    EXPECT_EQ(model->Icon(), std::nullopt);
    // Tags and ampersands in the texts are escaped, so they appear as written instead of
    // formatting the label.
    EXPECT_EQ(
        CaptionValueViewModel::Markup("<i>A</i>", Qt::red, "B & C", Qt::black),
        "<font color=\"#ffff0000\">&lt;i&gt;A&lt;/i&gt;</font> \uFEFF <font color=\"#ff000000\">B &amp; C</font>");
}

} // namespace
} // namespace Korvid
