/*
 * Checks the search box from its script props to the search page it opens. Props become a model,
 * or an error model if they are refused; a tap on the box navigates with that model, and a scan
 * adds the code as the search term. The fixture swaps in fakes for configuration, navigation and
 * view services, and an empty component repository, to which a test adds a scanner if it needs
 * one. The last test reaches the same page from a script, without an element.
 */
#include "foundation/services/ComponentProvider.h"
#include "framework/components/ComponentRepository.h"
#include "framework/tasks/Executor.h"
#include "script_api/views/CustomizingViewAndMenuServices.h"
#include "support/logging/LogCapture.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeViewServices.h"
#include "support/navigation/QueuedBarcodeScanner.h"
#include "support/services/FakeApplicationConfiguration.h"
#include "ui/elements/FieldElementsTest.h"
#include "ui/elements/error/ErrorElementModel.h"
#include "ui/elements/search_input/NavigationUriSearchPage.h"
#include "ui/elements/search_input/ScriptSearchStarter.h"
#include "ui/elements/search_input/SearchInputElementViewModel.h"

namespace Korvid {
namespace {

/// Fails every navigation while told to, as when the page cannot be built.
class RefusingNavigation : public FakeNavigation {
public:
    using FakeNavigation::NavigateToAsync;
    // Overriding this overload hides the others of the base class, which the using-declaration
    // above brings back.
    Task<> NavigateToAsync(NavigationUri uri) override {
        // This is a plain function and no coroutine, so the exception leaves the call itself and
        // not the task that a caller would await.
        if (refuse)
            throw InvalidOperationException(u"No page for that."_s);
        return FakeNavigation::NavigateToAsync(std::move(uri));
    }

    bool refuse = false;
};

/// Hands the work for the UI thread to the test's thread, as the real view services do.
class HoppingViewServices : public FakeViewServices {
protected:
    Task<> RunWorkOnUiThreadAsync(Work work) override { co_await Executor::Ui()->RunAsync(std::move(work)); }
};

class SearchInputElementTest : public ElementsTest {
protected:
    explicit SearchInputElementTest(const TestWindowOptions& options = {}) : ElementsTest(options) {}

    static QString Definition(const QString& props) { return "({ type: 'searchInputElement', props: " + props + " })"; }

    // Null when the props were refused, because the slot then holds an ErrorElementModel.
    std::shared_ptr<SearchInputElementModel> ModelOf(const std::shared_ptr<CustomElementModel>& slot) {
        return std::dynamic_pointer_cast<SearchInputElementModel>(slot->Model());
    }

    void Update(const std::shared_ptr<CustomElementModel>& slot, const QString& props) {
        Await(slot->UpdateAsync(js.Snapshot(Definition(props)), 0, nullptr));
    }

    // Flattens each category to 'id|caption|summary', so one list comparison covers texts and
    // order and prints readably when it fails.
    static QStringList CategoriesOf(const SearchInputElementModel& model) {
        QStringList shown;
        for (const SearchInputElementCategory& category : model.Categories())
            shown.append(category.Id + u'|' + category.Caption + u'|' + category.SummaryText);
        return shown;
    }

    /// What the last navigation carries to the search page.
    NavigationUriSearchPage::SearchPageSpecialObjectData Opened() {
        // Needs at least one navigation, since last() must not be called on an empty list.
        return NavigationUriSearchPage::GetModelAndSearchTerm(navigation->Navigations.last());
    }

    std::shared_ptr<FakeApplicationConfiguration> configuration = std::make_shared<FakeApplicationConfiguration>();
    ScopedService configurationService{Service::ApplicationConfiguration, configuration};
    // Kept under its own type and not as the base, so that tests can set `refuse`.
    std::shared_ptr<RefusingNavigation> navigation = std::make_shared<RefusingNavigation>();
    ScopedService navigationService{Service::Navigation, navigation};
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewServices{Service::ViewServices, views};
    std::shared_ptr<QueuedBarcodeScanner> scanner = std::make_shared<QueuedBarcodeScanner>();
    Quillmark::ComponentRepository repository;
    // Built from the repository above, which therefore has to be declared first. Components added
    // to it during a test are found through this provider.
    ScopedService components{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository)};
};

TEST_F(SearchInputElementTest, TheScriptsCategoriesComeInOrderBeforeTheDefaultOneAndLoseTheBracketsOfTheirCount) {
    // Without categories from the script the default one stands alone.
    const auto none = ModelOf(SlotOf(Definition(u"{}"_s)));
    EXPECT_EQ(CategoriesOf(*none), QStringList({"Default|Other|Found {0} items"}));

    // The brackets go when they enclose the placeholder: 'Orders ({0})' becomes 'Orders {0}' and
    // '[{0}] found' becomes '{0} found'. 'Parts' has no placeholder and stays as it is.
    const auto three = ModelOf(SlotOf(Definition(u"{ categories: ["
                                                 "{ id: 'o', caption: 'Orders ({0})', summaryText: '{0} orders' },"
                                                 "{ id: 'c', caption: 'Customers [{0}]', summaryText: '[{0}] found' },"
                                                 "{ id: 'p', caption: 'Parts', summaryText: 'Parts: {0}' }] }"_s)));
    EXPECT_EQ(CategoriesOf(*three), QStringList({"o|Orders {0}|{0} orders", "c|Customers {0}|{0} found",
                                                 "p|Parts|Parts: {0}", "Default|Other|Found {0} items"}));
}

TEST_F(SearchInputElementTest, ACategoryWithoutItsTextsOrASecondDefaultIsRefused) {
    // The category has a caption but no summaryText. The slot still gets a model, one that carries
    // the message for the script's author.
    const auto missing = SlotOf(Definition(u"{ categories: [{ id: 'o', caption: 'Orders' }] }"_s));
    const auto error = std::dynamic_pointer_cast<ErrorElementModel>(missing->Model());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ErrorMessage(), "The search category 'o' needs both a caption and a summaryText.");

    // The search page has one tab per id, so a second one is refused whether the duplicate-id check is on or off.
    const struct {
        // The messages name both places by index. The second list repeats 'o' with 'p' in between,
        // so they are 0 and 2; the default category has no index and is named in words.
        const char* Categories;
        const char* Message;
    } twice[] = {
        {"[{ id: 'Default', caption: 'Mine', summaryText: '{0}' }]",
         "The search category id 'Default' is given twice, by categories[0] and the default category."},
        {"[{ id: 'o', caption: 'Orders', summaryText: '{0}' }, { id: 'p', caption: 'Parts', summaryText: '{0}' }, "
         "{ id: 'o', caption: 'More orders', summaryText: '{0}' }]",
         "The search category id 'o' is given twice, by categories[0] and categories[2]."},
    };
    for (const bool checked : {false, true}) {
        // Set before the slot is built, because the props are judged while the model is made.
        configuration->VerifiesDuplicatedIds = checked;
        for (const auto& [categories, message] : twice) {
            SCOPED_TRACE(categories);
            // The doubled braces in the format string come out as single ones, the outer braces of
            // the props.
            const auto refused = std::dynamic_pointer_cast<ErrorElementModel>(
                SlotOf(Definition(Format("{{ categories: {} }}", categories)))->Model());
            ASSERT_TRUE(refused);
            EXPECT_EQ(refused->ErrorMessage(), message);
        }
    }
}

TEST_F(SearchInputElementTest, OptionsThatTheScriptDropsAreGoneAndAScannerKeepsItsConfiguration) {
    const auto slot = SlotOf(Definition(u"{ options: { restrictToBusinessObjects: ['Order', 'Part'] }, "
                                        "barcodeScanner: { barcodeFormats: ['EAN_13'] } }"_s));
    const auto model = ModelOf(slot);
    ASSERT_TRUE(model->Options());
    EXPECT_EQ(model->Options()->RestrictToBusinessObjects, QStringList({"Order", "Part"}));
    // Options that leave this key out still get the focus; it takes an explicit false to turn it
    // off.
    EXPECT_TRUE(model->Options()->AutoFocusSearchEntry);
    EXPECT_TRUE(model->BoxSupportForBarcode());

    // These props name neither options nor a scanner, which is what removes the former.
    Update(slot, u"{ boxHint: 'Search' }"_s);
    // The update changes the model in place, so the pointer taken above stays the one to check.
    ASSERT_EQ(ModelOf(slot), model);
    EXPECT_FALSE(model->Options());
    EXPECT_FALSE(model->BoxSupportForBarcode());
    // The button follows the latest props, but the configuration outlives them: EAN_13 is still
    // there although the scanner is no longer named.
    ASSERT_TRUE(model->BarcodeConfig());
    EXPECT_EQ(model->BarcodeConfig()->BarcodeFormats(), QList<CodeFormat>({CodeFormat::EAN_13}));

    Update(slot, u"{ options: { autoFocusSearchEntry: false } }"_s);
    EXPECT_FALSE(model->Options()->AutoFocusSearchEntry);
    // New options start afresh; the restriction to 'Order' and 'Part' from the first definition
    // does not come back.
    EXPECT_FALSE(model->Options()->RestrictToBusinessObjects);

    // A restriction names types: an entry of another kind is refused, not read as a text.
    const auto refused = std::dynamic_pointer_cast<ErrorElementModel>(
        SlotOf(Definition(u"{ options: { restrictToBusinessObjects: ['Order', 5] } }"_s))->Model());
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->ErrorMessage().contains(u"restrictToBusinessObjects"_s)) << refused->ErrorMessage();
}

/// The box on a desktop and on a phone.
class SearchInputElementWindowTest : public SearchInputElementTest, public testing::WithParamInterface<WindowForm> {
protected:
    SearchInputElementWindowTest() : SearchInputElementTest(GetParam().Window) {}
};

TEST_P(SearchInputElementWindowTest, TheBoxOpensTheSearchPageAndTheButtonScansIntoIt) {
    // The button looks for this component when it is pressed; with none registered a press would
    // do nothing.
    repository.AddInstance<IBarcodeScannerProvider>(scanner);
    const auto plain = SlotOf(Definition(u"{ boxHint: 'Search orders and parts' }"_s), u"plain"_s);
    const auto scanning = SlotOf(
        Definition(u"{ boxHint: 'Search or scan', barcodeScanner: { barcodeFormats: ['QR_CODE'] } }"_s), u"scan"_s);
    ShowElements({factory->GetViewModel(plain), factory->GetViewModel(scanning)});
    SaveInBothThemes(u"search-input-"_s + GetParam().Name);
    window.Device().SetTheme(Theme::Light);
    QQuickItem* const plainCard = window.Find(u"searchInputElement:plain"_s);
    EXPECT_FALSE(window.IsShown("barcodeScanner", plainCard));
    // With the button hidden the search field takes the full width of the card.
    EXPECT_EQ(window.BoundsOf(window.Find(u"search"_s, plainCard)).width(), window.BoundsOf(plainCard).width());

    window.Click(window.Find(u"search"_s, plainCard));
    ASSERT_EQ(navigation->Navigations.size(), 1);
    EXPECT_EQ(navigation->Navigations[0].Action(), NavigationPageType::SearchPage);
    // The page gets the element's own model and not a new one made from the props.
    EXPECT_EQ(Opened().Model, ModelOf(plain));
    // No term at all, which is different from the empty one that a scan can give below.
    EXPECT_EQ(Opened().SearchTerm, std::nullopt);

    // A cancelled scan goes nowhere; an empty code is still a term.
    window.Click("barcodeScanner");
    // The scanner notes the formats when it is asked, so this waits for the press to arrive. No
    // code is queued, which makes it a cancelled scan.
    WaitUntil([&] { return scanner->Formats.has_value(); });
    EXPECT_EQ(scanner->Formats, QList<CodeFormat>({CodeFormat::QR_CODE}));
    EXPECT_EQ(navigation->Navigations.size(), 1);
    for (const QString& code : {u"4006381333931"_s, u""_s}) {
        scanner->Codes = {code};
        window.Click("barcodeScanner");
        // The queue empties before the page opens, and until then Opened() still shows the
        // navigation before, hence both conditions. For the empty code that matters too: an
        // optional without a value is not equal to one that holds an empty text.
        WaitUntil([&] { return scanner->Codes.isEmpty() && Opened().SearchTerm == code; });
        EXPECT_EQ(Opened().Model, ModelOf(scanning));
    }
}

TEST_F(SearchInputElementTest, ASearchPageThatCannotOpenAfterAScanIsReportedAndLogged) {
    LogCapture log(LogLevel::Error);
    // Navigation fails from the start, so the silence of the first call shows that it never got as
    // far as opening the page.
    navigation->refuse = true;
    const auto model = ModelOf(SlotOf(Definition(u"{ barcodeScanner: {} }"_s)));
    // Queued once and still there for the second call, since the first finds no scanner to take
    // it.
    scanner->Codes = {u"P-1001"_s};
    // Without a scanner the button does nothing at all.
    Await(model->BarcodeScannerFunctionAsync());
    EXPECT_TRUE(views->Snackbars.isEmpty());

    repository.AddInstance<IBarcodeScannerProvider>(scanner);
    Await(model->BarcodeScannerFunctionAsync());
    // The user gets a general sentence, while the reason, the text of the exception, goes to the
    // log.
    EXPECT_EQ(views->Snackbars, QStringList{u"Something went wrong by using the barcode in the edit field."_s});
    EXPECT_TRUE(log.Contains(LogLevel::Fatal, u"No page for that."_s)) << log.Text();
}

TEST_F(SearchInputElementTest, ASearchPageThatCannotOpenFromATapOnTheBoxShowsTheErrorPage) {
    const auto slot = SlotOf(Definition(u"{ boxHint: 'Search' }"_s));
    const auto box = std::dynamic_pointer_cast<SearchInputElementViewModel>(factory->GetViewModel(slot));
    ASSERT_TRUE(box);
    navigation->refuse = true;
    // Execute() does not wait for the command, so the outcome has to be awaited separately.
    box->GotoSearch()->Execute({});
    WaitUntil([&] { return !views->ErrorPages.isEmpty(); });
    EXPECT_EQ(views->ErrorPages, QStringList{u"|No page for that."_s});

    // The same command again: a failed navigation must not leave it blocked.
    navigation->refuse = false;
    box->GotoSearch()->Execute({});
    WaitUntil([&] { return navigation->Navigations.size() == 1; });
    EXPECT_EQ(views->ErrorPages.size(), 1);
}

TEST_F(SearchInputElementTest, AScriptStartsASearchWithoutAnElement) {
    // Captures from Debug upwards, because the description of the search that is checked below is
    // no error record.
    LogCapture log(LogLevel::Debug);
    repository.AddInstance<IBarcodeScannerProvider>(scanner);
    // The service is handed its navigation and view services directly. These views are a separate
    // instance that sends UI work through the executor, not the one registered by the fixture.
    const auto service = CustomizingViewAndMenuServices::Create({.Navigation = navigation,
                                                                 .Views = std::make_shared<HoppingViewServices>(),
                                                                 .Search = std::make_shared<ScriptSearchStarter>()});
    // Has to come before the scripts, which load the service by name with require().
    js.Register(service);
    js.Run(u"await require('views/v1').startSearch({ pageHint: 'Find a part', "
           "categories: [{ id: 'parts', caption: 'Parts', summaryText: '{0} parts' }] })"_s);
    // Checked without waiting, as the script itself awaits startSearch and is finished when Run()
    // returns.
    ASSERT_EQ(navigation->Navigations.size(), 1);
    const auto opened = Opened();
    EXPECT_EQ(opened.SearchTerm, std::nullopt);
    EXPECT_EQ(opened.Model->PageHint(), "Find a part");
    // The script gives one category and the default one is added here as well, as it is for an
    // element.
    EXPECT_EQ(opened.Model->Categories().size(), 2);
    EXPECT_TRUE(log.Contains(u"PageHint: Find a part\r\n"_s)) << log.Text();
    EXPECT_TRUE(log.Contains(u"Categories: (Id: parts, Caption: Parts, SummaryText: {0} parts), (Id: Default"_s));

    scanner->Codes = {u"P-1001"_s};
    js.Run(u"await require('views/v1').startSearchWithBarcodeScanner({ barcodeScanner: {} })"_s);
    ASSERT_EQ(navigation->Navigations.size(), 2);
    // The scanned code travels as the term, just as it does from the button of the box.
    EXPECT_EQ(Opened().SearchTerm, u"P-1001"_s);
    // Wrong props reach the script.
    EXPECT_TRUE(js.ErrorOf(u"await require('views/v1').startSearch({ categories: [{ id: 'x' }] })"_s)
                    .contains(u"needs both a caption and a summaryText"_s));
}

INSTANTIATE_TEST_SUITE_P(, SearchInputElementWindowTest, FieldForms, WindowFormName);

} // namespace
} // namespace Korvid
