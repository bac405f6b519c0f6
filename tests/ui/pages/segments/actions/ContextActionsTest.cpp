/*
 * Checks how script structures become the action buttons of a tab, when a rebuilt model counts as
 * the same, and where the actions are shown. Most tests turn a script expression into a model
 * through the fixture's Create and compare its buttons as text, while the first goes through
 * TabModel to see the effect of repeated updates. Running a button reaches the recording
 * navigation and view services of the base fixture, which the tests read afterwards. Two notions
 * of equality run through the file: one looks at content only, the other also tells apart buttons
 * that were built separately from the same script.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "scripting/errors/ScriptOptionException.h"
#include "support/logging/LogCapture.h"
#include "ui/pages/segments/actions/ContextActionsUtils.h"
#include "ui/pages/segments/actions/SegmentExtrasTest.h"
#include "ui/pages/segments/tabs/TabModel.h"

namespace Korvid {
namespace {

/// Context actions of another class, with the same content.
class OtherActions : public IContextActionsModel {
public:
    // Keeps only a reference, so the wrapped model must outlive this object.
    explicit OtherActions(const IContextActionsModel& model) : model_(model) {}

    QString OwnerId() const override { return model_.OwnerId(); }
    QString Title() const override { return model_.Title(); }
    // Hands out the very list of the wrapped model, so both models share the same button objects
    // and can differ only in their class.
    const ObjectList<ImageButtonExModel>& Actions() const override { return model_.Actions(); }

private:
    const IContextActionsModel& model_;
};

class ContextActionsTest : public SegmentExtrasTest {
protected:
    // Evaluates `props` as a script expression, which is why object literals come in parentheses.
    // Errors from reading the structure pass through to the caller, and the tests for refused
    // input rely on that.
    std::shared_ptr<ContextActionsModel> Create(const QString& props, const QString& ownerId = u"tab1"_s) {
        return ContextActionsUtils::CreateContextActionsModel(ownerId, js.Snapshot(props));
    }

    // One "id|source|caption" line per button, in order. A null part and an empty one look the
    // same here, so a test that cares about the difference must ask the model itself.
    static QStringList Describe(const IContextActionsModel& model) {
        QStringList buttons;
        for (const auto& button : model.Actions())
            buttons.append(button->Id() + u'|' + button->Source() + u'|' + button->Caption());
        return buttons;
    }
};

// Each page structure brings new script functions. A tab that the same actions update keeps its model and announces
// nothing, and the buttons run what the latest structure gave them; other content gives a new model.
TEST_F(ContextActionsTest, ATabKeepsActionsOfTheSameContentAndTheyRunTheLatestFunctions) {
    // The actions push into this array, so it has to exist before one of them runs.
    js.Run("globalThis.runs = []");
    // %1 is the title and %2 the word the action notes. Changing only %2 gives the same content
    // with another function; changing %1 changes the content.
    const QString tab = "({ id: 'work', actions: { title: '%1', actions: [{ id: 'call', type: 'action', icon: 'Phone',"
                        "  caption: 'Call', actionAsync: async () => runs.push('%2') }] } })";
    const auto model = Make<TabModel>(js.Snapshot(tab.arg("Order", "first")), nullptr, Task<>());
    const auto actions = model->TabActions();
    QStringList changes;
    // Subscribed after construction, so the list holds only what the updates announce.
    const Subscription counted = model->PropertyChanged.Subscribe([&](const QString& name) { changes.append(name); });

    model->Update(js.Snapshot(tab.arg("Order", "second")), nullptr, {}, nullptr);
    EXPECT_EQ(model->TabActions(), actions);
    EXPECT_EQ(changes, QStringList());
    // Runs the button through the pointer taken before the update. "second" therefore shows that
    // the kept model took over the new function, not merely that the tab has one.
    Await(actions->Actions()[0]->RunActionAsync(nullptr));
    EXPECT_EQ(Runs(), QStringList({"second"}));

    model->Update(js.Snapshot(tab.arg("Visit", "third")), nullptr, {}, nullptr);
    EXPECT_NE(model->TabActions(), actions);
    // The list was still empty after the second structure, so this one entry comes from the change
    // of title alone.
    EXPECT_EQ(changes, QStringList({"TabActions"}));
}

TEST_F(ContextActionsTest, TheCurrentFormKeepsTitleAndOrderAndDefaultsTheMenuIcon) {
    const auto model = Create(R"(({ title: 'Order', actions: [
        { id: 'call', type: 'action', icon: 'Phone', caption: 'Call', actionAsync: async () => {} },
        { id: 'more', type: 'menu', caption: 'More', menuItems: [] } ] }))");
    EXPECT_EQ(model->OwnerId(), "tab1");
    EXPECT_EQ(model->Title(), "Order");
    EXPECT_EQ(Describe(*model), QStringList({"call|Phone|Call", "more|Korvid.svg.icons.Burger.svg|More"}));

    // No structure gives no model at all, unlike an empty action list, which gives a model without
    // buttons.
    EXPECT_EQ(ContextActionsUtils::CreateContextActionsModel(u"tab1"_s, nullptr), nullptr);
    // No title stays apart from an empty one.
    EXPECT_TRUE(Create("({ actions: [] })")->Title().isNull());
    EXPECT_THROWS(Create("({ actions: [{ id: 'x', type: 'drilldown' }] })"), ScriptOptionException,
                  R"(The option 'type' must be "action" or "menu"; it is 'drilldown'.)");
    // A single button where the array goes shows none, and says so.
    const LogCapture log(LogLevel::Warn);
    EXPECT_TRUE(
        Create("({ title: 'Order', actions: { id: 'call', type: 'action', caption: 'Call' } })")->Actions().isEmpty());
    EXPECT_EQ(log.Messages(LogLevel::Warn),
              QStringList{u"'actions.actions' must be an array; it is an object, and is skipped."_s});
}

TEST_F(ContextActionsTest, TheOlderFormGivesAtMostTwoButtons) {
    const struct {
        const char* Props;
        QStringList Buttons;
    } cases[] = {
        // The action's icon stands in for the button's; a missing caption becomes empty.
        {"({ primary: { actions: [{ id: 'a', icon: 'Add', caption: 'Add', actionAsync: () => 1 }] } })", {"a|Add|Add"}},
        {"({ primary: { icon: 'Own', actions: [{ id: 'a', icon: 'Add', caption: '', actionAsync: () => 1 }] },"
         "   secondary: { icon: 'List', actions: [{}, {}] } })",
         {"a|Own|", "|List|"}},
        // Several actions, or the type "menu", make a menu.
        {"({ primary: { icon: 'Dots', type: 'menu', actions: [{ caption: 'One' }] } })", {"|Dots|"}},
        // An empty list gives no button, and a secondary button needs a primary one.
        {"({ primary: { actions: [] }, secondary: { icon: 'List', actions: [{}, {}] } })", {}},
        // A menu with an empty list is still a menu; one without a list is no button.
        {"({ primary: { icon: 'Dots', type: 'menu', actions: [] } })", {"|Dots|"}},
        {"({ primary: { icon: 'Dots', type: 'menu' } })", {}},
        {"({ primary: { icon: 'Dots', type: 'menu', actions: null } })", {}},
    };
    // The older form has no title of its own and reports an empty one, never null. That tells it
    // from the current form, where a missing title stays null.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Props);
        const auto model = Create(each.Props);
        EXPECT_EQ(Describe(*model), each.Buttons);
        EXPECT_EQ(model->Title(), "");
        EXPECT_FALSE(model->Title().isNull());
    }
    // Without "primary" it is the current form, also with "secondary".
    const auto onlySecondary = Create("({ secondary: { icon: 'List', actions: [{}, {}] } })");
    EXPECT_TRUE(onlySecondary->Actions().isEmpty());
    EXPECT_TRUE(onlySecondary->Title().isNull());

    // Each pass deletes one property from an otherwise complete action, so the refusal can only
    // come from that one. Doubled braces come out of Format as single ones and {} takes the name,
    // as in "delete a.id". An empty caption is accepted in the table above; a deleted one is not.
    for (const char* missing : {"id", "icon", "caption", "actionAsync"}) {
        SCOPED_TRACE(missing);
        const auto props =
            Format("(() => {{ const a = {{ id: 'a', icon: 'Add', caption: 'Add', actionAsync: () => 1 }};"
                   " delete a.{}; return {{ primary: {{ actions: [a] }} }}; }})()",
                   missing);
        EXPECT_THROWS(Create(props), JsApiInvalidUsageException,
                      "Please make sure that no property of the TabAction is null");
    }
}

TEST_F(ContextActionsTest, OlderButtonsRunTheirActionWithInputBlockedOrOpenTheirMenu) {
    const auto model = Create(R"(({
        primary: { actions: [{ id: 'a', icon: 'Add', caption: 'Add',
                   actionAsync: async () => { globalThis.blocked = true; throw new Error('Out of stock'); } }] },
        secondary: { icon: 'List', actions: [{ caption: 'One' }, { caption: 'Two' }] } }))");
    // The script throws, yet the wait ends normally: the failure goes to an error page, and no
    // input block may be left behind.
    Await(model->Actions()[0]->RunActionAsync(nullptr));
    EXPECT_EQ(navigation->InputBlocks, 0);
    // An assertion that ends the test, since the next line reads the first entry.
    ASSERT_EQ(views->ErrorPages.size(), 1);
    EXPECT_TRUE(views->ErrorPages[0].startsWith("TabAction thrown an Exception.")) << views->ErrorPages[0];

    // The secondary button has two actions and so is a menu; running it opens that menu instead of
    // running either of them.
    Await(model->Actions()[1]->RunActionAsync(nullptr));
    ASSERT_EQ(views->Menus.size(), 1);
    EXPECT_EQ(views->Menus[0].Positionings, QList({MenuPositioning::Left}));
}

TEST_F(ContextActionsTest, RefusesRepeatedIdsOnlyWhileTheConfigurationChecksThem) {
    const QString props = "({ actions: [{ id: 'a', type: 'menu' }, { id: 'a', type: 'menu' }] })";
    EXPECT_EQ(Create(props)->Actions().size(), 2);
    // The same structure is accepted before this switch and refused after it, so the check reads
    // the configuration each time a model is created.
    configuration->VerifiesDuplicatedIds = true;
    EXPECT_THROWS(Create(props), JsApiInvalidUsageException,
                  "Id duplicates were detected while creating models of type <ImageButtonExModel>: \n"
                  "Id 'a' was found at elements' positions 0,1. \n");
}

TEST_F(ContextActionsTest, ContentIsEqualOnlyWhenOwnerTitleAndEveryButtonAreAlike) {
    const QString two = "({ title: 'T', actions: [{ id: 'a', type: 'menu', icon: 'A' }, "
                        "{ id: 'b', type: 'menu', icon: 'B' }] })";
    // Created for the default owner "tab1", which the cases below repeat except where the owner is
    // the difference.
    const auto shown = Create(two);
    const struct {
        const char* What;
        QString Props;
        QString Owner;
        bool Equal;
    } cases[] = {
        {"rebuilt alike", two, "tab1", true},
        {"other owner", two, "tab2", false},
        {"null title", "({ actions: [{ id: 'a', type: 'menu', icon: 'A' }, { id: 'b', type: 'menu', icon: 'B' }] })",
         "tab1", false},
        {"second button differs",
         "({ title: 'T', actions: [{ id: 'a', type: 'menu', icon: 'A' }, "
         "{ id: 'b', type: 'menu', icon: 'C' }] })",
         "tab1", false},
        {"other order",
         "({ title: 'T', actions: [{ id: 'b', type: 'menu', icon: 'B' }, "
         "{ id: 'a', type: 'menu', icon: 'A' }] })",
         "tab1", false},
        {"fewer buttons", "({ title: 'T', actions: [{ id: 'a', type: 'menu', icon: 'A' }] })", "tab1", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.What);
        const auto other = Create(each.Props, each.Owner);
        // Compares with `shown`, from which every unequal case departs in a single respect, so a
        // comparison that skipped that part would fail under the case's name.
        EXPECT_EQ(ContextActionsModel::ContentEquals(shown.get(), other.get()), each.Equal);
        // Rebuilt buttons run new actions.
        EXPECT_FALSE(ContextActionsModel::Equals(*shown, *other));
    }
    // Two missing models count as alike, a missing and a present one do not, whichever side is
    // null.
    EXPECT_TRUE(ContextActionsModel::ContentEquals(nullptr, nullptr));
    EXPECT_FALSE(ContextActionsModel::ContentEquals(shown.get(), nullptr));
    EXPECT_FALSE(ContextActionsModel::ContentEquals(nullptr, shown.get()));
    EXPECT_TRUE(shown->Equals(*shown));
    // Wraps `shown` itself, so the buttons are identical objects. The two-argument Equals goes by
    // the interface and accepts the pair, while the member Equals refuses a model of another
    // class.
    const auto other = Make<OtherActions>(*shown);
    EXPECT_TRUE(ContextActionsModel::Equals(*shown, *other));
    EXPECT_FALSE(shown->Equals(*other));

    // With no buttons there are no functions to differ, so even separately built models pass the
    // stricter comparison.
    const auto empty = Create("({ title: 'T', actions: [] })");
    EXPECT_TRUE(ContextActionsModel::Equals(*empty, *Create("({ title: 'T', actions: [] })")));
}

TEST_F(ContextActionsTest, ModelsThatCompareEqualHashAlike) {
    const QString two = "({ title: 'T', actions: [{ id: 'a', type: 'menu', icon: 'A' }, "
                        "{ id: 'b', type: 'menu', icon: 'B', caption: 'Bee' }] })";
    // The two models hold separately created functions, so the hash must not depend on them.
    EXPECT_EQ(Create(two)->GetHashCode(), Create(two)->GetHashCode());
    EXPECT_NE(Create(two)->GetHashCode(), Create(two, u"tab2"_s)->GetHashCode());
    // Without title and owner each counts 1, and 1 ^ 1 leaves the buttons alone.
    const auto bare = Make<ContextActionsModel>(QString(), QString(), ObjectList<ImageButtonExModel>());
    EXPECT_EQ(bare->GetHashCode(), 0u);
    // The null owner counts 1 and the empty button list adds nothing, which leaves the hash of "T"
    // with its lowest bit flipped.
    const auto titled = Create("({ title: 'T', actions: [] })", QString());
    EXPECT_EQ(titled->GetHashCode(), qHash(u"T"_s) ^ 1u);
    // An empty owner is not counted like a null one, so the two give different hashes.
    EXPECT_NE(Create("({ title: 'T', actions: [] })", u""_s)->GetHashCode(), titled->GetHashCode());
}

TEST_F(ContextActionsTest, TheSideBarTakesTheActionsOnlyWhenActiveAndWide) {
    using enum ContainerWidthType;
    using enum QuickActionsType;
    // At XS the actions stay in the main content even with both flags true; from the same flags, S
    // already moves them to the side bar.
    EXPECT_EQ(ContextActionsUtils::GetCurrentActionsType(true, true, XS), MainContentActionsOnly);
    EXPECT_EQ(ContextActionsUtils::GetCurrentActionsType(true, true, S), SideBarActionsOnly);
    // The second flag decides whether the main content gives its actions up: when it is false,
    // both places show them.
    EXPECT_EQ(ContextActionsUtils::GetCurrentActionsType(true, false, M), MainContentAndSideBarActions);
    // With the first flag false the side bar gets nothing, although M is wide enough and the
    // second flag is true.
    EXPECT_EQ(ContextActionsUtils::GetCurrentActionsType(false, true, M), MainContentActionsOnly);
}

} // namespace
} // namespace Korvid
