/*
 * Runs list pages from small scripts through the real engine and checks the model they produce:
 * title, summary, filter menu and the options stored in the page's URI. Most tests open a page,
 * keep its ListPageModel, then replace the script with Change and look at the same model again,
 * since a good run updates it in place and a refused one puts an error page into the host instead.
 * Wrong input falls into two groups, one that refuses the run and one that is skipped with a
 * warning. The last two tests need no page: they check the parsing of a stored filter and the
 * fitting of the header's logo.
 */
#include "navigation/pages/NavigationUriCustomizingPage.h"
#include "support/logging/LogCapture.h"
#include "support/services/FakeApplicationConfiguration.h"
#include "ui/pages/frame/error/ErrorPageModel.h"
#include "ui/pages/kinds/PageKindsTest.h"
#include "ui/pages/kinds/list/JsPageFilter.h"
#include "ui/pages/kinds/list/ListHeaderLogo.h"
#include "ui/pages/kinds/list/ListPageViewModel.h"

namespace Korvid {
namespace {

/// Orders by status, and by who works on them; the page passes the filter it got back as its current one.
constexpr auto OrderList = R"((props, options) => ({
    type: 'listPage',
    props: {
        id: 'orders', title: 'Orders', summaryText: '2 orders', currentFilter: options.filter,
        filters: [
            { id: 'status', type: 'simpleFilter', options: [
                { id: 'open', caption: 'Open' }, { id: 'done', caption: 'Done' }, { id: 'nameless' } ] },
            { id: 'region', type: 'rangeFilter', options: [{ id: 'north', caption: 'North' }] },
            { id: 'owner', type: 'simpleFilter', options: [{ id: 'mine', caption: 'Mine' }, { caption: 'No id' }] } ] },
    children: [{ type: 'noteCard', id: 'o1', props: { title: 'Order', text: (options.filter || {}).value || 'all' } }]
}))";

using ListPageTest = PageKindsTest;

// Lists the menu's captions in order, with an asterisk after a selected one: with Mine picked,
// OrderList gives "Open", "Done", "Mine*".
QStringList Captions(const ListPageModel& model) {
    QStringList captions;
    for (const auto& item : model.MenuItemModels())
        captions.append(item->Caption() + (item->IsSelected() ? u"*"_s : u""_s));
    return captions;
}

// Each case is a fragment of the page's props and the quoted property name that the error must
// mention.
TEST_F(ListPageTest, ATitleSummaryFilterTypeOrCaptionThatIsNoTextIsRefusedByName) {
    const struct {
        const char* Props;
        const char* Named;
    } cases[] = {
        {"title: 42", "'title'"},
        {"summaryText: true", "'summaryText'"},
        {"title: {}", "'title'"},
        {"filters: [{ id: 's', type: 7, options: [{ id: 'a', caption: 'A' }] }]", "'type'"},
        {"filters: [{ id: 's', type: 'simpleFilter', options: [{ id: 'a', caption: ['A'] }] }]", "'caption'"},
    };
    for (const auto& [props, named] : cases) {
        SCOPED_TRACE(props);
        // Doubled braces come out of Format as single ones, so the first case runs () => ({ type:
        // 'listPage', props: { title: 42 } }).
        const auto host = OpenPage(Format("() => ({{ type: 'listPage', props: {{ {} }} }})", props));
        ASSERT_TRUE(ModelOf<ErrorPageModel>(host));
        EXPECT_THAT(ModelOf<ErrorPageModel>(host)->Code().toStdString(), testing::HasSubstr(named));
    }
    // Null is not a wrong kind: it counts as no title, and the page opens with an empty one.
    const auto host = OpenPage(u"() => ({ type: 'listPage', props: { title: null } })"_s);
    ASSERT_TRUE(ModelOf<ListPageModel>(host));
    EXPECT_EQ(ModelOf<ListPageModel>(host)->Title(), "");
}

// The refused run would rename the page, its summary and its menu before its fault in the children.
TEST_F(ListPageTest, ARefusedRunLeavesTitleSummaryAndMenuAsTheyWere) {
    // One flag changes all the texts and also puts a tab before the card. A tab is no child for a
    // list page, so the second run fails although its title, summary and filters are valid by
    // themselves.
    data.Js.Load(uR"(
        var refused = false;
        function orders() {
            const props = { id: 'orders', title: refused ? 'Closed' : 'Orders', summaryText: refused ? 'none' : '2 orders',
                            filters: [{ id: 'status', type: 'simpleFilter',
                                        options: [{ id: 'open', caption: refused ? 'Shut' : 'Open' }] }] };
            const children = [{ type: 'noteCard', id: 'o1', props: { title: 'Order' } }];
            if (refused)
                children.unshift({ type: 'tab', props: { id: 't' }, children: [] });
            return { type: 'listPage', props, children };
        })"_s);
    const auto host = OpenPage(u"orders"_s);
    const auto model = ModelOf<ListPageModel>(host);
    ASSERT_TRUE(model);
    // Kept to compare the item pointers later: equal captions alone would not show whether the
    // menu had been built anew.
    const auto items = model->MenuItemModels();
    data.Js.Eval(u"refused = true"_s);
    Change(host, u"orders"_s);
    // The host now holds the error page, while the test's own pointer keeps the list model alive
    // for the checks below.
    ASSERT_TRUE(ModelOf<ErrorPageModel>(host));
    EXPECT_EQ(model->Title(), "Orders");
    EXPECT_EQ(model->SummaryText(), "2 orders");
    EXPECT_EQ(model->MenuItemModels(), items);
    EXPECT_EQ(Captions(*model), QStringList({"Open"}));
}

// OrderList mixes two simple filters with a range filter, and has one option without a caption and
// one without an id.
TEST_F(ListPageTest, OffersTheSimpleFiltersOptionsAndShowsTheErrorPageOnceForAnotherKind) {
    const auto host = OpenPage(QString::fromUtf8(OrderList));
    const auto model = ModelOf<ListPageModel>(host);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Title(), "Orders");
    EXPECT_EQ(model->SummaryText(), "2 orders");
    EXPECT_EQ(model->ElementStyle(), ElementStyle::Wrapped);
    // "North" is missing as its filter is of another type, "nameless" for want of a caption and
    // "No id" for want of an id. The options of both simple filters form one flat menu.
    EXPECT_EQ(Captions(*model), QStringList({"Open", "Done", "Mine"}));
    EXPECT_EQ(menuViews->ErrorPages, QStringList({"|Currently only filters of type simpleFilter are supported."}));
    {
        // Has its own scope, so that this capture ends before the next one starts.
        const LogCapture log(LogLevel::Warn);
        Change(host, QString::fromUtf8(OrderList));
        EXPECT_EQ(menuViews->ErrorPages.size(), 1) << "a later run only logs it";
        EXPECT_TRUE(log.Contains(LogLevel::Warn, u"rangeFilter"_s)) << log.Text().toStdString();
    }

    // A current filter that names no option is told, and checks none.
    const LogCapture log(LogLevel::Warn);
    // The value is written both into the script and into the expected message, so the text keeps
    // its quotes there and the number has none.
    for (const char* value : {"'clossed'", "7"}) {
        Change(host, Format("() => ({{ type: 'listPage', props: {{ id: 'orders', title: 'Orders', currentFilter: {{ "
                            "value: {} }}, filters: [{{ id: 'status', type: 'simpleFilter', options: [{{ id: 'open', "
                            "caption: 'Open' }}] }}] }} }})",
                            value));
        // No asterisk: the option is offered, but not selected.
        EXPECT_EQ(Captions(*model), QStringList({"Open"}));
        EXPECT_TRUE(log.Contains(LogLevel::Warn, Format("The currentFilter of the list page 'orders' is {}, which no "
                                                        "filter option has; the options are 'open'",
                                                        value)))
            << log.Text().toStdString();
    }
    // A run without filters empties the menu that the earlier runs filled, and the view model then
    // reports no filter.
    Change(host, u"() => ({ type: 'listPage', props: { title: 'Orders' } })"_s);
    EXPECT_TRUE(model->MenuItemModels().isEmpty());
    EXPECT_FALSE(Make<ListPageViewModel>(nullptr, model)->HasFilter());
}

// The current filter's value checks every option of that id, whichever filter it belongs to; where the check of
// shared ids is on, such a menu fails the run and the page keeps its menu.
TEST_F(ListPageTest, OptionsOfTwoFiltersThatShareAnIdAreBothCheckedOrRefusedByTheCheckOfSharedIds) {
    const auto configuration = std::make_shared<FakeApplicationConfiguration>();
    // Registered before the page opens; the check of shared ids is still off in this first run.
    const ScopedService configurationService{Service::ApplicationConfiguration, configuration};
    data.Js.Load(uR"(
        function orders(props, options) {
            return { type: 'listPage', props: { id: 'orders', title: 'Orders', currentFilter: { value: 'open' },
                filters: [{ id: 'status', type: 'simpleFilter', options: [{ id: 'open', caption: 'Open' }] },
                          { id: 'gate', type: 'simpleFilter', options: [{ id: 'open', caption: 'Gate open' }] }] } };
        })"_s);
    const auto host = OpenPage(u"orders"_s);
    const auto model = ModelOf<ListPageModel>(host);
    ASSERT_TRUE(model);
    // Selection compares the option's id with the filter's value alone. The currentFilter here has
    // no id of a filter, so "open" matches in both filters.
    EXPECT_EQ(Captions(*model), QStringList({"Open*", "Gate open*"}));
    EXPECT_EQ(model->Title(), "Gate open") << "the last option that matches names the page";

    // The check is switched on only now, so that the page already has a menu that a refused run
    // could damage.
    const auto items = model->MenuItemModels();
    configuration->VerifiesDuplicatedIds = true;
    Change(host, u"orders"_s);
    ASSERT_TRUE(ModelOf<ErrorPageModel>(host));
    EXPECT_EQ(model->MenuItemModels(), items);
}

TEST_F(ListPageTest, APartOfTheFiltersOfTheWrongKindIsSkippedAndNamedInTheLog) {
    // Opened with a valid menu first, and the log starts after that, so the range filter's own
    // warning is not among the lines compared below.
    const auto host = OpenPage(QString::fromUtf8(OrderList));
    const auto model = ModelOf<ListPageModel>(host);
    ASSERT_TRUE(model);
    const LogCapture log(LogLevel::Warn);
    // Three entries, each wrong in another way: a number in place of a filter, a text in place of
    // the options, and a filter with one good option followed by a text and an option without a
    // caption.
    Change(host, u"() => ({ type: 'listPage', props: { id: 'orders', filters: [5, { id: 's', type: 'simpleFilter', "
                 "options: 'open' }, { id: 't', type: 'simpleFilter', options: [{ id: 'open', caption: 'Open' }, "
                 "'done', { id: 'nameless' }] }] } })"_s);
    // The good option survives its faulty neighbours; a fault costs the smallest part that has it,
    // not the whole menu.
    EXPECT_EQ(Captions(*model), QStringList({"Open"}));
    // The places are the path in the script's object, the form expected there, and the kind found.
    // Indices count the script's own entries, skipped ones included.
    const QString head = u"Page 'orders': '%1' of the page must be %2; it is %3, and is skipped."_s;
    // Compared as a whole list, so an extra warning or another order fails too.
    EXPECT_EQ(log.Messages(LogLevel::Warn),
              QStringList({head.arg(u"filters[0]"_s, u"an object { type, id, options }"_s, u"a number"_s),
                           head.arg(u"filters[1].options"_s, u"an array"_s, u"a text"_s),
                           head.arg(u"filters[2].options[1]"_s,
                                    u"an option { id, caption } of two texts that are not empty"_s, u"a text"_s),
                           head.arg(u"filters[2].options[2]"_s,
                                    u"an option { id, caption } of two texts that are not empty"_s, u"an object"_s)}));
    // With filters itself of the wrong kind nothing is left to offer, and the menu from the run
    // before must go.
    Change(host, u"() => ({ type: 'listPage', props: { id: 'orders', filters: { status: ['open'] } } })"_s);
    EXPECT_TRUE(model->MenuItemModels().isEmpty());
    EXPECT_TRUE(log.Messages(LogLevel::Warn).contains(head.arg(u"filters"_s, u"an array"_s, u"an object"_s)));

    // An id of the wrong kind counts as missing: the filter keeps its options, the option is left out.
    Change(host, u"() => ({ type: 'listPage', props: { id: 'orders', filters: [{ id: 5, type: 'simpleFilter', options: "
                 "[{ id: 'open', caption: 'Open' }, { id: true, caption: 'Done' }] }] } })"_s);
    // "Open" stays although its filter's id is a number, while "Done" goes because its own id is
    // no text.
    EXPECT_EQ(Captions(*model), QStringList({"Open"}));
    for (const char* place : {"filters[0].id", "filters[0].options[1].id"})
        EXPECT_TRUE(log.Contains(LogLevel::Warn, Format("Page 'orders': '{}' of the page is taken for none: ", place)))
            << log.Text().toStdString();
}

// Follows a pick all the way: the event, the new run, the selection, the URI, and a second page
// built from that URI.
TEST_F(ListPageTest, APickedOptionRunsThePageAgainWithItAndComesBackWithTheNavigationUri) {
    const auto host = OpenPage(QString::fromUtf8(OrderList));
    const auto model = ModelOf<ListPageModel>(host);
    ASSERT_TRUE(model);
    int picks = 0;
    // The subscription is held in a variable so that it lasts until the pick has been made.
    const Subscription changes = model->FilterChanged.Subscribe([&](const FilterChangedEventArgs& args) {
        ++picks;
        EXPECT_EQ(args.Id, "owner");
        EXPECT_EQ(args.FilterOptionId, "mine");
    });
    // An option that has nothing to do with the filter, set before the pick to show that the pick
    // does not overwrite it.
    host->SetOptions({{u"kept"_s, u"yes"_s}}, true);

    // Read before the pick, as the run it starts may be over by the time the wait begins.
    const int runs = Runs();
    // Index 2 is "Mine" in the flat menu of "Open", "Done", "Mine"; it belongs to the filter
    // 'owner', which the event must name.
    Await(model->MenuItemModels()[2]->ActionAsync({}, nullptr));
    WaitUntil([&] { return Runs() == runs + 1; });
    Settle(host);
    EXPECT_EQ(picks, 1);
    // The same model object: the run updated the page in place.
    EXPECT_EQ(host->Model(), model);
    // The picked option's caption replaces the script's title "Orders".
    EXPECT_EQ(model->Title(), "Mine");
    EXPECT_EQ(Captions(*model), QStringList({"Open", "Done", "Mine*"}));
    // Merged with the page's other options, and stored in the URI as a plain object.
    const ValueMap stored = NavigationUriCustomizingPage::GetOptions(host->NavigationUri());
    EXPECT_EQ(stored[u"kept"], Value(u"yes"_s));
    // The filter is stored as its id and value, not as the option's caption, which the script
    // supplies again at the next run.
    EXPECT_EQ(stored[u"filter"], Value(ValueMap{{u"id"_s, u"owner"_s}, {u"value"_s, u"mine"_s}}));

    // Going back, or a restart, opens the page again from the text of its URI.
    const auto restored = Await(CustomPageModel::CreateAsync(
        Describe({.Generator = u"((props, options) => { runs++; return page(props, options); })"_s}),
        {.Data = data.Manager()}, NavigationUri(host->NavigationUri().ToString())));
    // This is another model, with no memory of the pick; what it shows as selected can come only
    // from the URI's text.
    const auto again = ModelOf<ListPageModel>(restored);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Title(), "Mine");
    EXPECT_EQ(Captions(*again), QStringList({"Open", "Done", "Mine*"}));
}

// A stored filter needs both an id and a value, and both must be texts; otherwise the result is
// empty and an error is logged.
TEST(JsPageFilterTest, ReadsBackOnlyAStoredIdAndValueThatAreTexts) {
    const auto filter = JsPageFilter::Parse(Value(ValueMap{{u"id"_s, u"owner"_s}, {u"value"_s, u"mine"_s}}));
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->Id(), "owner");
    EXPECT_EQ(filter->Value(), "mine");
    // Serialize gives back the same map that Parse took, so a filter can go through the URI again
    // and again.
    EXPECT_EQ(filter->Serialize(), Value(ValueMap{{u"id"_s, u"owner"_s}, {u"value"_s, u"mine"_s}}));

    // Starts after the good parse, so that the lines counted belong to the three refusals.
    LogCapture log;
    EXPECT_FALSE(JsPageFilter::Parse(Value(ValueMap{{u"id"_s, u"owner"_s}})));
    EXPECT_FALSE(JsPageFilter::Parse(Value(ValueMap{{u"id"_s, 7}, {u"value"_s, u"mine"_s}})));
    EXPECT_FALSE(JsPageFilter::Parse(Value(u"mine"_s)));
    const QStringList lines = log.Messages(LogLevel::Error);
    ASSERT_EQ(lines.size(), 3);
    // The message ends with the refused value: a map as JSON, a plain text without quotes.
    EXPECT_TRUE(lines[0].endsWith(uR"(Is: {"id":"owner"})"_s)) << lines[0];
    EXPECT_TRUE(lines[2].endsWith(u"Is: mine"_s)) << lines[2];
}

// The header leaves 56 for the logo and its upper and lower margins together. 40 + 2 * 8 = 56 just
// fits and stays as it is; 40 + 2 * 10 = 60 does not, so the margins drop to 0 and the height
// stays 40. A height of 70 is cut to 56.
TEST(ListHeaderLogoTest, KeepsTheLogoWithItsMarginsWithinTheHeadersHeight) {
    const struct {
        // Empty when the theme sets no height; the logo then takes the full 56 and its margins
        // give way, as 56 + 2 * 2 would be too much.
        std::optional<int> Height;
        qreal Margin;
        int ShownHeight;
        qreal ShownMargin;
    } cases[] = {{40, 8, 40, 8}, {40, 10, 40, 0}, {70, 0, 56, 0}, {std::nullopt, 2, 56, 0}, {56, 0, 56, 0}};
    for (const auto& [height, margin, shownHeight, shownMargin] : cases) {
        LogoConfigContainer container;
        ListHeaderLogo::Apply(
            container, {.Logo = u"logo.svg"_s, .ParsedMargins = Thickness(4, margin, 4, margin), .LogoHeight = height});
        EXPECT_TRUE(container.IsLogoConfigDefined());
        // A case without a height is printed as -1 if it fails.
        EXPECT_EQ(container.LogoHeight(), shownHeight) << height.value_or(-1) << " " << margin;
        EXPECT_EQ(container.Margins().Top, shownMargin) << height.value_or(-1) << " " << margin;
    }
    LogCapture log;
    LogoConfigContainer right;
    // The list header does not take an alignment to the right: the logo is centred instead, and
    // one error is logged.
    ListHeaderLogo::Apply(right, {.HorizontalAlignment = HorizontalLogoAlignment::Right});
    EXPECT_EQ(right.HorizontalAlignment(), Qt::AlignHCenter);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1);
}

} // namespace
} // namespace Korvid
