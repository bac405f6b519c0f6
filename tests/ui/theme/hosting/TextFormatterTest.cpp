/*
 * Checks how TextFormatter turns texts, objects and lists from scripts into a FormattedText, and
 * what a tap on one of its parts does. Read evaluates a script expression in js_, waits for its
 * object and formats it. The scripts record taps in variables of the same engine, which the tests
 * read back with Eval.
 */
#include "ui/theme/text/TextFormatter.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/core/Printers.h"
#include "support/navigation/FakeViewServices.h"
#include "support/scripting/TestEngine.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"

namespace Korvid {
namespace {

class TextFormatterTest : public testing::Test {
protected:
    std::shared_ptr<FormattedText> Read(const QString& expression) {
        return TextFormatter::FormatCustomizingInput(Value(Await(js_.Live(expression)->GetAsCachedObjectAsync())));
    }

    TestEngine js_;
};

TEST_F(TextFormatterTest, ReadsTextsAndParts) {
    // The text holds a backslash and an n. A plain text keeps both characters, while the same pair
    // within the list below becomes a line break.
    EXPECT_EQ(TextFormatter::FormatCustomizingInput(Value(u"as\\nis"_s))->Text(), "as\\nis");
    EXPECT_EQ(TextFormatter::FormatCustomizingInput({})->Text(), "");
    EXPECT_EQ(Read("{ text: 'alone' }")->Text(), "alone");
    EXPECT_THROW(Read("['a', 7]"), JsApiInvalidUsageException);

    js_.Load("var taps = []");
    // The second entry has no text, so it is dropped together with its action: four entries give
    // three parts and two actions.
    const auto text = Read(R"(['a\\nb', { formatting: 'bold', actionAsync() {} },
                               { text: 'c', formatting: 'bold', actionAsync: () => taps.push('c') },
                               { text: 'd', formatting: 'Bold', actionAsync: () => taps.push('d') }])");
    EXPECT_EQ(text->Text(), "a\r\nbcd");
    const auto& parts = text->Parts();
    ASSERT_EQ(parts.size(), 3);
    // Parts given as objects are small, the plain text is not. The formatting is matched by case,
    // so 'Bold' has no effect.
    EXPECT_TRUE(!parts[0].IsSmall && parts[1].IsBold && parts[1].IsSmall && !parts[2].IsBold && parts[2].IsSmall);
    EXPECT_EQ(text->ActionCount(), 2);
    Await(text->FirstAction()());
    EXPECT_EQ(js_.Eval("taps.join()"), Value(u"c"_s));
}

TEST_F(TextFormatterTest, ATappedPartWhoseActionFailsShowsTheFailure) {
    const auto views = std::make_shared<FakeViewServices>();
    const ScopedService viewServices(Service::ViewServices, views);
    const auto text = Read(R"([{ text: 'Call', actionAsync: async () => { throw new Error('No line') } }])");
    // The action completes although its promise is rejected: the error ends on an error page
    // instead of reaching the caller.
    Await(text->FirstAction()());
    ASSERT_EQ(views->ErrorPages.size(), 1);
    EXPECT_THAT(views->ErrorPages[0].toStdString(),
                testing::ContainsRegex("^TextFormatter.ActionAsync thrown an Exception.\\|.*No line"));
}

TEST_F(TextFormatterTest, ALabelShowsMarkupAsTextAndRunsATappedPartOnce) {
    js_.Load("var taps = 0");
    // The promise counts the tap at once but never settles, so the first action is still running
    // when the second tap comes.
    const auto text = Read(R"([{ text: 'Call the office', actionAsync: () => new Promise(() => ++taps) },
                               ' about  <img src="x"> & more\\n', { text: 'today', formatting: 'bold' }])");
    TestWindow window({.Size = {400, 80}});
    window.ShowQml(R"(Rectangle { id: root; property FormattedText content
                                  FormattedLabel { objectName: "label"; width: 400; content: root.content } })",
                   {{"content", QVariant::fromValue(text.get())}});
    window.SaveScreenshot("theme/formatted-text");
    EXPECT_TRUE(window.TextOf("label").contains("&lt;img"));
    // Row 16 crosses the underline: dark at 50, within the tappable part, and light at 120, beyond
    // it.
    EXPECT_LT(window.ColorAt({50, 16}).lightness(), 128);
    EXPECT_GT(window.ColorAt({120, 16}).lightness(), 128) << "only the tappable part is underlined";

    window.ClickAt({200, 8});
    EXPECT_EQ(js_.Eval("taps").AsDouble(), 0);
    window.ClickAt({20, 8});
    window.ClickAt({60, 8});
    EXPECT_EQ(js_.Eval("taps").AsDouble(), 1);
}

} // namespace
} // namespace Korvid
