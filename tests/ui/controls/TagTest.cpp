/*
 * Tests tags from script properties to pixels: which shades a colour style gives, how a tag's
 * action runs, what a screen reader is told and how the three tag views look. Models are made from
 * JavaScript snapshots, wrapped in view models and handed to QML scenes as properties of the root
 * item. The last test leaves the views aside and checks how a list of models is carried over from
 * one script array to the next, matched by id.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/core/ExpectThrows.h"
#include "support/navigation/FakeNavigation.h"
#include "ui/controls/ScriptedControlsTest.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/controls/tags/TagViewModel.h"

#include <QAccessible>

namespace Korvid {
namespace {

using enum ApplicationStyle;

// The script engine, the window and the fake navigation that the tests use come from the base
// fixture; only the step from script text to model is added here.
class TagTest : public ScriptedControlsTest {
protected:
    std::shared_ptr<TagModel> TagOf(const QString& props) { return Make<TagModel>(*js.Snapshot(props)); }
};

TEST_F(TagTest, TakesItsShadesFromItsColourStyle) {
    // Style is pasted into the script as it stands, so it carries its own quotes and undefined can
    // be the bare value. Case does not matter, BRAND is another name for Primary, and an unknown
    // or absent style becomes Neutral.
    const struct {
        QString Style;
        ColorStyle Parsed;
        ApplicationStyle Foreground, Background;
    } cases[] = {
        {"'BRAND'", ColorStyle::Primary, Primary_IntensityX500, Primary_IntensityX10},
        {"'danger'", ColorStyle::Danger, Danger_IntensityX400, Danger_IntensityX10},
        {"'purple'", ColorStyle::Neutral, Neutral_IntensityX700, Neutral_IntensityX100},
        {"undefined", ColorStyle::Neutral, Neutral_IntensityX700, Neutral_IntensityX100},
        {"'accent1'", ColorStyle::Accent1, Accent1_IntensityX700, Accent1_IntensityX10},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Style.toStdString());
        const auto model = TagOf("{ caption: 'Urgent', colorStyle: " + each.Style + " }");
        EXPECT_EQ(model->ColorStyle(), each.Parsed);
        const auto viewModel = Make<TagViewModel>(model);
        EXPECT_EQ(viewModel->ForegroundColor(), each.Foreground);
        EXPECT_EQ(viewModel->BackgroundColor(), each.Background);
        // Without an action, it does not react to the pointer.
        EXPECT_EQ(viewModel->HoverColor(), each.Background);
        EXPECT_EQ(viewModel->TappedColor(), each.Background);
        // The view model has a command even when the model has no action, so a view can bind to it
        // without a null check.
        EXPECT_NE(viewModel->Command(), nullptr);
        // The id that a tag gets when its properties name none; tests further down find such tags
        // by it.
        EXPECT_EQ(viewModel->Id(), "[-]");
    }

    // General is accepted as a style by the model and the view model. It is refused only when a
    // shade is asked for, so the exception comes from the getter and not from making the tag.
    const auto general = Make<TagViewModel>(TagOf("{ caption: 'Plain', colorStyle: 'general' }"));
    EXPECT_EQ(general->Model()->ColorStyle(), ColorStyle::General);
    EXPECT_THROWS(general->ForegroundColor(), JsApiInvalidUsageException, "General is not a valid color style.");
    EXPECT_THROW(general->HoverColor(), JsApiInvalidUsageException);

    // A value of the wrong kind refuses the whole update.
    const auto late = TagOf("{ id: 'late', caption: 'Late', icon: 'Korvid.svg.icons.Tag.svg', colorStyle: 'danger' }");
    // The id, icon and style are valid and only the caption is not. The old values of all of them
    // must remain, so an update that stored properties one by one as it read them would fail here.
    const auto wrong =
        js.Snapshot("{ id: 'soon', icon: 'Korvid.svg.icons.Clock.svg', caption: 5, colorStyle: 'positive' }");
    EXPECT_THROWS(late->Update(*wrong), ArgumentException, "'caption'");
    EXPECT_EQ(std::tuple(late->Id(), late->Caption(), late->PrimaryImageSource(), late->ColorStyle(), late->Command()),
              std::tuple(u"late"_s, u"Late"_s, u"Korvid.svg.icons.Tag.svg"_s, ColorStyle::Danger, nullptr));
}

TEST_F(TagTest, ATagWithAnActionDarkensAndRunsItOnceAtATime) {
    // The action's promise stays open until the script calls finish, which lets the test look at
    // the tag while the action is still running.
    js.Load("var runs = 0, finish;");
    const QString props = R"({ id: 'late', caption: 'Late', icon: 'Korvid.svg.icons.Tag.svg', colorStyle: 'positive',
        actionAsync: () => new Promise(resolve => { ++runs; finish = resolve; }) })";
    const auto model = TagOf(props);
    const auto viewModel = Make<TagViewModel>(model);
    EXPECT_EQ(viewModel->HoverColor(), Positive_Intensity200);
    EXPECT_EQ(viewModel->TappedColor(), Positive_Intensity300);
    Show(R"(Item {
        id: root
        property TagViewModel tag
        Tag { x: 20; y: 20; viewModel: root.tag }
    })",
         {{"tag", Kept(viewModel)}});
    // The tag starts at 20, so this point lies 4 units inside its corner, on the background and
    // clear of the icon and caption.
    EXPECT_EQ(window.ColorAt({24, 24}), Color(Positive_IntensityX10));
    window.Hover("late");
    WaitUntil([&] { return window.ColorAt({24, 24}) == Color(Positive_Intensity200); });

    // The second click comes while the first run is still open and must not start another. Input
    // is blocked once during the run and freed when the promise resolves.
    window.Click("late");
    window.Click("late");
    WaitUntil([&] { return js.Eval("runs") == 1; });
    EXPECT_EQ(navigation->InputBlocks, 1);
    js.Run("finish()");
    WaitUntil([&] { return navigation->InputBlocks == 0; });
    EXPECT_EQ(js.Eval("runs"), 1);

    // Every update brings a new command, and with it new colours.
    int changes = 0;
    // Counts the reports of HoverColor alone: other names add 0. The update below has the same
    // properties and must still raise exactly one.
    const Subscription subscription =
        viewModel->PropertyChanged.Subscribe([&](const QString& name) { changes += name == "HoverColor"; });
    (void)viewModel->HoverColor();
    model->Update(*js.Snapshot(props));
    EXPECT_EQ(changes, 1);
}

TEST_F(TagTest, AScreenReaderMeetsATagThatRunsNothingAsItsTextAndOneWithAnActionAsAButton) {
    const auto plain = Make<TagViewModel>(TagOf("{ id: 'status', caption: 'In progress' }"));
    const auto late = Make<TagViewModel>(TagOf("{ id: 'late', caption: 'Late', actionAsync: () => {} }"));
    Show(R"(Row {
        id: root
        property TagViewModel plain
        property TagViewModel late
        Tag { viewModel: root.plain }
        Tag { viewModel: root.late }
    })",
         {{"plain", Kept(plain)}, {"late", Kept(late)}});
    // Each node as a screen reader reads it, under the window.
    QStringList read;
    // Held in a std::function because the lambda calls itself. A node is noted before its
    // children, and its reading becomes their prefix, so the text inside the button reads "button
    // Late > Late". Nodes with other roles are left out and pass the prefix on unchanged.
    const std::function<void(QAccessibleInterface*, QString)> walk = [&](QAccessibleInterface* node, QString under) {
        const QString reading = node->role() == QAccessible::Button       ? u"button "_s + node->text(QAccessible::Name)
                                : node->role() == QAccessible::StaticText ? node->text(QAccessible::Name)
                                                                          : QString();
        if (!reading.isEmpty())
            read << under + reading;
        for (int index = 0; index < node->childCount(); ++index)
            walk(node->child(index), reading.isEmpty() ? under : under + reading + u" > "_s);
    };
    walk(QAccessible::queryAccessibleInterface(&window.Window()), {});
    EXPECT_THAT(read, testing::ElementsAre("In progress", "button Late", "button Late > Late"));
}

TEST_F(TagTest, ShowsEveryStyleInEachOfItsViews) {
    QString tags;
    // arg replaces each %1, so a style's name is its id, its caption and its colour style at once.
    // Each entry ends in a comma, which joins it to the one without an icon that follows.
    for (const char* style : {"primary", "accent1", "accent2", "danger", "positive", "attention", "neutral"})
        tags += QString("{ id: '%1', caption: '%1', icon: 'Korvid.svg.icons.Tag.svg', colorStyle: '%1' },").arg(style);
    // The parentheses make JavaScript read the braces as an object and not as a block. The empty
    // list means that there are no earlier models to reuse.
    const auto models = JsListUtils::CheckAndReturn<TagModel>(
        js.Snapshot("({ tags: [" + tags + "{ caption: 'No icon' }] })")->GetProperty("tags"), u"tags"_s, {},
        [](const IJsObject& props) { return Make<TagModel>(props); });
    QVariantList tagViewModels, simpleViewModels;
    for (const auto& model : models) {
        tagViewModels += Kept(Make<TagViewModel>(model));
        simpleViewModels += Kept(Make<SimpleTagViewModel>(model));
    }
    Show(R"(Column {
        id: root
        property var tags
        property var simpleTags
        padding: 16; spacing: 16
        Flow { width: 700; spacing: 8; Repeater { model: root.tags; Tag { required property var modelData; viewModel: modelData } } }
        Flow { width: 700; spacing: 16; Repeater { model: root.simpleTags; SimpleTag { required property var modelData; viewModel: modelData } } }
        Flow { width: 700; spacing: 8; Repeater { model: root.simpleTags; CompactTag { required property var modelData; viewModel: modelData } } }
    })",
         {{"tags", tagViewModels}, {"simpleTags", simpleViewModels}});
    // Three items share the name, one each from Tag, SimpleTag and CompactTag.
    EXPECT_EQ(window.FindAll("danger").size(), 3);
    // Without an icon, the caption starts at the padding.
    const QRectF chip = window.BoundsOf(window.FindAll("[-]")[0]);
    EXPECT_EQ(window.BoundsOf(window.FindText("No icon")).left(), chip.left() + 10);
    SaveInBothThemes("tags");
}

TEST(JsListUtils, KeepsTheModelOfAnEntryWhoseIdItKnows) {
    TestEngine js;
    // This test has no fixture, so it registers a navigation service itself for as long as the
    // test runs.
    ScopedService navigation{Service::Navigation, std::make_shared<FakeNavigation>()};
    const auto create = [](const IJsObject& props) { return Make<TagModel>(props); };
    const auto array = [&](const QString& entries) {
        return js.Snapshot("({ list: " + entries + " })")->GetProperty("list");
    };
    // The earlier list holds a, b and one entry without an id.
    const auto first = JsListUtils::CheckAndReturn<TagModel>(
        array("[{ id: 'a', caption: 'A' }, { id: 'b', caption: 'B' }, { caption: 'none' }]"), u"list"_s, {}, create);
    ASSERT_EQ(first.size(), 3);
    const auto second = JsListUtils::CheckAndReturn<TagModel>(
        array("[{ id: 'b', caption: 'B2' }, { id: 'c' }, { caption: 'none' }, { id: 'b' }]"), u"list"_s, first, create);
    ASSERT_EQ(second.size(), 4);
    // The first b is the same object as before, updated in place to B2, so whatever holds the
    // model sees the new caption.
    EXPECT_EQ(second[0], first[1]);
    EXPECT_EQ(second[0]->Caption(), "B2");
    // The others are new objects: c was not there before, an entry without an id matches nothing,
    // not even the earlier one without an id, and the model of b is already taken when b comes a
    // second time.
    for (const size_t index : {1, 2, 3})
        EXPECT_TRUE(std::ranges::find(first, second[index]) == first.end()) << index;
    // A value that is not an array gives an empty list, while an array with an entry that is not
    // an object throws.
    EXPECT_TRUE(JsListUtils::CheckAndReturn<TagModel>(array("'tags'"), u"list"_s, first, create).empty());
    EXPECT_THROW(JsListUtils::CheckAndReturn<TagModel>(array("[3]"), u"list"_s, first, create), ScriptOptionException);
}

} // namespace
} // namespace Korvid
