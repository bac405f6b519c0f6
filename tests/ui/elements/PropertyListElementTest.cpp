/*
 * Checks how property lists and property tables turn a script definition into rows, and how a
 * window then shows those rows and answers taps. The first tests read models and view-models by
 * element id and swap definitions with Redefine, without a call of Show. The window tests call
 * Show first, then read, measure and click items found inside an element's container. The elements
 * site, pump, meter and parts are the common input: a list, a table with a target, a table with
 * two-line values, and rows that bring their own layout.
 */
#include "ui/elements/FieldElementsTest.h"
#include "ui/elements/error/ErrorElementViewModel.h"
#include "ui/elements/property_list/PropertyListElementViewModel.h"
#include "ui/elements/property_list/PropertyTableElementViewModel.h"

#include <QAccessible>

namespace Korvid {
namespace {

using PropertyListElementTest = FieldElementsTest;

// Rows given as a plain array take their layout from the element: "list" from a list, and from a
// table "tableList", or "tableInline" when its values are compact. In the list compact changes the
// line limit but not the layout, which is why the list is tried once more below with compact set.
TEST_F(PropertyListElementTest, EachTwinGivesBareRowsItsOwnLayoutAndLimitsCompactValuesToTwoLines) {
    const struct {
        const char* Id;
        const char* TemplateKey;
        int MaxLines;
    } cases[] = {
        {"site", "list", PropertiesModel::Unlimited},
        {"pump", "tableList", PropertiesModel::Unlimited},
        {"meter", "tableInline", 2},
        // An object names its own layout, whose lines no element changes.
        {"parts", "inline", 1},
    };
    // ASSERT_NE leaves the whole test and not just this round, so the cases after a missing
    // view-model do not run; the trace tells which id it was.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Id);
        const auto viewModel = ViewModelOf<ElementWithPropertiesViewModel>(each.Id);
        ASSERT_NE(viewModel, nullptr);
        EXPECT_EQ(viewModel->Properties()->TemplateKey(), each.TemplateKey);
        EXPECT_EQ(ModelOf<ElementWithPropertiesModel>(each.Id)->Properties()->Properties()[0]->MaxLines(),
                  each.MaxLines);
    }
    EXPECT_EQ(ModelOf<PropertyListElementModel>("site")->Properties()->ListStyle(), "medium");
    EXPECT_EQ(ModelOf<PropertyTableElementModel>("meter")->Properties()->ListStyle(), "medium");
    // The view-model's id joins the element's keyword and its own id with a colon. The window
    // tests below find containers by the same text.
    EXPECT_EQ(ViewModelOf<PropertyTableElementViewModel>("pump")->Id(), "propertyTableElement:pump");

    const QString compactList = R"(({ type: 'propertyListElement', id: 'site', props: { compact: true,
        properties: [{ id: 'address', caption: 'Address', value: 'Hauptstraße 4' }] } }))";
    // The slot starts with no element, so its model can be read only after the update has been
    // awaited.
    const auto list = Make<CustomElementModel>(nullptr, u"other"_s, 0, nullptr);
    Await(list->UpdateAsync(js.Snapshot(compactList), 0, nullptr));
    const auto rows = std::dynamic_pointer_cast<PropertyListElementModel>(list->Model())->Properties();
    EXPECT_EQ(rows->Type(), "list");
    // The limit comes from compact and not from the text: this value is a single line and still
    // gets a limit of 2.
    EXPECT_EQ(rows->Properties()[0]->MaxLines(), 2);
}

TEST_F(PropertyListElementTest, ALaterDefinitionChangesTheRowsButKeepsTheLayoutOfTheFirst) {
    // Both pointers are taken before the change, so the equality checks below show that the same
    // model and the same rows object were updated, not replaced by equal ones.
    const auto meter = ModelOf<PropertyTableElementModel>("meter");
    const auto rows = meter->Properties();
    // This definition leaves out compact. For new rows that would mean "tableList" with unlimited
    // lines, as at the end of this test; the rows that exist already stay at "tableInline" with
    // two lines, and only their content changes.
    Redefine("meter", R"(({ type: 'propertyTableElement', id: 'meter', props: { title: 'Readings',
        properties: [{ id: 'flow', caption: 'Flow', value: '14 m³/h' }] } }))");
    EXPECT_EQ(SlotOf("meter")->Model(), meter);
    EXPECT_EQ(meter->Properties(), rows);
    EXPECT_EQ(rows->Type(), "tableInline");
    ASSERT_EQ(rows->Properties().size(), 1);
    EXPECT_EQ(rows->Properties()[0]->Value(), "14 m³/h");
    EXPECT_EQ(rows->Properties()[0]->MaxLines(), 2);
    EXPECT_EQ(meter->Title()->Caption(), "Readings");
    // Without an action the card no longer reacts.
    EXPECT_EQ(meter->ActionAsync(), nullptr);

    // Without rows the element has none, and new ones take the layout that this definition gives.
    Redefine("meter", "({ type: 'propertyTableElement', id: 'meter', props: { title: 'Readings' } })");
    // The model itself lives on and only its rows go, so no earlier layout is left for the next
    // rows to keep.
    EXPECT_EQ(meter->Properties(), nullptr);
    EXPECT_FALSE(ViewModelOf<PropertyTableElementViewModel>("meter")->Properties());
    Redefine("meter", R"(({ type: 'propertyTableElement', id: 'meter', props: {
        properties: [{ id: 'flow', caption: 'Flow', value: '14 m³/h' }] } }))");
    EXPECT_EQ(meter->Properties()->Type(), "tableList");
    EXPECT_EQ(meter->Properties()->Properties()[0]->MaxLines(), PropertiesModel::Unlimited);
}

// A definition that cannot be used puts an error element under the same id, so pump's view-model
// changes its class. Messages are compared whole: a change of their wording has to be made here
// too.
TEST_F(PropertyListElementTest, WrongInputShowsAnErrorElementInItsPlace) {
    const struct {
        const char* Props;
        const char* Message;
    } cases[] = {
        {"{ properties: { type: 'grid', list: [] } }", "Not valid type for properties given."},
        {"{ properties: [], footer: { type: 'bannerFooter' } }", "Only notes can be used as footer"},
        {"{ properties: [], actionUri: 'no target' }",
         "The option 'actionUri' of 'propertyTableElement' must be a page's address, as getNavigationUri gives it; it "
         "is 'no target', which is no absolute URI."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Props);
        // Doubled braces stand for literal ones in the format text, and the single pair takes the
        // case's props, so the result is one parenthesised object literal.
        Redefine("pump", Format("({{ type: 'propertyTableElement', id: 'pump', props: {} }})", each.Props));
        const auto error = ViewModelOf<ErrorElementViewModel>("pump");
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->ErrorMessage(), each.Message);
    }
}

using PropertyListElementWindowTest = FieldElementsWindowTest;

TEST_P(PropertyListElementWindowTest, ShowsTheRowsOfAScriptPageUnderTheirTitlesWithTheFooterLast) {
    Show({"site", "pump", "meter", "parts"});
    EXPECT_EQ(window.TextOf(In("propertyListElement:site", "title")), "Site");
    EXPECT_EQ(window.TextOf(In("propertyListElement:site", "address.value")), "Hauptstraße 4\n89073 Ulm");
    // Record data stays as it is, markup included.
    EXPECT_EQ(window.Property(In("propertyListElement:site", "contact.value"), "textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(window.TextOf(In("propertyListElement:site", "footer")), "Last visit on 12 March");
    EXPECT_FALSE(window.IsShown("footer", window.Find("propertyTableElement:pump")));

    // Title, rows and footer stand in this order.
    const QRectF title = window.BoundsOf(In("propertyListElement:site", "TitleWithIcon"));
    const QRectF rows = window.BoundsOf(In("propertyListElement:site", "properties"));
    const QRectF footer = window.BoundsOf(In("propertyListElement:site", "footer"));
    // Neighbours may touch, as an equal edge passes, but any overlap fails.
    EXPECT_LE(title.bottom(), rows.top());
    EXPECT_LE(rows.bottom(), footer.top());
    EXPECT_LE(footer.bottom(), window.BoundsOf("card").bottom());

    // A compact value is cut after two lines.
    QQuickItem* const pressure = In("propertyTableElement:meter", "pressure.value");
    // Two lines alone would also fit a text that just happens to be that long; only together with
    // truncated do they show that the value was cut.
    EXPECT_EQ(window.Property(pressure, "lineCount").toInt(), 2);
    EXPECT_TRUE(window.Property(pressure, "truncated").toBool());
    SaveForm(u"property-lists"_s);
}

// The three elements differ in what a tap finds: pump has a target, which wins over its function,
// while site and meter end in their functions. The target is followed by navigation, so pump has
// no tap command at all.
TEST_P(PropertyListElementWindowTest, ATapOnATableFollowsItsTargetAndNeverRunsItsFunction) {
    Show({"site", "pump", "meter"});
    window.Click("container_propertyTableElement:pump");
    ASSERT_EQ(navigation->Navigations.size(), 1);
    EXPECT_EQ(navigation->Navigations[0], NavigationUri(u"https://host/applicationInfoPage"_s));
    EXPECT_EQ(ViewModelOf<PropertyTableElementViewModel>("pump")->TapCommand(), nullptr);

    // A screen reader names the card that takes taps by its title.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.Find("container_propertyListElement:site"))
                  ->text(QAccessible::Name),
              "Site");

    // The list reads no target, and runs its function; so does a table without one.
    window.Click("container_propertyListElement:site");
    window.Click("container_propertyTableElement:meter");
    // The functions answer later than the click, so the test waits for both runs. The exact list
    // then also shows that the earlier tap on pump added none.
    WaitUntil([&] { return Runs().size() == 2; });
    EXPECT_EQ(Runs(), QStringList({"site", "meter"}));
    EXPECT_EQ(navigation->Navigations.size(), 1);
    EXPECT_FALSE(ModelOf<PropertyListElementModel>("site")->ActionUri());
}

// Each window test runs once per entry of FieldForms. The empty first argument leaves the test
// names without a prefix.
INSTANTIATE_TEST_SUITE_P(, PropertyListElementWindowTest, FieldForms, WindowFormName);

} // namespace
} // namespace Korvid
