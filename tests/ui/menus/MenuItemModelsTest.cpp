/*
 * Checks a menu from its description to its rows. Script objects and native descriptions become
 * entries, a tap on an entry either runs its action or asks something of the host, and
 * PopupMenuUtility turns entries into row view-models. The first tests tap entries against a
 * recording host whose lists grow through a test, so later expectations include what earlier taps
 * left there. The row tests build on the same fixture and read captions, colours and visibility
 * from the view-models without drawing a menu. Faulty input is checked at the point where it
 * surfaces: when an entry is built, when it is tapped or when a list is converted.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "framework/commands/Commands.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "support/scripting/TestEngine.h"
#include "support/ui/TestWindow.h"
#include "ui/menus/WorkOrderCard.h"
#include "ui/menus/item_views/MoreMenuItemViewModel.h"
#include "ui/menus/item_views/NavigationMenuItemViewModel.h"
#include "ui/menus/items/CustomizingPopupMenuItemModel.h"
#include "ui/menus/items/IMenuItemHost.h"
#include "ui/menus/items/MenuHelper.h"
#include "ui/menus/items/NavigationMenuItemModel.h"
#include "ui/menus/provider/PopupMenuUtility.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {
namespace {

/// Records what the entries ask of their menu.
class RecordingHost : public IMenuItemHost {
public:
    // Captions are appended while the anchor is replaced, so a second sub menu in one test would
    // add to the first one's captions.
    Task<> ShowSubMenuAsync(MenuItemList items, MenuAnchor anchor) override {
        for (const auto& item : items)
            SubMenu += item->Caption();
        SubMenuAnchor = std::move(anchor);
        co_return;
    }
    void ShowSnackbar(const QString& message) override { Snackbars += message; }
    // A failed action ends up here as text instead of being thrown out of ActionAsync, which is
    // why a test can tap a failing entry and carry on.
    Task<> ShowErrorAsync(std::exception_ptr error) override {
        Errors += MessageOf(error);
        co_return;
    }

    QStringList SubMenu;
    MenuAnchor SubMenuAnchor;
    QStringList Snackbars;
    QStringList Errors;
};

/// An element whose form for menus is another view-model, as with the overview element.
class OverviewElement : public ObservableObject, public IPopupMenuElementProvider {
public:
    std::shared_ptr<ObservableObject> ElementViewModelForPopupMenu() override { return Card; }

    // Made once and kept, so that a test can compare pointers and tell this very card from another
    // of the same type.
    std::shared_ptr<WorkOrderCard> Card = Make<WorkOrderCard>(nullptr);
};

/// Builds what the definition's `type` names.
class ElementFactory : public IPopupMenuElementFactory {
public:
    // Only "overview" yields an element that provides a form for menus. Other types get a bare
    // WorkOrderCard, which the menu must refuse. The definition's other keys are not read.
    Task<std::shared_ptr<ObservableObject>> GetViewModelAsync(JsObjectPtr definition) override {
        if (definition->Get<QString>("type") == u"overview")
            co_return Overview;
        co_return Make<WorkOrderCard>(nullptr);
    }

    // The same element is handed out at each request, so a test can reach its card through the
    // factory.
    std::shared_ptr<OverviewElement> Overview = Make<OverviewElement>();
};

// GoogleTest builds a new fixture for each test, so the host's records and the script engine's
// globals do not carry over from one test to the next.
class MenuItemModelsTest : public testing::Test {
protected:
    // The scripts wrap their object in parentheses, since a leading brace would otherwise start a
    // block in JavaScript. A description that cannot be read throws from here, before there is an
    // entry to tap.
    MenuItemPtr Entry(const QString& script) { return Make<CustomizingPopupMenuItemModel>(js.Snapshot(script)); }
    // Gives access to the style and action type. The cast is unchecked and relies on Entry making
    // nothing but CustomizingPopupMenuItemModel.
    std::shared_ptr<PopupMenuItemModel> Standard(const QString& script) {
        return std::static_pointer_cast<PopupMenuItemModel>(Entry(script));
    }
    // Waits until the action has ended, so the host and the script's globals can be read right
    // after a tap.
    void Tap(const MenuItemPtr& entry, MenuAnchor anchor = {}) { Await(entry->ActionAsync(std::move(anchor), host)); }

    TestWindow window; // the services of the view-models
    TestEngine js;
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

TEST_F(MenuItemModelsTest, AScriptEntryTakesItsLookFromItsKeys) {
    struct Case {
        QString Script;
        QString Caption;
        ColorStyle Style;
        ActionType Type;
    };
    // A confirmation entry gets an ellipsis after its caption, but not once it has an items key,
    // even with an empty list. Disabling wins over the colour: 'danger' gives Danger, and with
    // disabled: true it gives Neutral. An unknown colour such as 'plaid' falls back to Primary
    // instead of failing.
    const Case cases[] = {
        {"({ caption: 'Call' })", "Call", ColorStyle::Primary, ActionType::Action},
        {"({ caption: 'Delete', actionType: 'actionWithConfirmation' })", u"Delete \u2026"_s, ColorStyle::Primary,
         ActionType::ActionWithConfirmation},
        {"({ caption: 'Delete', actionType: 'actionWithConfirmation', items: [] })", "Delete", ColorStyle::Primary,
         ActionType::ActionWithConfirmation},
        {"({ caption: 'Open', colorStyle: 'BRAND', actionType: 'drilldown' })", "Open", ColorStyle::Primary,
         ActionType::Drilldown},
        {"({ caption: 'Stop', colorStyle: 'danger' })", "Stop", ColorStyle::Danger, ActionType::Action},
        {"({ caption: 'Stop', colorStyle: 'danger', disabled: true })", "Stop", ColorStyle::Neutral,
         ActionType::Action},
        {"({ caption: 'Odd', colorStyle: 'plaid' })", "Odd", ColorStyle::Primary, ActionType::Action},
    };
    for (const Case& test : cases) {
        const auto entry = Standard(test.Script);
        EXPECT_EQ(entry->Caption(), test.Caption) << test.Script;
        EXPECT_EQ(entry->ColorStyle(), test.Style) << test.Script;
        EXPECT_EQ(entry->ActionType(), test.Type) << test.Script;
    }
    // A missing list and an empty one differ: with items: [] SubMenuItems is set but
    // HasSubMenuItems is false, and without the key SubMenuItems is unset too.
    EXPECT_TRUE(Entry("({ caption: 'a', items: [] })")->SubMenuItems());
    EXPECT_FALSE(Entry("({ caption: 'a', items: [] })")->HasSubMenuItems());
    EXPECT_FALSE(Entry("({ caption: 'a' })")->SubMenuItems());
}

TEST_F(MenuItemModelsTest, AScriptEntryThatCannotBeReadIsRefused) {
    EXPECT_THROWS(Entry("({ id: 'x' })"), JsApiInvalidUsageException, "Caption of a menu item can not be null!");
    // Action types are matched by exact case and have no fallback, unlike colour styles: 'action'
    // with a capital is refused.
    EXPECT_THROWS(Entry("({ caption: 'x', actionType: 'Action' })"), ArgumentException, "'Action' was not found");
    // The string 'yes' would count as true in JavaScript, yet only a real boolean is accepted.
    EXPECT_THROWS(Entry("({ caption: 'x', disabled: 'yes' })"), ArgumentException, "disabled");
    EXPECT_THROWS(PopupMenuUtility::GetPopupMenuItemModels({Value(1)}), ArgumentException,
                  "List of menu items can contain only IPopupMenuItemModels or JsObjects.");
}

TEST_F(MenuItemModelsTest, AScriptEntryRunsItsFunctionOrElseOpensItsItems) {
    js.Load("globalThis.taps = [];");
    // The await inside the function puts the push off to a later turn, so the next check holds
    // only if the tap waits for the script's promise. The entry also has items, which must stay
    // closed because the function comes first.
    Tap(Entry("({ caption: 'Call', actionAsync: async () => { await null; taps.push('call'); }, items: [{ caption: "
              "'never' }] })"));
    EXPECT_EQ(js.Eval("taps.join()"), "call");
    EXPECT_TRUE(host->SubMenu.isEmpty());

    // The anchor has to reach the host unchanged, with its bounds, kind and id.
    const MenuAnchor row{.Bounds = {10, 20, 200, 40}, .Kind = MenuAnchorKind::SubMenuAnchor, .Id = "move"};
    Tap(Entry("({ caption: 'Move', items: [{ caption: 'North gate' }, { caption: 'South gate' }] })"), row);
    EXPECT_EQ(host->SubMenu, QStringList({"North gate", "South gate"}));
    EXPECT_EQ(host->SubMenuAnchor, row);

    // An enabled entry with neither function nor items does nothing. The list of snackbars below
    // proves it, as it holds just the messages of the two disabled entries.
    Tap(Entry("({ caption: 'Nothing' })"));
    // A disabled entry does not run its function and shows the default message. The next one
    // brings its own message instead.
    Tap(Entry("({ caption: 'Off', disabled: true, actionAsync: async () => taps.push('off') })"));
    Tap(Entry("({ caption: 'Off', disabled: true, disabledMessage: 'Not on site' })"));
    EXPECT_EQ(host->Snackbars, QStringList({"Option Not Available", "Not on site"}));
    EXPECT_EQ(js.Eval("taps.join()"), "call");

    Tap(Entry("({ caption: 'Fail', actionAsync: async () => { throw new Error('no signal'); } })"));
    // The sub item has no caption, yet building the outer entry succeeds. The error appears on the
    // tap, when the items are read, and goes to the host.
    Tap(Entry("({ caption: 'Bad', items: [{ id: 'no caption' }] })"));
    ASSERT_EQ(host->Errors.size(), 2);
    EXPECT_THAT(host->Errors[0].toStdString(), testing::HasSubstr("no signal"));
    EXPECT_EQ(host->Errors[1], "Caption of a menu item can not be null!");
}

TEST_F(MenuItemModelsTest, ASelectedNativeOrNavigationEntryStaysWhereItIs) {
    int runs = 0;
    // Counts through a reference to the local variable, which is sound because each tap is awaited
    // before the test goes on.
    const auto action = [&]() -> Task<> {
        ++runs;
        co_return;
    };
    Tap(Make<NativePopupMenuItemModel>(NativePopupItem{.Caption = "Filter", .ActionAsync = action}));
    // The trailing true marks the entry as selected. Of the four taps here, the two on unselected
    // entries run the action, hence a count of 2.
    Tap(Make<NativePopupMenuItemModel>(NativePopupItem{.Caption = "Filter", .ActionAsync = action}, true));
    Tap(Make<NavigationMenuItemModel>("a", "Step 1", "", 1, "", std::nullopt, action));
    Tap(Make<NavigationMenuItemModel>("b", "Step 2", "", 2, "", std::nullopt, action, true));
    EXPECT_EQ(runs, 2);

    Tap(Make<NativePopupMenuItemModel>(
        NativePopupItem{.Caption = "Off", .DisabledMessage = "Later", .IsDisabled = true}));
    EXPECT_EQ(host->Snackbars, QStringList{"Later"});
    // An action may be missing only from a disabled entry, like the one above. For an enabled
    // entry the constructor throws, so the mistake shows before any tap.
    EXPECT_THROWS(Make<NativePopupMenuItemModel>(NativePopupItem{.Caption = "Lost"}), ArgumentException,
                  "If menuitem is enabled, action cannot be null.");
}

TEST_F(MenuItemModelsTest, TheBackEntryIsAnArrowWithoutCaption) {
    const auto back = MenuHelper::CreateBackButtonEntry();
    EXPECT_EQ(back->Id(), "BackItem");
    EXPECT_EQ(back->IconName(), Icon::ArrowLeft);
    EXPECT_EQ(back->ActionType(), ActionType::Action);
    EXPECT_TRUE(back->Caption().isEmpty());
    EXPECT_FALSE(back->IsSelected());
    // The entry is created without an action being passed in, and a tap on it must still end
    // without an error at the host.
    Tap(back);
    EXPECT_TRUE(host->Errors.isEmpty());
}

TEST_F(MenuItemModelsTest, AMenuTakesAScriptArrayOrAnObjectWithItems) {
    // No element factory is passed, which is fine as long as the menu describes no element.
    const auto convert = [&](const QString& script) {
        return Await(PopupMenuUtility::GetPopupMenuItemModelsAndElementAsync(js.Live(script), nullptr));
    };
    const auto fromArray = convert("[{ caption: 'a' }, { caption: 'b' }]");
    EXPECT_EQ(fromArray.Items.size(), 2);
    EXPECT_EQ(fromArray.Element, nullptr);
    const auto fromObject = convert("({ items: [{ caption: 'c', items: [{ caption: 'd' }] }] })");
    ASSERT_EQ(fromObject.Items.size(), 1);
    EXPECT_TRUE(fromObject.Items[0]->HasSubMenuItems());
    EXPECT_EQ(fromObject.Element, nullptr);

    // A list built in C++ is accepted just like a script array, and keeps its order.
    const auto fromList = Await(PopupMenuUtility::GetPopupMenuItemModelsAndElementAsync(
        ValueList{js.Live("({ caption: 'e' })"), js.Live("({ caption: 'f' })")}, nullptr));
    ASSERT_EQ(fromList.Items.size(), 2);
    EXPECT_EQ(fromList.Items[1]->Caption(), "f");

    EXPECT_THROWS(Await(PopupMenuUtility::GetPopupMenuItemModelsAndElementAsync(Value(5), nullptr)),
                  JsApiInvalidUsageException,
                  "MenuItems must be either an array or an object which contains an array with an element");
    // A function is an object in JavaScript too, but it is neither an array nor a holder of items,
    // so it gets the same refusal as the number 5.
    EXPECT_THROWS(convert("(() => 1)"), JsApiInvalidUsageException, "MenuItems must be either an array");
    EXPECT_THROWS(convert("({ element: {} })"), JsApiInvalidUsageException, "'items'");
}

TEST_F(MenuItemModelsTest, TheElementOfAMenuIsTheFormForMenusOfWhatItsDefinitionBuilds) {
    const auto factory = std::make_shared<ElementFactory>();
    const auto withElement = [&](const QString& type) {
        return Await(PopupMenuUtility::GetPopupMenuItemModelsAndElementAsync(
            js.Live(u"({ items: [{ caption: 'Call' }], element: { type: '%1', props: {} } })"_s.arg(type)), factory));
    };
    // The definition goes to the factory, which returns the OverviewElement, and the menu then
    // asks that for its form. The result is therefore the card and not the element that the
    // factory built.
    const auto shown = withElement("overview");
    EXPECT_EQ(shown.Element, factory->Overview->Card);
    EXPECT_EQ(shown.Items.size(), 1);
    // The factory does build a view-model for this type, but a WorkOrderCard offers no form for
    // menus.
    EXPECT_THROWS(withElement("card"), JsApiInvalidUsageException,
                  "must implement the IPopupMenuElementProvider interface");
    // An element without a factory is an error even when the list of items is empty; it is not
    // dropped silently.
    EXPECT_THROWS(Await(PopupMenuUtility::GetPopupMenuItemModelsAndElementAsync(
                      js.Live("({ items: [], element: { type: 'overview' } })"), nullptr)),
                  InvalidOperationException, "element factory");
}

class MenuRowsTest : public MenuItemModelsTest {
protected:
    // Each row gets a command that does nothing, as these tests look at the rows and do not press
    // them. By default the rows have the ordinary look and ids are not checked.
    MenuItemViewModels Rows(const MenuItemList& models, bool isMoreMenu = false, bool verifyIds = false) {
        return PopupMenuUtility::GetMenuItemViewModels(
            models, isMoreMenu, [](const MenuItemPtr&) { return MakeCommand([] {}); }, {}, verifyIds);
    }
    // Yields null when the row is of another type, so a caller that expects a certain kind of row
    // should check before using it.
    static std::shared_ptr<PopupMenuItemViewModel> Row(const MenuItemViewModels& rows, int index) {
        return std::dynamic_pointer_cast<PopupMenuItemViewModel>(rows.at(index));
    }
};

TEST_F(MenuRowsTest, OnlyTheFirstRowHasNoLineAndAllShareTheIconSpace) {
    // Only the middle entry has an icon, but all three rows reserve 24 by 24 for one.
    const auto rows = Rows(
        {Entry("({ caption: 'a' })"), Entry("({ caption: 'b', icon: 'stock-Phone' })"), Entry("({ caption: 'c' })")});
    EXPECT_FALSE(rows[0]->ShowMenuItemDivider());
    EXPECT_TRUE(rows[1]->ShowMenuItemDivider());
    EXPECT_TRUE(rows[2]->ShowMenuItemDivider());
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(Row(rows, index)->MenuButtonSize(), QSizeF(24, 24));
    EXPECT_EQ(Row(rows, 1)->IconLeft(), Icon::Phone);

    EXPECT_EQ(Row(Rows({Entry("({ caption: 'a' })"), Entry("({ caption: 'b', icon: '' })")}), 1)->MenuButtonSize(),
              QSizeF(0, 0));
    EXPECT_TRUE(Rows({}).isEmpty());
}

TEST_F(MenuRowsTest, ARowsColoursFollowItsStyle) {
    using enum ApplicationStyle;
    struct Case {
        QString Script;
        ApplicationStyle Fill, Hover, Chevron;
        bool HasChevron;
    };
    // Disabling again overrides the colour and leaves the hover transparent. The chevron takes the
    // row's colour even while hidden. It shows for items: [] as well, so the presence of the list
    // decides, not its length.
    const Case cases[] = {
        {"({ caption: 'a' })", ContextMenu_BrandItemTextPrimary, ContextMenu_BrandItemMouseover,
         ContextMenu_BrandItemTextPrimary, false},
        {"({ caption: 'a', disabled: true, colorStyle: 'primary' })", Neutral_Intensity400, Transparent,
         Neutral_Intensity400, false},
        {"({ caption: 'a', colorStyle: 'danger', items: [] })", Danger_Intensity400, Neutral_Intensity200,
         Danger_Intensity400, true},
    };
    for (const Case& test : cases) {
        const auto row = Row(Rows({Entry(test.Script)}), 0);
        EXPECT_EQ(row->Button()->StyleFill(), test.Fill) << test.Script;
        EXPECT_EQ(row->Button()->StyleMouseover(), test.Hover) << test.Script;
        EXPECT_EQ(row->IconRight()->ApplicationStyle(), test.Chevron) << test.Script;
        EXPECT_EQ(row->IconRight()->IsVisible(), test.HasChevron) << test.Script;
        EXPECT_EQ(row->MenuItemDividerColor(), Neutral_Intensity300);
    }

    // The more menu's look asks nothing of the entry's colour, which may have no shade for a chevron.
    const LogCapture log;
    // The icon is read while the log is being captured, so a failed colour lookup would be seen by
    // the next check.
    ASSERT_TRUE(Row(Rows({Entry("({ caption: 'Sync', colorStyle: 'general' })")}, true), 0)->IconRight());
    EXPECT_FALSE(log.Contains(LogLevel::Error, "could not be found"));
    const auto more =
        Row(Rows({Entry("({ caption: 'Settings', colorStyle: 'danger', items: [{ caption: 'x' }] })")}, true), 0);
    ASSERT_TRUE(std::dynamic_pointer_cast<MoreMenuItemViewModel>(more));
    // The same 'danger' entry with items would be red with a chevron in an ordinary menu. Here it
    // takes the frame's accent colour, hides the chevron and reserves the icon space without
    // having an icon.
    EXPECT_EQ(more->Button()->StyleFill(), AppFrame_Accent);
    EXPECT_EQ(more->Button()->StyleMouseover(), Neutral_Intensity800);
    EXPECT_FALSE(more->IconRight()->IsVisible());
    EXPECT_EQ(more->MenuButtonSize(), QSizeF(24, 24));
    EXPECT_EQ(more->MenuItemDividerColor(), Neutral_Intensity600);
    EXPECT_EQ(more->DividerOpacity(), 0.35);
}

TEST_F(MenuRowsTest, ARowFollowsTheSelectionOfItsEntry) {
    const auto entry = Entry("({ caption: 'Move', items: [{ caption: 'x' }] })");
    const auto row = Rows({entry})[0];
    EXPECT_FALSE(row->IsSelected());
    // The selection changes on the entry after the row was built, so a row that merely copied the
    // state at creation would fail here.
    entry->SetIsSelected(true);
    EXPECT_TRUE(row->IsSelected());
    // An entry without an id gives its row this fixed text as id, so a row's id cannot tell such
    // entries apart.
    EXPECT_EQ(Rows({Entry("({ caption: 'a' })")})[0]->Id(), "[-]");
}

TEST_F(MenuRowsTest, TwoEntriesWithOneIdAreRefusedOnlyWhenAsked) {
    const MenuItemList twins{Entry("({ id: 'a', caption: 'one' })"), Entry("({ id: 'a', caption: 'two' })")};
    EXPECT_EQ(Rows(twins).size(), 2);
    // Positions count from zero, so the first two entries are reported as 0,1.
    EXPECT_THROWS(Rows(twins, false, true), JsApiInvalidUsageException, "Id 'a' was found at elements' positions 0,1.");
    // Most of a script's entries have no id, which they do not share.
    const MenuItemList withoutIds{Entry("({ caption: 'Call' })"), Entry("({ id: 'a', caption: 'Mail' })"),
                                  Entry("({ caption: 'Delete' })")};
    EXPECT_EQ(Rows(withoutIds, false, true).size(), 3);
    // A navigation entry may be built without an action, unlike an enabled native one. The type of
    // the entry decides the type of its row.
    const auto navigation = Make<NavigationMenuItemModel>("n", "Step", "", 0, "", std::nullopt, nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<NavigationMenuItemViewModel>(Rows({navigation})[0]));
}

TEST_F(MenuRowsTest, APlaceToGoToShowsItsNumberDetailsAndIconInItsColour) {
    using enum ApplicationStyle;
    struct Case {
        QString Details, Icon;
        std::optional<ColorStyle> Style;
        bool HasDetails, HasIcon;
        ApplicationStyle Tint;
    };
    // Details and icon are shown independently of each other. The tint follows the style even
    // where the icon is hidden, as in the last case.
    const Case cases[] = {
        {"", "stock-Phone", ColorStyle::Primary, false, true, ContextMenu_BrandItemTextPrimary},
        {"Due today", "stock-Phone", ColorStyle::Positive, true, true, Positive_Intensity400},
        {"Due today", "", ColorStyle::Danger, true, false, Danger_Intensity400},
    };
    for (const Case& test : cases) {
        const auto row = std::dynamic_pointer_cast<NavigationMenuItemViewModel>(
            Rows({Make<NavigationMenuItemModel>("n", "Step", test.Details, 0, test.Icon, test.Style, nullptr)})[0]);
        // Stops the test if the row is of another type, before the null pointer is used below.
        ASSERT_TRUE(row);
        // The number is shown as given: 0 appears as "0" and is not treated as absent.
        EXPECT_EQ(row->Index(), "0");
        EXPECT_EQ(row->Details()->IsVisible(), test.HasDetails) << test.Details;
        EXPECT_EQ(row->IconRight()->IsVisible(), test.HasIcon) << test.Icon;
        EXPECT_EQ(row->IconRight()->ApplicationStyle(), test.Tint) << test.Icon;
    }
}

} // namespace
} // namespace Korvid
