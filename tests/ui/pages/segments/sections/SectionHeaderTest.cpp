/*
 * Renders section headers from script props and checks the colour, size, text and placement of
 * title and subtitle, once in a desktop window and once in a phone window. Header() builds a view
 * model for a props string, and the QML page lays the headers out in a column. Title and subtitle
 * share one rich-text label, so LookOf parses that label's markup and searches it for the wanted
 * text. Expected sizes and colours are read from the window's device and styles, so they follow
 * form and theme.
 */
#include "ui/pages/segments/SegmentsTest.h"
#include "ui/pages/segments/sections/GeneralSectionViewModel.h"
#include "ui/pages/segments/sections/SectionViewModels.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/text/Fonts.h"

#include <QTextBlock>
#include <QTextDocument>

namespace Korvid {
namespace {

/// Section headers one below the other, as a tab's grid shows them.
const QByteArray Headers = R"(
    import Tambrel.Pages
    Rectangle {
        id: root
        property var sections
        color: Theme.Neutral_Intensity100
        Column {
            x: 16; y: 16; width: root.width - 32; spacing: 16
            Repeater {
                model: root.sections
                GeneralSectionView { required property var modelData; width: parent.width; viewModel: modelData }
            }
        }
    })";

class SectionHeaderTest : public SegmentsTest, public testing::WithParamInterface<TestWindowOptions> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so it can already choose the
    // window here.
    SectionHeaderTest() : SegmentsTest(GetParam()) {}

    // The variant holds a bare pointer; the entry in `kept` owns the view model for the rest of
    // the test.
    QVariant Header(const QString& props) {
        const auto model = GeneralSectionModel::Create(*js.Snapshot(props), 0);
        kept.push_back(SectionViewModels::Get(model));
        return QVariant::fromValue(kept.back().get());
    }

    /// The colour and pixel size of the part of a rich label that shows `text`.
    std::pair<QColor, int> LookOf(QQuickItem* label, const QString& text) {
        // Walks the fragments of the first block only. A fragment is a run of one format, so
        // `text` must equal the whole run: "2 open" is found, "open" is not.
        QTextDocument document;
        document.setHtml(label->property("text").toString());
        for (QTextBlock::iterator part = document.begin().begin(); !part.atEnd(); ++part) {
            if (part.fragment().text() == text) {
                const QTextCharFormat format = part.fragment().charFormat();
                return {format.foreground().color(), format.property(QTextFormat::FontPixelSize).toInt()};
            }
        }
        // Records a failure but lets the caller go on, with an invalid colour and a size of 0.
        ADD_FAILURE() << "no part shows " << text.toStdString();
        return {};
    }

    // Part of the screenshot names, so that the two forms do not overwrite each other's pictures.
    QString Form() const { return GetParam().Idiom == FormFactor::Phone ? u"phone"_s : u"desktop"_s; }
};

TEST_P(SectionHeaderTest, TheTitleStyleSetsTheTitleApartFromItsSubtitle) {
    const DeviceConfiguration& device = window.Device();
    // Reads the colours on each call, so the same style gives the dark value once the theme has
    // changed.
    const auto color = [&](ApplicationStyle style) { return window.Styles().Colors()[style]; };
    // The style doubles as the section's id. Only "large" lets the label reach the right edge of
    // its row; the others leave 16.
    const struct {
        const char* Style;
        ApplicationStyle TitleColor;
        double TitleSize;
        double RightMargin;
    } cases[] = {
        {"small", ApplicationStyle::Neutral_Intensity700, device.Caption(), 16},
        {"medium", ApplicationStyle::Neutral_Intensity900, device.Body2(), 16},
        {"large", ApplicationStyle::Neutral_Intensity900, device.Headline2(), 0},
    };
    QVariantList sections;
    // One argument fills every %1, so "small" gives the id, the title "Pumps <b>small</b>" and the
    // style. The tags in the title are there to show that a title is taken as text, not as markup.
    for (const auto& each : cases) {
        sections.append(Header(
            u"({ id: '%1', title: 'Pumps <b>%1</b>', subTitle: '2 open', titleStyle: '%1' })"_s.arg(each.Style)));
    }
    sections.append(Header("({ id: 'bare', title: 'Valves', titleStyle: 'medium' })"));
    // In a raw literal the \n reaches the script as an escape and becomes a line break there.
    sections.append(Header(R"(({ id: 'spaced', title: 'Line  7 ', subTitle: ' north\nside', titleStyle: 'small' }))"));
    window.ShowQml(Headers, {{"sections", sections}});

    for (const auto& each : cases) {
        SCOPED_TRACE(each.Style);
        QQuickItem* const row = window.Find(u"section:%1"_s.arg(each.Style));
        // The label has the same name in each header, so it is searched for within its own row.
        QQuickItem* const label = window.Find("titleAndSubtitle", row);
        const auto [titleColor, titleSize] = LookOf(label, u"Pumps <b>%1</b>"_s.arg(each.Style));
        EXPECT_EQ(titleColor, color(each.TitleColor));
        // The label's size is read as a whole number of pixels, so the device's size is rounded
        // before comparing.
        EXPECT_EQ(titleSize, qRound(each.TitleSize));
        const auto [subTitleColor, subTitleSize] = LookOf(label, u"2 open"_s);
        EXPECT_EQ(subTitleColor, color(ApplicationStyle::Neutral_Intensity700));
        EXPECT_EQ(subTitleSize, qRound(device.Caption()));
        EXPECT_EQ(window.Property(label, "font.family"), QString(Fonts::Regular));

        QTextDocument shown;
        shown.setHtml(label->property("text").toString());
        // toPlainText gives a no-break space back as a plain one, so this holds for either kind of
        // space in the markup.
        EXPECT_EQ(shown.toPlainText(), u"Pumps <b>%1</b> \uFEFF2 open"_s.arg(each.Style)) << "plain text, one gap";
        const QRectF bounds = window.BoundsOf(label), rowBounds = window.BoundsOf(row);
        EXPECT_NEAR(bounds.right(), rowBounds.right() - each.RightMargin, 0.5);
        EXPECT_NEAR(bounds.center().y(), rowBounds.center().y(), 0.5);
    }
    QTextDocument bare;
    bare.setHtml(window.Find("titleAndSubtitle", window.Find("section:bare"))->property("text").toString());
    EXPECT_EQ(bare.toPlainText(), u"Valves \uFEFF"_s) << "without a subtitle, only the invisible gap follows";
    QTextDocument spaced;
    spaced.setHtml(window.Find("titleAndSubtitle", window.Find("section:spaced"))->property("text").toString());
    // The two spaces before U+FEFF are the title's own last one and the gap; the space after it
    // begins the subtitle.
    EXPECT_EQ(spaced.toPlainText(), u"Line  7  \uFEFF north\nside"_s)
        << "the script's spaces and line breaks stand as it wrote them";
    QTextDocument translucent;
    // Calls the markup function directly, with a half-transparent colour: a form such as #rrggbb
    // would lose the alpha of 128.
    translucent.setHtml(GeneralSectionViewModel::TitleMarkup(u"A"_s, QColor(16, 32, 48, 128), 12, {}, Qt::black, 10));
    EXPECT_EQ(translucent.begin().begin().fragment().charFormat().foreground().color(), QColor(16, 32, 48, 128))
        << "a theme's translucent colour keeps its alpha";

    window.SaveScreenshot("pages/segments/section-headers-" + Form() + "-light");
    window.Device().SetTheme(Theme::Dark);
    window.SaveScreenshot("pages/segments/section-headers-" + Form() + "-dark");
    // Reads the label's text again, which has to have been rebuilt with the dark colours by now.
    const auto [darkTitle, size] =
        LookOf(window.Find("titleAndSubtitle", window.Find("section:large")), "Pumps <b>large</b>");
    EXPECT_EQ(darkTitle, color(ApplicationStyle::Neutral_Intensity900)) << "follows the theme";
}

TEST_P(SectionHeaderTest, AnUpdateThatChangesTheTitleStyleRestylesTheHeaderItKeeps) {
    // The model stays in a local, unlike in Header(), because the test updates it further down.
    const auto model =
        GeneralSectionModel::Create(*js.Snapshot("({ id: 'pumps', title: 'Pumps', titleStyle: 'small' })"), 0);
    kept.push_back(SectionViewModels::Get(model));
    window.ShowQml(Headers, {{"sections", QVariantList{QVariant::fromValue(kept.back().get())}}});
    QQuickItem* const label = window.Find("titleAndSubtitle", window.Find("section:pumps"));
    // Makes sure the header starts out small; otherwise the checks after the update could pass
    // without any change.
    ASSERT_EQ(LookOf(label, u"Pumps"_s).second, qRound(window.Device().Caption()));

    model->Update(*js.Snapshot("({ id: 'pumps', title: 'Pumps', titleStyle: 'large' })"), 0);
    window.Settle();
    // The same item as before, so the new look came from bindings and not from a header built
    // anew.
    ASSERT_EQ(window.Find("titleAndSubtitle", window.Find("section:pumps")), label) << "the same header";
    const auto [color, size] = LookOf(label, u"Pumps"_s);
    EXPECT_EQ(color, window.Styles().Colors()[ApplicationStyle::Neutral_Intensity900]);
    EXPECT_EQ(size, qRound(window.Device().Headline2()));
    EXPECT_NEAR(window.BoundsOf(label).right(), window.BoundsOf(window.Find("section:pumps")).right(), 0.5)
        << "a large header has no margin";
}

// Each test runs once per value, with "Desktop" or "Phone" at the end of its name. GoogleTest
// needs these names to be unique, so a third window would need a name of its own.
INSTANTIATE_TEST_SUITE_P(Forms, SectionHeaderTest,
                         testing::Values(TestWindowOptions{.Size = {800, 400}},
                                         TestWindowOptions{.Size = {390, 500}, .Idiom = FormFactor::Phone}),
                         [](const auto& info) { return info.param.Idiom == FormFactor::Phone ? "Phone" : "Desktop"; });

} // namespace
} // namespace Korvid
