/*
 * Exercises the bridge between a web page and C++, in both directions. Most of the tests serve or
 * load a small page, register native functions and read the outcome back from the page's own
 * variables, while the last one feeds raw messages to a WebBridge without any page. EchoAsync is
 * the usual native function: it returns what it was given and the number 42, so that a reply shows
 * which call it belongs to.
 */
#include "foundation/values/Json.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "support/core/ExpectThrows.h"
#include "support/culture/ScopedCulture.h"
#include "support/logging/LogCapture.h"
#include "ui/web/WebTest.h"

namespace Korvid {
namespace {

using testing::ElementsAre;

Task<ValueList> EchoAsync(const QString& data) {
    return TaskFromResult(ValueList{data, 42});
}

class WebPageBridge : public WebTest {};

TEST_F(WebPageBridge, CallsInARowAllGetTheirReplies) {
    Serve("/", R"(<script>
        var replies = [];
        var done = new Promise(resolve => window.NativeFuncsReady = () => {
            NativeFunc('echo', 'one', (...results) => replies.push(results));
            NativeFunc('echo', 'two "\n\u2028ü', (...results) => { replies.push(results); resolve(); });
        });
    </script>)");
    // The custom script notes whether NativeFunc exists at the moment it runs, which must be the
    // case already. The line break inside it has to survive the way into the page.
    Show("HybridWebView { webViewCustomJavaScript: 'var sawBridge =\\n typeof NativeFunc;' }");
    View->Bridge().RegisterNativeFunction("echo", EchoAsync);
    Open("/");

    // The promise resolves in the second callback, so both replies are there once it is awaited.
    // Quotes, a line break and U+2028 must come back unchanged.
    EXPECT_EQ(Eval("await done, replies"), ParseJson(R"([["one", 42], ["two \"\n\u2028ü", 42]])"));
    EXPECT_EQ(Eval("sawBridge"), "function");
    EXPECT_EQ(Eval("typeof qt"), "undefined") << "The web channel is out of the page's reach.";
    // The first argument would end a carelessly quoted string and call b. It has to arrive as
    // text, next to the number.
    View->CallJsFunction("replies.push", {"a'); b('", 1.5});
    EXPECT_EQ(Eval("replies.slice(2)"), Value(ValueList{"a'); b('", 1.5}));
}

TEST_F(WebPageBridge, AReplyReachesOnlyTheDocumentThatAsked) {
    Serve("/a", "<script>var got = []; NativeFuncsReady = () => NativeFunc('wait', 0, x => got.push(x));</script>");
    // This page puts two callbacks of its own into NativeFuncs, so that a reply meant for the page
    // before would find a function to call by its index and show up in got.
    Serve("/b", "<script>var got = []; NativeFuncsReady = () => NativeFuncs.push(x => got.push(x), x => got.push(x));"
                "</script>");
    std::deque<TaskCompletionSource<ValueList>> calls;
    Show();
    View->Bridge().RegisterNativeFunction("wait", [&](const QString&) { return calls.emplace_back().GetTask(); });
    Open("/a");
    WaitUntil([&] { return !calls.empty(); });

    // A changed hash stays in the same document, so the first call, made before the jump, must
    // still get its reply. The second call made here is left open for the next page.
    Eval("NativeFunc('wait', 0, x => got.push(x)), await new Promise(r => (onhashchange = r, location.hash = 'x')), 0");
    calls[0].TrySetResult({"after a jump"});
    RunQueuedWork();
    EXPECT_EQ(Eval("got"), Value(ValueList{"after a jump"}));

    Open("/b");
    Eval("0");
    // Answers the call that /a made after its jump, now that /b is shown. Its reply must go
    // nowhere.
    calls[1].TrySetResult({"signature"});
    RunQueuedWork();
    EXPECT_EQ(Eval("got"), Value(ValueList{}));
}

TEST_F(WebPageBridge, AHandlerMayCloseTheView) {
    Show("Item { HybridWebView { anchors.fill: parent } }");
    Load([&] { View->LoadContent("<p>"); });
    // Turns null when the view is destroyed, which is what the wait below looks for.
    const QPointer<HybridWebView> view = View;
    View->Bridge().RegisterNativeFunction("close", [this](const QString& data) {
        // The text is passed by reference and may belong to what is deleted next, so it is copied
        // first.
        const QString copy = data;
        delete View;
        return EchoAsync(copy);
    });
    // Two calls in a row, so that a second one is under way when the first deletes the view.
    View->InjectJavaScript("NativeFunc('close', 1, () => {}); NativeFunc('close', 2, () => {});");
    WaitUntil([&] { return !view; });
    RunQueuedWork();
}

TEST(WebBridge, DeliversDataAsInvariantTextAndIgnoresWhatIsMalformed) {
    // German writes 1.5 as "1,5"; the expected "1.5" shows that the culture has no say in the
    // text.
    const ScopedCulture culture("de-DE");
    const LogCapture log;
    WebBridge bridge;
    QStringList seen;
    bridge.RegisterCallback("note", [&](const QString& data) { seen += data.isNull() ? "<null>" : data; });
    bridge.RegisterNativeFunction("note", EchoAsync);
    bridge.RegisterNativeFunction("echo", EchoAsync);
    EXPECT_THROW(bridge.RegisterNativeFunction("echo", EchoAsync), ArgumentException);
    const auto receive = [&](const QString& text) {
        bridge.MessageReceived(text, [&](int callback, const ValueList&) { seen += Format("reply {}", callback); });
    };

    // "note" is registered as a callback and as a native function: the callback gets the data, and
    // even with "c":0 no reply follows. "echo" answers only the message that carries a callback
    // number, hence the single "reply 3". An unknown name or a missing one is passed over without
    // a warning.
    for (const char* text : {R"({"a":"note","d":1.5})", R"({"a":"note","d":true,"c":0})", R"({"a":"note"})",
                             R"({"a":"note","d":""})", R"({"a":"note","d":{"x":[1]}})", R"({"a":"echo"})",
                             R"({"a":"unknown","c":1})", R"({"d":1})", R"({"a":"echo","c":3})"})
        receive(text);
    EXPECT_THAT(seen, ElementsAre("1.5", "True", "<null>", "", R"({"x":[1]})", "reply 3"));
    EXPECT_EQ(log.Text(), "");

    seen.clear();
    // Broken JSON, an array, and callback numbers that are a text, a fraction or negative: five
    // messages, none delivered, and a warning for each.
    for (const char* text : {"{", "[]", R"({"a":"echo","c":"0];steal();NativeFuncs[0"})", R"({"a":"echo","c":0.5})",
                             R"({"a":"echo","c":-1})"})
        receive(text);
    EXPECT_THAT(seen, ElementsAre());
    EXPECT_EQ(log.Messages(LogLevel::Warn).size(), 5);
}

} // namespace
} // namespace Korvid
