#include "support/culture/ScopedCulture.h"
#include "support/logging/LogCapture.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/Ink.h"
#include "ui/theme/text/AvatarExtension.h"
#include "ui/theme/text/Fonts.h"
#include "ui/theme/text/HighlightBehaviorUtility.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using namespace HighlightBehaviorUtility;
using testing::ElementsAre;
using testing::IsEmpty;

QStringList FontsUsedFor(const QString& text, const QString& family) {
    QTextLayout layout(text, QFont(family));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families += run.glyphIndexes().contains(0) ? "missing" : run.rawFont().familyName();
    families.removeDuplicates();
    return families;
}

TEST(Labels, EveryWeightShowsBoxedTextAndIconCharacters) {
    const TestWindow window;
    QString boxed = u"\uE080\uE089"_s;
    for (const QChar character : u"[AZaz09ÄäÖöÜü :-/\\@<>;=$#!&%'*+,.~¢£¥¨µ·|]"_s)
        boxed += QChar(0xE000 + character.unicode());

    for (const QString family : {Fonts::Light, Fonts::Medium, Fonts::Bold}) {
        EXPECT_THAT(FontsUsedFor("Grüße", family), ElementsAre(family));
        EXPECT_THAT(FontsUsedFor(boxed + u'\uE220', family), ElementsAre("Tambrel Symbols"));
        EXPECT_THAT(FontsUsedFor(u"\uF107"_s, family), ElementsAre(QString(Fonts::AwesomeSolid)));
        EXPECT_THAT(FontsUsedFor("点検", family), ElementsAre(testing::Ne("missing")));
    }
}

TEST(Labels, CutOrWrapAndNeverShowMarkup) {
    TestWindow window({.Size = {640, 520}});
    window.ShowQml(R"(Column {
        id: root
        readonly property string sentence: "Replace the seal of the main pump at Main Street 5 and test the pressure"
        function boxed(text) { return Array.from(`[${text}]`, c => String.fromCharCode(0xE000 + c.charCodeAt(0))).join("") }
        padding: 16; spacing: 8
        AppLabel { text: "Welcome! \uF107"; font.family: Fonts.Light; font.pixelSize: Device.Headline1 }
        AppLabel { text: `Results \uE087 of ${root.boxed("128")}`; font.family: Fonts.Bold; font.pixelSize: Device.Headline2 }
        AppLabel { text: `Orders \uE083 ${root.boxed("A-12|Größe")} \uE544 \uE560 \uE47A \uE200 点検` }
        AppLabel { text: `\uE083 ${root.boxed("A-12|Größe")} \uE544 \uE47A \uE200`; font.pixelSize: 48 }
        AppLabel { objectName: "plain"; text: "bold" }
        AppLabel { objectName: "markup"; text: "<b>bold</b>" }
        AppLabel { objectName: "cut"; width: 200; text: root.sentence }
        FullTextLabel { objectName: "wrapped"; width: 200; text: root.sentence }
        HighlightLabel { objectName: "highlighted"; text: root.sentence; searchText: "main st" }
        HighlightLabel { objectName: "highlightedCut"; width: 200; text: root.sentence; searchText: "seal" }
        HighlightLabel { objectName: "twoLines"; width: 200; maximumLineCount: 2; text: root.sentence; searchText: "pump" }
    })");
    window.SaveScreenshot("theme/labels");

    const qreal line = window.BoundsOf("plain").height();
    EXPECT_GT(window.BoundsOf("markup").width(), 2 * window.BoundsOf("plain").width());
    EXPECT_EQ(window.BoundsOf("cut").height(), line);
    EXPECT_EQ(window.Property("cut", "truncated"), true);
    EXPECT_GT(window.BoundsOf("wrapped").height(), 2.5 * line);
    EXPECT_NEAR(window.BoundsOf("highlightedCut").height(), line, 1);
    EXPECT_NEAR(window.BoundsOf("twoLines").height(), 2 * line, 2);

    const int emphasised = InkIn(window.Grab("highlighted"));
    window.Find("highlighted")->setProperty("searchText", "");
    EXPECT_LT(InkIn(window.Grab("highlighted")), emphasised - 300);
}

TEST(Avatars, HaveInitialsInAnyScriptAndAStableColour) {
    using namespace AvatarExtension;
    EXPECT_EQ(ToAvatar("mary-ann o'neil smith"), "MO");
    EXPECT_EQ(ToAvatar(" Ömer  Çelik"), "ÖÇ");
    EXPECT_EQ(ToAvatar("田中"), "田");
    EXPECT_EQ(ToAvatar("?!"), "");

    const LogCapture log(LogLevel::Error);
    const TestWindow window;
    // The checksum is 0xCBF43926, which is -873187034 and leaves the remainder -6.
    EXPECT_EQ(ToAvatarColor("123456789"), QColor("#6C6F73"));
    QSet<QRgb> colors;
    for (int number = 0; number < 100; ++number)
        colors += ToAvatarColor(QString::number(number)).rgb();
    EXPECT_EQ(colors.size(), 7);
    EXPECT_EQ(log.Text(), "");
}

TEST(Highlighting, PrefersThePhraseAndTakesItLiterally) {
    const auto spans = [](const char* text, const char* search) {
        return Highlight(text, PhraseOrWordsPattern(search));
    };
    EXPECT_THAT(spans("Main Street 5", "main st"), ElementsAre(Span{0, 7}));
    EXPECT_THAT(spans("Street of Main", "main  st "), ElementsAre(Span{0, 2}, Span{10, 4}));
    EXPECT_THAT(spans("Anna Bergmann", "ann"), ElementsAre(Span{0, 3}, Span{10, 3}));
    EXPECT_THAT(spans("ÄÄ+ ää", "ä+"), ElementsAre(Span{1, 2}));
    EXPECT_THAT(spans("Anna", " "), IsEmpty());

    const LogCapture log;
    EXPECT_THAT(Highlight("Anna", "[a"), IsEmpty());
    EXPECT_TRUE(log.Contains("Regex for Search highlighting failed with an error. Regex was: [a"));
}

TEST(Labels, ShowTextsInTheApplicationsLanguage) {
    const ScopedCulture culture("de-DE");
    TestWindow window;
    window.ShowQml(R"qml(Column {
        AppLabel { text: Texts.general("Cancel") }
        AppLabel { text: Texts.general("ApiDurationFormat", 0, 1.5, "05") }
    })qml");
    EXPECT_THAT(window.TextsIn(), ElementsAre("Abbrechen", "1,5:05"));
}

} // namespace
} // namespace Korvid
