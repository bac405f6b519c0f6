#include "framework/errors/Exception.h"
#include "support/scripting/TestEngine.h"
#include "ui/controls/ControlsTest.h"
#include "ui/controls/caption_value/CaptionValueViewModel.h"

#include <QTextBlock>
#include <QTextDocument>

namespace Korvid {
namespace {

using CaptionValueTest = ControlsTest;

TEST_F(CaptionValueTest, TintsTheCaptionAndMakesRoomForAnIconOnlyIfThereIsOne) {
    TestEngine js;
    const struct {
        QString Props;
        ColorStyle Color;
        qreal TextStart;
    } cases[] = {
        {"{ id: 'due', caption: 'Due:', value: '<b>today</b>' }", ColorStyle::Neutral, 0},
        {"{ id: 'due', caption: 'Due:', value: 'today', icon: '' }", ColorStyle::Neutral, 0},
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
        EXPECT_EQ(window.BoundsOf("captionValuePair").left(), 20 + each.TextStart);
        const QColor caption = window.Styles().GetColor(each.Color, ColorIntensity::Intensity600);
        EXPECT_TRUE(window.Property("captionValuePair", "text").toString().contains(caption.name(QColor::HexArgb)));
    }
    SaveInBothThemes("caption-value");
}

TEST_F(CaptionValueTest, AChangedIdIsReadButNotAnnounced) {
    TestEngine js;
    const auto model = Make<CaptionValueModel>(*js.Snapshot("{ id: 'a', caption: 'Due:', value: 'today' }"));
    const auto viewModel = Make<CaptionValueViewModel>(model);
    int changes = 0;
    const Subscription subscription = model->PropertyChanged.Subscribe([&](const QString&) { ++changes; });
    model->Update(*js.Snapshot("{ id: 'b', caption: 'Due:', value: 'today' }"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(viewModel->Id(), "b");
    // A row refused for a prop of the wrong kind keeps all it had.
    EXPECT_THROW(model->Update(*js.Snapshot("{ id: 'c', icon: 'x', caption: 'Due:', value: 'today', colorStyle: 5 }")),
                 ArgumentException);
    EXPECT_EQ(viewModel->Id(), "b");
    EXPECT_EQ(model->Icon(), "");
    // The record's text as it stands: its markup shown as text, its spaces and line breaks kept.
    QTextDocument shown;
    shown.setHtml(CaptionValueViewModel::Markup("<i>A</i>  1", Qt::red, " B & C\nD", Qt::black));
    EXPECT_EQ(shown.toPlainText(), u"<i>A</i>  1 \uFEFF  B & C\nD"_s);
    EXPECT_EQ(shown.begin().begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
}

} // namespace
} // namespace Korvid
