/*
 * Drives the `views` script functions from JavaScript and checks what arrives on the C++ side:
 * generated pages, navigation stack entries, dialogs, snackbars, online pages, log lines and error
 * texts. Snippets run in the fixture's engine `js`: calls that should succeed mostly go through
 * Run or Eval, calls that should be refused through ErrorOf, whose empty result means that there
 * was no error. The tests then read the objects that the script side writes to, such as `pages`,
 * `views`, `buttons`, `onlinePages` and `navigation`. Orders and Detail are registered before each
 * test body, so a test can navigate at once.
 */
#include "foundation/values/ValueExcerpt.h"
#include "navigation/pages/NavigationUriCustomizingError.h"
#include "navigation/pages/NavigationUriCustomizingPage.h"
#include "navigation/scanner/ICustomizingBarcode.h"
#include "packages/localization/CustomizingLocalizationService.h"
#include "script_api/views/ScriptViewsFixture.h"
#include "scripting/objects/ShownValueLimits.h"
#include "support/core/Await.h"
#include "support/logging/LogCapture.h"
#include "support/navigation/AddressValueCases.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

// GoogleTest builds a new object for each test, so the constructor's registrations run again every
// time and a test may replace or reset them without regard to the others.
class CustomizingViewServicesTest : public testing::Test, protected ScriptViewsFixture {
protected:
    CustomizingViewServicesTest() {
        // Both pages are function declarations, so later snippets can pass the function itself to
        // `views`. Each returns the props that it got as a member of its result, which is how the
        // tests read them back from `pages->Generated`.
        js.Load(R"(
            var generated = [];
            function Orders(props) { generated.push('Orders'); return { title: 'Orders', props }; }
            function Detail(props) { return { title: 'Detail', props }; }
            views.registerPage(Orders);
            views.registerPage(Detail);
        )");
    }
};

TEST_F(CustomizingViewServicesTest, OpensRegisteredPagesWithTheirPropsAndTheConfiguredOnesWinning) {
    // The configuration is set after the pages were registered and still takes effect, so it must
    // not be read at registration alone. For Detail it is merged per prop: the script gives
    // orderId 'O-1' and mode 'edit', the configuration gives mode 'fixed', and the page gets 'O-1'
    // and 'fixed'.
    js.Load("var _pageConfiguration = { Detail: { props: { mode: 'fixed' } }, Orders: { kind: 'all' } };");
    js.Run("await views.showPageAsync(Orders); "
           "await views.showPageAsync(Detail, { orderId: 'O-1', mode: 'edit' }, { filter: { state: 'open' } })");

    EXPECT_EQ(Stack(), QStringList({"Orders", "Detail"}));
    // An ASSERT, because the lines below index into the list and must not run when a page is
    // absent.
    ASSERT_EQ(pages->Generated.size(), 2);
    // Without a "props" member the entry itself gives the props.
    EXPECT_EQ(pages->Generated[0]["props"], Value(ValueMap{{"kind", "all"}}));
    EXPECT_EQ(pages->Generated[1]["props"]["orderId"], "O-1");
    EXPECT_EQ(pages->Generated[1]["props"]["mode"], "fixed");
    // The third argument of showPageAsync is no prop. It travels as options in the page's address,
    // so it is read from the current navigation uri and not from the generated page.
    const auto detail = navigation->GetCurrentNavigationUri();
    ASSERT_TRUE(detail);
    EXPECT_TRUE(NavigationUriCustomizingPage::GetOptions(*detail).Contains("filter"));
}

TEST_F(CustomizingViewServicesTest, ARegistrationAgainExchangesTheGeneratorOnly) {
    // A named function expression does not rebind the global Orders, so showPageAsync still gets
    // the old function object. That the page is titled 'Orders 2' shows that the generator is
    // looked up by the function's name, not by its identity.
    js.Run(
        "views.registerPage(function Orders() { return { title: 'Orders 2' }; }); await views.showPageAsync(Orders)");

    ASSERT_EQ(pages->Generated.size(), 1);
    EXPECT_EQ(pages->Generated[0]["title"], "Orders 2");
    // An arrow function written directly as an argument has an empty name, so there is nothing
    // under which the page could be registered or found.
    EXPECT_EQ(js.ErrorOf("views.registerPage(() => ({}))"), "Custom Pages need to be implemented with named functions");
}

TEST_F(CustomizingViewServicesTest, APreprocessingThatIsNoFunctionIsRefusedAndRegistersNothing) {
    // The preprocessing has to be checked before anything is stored. If the name stayed behind
    // after the refusal, the correct call below would count as a registration again, which
    // exchanges the generator only.
    EXPECT_EQ(js.ErrorOf("views.registerPage(function Visits() { return { title: 'Visits' }; }, 'prepare')"),
              "The argument 'preprocessing' of registerPage must be a function; it is a text.");
    // The page is not known, so a correct registration still reaches the client.
    js.Run("function Visits() { return { title: 'Visits' }; } views.registerPage(Visits, props => ({ uid: 'v1' })); "
           "await views.showPageAsync(Visits)");
    ASSERT_EQ(pages->Generated.size(), 1);
    EXPECT_EQ(pages->Generated[0]["title"], "Visits");
}

TEST_F(CustomizingViewServicesTest,
       OptionsOfTheWrongKindAreRefusedAndASessionOfTheWrongKindIsNamedAndThePageOpensWithoutOne) {
    // Declared once with Load, so that each snippet below can name the same function.
    js.Load("function Visits() { return { title: 'Visits' }; }");
    // An array is an object to JavaScript's typeof, so it is tried beside the text: a check by
    // typeof alone would let it through. Only the start of the message, which both share, is
    // compared.
    for (const char* options : {"'visit'", "[{ id: 'visit' }]"}) {
        EXPECT_TRUE(js.ErrorOf(u"views.registerPage(Visits, undefined, "_s + QString::fromLatin1(options) + u')')
                        .startsWith("The argument 'options' of registerPage must be an object { transientSession }"))
            << options;
    }
    // A wrong session is treated more mildly than wrong options: the registration goes through,
    // the page opens and a warning tells what was ignored. The warning names the exact member,
    // `options.transientSession` when the whole is of the wrong kind and
    // `options.transientSession.id` when only the id is.
    const std::pair<const char*, const char*> cases[] = {
        {"{ transientSession: 'visit' }",
         "The argument 'options.transientSession' of registerPage must be an object { id }; it is a text."},
        {"{ transientSession: {} }",
         "The argument 'options.transientSession.id' of registerPage must be a text; it is undefined."},
        {"{ transientSession: { id: 5 } }",
         "The argument 'options.transientSession.id' of registerPage must be a text; it is a number."},
    };
    LogCapture log;
    for (const auto& [options, warning] : cases) {
        // Without this, the warning of an earlier case would still be in the capture while the
        // next one is checked.
        log.Clear();
        js.Run(u"views.registerPage(Visits, undefined, "_s + QString::fromLatin1(options) +
               u"); await views.showPageAsync(Visits)"_s);
        EXPECT_TRUE(log.Contains(LogLevel::Warn,
                                 QString::fromLatin1(warning) + u" The page runs without a transient session."_s))
            << options << log.Text().toStdString();
    }
    // Visits was shown three times, yet it is on the stack once: showing the same page again
    // without props adds no second entry.
    EXPECT_EQ(Stack(), QStringList({"Visits"}));

    log.Clear();
    js.Load("function Notes() { return { title: 'Notes' }; }");
    // Neither a session with a text as its id nor null in place of the preprocessing and the
    // options may cause a warning; null counts as left out here.
    js.Run("views.registerPage(Notes, undefined, { transientSession: { id: 'visit' } }); "
           "views.registerPage(Visits, null, null); await views.showPageAsync(Notes)");
    EXPECT_EQ(log.Text(LogLevel::Warn), "");
}

TEST_F(CustomizingViewServicesTest, ARefusedCallIsLoggedAtWarnNamingTheFunctionNeverAsTheClientsFault) {
    LogCapture log;
    // The first three calls are refused because of the page, the props and the options. The last
    // one opens the error page instead of failing, as the online page test below shows, but it has
    // to be logged in the same way.
    const std::pair<const char*, const char*> cases[] = {
        {"await views.showPageAsync(function Unknown() {})", "'showPageAsync' refused a script's call"},
        {"await views.showPageAsync(Orders, { list: [1] })", "'showPageAsync' refused a script's call"},
        {"await views.showPageAsync(Orders, {}, { target: { tabId: 2 } })", "'showPageAsync' refused a script's call"},
        {"await views.showOnlinePageAsync('file:///etc/passwd')", "'showOnlinePageAsync' refused a script's call"},
    };
    for (const auto& [call, logged] : cases) {
        log.Clear();
        // The error text is dropped on purpose, since other tests compare the wordings. Here only
        // the level and the function's name in the log matter.
        js.ErrorOf(QString::fromLatin1(call));
        EXPECT_TRUE(log.Contains(LogLevel::Warn, QString::fromLatin1(logged))) << call << log.Text().toStdString();
        // Nothing at all may be logged as an error: a script's mistake must not look like a
        // failure of the client.
        EXPECT_EQ(log.Text(LogLevel::Error), "") << call;
    }
}

TEST_F(CustomizingViewServicesTest, NoLogLineQuotesAScriptsHugeValueWholeAndEachStillSaysWhatItSaid) {
    // A line that quoted one of these values whole would be a million characters long; a message is quoted longer
    // than a value.
    constexpr qsizetype Bound = MessageExcerptLength + 1'000;
    // `Said` is the start of the expected line, by which the test finds it and waits for it. `Cut`
    // is the part that tells how long the value was before it was shortened.
    struct Case {
        const char* Script;
        const char* Said;
        const char* Cut;
    };
    // The counts belong to the text as it would have been written, not to the script's string
    // alone. For console.log that is {"note":"…"}: 1,000,000 letters and 11 characters around
    // them, so 1000011. For the array, [" and "] add 4, so 1000004. A thrown text is counted as it
    // is.
    const Case cases[] = {
        {"await views.showPageAsync(Orders, { note: 'n'.repeat(1e6) });",
         "NavigationManager: NavigateToAsync entered with\nhttps://", " characters) (parent: <not given>)"},
        {"console.log('order', { note: 'c'.repeat(1e6) });", R"(order: {"note":"ccc)", "… (1000011 characters)"},
        {"console.warn('order', ['w'.repeat(1e6)]);", R"(order: ["www)", "… (1000004 characters)"},
        {"(async () => { throw 't'.repeat(1e6); })();", "A script's promise was rejected and nothing handled it: ttt",
         "(1000000 characters)"},
        {"Promise.reject(new Error('e'.repeat(1e6)));", "A script's promise was rejected and nothing handled it: eee",
         "(1000000 characters)"},
    };
    LogCapture log;
    for (const auto& [script, said, cut] : cases) {
        log.Clear();
        // Nobody awaits this promise, and the last two cases leave a rejection unhandled on
        // purpose. The line is therefore logged at some time after Load, and the test waits for
        // it.
        js.Load(u"(async () => { "_s + QString::fromLatin1(script) + u" })();"_s);
        WaitUntil([&] { return log.Contains(QString::fromUtf8(said)); });
        // The bound holds for every line that the call caused, so a second line quoting the value
        // whole fails as well. The length mark is looked for only in the line that `Said` finds.
        // Both are read as UTF-8, because the ellipsis is not part of Latin-1.
        for (const QString& line : log.Messages()) {
            EXPECT_LT(line.size(), Bound) << script << ": " << line.first(200).toStdString();
            if (line.contains(QString::fromUtf8(said)))
                EXPECT_TRUE(line.contains(QString::fromUtf8(cut))) << script << ": " << line.toStdString();
        }
    }
    // Only the first case navigates; the others just log.
    EXPECT_EQ(Stack(), QStringList({"Orders"}));
}

TEST_F(CustomizingViewServicesTest, RefusesPropsThatAreNoPlainValuesAndPagesThatAreNotRegistered) {
    // An empty `Error` means that the call must succeed. The first case lists what props may hold:
    // a text, a number, a boolean, null, and an object under the one name sharedContextWorkaround.
    // An array under that name is refused. The message lists each wrong prop and leaves out the
    // right ones, so { list: [1], ok: 1, f: () => 1 } gives "list, f " with the space at the end.
    const struct {
        const char* Call;
        QString Error;
    } cases[] = {
        {"views.showPageAsync(Orders, { a: 'x', n: 1, b: true, z: null, sharedContextWorkaround: {} })", QString()},
        {"views.showPageAsync(Orders, { list: [1], ok: 1, f: () => 1 })",
         "props parameter must be an object with properties that only have the types string, number or boolean. The "
         "following properties have invalid types: list, f "},
        {"views.showPageAsync(Orders, { sharedContextWorkaround: [] })",
         "props parameter must be an object with properties that only have the types string, number or boolean. The "
         "following properties have invalid types: sharedContextWorkaround "},
        {"views.showPageAsync('Orders')",
         "The argument 'page' of showPageAsync must be a page's function; it is a text."},
        {"views.showPageAsync(function Unknown() {})",
         "Custom Page 'Unknown' is not registered. Please call 'registerPage' before using the Page."},
        {"views.getNavigationUri(Orders, { sharedContextWorkaround: {} })",
         "Navigation uris do not support shared context workaround. Use showPage instead"},
        {"views.getNavigationUri('Orders')",
         "The argument 'page' of getNavigationUri must be a page's function; it is a text."},
        {"views.getNavigationUri(Orders, { n: 10n })",
         "The argument 'props' of getNavigationUri must be a value that JSON can hold; it is an object."},
        // JSON has no such number, so the page would get null.
        {"views.showPageAsync(Orders, { n: NaN })",
         "The prop 'n' of showPageAsync must be a finite number; it is NaN."},
        {"views.getNavigationUri(Orders, { n: -Infinity })",
         "The prop 'n' of getNavigationUri must be a finite number; it is -Infinity."},
        {"views.returnToPageAsync(123)", "Unsupported type of param1! (typeof: number )"},
        {"views.returnToPageAsync(new URL('https://example.com/elsewhere'))",
         "Invalid navigationUri 'https://example.com/elsewhere"},
        {"views.returnToPageAsync(function Unknown() {})",
         "Custom Page 'Unknown' is not registered. Please call 'registerPage' before using the Page."},
    };
    // Every call gets the same `await` in front. It does no harm for getNavigationUri, which
    // returns its URL directly, since awaiting a plain value just gives that value.
    for (const auto& [call, error] : cases)
        EXPECT_EQ(js.ErrorOf(u"await "_s + QString::fromLatin1(call)), error) << call;
    // The one entry comes from the first case, so no refused call has touched the stack.
    EXPECT_EQ(Stack(), QStringList({"Orders"}));
}

TEST_F(CustomizingViewServicesTest, ReturnsToAPageByItsFunctionOrItsAddress) {
    // Orders is opened twice with different props. Those props tell the two entries apart, so both
    // stay on the stack.
    js.Run("await views.showPageAsync(Orders); await views.showPageAsync(Detail, { orderId: 'O-1' });"
           "await views.showPageAsync(Orders, { orderId: 'O-2' })");
    ASSERT_EQ(Stack(), QStringList({"Orders", "Detail", "Orders"}));

    // The address has to carry the same props as the entry that is looked for: { orderId: 'O-1' }
    // finds the Detail page in the middle, and the Orders page above it is removed.
    js.Run("await views.returnToPageAsync(views.getNavigationUri(Detail, { orderId: 'O-1' }))");
    EXPECT_EQ(Stack(), QStringList({"Orders", "Detail"}));
    // The function alone stands for the page without props, which here is the lowest entry.
    js.Run("await views.returnToPageAsync(Orders)");
    EXPECT_EQ(Stack(), QStringList({"Orders"}));
    // No page with 'O-3' was ever opened: an address can be made for any registered page, and the
    // script gets a real URL object, not a text.
    EXPECT_EQ(js.Eval("views.getNavigationUri(Detail, { orderId: 'O-3' }, { filter: 'open' }) instanceof URL"), true);
}

TEST_F(CustomizingViewServicesTest, APageGetsEachPropAndOptionExactlyAsTheScriptGaveIt) {
    // The texts go into the page's address, the key ones into its identity: none may end early and forge a prop.
    for (const auto& [name, given] : AddressValueCases()) {
        SCOPED_TRACE(name);
        // The value is handed over as a global and not pasted into the script's source. Quotes,
        // backslashes or line breaks in it would otherwise need escaping there, and the test would
        // check that escaping instead of the address.
        js.SetGlobal(u"given"_s, given);
        ASSERT_EQ(js.ErrorOf("await views.showPageAsync(Detail, { orderId: given, note: given }, { filter: given })"),
                  QString());
        // The pages of earlier rounds stay in the list, so the newest one is the last.
        const Value& props = pages->Generated.last()["props"];
        // The names are compared as a whole list. A value that ended early in the address could
        // add a prop or swallow one, and comparing the two values alone would not notice an added
        // one.
        EXPECT_EQ(props.AsMap().Keys(), QStringList({"note", "orderId"}));
        EXPECT_EQ(props["orderId"], given);
        EXPECT_EQ(props["note"], given);
        // The stack entries come with the newest first, the other way round from what Stack()
        // returns, so first() is the page just opened.
        const NavigationUri shown = navigation->GetNavigationStackEntries().first()->NavigationUri();
        EXPECT_EQ(NavigationUriCustomizingPage::GetOptions(shown), (ValueMap{{"filter", given}}));
    }
}

TEST_F(CustomizingViewServicesTest, APageGetsEachPropUnderTheNameTheScriptGaveIt) {
    // Named o'Id, a prop swallowed the ones after it: the page got {"o'Id":"a\",bId=\"b"} and no bId.
    const QString nul(QChar(u'\0'));
    // These characters separate or quote parts in addresses and similar texts, and the list adds a
    // null character and letters outside ASCII. If one of them is written without escaping, the
    // name or the props after it are read back wrongly.
    for (const QString& name : {u"o'"_s, u"o\""_s, u"a,b"_s, u"a=b"_s, u"{x}"_s, u"(a)"_s, u"a\\"_s, u"a&b#c?d"_s,
                                u"n"_s + nul, u"客户 Ünal"_s}) {
        // Each name is tried with and without the ending Id, for example o'Id and o', so that both
        // kinds of names, like orderId and note in the test above, meet these characters.
        for (const QString& key : {name + u"Id"_s, name}) {
            SCOPED_TRACE(key.toStdString());
            // Another bId each time, so that each opens a page of its own.
            const ValueMap given{{key, "a"}, {"bId", key}, {"mode", "m"}};
            js.SetGlobal(u"given"_s, given);
            // The same map serves as props and as options, so one round covers both ways through
            // the address, and each has to give back exactly what went in.
            ASSERT_EQ(js.ErrorOf("await views.showPageAsync(Detail, given, given)"), QString());
            EXPECT_EQ(pages->Generated.last()["props"], Value(given));
            const NavigationUri shown = navigation->GetNavigationStackEntries().first()->NavigationUri();
            EXPECT_EQ(NavigationUriCustomizingPage::GetOptions(shown), given);
        }
    }
}

TEST_F(CustomizingViewServicesTest, ANumberReachesThePageAndItsAddressAsTheScriptGaveIt) {
    // The last two lie above 2^53, where doubles no longer hold every integer: 2 ** 53 + 2 is
    // still exact, while 12345678901234567890 is rounded by JavaScript itself. The latter is also
    // above 2^63 and fits no signed 64-bit integer, so a path through one would change it.
    for (const char* number : {"0.1", "-1.5e-7", "1e21", "2 ** 53 + 2", "12345678901234567890"}) {
        SCOPED_TRACE(number);
        // The expected value comes from the engine, so the rounding that JavaScript does on
        // reading the number is part of both sides of the comparison.
        const Value given = js.Eval(Format("{}", number));
        // Doubled braces stand for single ones in the format, so for 0.1 the second call reads
        // showPageAsync(Detail, { n: 0.1 }).
        ASSERT_EQ(js.ErrorOf(Format("await views.showPageAsync(Orders); await views.showPageAsync(Detail, {{ n: {} }})",
                                    number)),
                  QString());
        EXPECT_EQ(pages->Generated.last()["props"]["n"].AsDouble(), given.AsDouble());

        // Here the number becomes text in the address and is parsed again, once as a prop and once
        // as an option. Too few digits in that text would give a different double, which is why
        // the comparison is exact.
        const Value address =
            js.Eval(Format("views.getNavigationUri(Detail, {{ n: {0} }}, {{ n: {0} }}).href", number));
        const std::optional<NavigationUri> target = NavigationUri::Wrap(address.ToString());
        ASSERT_TRUE(target) << address.ToString().toStdString();
        EXPECT_EQ(NavigationUriCustomizingPage::GetProps(*target)["n"].AsDouble(), given.AsDouble());
        EXPECT_EQ(NavigationUriCustomizingPage::GetOptions(*target)["n"].AsDouble(), given.AsDouble());
    }
}

TEST_F(CustomizingViewServicesTest, ForgetsThePagesAtAReset) {
    Await(service->ResetAsync());

    EXPECT_EQ(js.ErrorOf("await views.showPageAsync(Orders)"),
              "Custom Page 'Orders' is not registered. Please call 'registerPage' before using the Page.");
    // showPageAsync refuses before it gets as far as the service's view, so the address is built
    // by hand. It stands for one that outlived the reset: the service has to refuse this as well
    // and not return a view without a generator.
    NavigationUriBuilder builder(NavigationPageType::Page);
    NavigationUriCustomizingPage::SetPageName(builder, u"Orders"_s);
    EXPECT_THROW(Await(service->GetViewAsync(builder.Create())), Exception);
}

TEST_F(CustomizingViewServicesTest, HandsOnlinePagesToTheProviderAndShowsTheErrorPageOfOneThatCannotBeShown) {
    // Each shown page is recorded as address|title, so a call without a title ends with the bar.
    js.Run("await views.showOnlinePageAsync('orders?open=1', 'Orders')");
    js.Run("await views.showOnlinePageAsync('https://example.com/manual')");
    EXPECT_EQ(onlinePages->Shown, QStringList({"orders?open=1|Orders", "https://example.com/manual|"}));
    {
        // The header lays the title out, and the page's address keeps it for a restore.
        LogCapture log;
        // 'Orders ' has 7 characters, and 2,000,000 repetitions give the 14,000,000 that the
        // warning names. A title that is too long is shortened and the page still opens.
        js.Run("await views.showOnlinePageAsync('orders', 'Orders '.repeat(2000000))");
        ASSERT_EQ(onlinePages->Shown.size(), 3);
        // The recorded text is "orders|" plus the shortened title. takeLast also removes the entry
        // again, and the count of 2 further down relies on that.
        EXPECT_EQ(onlinePages->Shown.takeLast().size(), u"orders|"_s.size() + ShownValueLimits::MaxTextLength);
        EXPECT_TRUE(log.Contains(LogLevel::Warn, u"'title' of showOnlinePageAsync has 14000000 characters; the "
                                                 "first 100000 are shown."_s))
            << log.Text();
    }

    // Run is used and not ErrorOf, because the call itself does not fail: the user gets an error
    // page. The provider is never asked, so its count stays at 2, and the error page is the only
    // entry that these calls put on the stack.
    js.Run("await views.showOnlinePageAsync('file:///etc/passwd', 'Secrets')");
    EXPECT_EQ(onlinePages->Shown.size(), 2);
    EXPECT_EQ(Stack(), QStringList({"error"}));
    ASSERT_EQ(pages->ErrorPages.size(), 1);

    // The desktop never gets a relative address: the provider makes it the backend's.
    js.Run("await views.showOnlinePageInSystemBrowserAsync('//help/index.html')");
    // Both leading slashes are gone. Left in place, they would make `help` the host of the address
    // under the usual rules for URLs.
    EXPECT_EQ(onlinePages->Browsed, QStringList({"help/index.html"}));
    EXPECT_TRUE(platform->Browsed.isEmpty());
}

TEST_F(CustomizingViewServicesTest, DialogsResolveWithTheCaptionThatTheUserChose) {
    // The answer has to be set before the call, because Eval returns only when the dialog has been
    // answered.
    views->Answer = u"Cancel"_s;
    EXPECT_EQ(js.Eval("await views.showSelectionDialogAsync('Pick', ['a', 'b'], 'Cancel', '')"), "Cancel");
    // The two texts and the caption for cancelling make three options, with the cancelling one at
    // the end.
    ASSERT_EQ(views->ShownOptions.size(), 3);
    EXPECT_TRUE(views->ShownOptions[2].IsCancel);
    EXPECT_TRUE(views->ShownOptions[0].IsOption());

    views->Answer = u"Yes"_s;
    EXPECT_EQ(js.Eval("await views.showDialogAsync('Close order?', 'It cannot be opened again.', "
                      "[{ id: 1, name: 'Yes', color: 'positive' }, { id: '2', name: 'Maybe', color: 'sepia' }], "
                      "{ id: '3', name: 'No' })"),
              "Yes");
    // Still three and not six: the list holds the options of the latest dialog only.
    ASSERT_EQ(views->ShownOptions.size(), 3);
    EXPECT_EQ(views->ShownOptions[0].Color, ColorStyle::Positive);
    // Scripts often give a number as the id.
    EXPECT_EQ(views->ShownOptions[0].Id, "1");
    // 'sepia' is no known style, and a dialog option then falls back to Primary instead of being
    // refused.
    EXPECT_EQ(views->ShownOptions[1].Color, ColorStyle::Primary);
    EXPECT_TRUE(views->ShownOptions[2].IsCancel);
    EXPECT_EQ(views->ShownMessage, "It cannot be opened again.");

    // No answer stands for a dialog closed without a choice. The script gets null, so it can tell
    // this from every caption.
    views->Answer.reset();
    EXPECT_EQ(js.Eval("await views.showSelectionDialogAsync('Pick', ['a'])"), Value::Null());
}

TEST_F(CustomizingViewServicesTest, SnackbarsComeInTheOrderTheScriptAskedForThemWithOrWithoutAnAction) {
    // The calls are not awaited, and the plain snackbar stands between two with an action. If the
    // two kinds took ways of different length, 'Saved' could overtake 'Deleted', and the
    // comparison below would show it.
    js.Run(R"(
        views.showSnackbar('Deleted', undefined, { text: 'Undo', actionAsync: async () => {} });
        views.showSnackbar('Saved');
        views.showSnackbar('Synchronized', undefined, { text: 'Show', actionAsync: async () => {} });
    )");
    WaitUntil([&] { return views->Snackbars.size() == 3; });
    EXPECT_EQ(views->Snackbars, QStringList({u"Deleted"_s, u"Saved"_s, u"Synchronized"_s}));
}

TEST_F(CustomizingViewServicesTest, SnackbarsAreSmallOnlyWithoutAnActionAndTheActionButtonIsColouredByName) {
    js.Run(R"(
        views.showSnackbar('Saved', { smallSize: true });
        views.showSnackbar('Plain');
        globalThis.pressed = 0;
        const action = colorStyle => ({ text: 'Undo', actionAsync: async () => { ++globalThis.pressed; }, colorStyle });
        views.showSnackbar('Deleted', { smallSize: true }, action(undefined));
        views.showSnackbar('Deleted', undefined, action('danger'));
        views.showSnackbar('Deleted', undefined, action('sepia'));
        views.showSnackbar('Deleted', undefined, action('Brand'));
        views.showSnackbar('Deleted', undefined, { text: 'Fail', actionAsync: async () => { throw new Error('no'); } });
        views.showSnackbar('Saved', undefined, { text: 'OK' });
    )");
    WaitUntil([&] { return views->Snackbars.size() == 8; });
    // Only snackbars without an action are recorded here: 'Saved' as small and 'Plain' as not. The
    // first 'Deleted' asks for smallSize too but has an action, so it is missing from the list.
    EXPECT_EQ(views->SmallSnackbars, QList<bool>({true, false}));
    ASSERT_EQ(buttons->Buttons.size(), 6);
    // In the order of the calls: no style gives Primary, 'danger' gives Danger, the unknown
    // 'sepia' gives General, and 'Brand' gives Primary. The fallback for an unknown name thus
    // differs from that of the dialog options, which is Primary.
    const ColorStyle expected[] = {ColorStyle::Primary, ColorStyle::Danger, ColorStyle::General, ColorStyle::Primary};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(buttons->Buttons[i].Style, expected[i]) << i;

    // The action's result tells the bar whether it may hide: true after success, false after a
    // failure.
    EXPECT_TRUE(Await(buttons->Buttons[0].Action()));
    EXPECT_EQ(js.Eval("pressed"), 1);
    EXPECT_TRUE(pages->ErrorPages.isEmpty());
    // The user who tapped learns that the action failed, and so does the user of a button without an action; the
    // bar of neither hides before its time, so that the user can try again.
    js.Run("await views.showPageAsync(Orders)");
    EXPECT_FALSE(Await(buttons->Buttons[4].Action()));
    EXPECT_EQ(Stack(), QStringList({"Orders", "error"}));
    // Leaves the error page first, so that the second failure starts from the Orders page as the
    // first one did.
    Await(navigation->GoBackAsync(false, true));
    EXPECT_FALSE(Await(buttons->Buttons[5].Action()));
    // An action without 'actionAsync' is accepted when the snackbar is shown and fails only on the
    // tap, unlike an 'actionAsync' that is no function, which the call itself refuses.
    EXPECT_EQ(pages->ErrorPages,
              QStringList({"An Error Occurred|no", "An Error Occurred|The snackbar's action has no 'actionAsync'."}));
}

TEST_F(CustomizingViewServicesTest, AMistakeInACallIsRefusedNamingTheFunctionAndTheValueAndShowsNothing) {
    // The wording depends on where the value was: "The argument 'x' of f" for arguments and most
    // of their members, "The option 'x' of 'f'" for the page target and the members of dialog
    // options. Scripts' authors see these texts, so they are compared whole. The path leads to the
    // exact place, such as texts[1] or options[0].name.
    const std::pair<const char*, const char*> cases[] = {
        {"views.showSnackbar(null)", "The argument 'message' of showSnackbar must be a text; it is null."},
        {"views.showSnackbar()", "The argument 'message' of showSnackbar must be a text; it is undefined."},
        {"views.showSnackbar(5)", "The argument 'message' of showSnackbar must be a text; it is a number."},
        {"views.showSnackbar({ text: 'Saved' })",
         "The argument 'message' of showSnackbar must be a text; it is an object."},
        {"views.showSnackbar('')", "The argument 'message' of showSnackbar must say something; it is an empty text."},
        {"views.showSnackbar(' \\n\\t', undefined, { text: 'Undo' })",
         "The argument 'message' of showSnackbar must say something; it is a blank text."},
        {"views.showSnackbar('Saved', 'small')",
         "The argument 'options' of showSnackbar must be an object { smallSize }; it is a text."},
        {"views.showSnackbar('Saved', { smallSize: 'yes' })",
         "The argument 'options.smallSize' of showSnackbar must be true or false; it is a text."},
        {"views.showSnackbar('Deleted', undefined, 'Undo')",
         "The argument 'action' of showSnackbar must be an object { text, actionAsync, colorStyle }; it is a text."},
        {"views.showSnackbar('Deleted', undefined, { actionAsync: async () => {} })",
         "The argument 'action.text' of showSnackbar must be a text; it is undefined."},
        {"views.showSnackbar('Deleted', undefined, { text: 'Undo', actionAsync: 'undo' })",
         "The argument 'action.actionAsync' of showSnackbar must be a function; it is a text."},
        {"views.showSnackbar('Deleted', undefined, { text: 'Undo', colorStyle: 1 })",
         "The argument 'action.colorStyle' of showSnackbar must be a colour style's name; it is a number."},
        {"await views.showPageAsync(Orders, {}, { target: 'files' })",
         "The option 'target' of 'showPageAsync' must be an object { tabId }; it is a text."},
        {"await views.showPageAsync(Orders, {}, { target: { tabId: 2 } })",
         "The option 'target.tabId' of 'showPageAsync' must be the id of a tab; it is a number."},
        {"await views.showPageAsync(Orders, {}, { target: {} })",
         "The option 'target.tabId' of 'showPageAsync' must be the id of a tab; it is undefined."},
        {"await views.showPageAsync(Orders, {}, { target: { tabId: '' } })",
         "The option 'target.tabId' of 'showPageAsync' must be the id of a tab; it is an empty text."},
        {"views.getNavigationUri(Orders, {}, { target: { tabId: null } })",
         "The option 'target.tabId' of 'getNavigationUri' must be the id of a tab; it is null."},
        {"await views.showPageAsync(Orders, [1])",
         "The argument 'props' of showPageAsync must be an object; it is an array."},
        {"await views.showPageAsync(Orders, {}, 'files')",
         "The argument 'options' of showPageAsync must be an object; it is a text."},
        {"views.getNavigationUri(Orders, 'open')",
         "The argument 'props' of getNavigationUri must be an object; it is a text."},
        // Through the same helpers as getNavigationUri, but named as the script called them.
        {"await views.returnToPageAsync(Orders, { target: 'files' })",
         "The option 'target' of 'returnToPageAsync' must be an object { tabId }; it is a text."},
        {"await views.returnToPageAsync(Orders, 'files')",
         "The argument 'options' of returnToPageAsync must be an object; it is a text."},
        {"await views.returnToPageAsync(Orders, { n: 10n })",
         "The argument 'options' of returnToPageAsync must be a value that JSON can hold; it is an object."},
        {"await views.showSelectionDialogAsync(undefined, ['a'])",
         "The argument 'title' of showSelectionDialogAsync must be a text; it is undefined."},
        {"await views.showDialogAsync(null, '', [])",
         "The argument 'title' of showDialogAsync must be a text; it is null."},
        {"await views.showSelectionDialogAsync('Pick', null)",
         "The argument 'texts' of showSelectionDialogAsync must be an array of texts; it is null."},
        {"await views.showSelectionDialogAsync('Pick', ['a', null])",
         "The argument 'texts[1]' of showSelectionDialogAsync must be a text; it is null."},
        {"await views.showDialogAsync('Leave?', '', null)",
         "The argument 'options' of showDialogAsync must be an array of options { id, name, color }; it is null."},
        {"await views.showDialogAsync('Leave?', '', [{ id: 'leave', name: 'Leave' }, null])",
         "The option 'options[1]' of 'showDialogAsync' must be an object { id, name, color }; it is null or "
         "undefined."},
        {"await views.showDialogAsync('Leave?', '', [{ id: 'leave', caption: 'Leave' }])",
         "The option 'options[0].name' of 'showDialogAsync' must be a text; it is undefined."},
        {"await views.showDialogAsync('Leave?', '', [], { id: 'stay', name: 7 })",
         "The option 'cancel.name' of 'showDialogAsync' must be a text; it is a number."},
        // The arguments that the client reads itself name the function after the wording of the type.
        {"await views.showOnlinePageAsync(5)",
         "Type mismatch of 'argument 1': Value type 'Double' is not assignable to targetType:String, in a call of "
         "'showOnlinePageAsync'"},
        {"await views.showDialogAsync(5, 'Leave?', [])",
         "Type mismatch of 'argument 1': Value type 'Double' is not assignable to targetType:String, in a call of "
         "'showDialogAsync'"},
    };
    for (const auto& [call, message] : cases)
        EXPECT_EQ(js.ErrorOf(QString::fromLatin1(call)), QString::fromLatin1(message)) << call;
    // These lists stay empty even though some calls are right up to the last element, such as a
    // dialog with a valid first option and null as the second. The arguments must therefore be
    // checked completely before anything is shown.
    EXPECT_TRUE(views->SmallSnackbars.isEmpty());
    EXPECT_TRUE(buttons->Buttons.isEmpty());
    EXPECT_TRUE(views->ShownOptions.isEmpty());
    EXPECT_TRUE(Stack().isEmpty());
}

TEST_F(CustomizingViewServicesTest, BoxesTextIntoTheGlyphsOfTheIconFont) {
    EXPECT_EQ(js.Eval("views.b('7')"), u"\uE087"_s);
    // Several characters are framed by an opening and a closing glyph. The letters are moved up by
    // 0xE000, so 'A' (0x41) becomes U+E041 and 'B' becomes U+E042. A single character, as in the
    // line above, gets one glyph that needs no frame.
    EXPECT_EQ(js.Eval("views.b('AB')"), u"\uE05B\uE041\uE042\uE05D"_s);
    EXPECT_EQ(js.ErrorOf("views.b('')"), "Invalid characters used in boxed string:");
    EXPECT_EQ(js.ErrorOf("views.b('caf\\u00e9')"), "Invalid characters used in boxed string:");
}

TEST_F(CustomizingViewServicesTest, HandsTheDeviceFunctionsToThePlatformModuleAndRejectsWhatTheClientLacks) {
    EXPECT_EQ(js.ErrorOf("await views.callPhoneNumberAsync('+41 1', {})"),
              "'callPhoneNumberAsync' needs the module platform/v1, which is not registered.");

    // The method below captures this list by reference, so it is declared before the module is
    // registered and lives until the last call has been made.
    QStringList called;
    // Registering after the first call is enough, so the module has to be looked up at each call
    // and not once when `views` is created. The method takes the number only; the script's second
    // argument does not reach it.
    js.Register(
        ScriptModule{.Name = u"platform"_s, .Methods = {{"CallPhoneNumberAsync", [&called](QString number) -> Task<> {
                                                             called.append(number);
                                                             return {};
                                                         }}}});
    js.Run("await views.callPhoneNumberAsync('+41 1', {})");
    EXPECT_EQ(called, QStringList({"+41 1"}));
}

/// Scans as "barcode/v1" would, always finding the same code, and keeps the formats that each call named.
class FixedCodeBarcode final : public ICustomizingBarcode {
public:
    Task<Undefinable<QString>> ScanBarcodeAsync(JsSnapshot options) override {
        Calls.append(u"scan "_s + FormatsOf(options));
        co_return u"WO-7"_s;
    }
    Task<> ScanBarcodeAndShowResultAsync(JsSnapshot options) override {
        Calls.append(u"show "_s + FormatsOf(options));
        co_return;
    }
    Task<QString> GenerateBarcodeAsync(QString, QString, JsSnapshot) override { co_return QString(); }

    // Filled in the order of the calls, each entry as the kind of scan and the first format, such
    // as "scan EAN_8".
    QStringList Calls;

private:
    // Names the first format only, which is enough as the test passes one per call. The options
    // have to hold `barcodeFormats` as an array.
    static QString FormatsOf(const JsSnapshot& options) {
        return AsJsObject(options->GetProperty("barcodeFormats"))->ToArray().value(0).StringOr();
    }
};

TEST_F(CustomizingViewServicesTest, HandsTheScansToTheBarcodeModuleAndRefusesThemWithoutOne) {
    // The fixture's own service was created without a barcode module, so the function exists but
    // refuses the call.
    EXPECT_EQ(js.ErrorOf("await views.scanBarcodeAsync({})"),
              "'scanBarcodeAsync' is not available in this version of the client.");

    // Kept as a shared pointer here as well, so that the recorded calls can be read after the
    // service has taken its share.
    const auto barcode = std::make_shared<FixedCodeBarcode>();
    // The barcode module is handed over when the service is created, so a second engine with a
    // service of its own is needed. The other parts are the fixture's.
    TestEngine scanning;
    scanning.Register(std::make_shared<CustomizingLocalizationService>(cultures));
    scanning.Register(CustomizingViewAndMenuServices::Create({.Navigation = navigation,
                                                              .Views = views,
                                                              .UiFactory = pages,
                                                              .SnackbarButtons = buttons,
                                                              .Platform = platform,
                                                              .Cultures = cultures,
                                                              .Barcode = barcode}));
    // The new engine has no global `views` yet, so the script has to fetch the module first.
    scanning.Load("var views = require('views/v1');");
    EXPECT_EQ(scanning.Eval("await views.scanBarcodeAsync({ barcodeFormats: ['EAN_8'] })"), "WO-7");
    // typeof turns the result into a text in the script, so that undefined is told apart from
    // null.
    EXPECT_EQ(scanning.Eval("typeof await views.scanBarcodeAndShowResultAsync({ barcodeFormats: ['QR_CODE'] })"),
              "undefined");
    EXPECT_EQ(barcode->Calls, QStringList({"scan EAN_8", "show QR_CODE"}));
}

} // namespace
} // namespace Korvid
