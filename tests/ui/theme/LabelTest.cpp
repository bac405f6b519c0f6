/*
 * Covers labels from two sides. Some tests show them in a window and measure bounds, text or the
 * number of inked pixels; others call the functions for fonts, highlighting, avatars and text
 * portions directly. Pixel counts are compared between labels with the same text, so that a
 * difference comes from the emphasis alone. The long text is tested first as a single cut, then as
 * a model whose rows join to the whole, and last as a scrolled view that lays out its portions
 * late.
 */
#include "support/culture/ScopedCulture.h"
#include "support/logging/LogCapture.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/Ink.h"
#include "ui/theme/text/AvatarExtension.h"
#include "ui/theme/text/Fonts.h"
#include "ui/theme/text/HighlightBehaviorUtility.h"
#include "ui/theme/text/TextPortions.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QGlyphRun>
#include <QPointer>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTextOption>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using namespace HighlightBehaviorUtility;
using testing::ElementsAre;
using testing::IsEmpty;

// Lays the text out as one line and returns the families Qt really took, fallbacks included. Glyph
// index 0 is a font's sign for a character it lacks, so such a run counts as "missing". Duplicates
// are dropped: a text served by one font gives one entry, however many runs it has.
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
    // A boxed character sits 0xE000 above the plain one: A, 0x41, becomes U+E041. The brackets in
    // this list are boxed like the letters.
    for (const QChar character : u"[AZaz09ÄäÖöÜü :-/\\@<>;=$#!&%'*+,.~¢£¥¨µ·|]"_s)
        boxed += QChar(0xE000 + character.unicode());

    for (const QString family : {Fonts::Light, Fonts::Medium, Fonts::Bold}) {
        EXPECT_THAT(FontsUsedFor("Grüße", family), ElementsAre(family));
        EXPECT_THAT(FontsUsedFor(boxed + u'\uE220', family), ElementsAre("Tambrel Symbols"));
        EXPECT_THAT(FontsUsedFor(u"\uF107"_s, family), ElementsAre(QString(Fonts::AwesomeSolid)));
        // Which font supplies these characters depends on the system, so the family is left open.
        // It must still be one family that has both of them.
        EXPECT_THAT(FontsUsedFor("点検", family), ElementsAre(testing::Ne("missing")));
    }
}

TEST(Labels, CutOrWrapAndNeverShowMarkup) {
    TestWindow window({.Size = {640, 520}});
    // The boxed function does in QML what the font test does in C++, and adds the brackets around
    // the text itself: 128 becomes the five characters of [128], each moved up by 0xE000.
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

    // The height of a label with one line is the unit for the heights below.
    const qreal line = window.BoundsOf("plain").height();
    // Read as markup, both labels would show the same four letters. Shown literally, the second
    // has eleven characters and is more than twice as wide.
    EXPECT_GT(window.BoundsOf("markup").width(), 2 * window.BoundsOf("plain").width());
    EXPECT_EQ(window.BoundsOf("cut").height(), line);
    EXPECT_EQ(window.Property("cut", "truncated"), true);
    // More than two and a half lines means at least three, with room for small differences in line
    // height.
    EXPECT_GT(window.BoundsOf("wrapped").height(), 2.5 * line);
    EXPECT_NEAR(window.BoundsOf("highlightedCut").height(), line, 1);
    EXPECT_NEAR(window.BoundsOf("twoLines").height(), 2 * line, 2);

    // The same label is grabbed with and without its search text, so size and sentence are equal
    // and only the emphasis can account for the missing ink.
    const int emphasised = InkIn(window.Grab("highlighted"));
    window.Find("highlighted")->setProperty("searchText", "");
    EXPECT_LT(InkIn(window.Grab("highlighted")), emphasised - 300);
}

TEST(Labels, AWordLongerThanAnyLineWrapsAnywhereAndQuickly) {
    // The same amount of text as one endless word and as words: laying out the word costs about what the words cost,
    // where wrapped at word boundaries it cost seconds for each width. A ratio, so that a busy machine does not count.
    const auto resizing = [](const char* text) {
        // Showing the label comes before the timer starts, so that only the resizing is measured.
        TestWindow window({.Size = {640, 520}});
        window.ShowQml(QByteArray(R"(FullTextLabel { objectName: "label"; width: parent.width; text: )") + text + " }");
        QElapsedTimer timer;
        timer.start();
        // No width equals the one before it, the window's first 640 included, so every step is a
        // real change.
        for (const int width : {500, 400, 600, 450, 550, 640})
            window.Resize({width, 520});
        return std::pair{timer.elapsed(), window.Property("label", "wrapMode").toInt()};
    };
    // Both texts have 90000 characters: the sentence with its blank has 18, repeated 5000 times.
    const auto [wordTime, wordMode] = resizing(R"("x".repeat(90000))");
    const auto [wordsTime, wordsMode] = resizing(R"("Replace the seal. ".repeat(5000))");
    EXPECT_EQ(wordMode, QTextOption::WrapAnywhere);
    EXPECT_EQ(wordsMode, QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The fixed 200 ms keep a very short time for the words from making the bound too tight: at 50
    // ms for the words, the word may take up to 400 ms.
    EXPECT_LT(wordTime, 4 * wordsTime + 200) << wordTime << " ms for the word, " << wordsTime << " for the words";
}

TEST(Labels, ALiteralSearchEmphasisesOnlyTheWholeTextInAnyCase) {
    TestWindow window;
    window.ShowQml(R"(Column {
        HighlightLabel { objectName: "plain"; text: "Fuel filter" }
        HighlightLabel { objectName: "words"; text: "Fuel filter"; searchText: "fuel er" }
        HighlightLabel { objectName: "literal"; text: "Fuel filter"; searchText: "fuel er"; isLiteralSearch: true }
        HighlightLabel { objectName: "found"; text: "Fuel filter"; searchText: "L FIL"; isLiteralSearch: true }
    })");
    const int plain = InkIn(window.Grab("plain"));
    // As words, "fuel" and the "er" at the end of "filter" are both found. The literal search
    // needs "fuel er" in one piece, which the text lacks, so its ink equals the plain label's to
    // the pixel.
    EXPECT_GT(InkIn(window.Grab("words")), plain + 300) << "each word on its own";
    EXPECT_EQ(InkIn(window.Grab("literal")), plain);
    // This match runs across the blank, from the last letter of the first word into the second. It
    // covers four letters, fewer than the six above, hence the lower threshold.
    EXPECT_GT(InkIn(window.Grab("found")), plain + 100);
}

TEST(Avatars, HaveInitialsInAnyScriptAndAStableColour) {
    using namespace AvatarExtension;
    // The first two words give the initials. A hyphen or an apostrophe starts no new word, and the
    // third word is left out.
    EXPECT_EQ(ToAvatar("mary-ann o'neil smith"), "MO");
    // Leading and doubled blanks make no empty words that would take the place of an initial.
    EXPECT_EQ(ToAvatar(" Ömer  Çelik"), "ÖÇ");
    EXPECT_EQ(ToAvatar("田中"), "田");
    EXPECT_EQ(ToAvatar("?!"), "");

    const LogCapture log(LogLevel::Error);
    const TestWindow window;
    // The checksum is 0xCBF43926, which is -873187034 and leaves the remainder -6.
    EXPECT_EQ(ToAvatarColor("123456789"), QColor("#6C6F73"));
    QSet<QRgb> colors;
    // A hundred different texts must reach seven colours, no more and no fewer, without an error
    // in the log.
    for (int number = 0; number < 100; ++number)
        colors += ToAvatarColor(QString::number(number)).rgb();
    EXPECT_EQ(colors.size(), 7);
    EXPECT_EQ(log.Text(), "");
}

TEST(Highlighting, PrefersThePhraseAndTakesItLiterally) {
    const auto spans = [](const char* text, const char* search) {
        return Highlight(text, PhraseOrWordsPattern(search));
    };
    // A span is a start and a length. The whole phrase is there, so it gives one span, blank
    // included.
    EXPECT_THAT(spans("Main Street 5", "main st"), ElementsAre(Span{0, 7}));
    // The phrase is not in the text, so its words are searched one by one. The spans follow the
    // order of the text, not that of the search, and the extra blanks add nothing.
    EXPECT_THAT(spans("Street of Main", "main  st "), ElementsAre(Span{0, 2}, Span{10, 4}));
    EXPECT_THAT(spans("Anna Bergmann", "ann"), ElementsAre(Span{0, 3}, Span{10, 3}));
    // Were the plus a quantifier, the match would start at 0 and the two letters at the end would
    // match too.
    EXPECT_THAT(spans("ÄÄ+ ää", "ä+"), ElementsAre(Span{1, 2}));
    EXPECT_THAT(spans("Anna", " "), IsEmpty());
    // Taken literally, as the auto-complete rows do: adjacent matches stay apart, and a dot is a dot.
    EXPECT_THAT(Highlight("xABaby", QRegularExpression::escape("ab")), ElementsAre(Span{1, 2}, Span{3, 2}));
    EXPECT_THAT(Highlight("M4.5 M405", QRegularExpression::escape("4.")), ElementsAre(Span{1, 2}));

    const LogCapture log;
    // A pattern that does not compile gives no spans and a log entry. It must not throw, or the
    // text would not be shown at all.
    EXPECT_THAT(Highlight("Anna", "[a"), IsEmpty());
    EXPECT_TRUE(log.Contains("Regex for Search highlighting failed with an error. Regex was: [a"));
}

TEST(Labels, ShowTextsInTheApplicationsLanguage) {
    // Set before the QML is loaded, so that the bindings read their texts in German from the
    // start.
    const ScopedCulture culture("de-DE");
    TestWindow window;
    window.ShowQml(R"qml(Column {
        AppLabel { text: Texts.general("Cancel") }
        AppLabel { text: Texts.general("ApiDurationFormat", 0, 1.5, "05") }
    })qml");
    // The number 1.5 takes the German comma, "05" is a string and keeps its zero, and the argument
    // 0 does not show in the result.
    EXPECT_THAT(window.TextsIn(), ElementsAre("Abbrechen", "1,5:05"));
}

TEST(Labels, ALongTextIsCutIntoPortionsAtLineBreaksOrBlanks) {
    const QString pair = u"\U0001F527"_s; // a wrench, two UTF-16 units
    const struct {
        QString Text;
        qsizetype Length, End;
    } cases[] = {
        {u"short"_s, 10, 5},
        {u"one two three\nfour five"_s, 18, 14},     // the line break, which stays with the portion
        {u"one\ntwo three four five six"_s, 16, 14}, // a line break this early would leave a stub: the blank
        {u"abcdefghijklmnopqrstuvwxyz"_s, 10, 10},   // neither: the limit
        {u"abcdefghi"_s + pair + u"jklmn"_s, 10, 9}, // the limit inside a pair moves before it
    };
    for (const auto& [text, length, end] : cases)
        EXPECT_EQ(TextPortions::PortionEnd(text, 0, length), end) << text.toStdString();
    // From 4, a length of 6 reaches to 10, inside "three". The last blank before that is at 7, so
    // the portion ends at 8, counted from the start of the text and not of the portion.
    EXPECT_EQ(TextPortions::PortionEnd(u"one two three four"_s, 4, 6), 8) << "from a later start";
}

TEST(Labels, ALongTextIsCutIntoPortionsThatTogetherAreTheWholeText) {
    // No text at all, less than one portion, one character more than two full portions, and a text
    // large enough to test the bound on the number of rows.
    for (const qsizetype length :
         {qsizetype(0), qsizetype(10), 2 * TextPortions::PortionLength + 1, qsizetype(5'000'000)}) {
        QString text;
        for (int sentence = 0; text.size() < length; ++sentence)
            text += u"Sentence %1 of the notes. "_s.arg(sentence) + (sentence % 9 == 8 ? u"\n"_s : QString());
        // Brings the text to the exact length, even in the middle of a sentence.
        text.truncate(length);
        TextPortions portions;
        portions.SetText(text);
        QString joined;
        for (int row = 0; row < portions.rowCount(); ++row)
            joined += portions.data(portions.index(row), TextPortions::PortionRole).toString();
        EXPECT_EQ(joined, text) << length;
        // A portion that ends early at a break or a blank is shorter than its limit, which takes
        // more rows. The extra tenth allows for that.
        EXPECT_LE(portions.rowCount(), TextPortions::MostPortions * 11 / 10) << length;
    }
}

TEST(Labels, ALongTextShowsWholeAndLaysOutThePortionsThatComeIntoSight) {
    TestWindow window({.Size = {640, 520}});
    QString text;
    for (int sentence = 0; text.size() < 40 * TextPortions::PortionLength; ++sentence)
        text += u"Sentence %1 of the order's notes, about the pump and its seals. "_s.arg(sentence) +
                (sentence % 9 == 8 ? u"\n"_s : QString());
    QQuickItem* const view = window.ShowQml(R"(Flickable {
        property alias text: label.text
        anchors.fill: parent
        contentHeight: label.height
        LongTextLabel { id: label; objectName: "notes"; x: 16; width: 608 }
    })",
                                            {{"text", text}});
    // The texts that the portions' labels have laid out, in order. A portion's last line break is the one between
    // the labels.
    const auto made = [&] {
        QString joined;
        for (const QQuickItem* const portion : window.Find("notes")->childItems())
            for (QQuickItem* const label : portion->childItems())
                joined += window.TextOf(label);
        return joined;
    };
    const auto withoutBreaks = [](QString text) { return text.remove(u'\n'); };
    // Whether each portion in the window has its text, once the frames that lay them out have come.
    const auto inSightLaidOut = [&] {
        const QList<QQuickItem*> portions = window.Find("notes")->childItems();
        // Bounds are taken in the view's coordinates, so they move with the scrolling. A portion
        // wholly above or below the view passes without a text; one that only touches the edge
        // needs its own.
        return std::ranges::all_of(portions, [&](const QQuickItem* portion) {
            const QRectF bounds = portion->mapRectToItem(view, portion->boundingRect());
            return bounds.bottom() < 0 || bounds.top() > view->height() ||
                   !window.TextOf(portion->childItems().value(0)).isEmpty();
        });
    };
    WaitUntil(inSightLaidOut);
    EXPECT_TRUE(text.startsWith(window.TextOf("portion0")));
    EXPECT_EQ(window.Property("portion0", "textFormat").toInt(), Qt::PlainText);
    EXPECT_LT(made().size(), text.size() / 4) << "what is far below is not laid out";
    EXPECT_FALSE(window.TextOf("portion0").endsWith(u'\n')) << "no empty line between two portions";
    EXPECT_FALSE(window.IsShown("showMore"));
    // The height counts portions that are not laid out yet; otherwise there would be nothing to
    // scroll to.
    EXPECT_GT(view->property("contentHeight").toReal(), 20 * view->height()) << "room for the whole text";
    window.SaveScreenshot("theme/long_text");

    // Scrolled through to its end, every portion is laid out, in order, and the text ends there.
    QPointer<QQuickItem> first = window.Find("portion0");
    // Steps of one view height bring every portion into sight. The content height is read anew in
    // each round, as laying out portions may change it.
    for (double y = 0; y < view->property("contentHeight").toReal() - view->height(); y += view->height()) {
        view->setProperty("contentY", y);
        WaitUntil(inSightLaidOut);
    }
    view->setProperty("contentY", view->property("contentHeight").toReal() - view->height());
    WaitUntil(inSightLaidOut);
    EXPECT_EQ(withoutBreaks(made()), withoutBreaks(text));
    // Names count from 0, so this is the forty-first portion. The text is at least forty full
    // portions long, and cuts at breaks and blanks make most of them shorter.
    EXPECT_TRUE(window.IsShown("portion40"));
    window.SaveScreenshot("theme/long_text_end");
    EXPECT_EQ(window.Find("portion0"), first.data()) << "a portion once laid out stays";

    view->setProperty("contentY", 0);
    window.Find("notes")->setProperty("text", u"Another order"_s);
    // Equality also demands that nothing of the old text is left in any label.
    WaitUntil([&] { return made() == "Another order"; });
    EXPECT_EQ(window.TakeWarnings(), QStringList());
}

} // namespace
} // namespace Korvid
