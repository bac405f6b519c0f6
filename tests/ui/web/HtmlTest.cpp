/*
 * Covers the helpers that prepare HTML for the web view: editing inline styles and libxml2 nodes,
 * the application's style sheet, and the script that offers the Host object to a page. The first
 * two tests work on text and nodes alone. Those of WebStyling load real pages and ask the browser
 * for computed styles, sizes and members, because only there does it show whether the generated
 * CSS and JavaScript take effect. The last test follows the style sheet as text while scale and
 * theme change.
 */
#include "foundation/values/Json.h"
#include "framework/observables/Observe.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/web/WebTest.h"
#include "ui/web/html/HtmlNodeExtension.h"
#include "ui/web/html/WebUtils.h"

#include <libxml/HTMLparser.h>

namespace Korvid {
namespace {

using namespace HtmlNodeExtension;

TEST(HtmlNodeExtension, SetsOneDeclarationAndKeepsTheOthersWhole) {
    // Every declaration of exactly that name gets the new value, so two colors turn into two
    // blues, while "Color" counts as another name and a new declaration is added. Parts without a
    // name or a value are dropped. A semicolon or colon within quotes or brackets does not split a
    // declaration, and a quote left open makes its declaration a broken one.
    const std::pair<const char*, const char*> cases[] = {
        {"", "color: blue"},
        {"color:red ; width: 10px; color: green;", "color: blue; width: 10px; color: blue"},
        {"Color: red", "Color: red; color: blue"},
        {"broken; top: ; :1; left: 0", "left: 0; color: blue"},
        {"background: url(https://a.test:8/b.png)", "background: url(https://a.test:8/b.png); color: blue"},
        {"background: url(data:image/png;base64,AA==); color: red",
         "background: url(data:image/png;base64,AA==); color: blue"},
        {"content: 'a;b'; top: calc(1px + (2px)); left: '", "content: 'a;b'; top: calc(1px + (2px)); color: blue"},
    };
    for (const auto& [style, expected] : cases)
        EXPECT_EQ(AddOrUpdateCssStyleKeyValue(style, "color", "blue"), expected);
    // An empty value changes nothing at all; even the broken text, which is dropped in the cases
    // above, stays.
    EXPECT_EQ(AddOrUpdateCssStyleKeyValue("broken", "color", ""), "broken");
}

TEST(HtmlNodeExtension, EditsElements) {
    const std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(
        htmlReadDoc(BAD_CAST "<body>text<i>1</i><i>2</i>", nullptr, "UTF-8", 0), xmlFreeDoc);
    // The parser adds the html element itself, and body is its first child.
    xmlNode& body = *xmlFirstElementChild(xmlDocGetRootElement(document.get()));
    AddOrUpdateCssValue(body, "top", "0");
    AddOrUpdateCssValue(body, "background", "url(a?b&c)");
    // Of two "i" elements the first is replaced. libxml2 also gives plain text nodes the name
    // "text", so the second name checks that the body's text is not mistaken for an element and a
    // new one is added at the end.
    for (const char* name : {"i", "text"})
        AddOrReplaceNode(body, *xmlNewDocNode(document.get(), nullptr, BAD_CAST name, BAD_CAST "new"));

    const std::unique_ptr<xmlBuffer, void (*)(xmlBuffer*)> html(xmlBufferCreate(), xmlBufferFree);
    // Writing the node out escapes the ampersand in the style, hence &amp; in the expected text.
    xmlNodeDump(html.get(), document.get(), &body, 0, 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(html->content),
                 R"x(<body style="top: 0; background: url(a?b&amp;c)">text<i>new</i><i>2</i><text>new</text></body>)x");
}

class WebStyling : public WebTest {};

TEST_F(WebStyling, TheStyleSheetGivesAPageTheApplicationsLook) {
    Show();
    const QString css = WebUtils::GetApplicationStyleCss();
    // A value that came out empty would leave two spaces between the colon and !important.
    EXPECT_FALSE(css.contains(":  !important")) << "A placeholder has no value.";
    // The link carries a red color of its own. The expected rgb(97, 106, 211) shows that the sheet
    // wins over an inline style, which takes !important.
    Load([&] { View->LoadContent("<style>" + css + "</style><a style='color:red'>Link</a><p class=headline1>Title"); });

    EXPECT_EQ(
        Eval("[...document.querySelectorAll('a, p')].map(e => getComputedStyle(e)).map(s => [s.fontSize, s.color])"),
        ParseJson(R"x([["14px", "rgb(97, 106, 211)"], ["26px", "rgb(0, 0, 0)"]])x"));
    // The browser returns the font faces it loaded for the family, so 1 means that the sheet
    // declares it and its file could be read.
    EXPECT_EQ(Eval("(await document.fonts.load('1em fontMedium')).length"), 1);
}

TEST_F(WebStyling, TheHostScriptOffersTheRequestedFeatures) {
    using enum WebUtils::SupportedFeatures;
    Show();
    // Gives back the data it receives, so the check further down sees exactly what
    // Host.scanBarcode sends.
    View->Bridge().RegisterNativeFunction("scanBarcode",
                                          [](const QString& data) { return TaskFromResult(ValueList{data}); });
    // The members are expected in the script's own order, not in that of the flags. Asking for the
    // signature pad alone also brings setActivities and scanBarcode.
    const std::pair<WebUtils::SupportedFeatures, const char*> cases[] = {
        {None, "versionString,version"},
        {StartFlow | SetActivities, "versionString,version,setActivities,startFlow"},
        {OpenSignaturePad, "versionString,version,setActivities,openSignaturePad,scanBarcode"},
    };
    for (const auto& [features, members] : cases) {
        // The line break and quotes in the CSS, and the quotes in the version, must not end the
        // script's own strings.
        View->setProperty("webViewCustomJavaScript", WebUtils::GetCustomJavaScriptCode("p::after {\ncontent: 'x' }",
                                                                                       "1.2", "1.2 'beta'", features));
        Load([&] {
            View->LoadContent("<script>var calls = ''; onHostInitialized = () => calls += 'host ';"
                              "onCompanionInitialized = () => calls += Companion.versionString;</script>"
                              "<textarea rows=1>1\n2\n3\n4\n5\n6</textarea><p>");
        });
        EXPECT_EQ(Eval("Object.keys(Host).join()"), members);
    }
    // Each load starts with an empty text, so this is the last page's: the host reports first,
    // then the companion with its version.
    EXPECT_EQ(Eval("calls"), "host 1.2 'beta'");
    EXPECT_EQ(Eval("await new Promise(resolve => Host.scanBarcode(resolve, ['QR']))"), R"({"allowedFormats":["QR"]})");
    // Six lines in a text area of one row: more than 60 pixels means that it has grown to its
    // content.
    EXPECT_GT(Eval("document.querySelector('textarea').clientHeight").AsInt32(), 60);
    EXPECT_EQ(Eval("document.querySelector('meta[name=viewport]').content"), "width=device-width");
    EXPECT_EQ(Eval("OverrideCss(), getComputedStyle(document.querySelector('p'), '::after').content"), "\"x\"");
}

TEST_F(WebStyling, TheHostScriptKeepsAPagesOwnViewportAndGrowsOnlyTheTextAreaTypedIn) {
    Show();
    View->setProperty("webViewCustomJavaScript", WebUtils::GetOnlinePageJavaScriptCode("1.2", "1.2"));
    Load([&] {
        // The padding of 2.5 pixels above and below makes 5, but each counts as 2. That is why the
        // last check finds the height set 4 pixels below the full scroll height.
        View->LoadContent("<head><meta name=viewport content='width=500'></head>"
                          "<textarea id=a rows=1></textarea><textarea id=b rows=1 style='padding: 2.5px'></textarea>");
    });
    EXPECT_EQ(Eval("[...document.querySelectorAll('meta[name=viewport]')].map(m => m.content).join()"), "width=500");
    // Both text areas begin with one row, so this height serves as the measure for the two.
    const int before = Eval("a.clientHeight").AsInt32();

    // Setting the value from a script fires no key event, so one is sent by hand. The closing 0
    // gives Eval a plain result.
    Eval("b.value = '1\\n2\\n3\\n4\\n5\\n6', b.dispatchEvent(new KeyboardEvent('keyup')), 0");
    EXPECT_GT(Eval("b.clientHeight").AsInt32(), before + 40);
    EXPECT_EQ(Eval("a.clientHeight").AsInt32(), before);
    // The paddings count in whole pixels.
    EXPECT_EQ(
        Eval("(() => { const full = b.scrollHeight; AdaptHeight(b); return parseFloat(b.style.height) - full; })()"),
        -4);
}

TEST(WebUtils, TheStyleSheetFollowsTheTextScaleAndTheTheme) {
    TestWindow window({.SupportDarkTheme = true});
    QString css;
    // The subscription has to be kept for as long as changes should arrive; css then holds the
    // latest sheet.
    const auto subscription =
        Follow([] { return WebUtils::GetApplicationStyleCss(); }, [&](const QString& text) { css = text; });

    // A size of 14 pixels times 1.5 gives the 21 looked for.
    window.Device().SetFontScalingFactor(1.5);
    EXPECT_TRUE(css.contains(".body1 { font-size: 21px"));
    window.Device().SetTheme(Theme::Dark);
    EXPECT_TRUE(css.contains("html { background: #242526"));
}

} // namespace
} // namespace Korvid
