/*
 * Covers the footers an element can carry, from the script object that describes them to the
 * command a tap runs. Models are built from a snapshot and updated with further ones; view-models
 * made on top show the result and hold the commands. Commands run script functions, whose traces
 * are read from the global `runs`, from the recorded menus and error pages and from the count of
 * input blocks. The last test goes one level up, to how an element picks its footer by type and
 * how the factory pairs models with view-models.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "ui/elements/footer/ElementWithFooterModelBase.h"
#include "ui/pages/segments/actions/SegmentExtrasTest.h"
#include "ui/pages/segments/footers/ActionFooterModel.h"
#include "ui/pages/segments/footers/CaptionValueFooterModel.h"
#include "ui/pages/segments/footers/ElementFooterFactory.h"
#include "ui/pages/segments/footers/ShowDetailsFooterModel.h"
#include "ui/pages/segments/footers/TagFooterModel.h"

namespace Korvid {
namespace {

/// A kind of footer that has no view-model.
class OtherFooter : public IFooterModel {
public:
    // Empty because the test needs only a model type that the factory does not know.
    void Update(const IJsObject&) override {}
};

/// The least element that can carry a footer.
class FooterElement : public ElementWithFooterModelBase {
public:
    // Hands on the props alone; the second object plays no part in the footer.
    void Update(const IJsObject& props, const IJsObject&) override { UpdateFooter(props); }
};

class ElementFooterModelTest : public SegmentExtrasTest {
protected:
    // Builds the model from the same kind of snapshot that Update takes later, so a test can write
    // both as script text.
    template <class Model>
    std::shared_ptr<Model> Footer(const QString& props) {
        return Make<Model>(*js.Snapshot(props));
    }

    std::shared_ptr<ElementFooterFactory> factory = std::make_shared<ElementFooterFactory>();
    // Registers the factory for the lifetime of the fixture. It needs the pointer above, so the
    // order of the two members matters.
    ScopedService factoryService{Service::UiElementFooterFactory, factory};
};

TEST_F(ElementFooterModelTest, AnActionFooterShowsTheSidesThatHaveACaptionAndAFunction) {
    // The text and colour columns count only where Right is true; elsewhere they are fillers. The
    // first row shows that a caption of blanks counts as none and that 'DANGER' matches whatever
    // its case. In the second an empty menuItems list is enough for a "More" button, while a left
    // caption without a function shows nothing. Both 'brand' and 'mauve' come out as Primary.
    const struct {
        const char* Props;
        bool Left, Right;
        const char* RightText;
        ColorStyle RightColor;
    } cases[] = {
        {"({ leftAction: { caption: '  ', actionAsync: () => 1 }, rightAction: { caption: 'Go', actionAsync: () => 1,"
         "   colorStyle: 'DANGER' } })",
         false, true, "Go", ColorStyle::Danger},
        {"({ leftAction: { caption: 'Go' }, menuItems: [] })", false, true, "More", ColorStyle::Primary},
        // A right action that cannot be used wins over menu items.
        {"({ rightAction: { caption: '', actionAsync: () => 1 }, menuItems: [] })", false, false, "", {}},
        {"({ rightAction: { caption: 'Go', actionAsync: () => 1, colorStyle: 'brand' } })", false, true, "Go",
         ColorStyle::Primary},
        {"({ rightAction: { caption: 'Go', actionAsync: () => 1, colorStyle: 'mauve' } })", false, true, "Go",
         ColorStyle::Primary},
        {"({ leftAction: { caption: 'Left', actionAsync: () => 1 } })", true, false, "", {}},
        {"({})", false, false, "", {}},
    };
    for (const auto& each : cases) {
        // Names the script text of the row in a failure message, as the checks are the same for
        // all rows.
        SCOPED_TRACE(each.Props);
        const auto model = Footer<ActionFooterModel>(each.Props);
        EXPECT_EQ(model->IsLeftActionVisible(), each.Left);
        EXPECT_EQ(model->IsRightActionVisible(), each.Right);
        if (each.Right) {
            EXPECT_EQ(model->RightActionText(), each.RightText);
            EXPECT_EQ(model->RightColor(), each.RightColor);
        }
    }
}

TEST_F(ElementFooterModelTest, AHiddenSideKeepsWhatItShowedAndShowsWhatComesNext) {
    const auto model = Footer<ActionFooterModel>(
        "({ leftAction: { caption: 'Call', actionAsync: () => 1, colorStyle: 'positive' } })");
    const auto viewModel = Make<ActionFooterViewModel>(model);
    // Kept to compare with later: the hidden side must go on returning this very command.
    const auto firstCommand = viewModel->LeftAction();
    // The caption is new but the function is missing, so the side is hidden. Its text, colour and
    // command stay at the last usable ones, and "Mail" does not appear on a button that is no
    // longer offered.
    model->Update(*js.Snapshot("({ leftAction: { caption: 'Mail' } })"));
    EXPECT_FALSE(viewModel->LeftActionVisible());
    EXPECT_EQ(viewModel->LeftActionText(), "Call");
    EXPECT_EQ(viewModel->LeftColor(), ColorStyle::Positive);
    EXPECT_EQ(viewModel->LeftAction(), firstCommand);

    model->Update(*js.Snapshot("({ leftAction: { caption: 'Mail', actionAsync: () => 1 } })"));
    EXPECT_TRUE(viewModel->LeftActionVisible());
    EXPECT_EQ(viewModel->LeftActionText(), "Mail");
    // An absent colorStyle means Primary; Positive from the first update is not carried over.
    EXPECT_EQ(viewModel->LeftColor(), ColorStyle::Primary);
    js.Run("globalThis.runs = []");
    // Only the function differs from the update before, and the command has to run the new one.
    model->Update(*js.Snapshot("({ leftAction: { caption: 'Mail', actionAsync: async () => runs.push('mail') } })"));
    Await(viewModel->LeftAction()->ExecuteAsync(QVariant()));
    EXPECT_EQ(Runs(), QStringList({"mail"}));
    // The footer as a whole does nothing.
    EXPECT_FALSE(viewModel->Command()->CanExecute());
}

TEST_F(ElementFooterModelTest, FooterActionsRunWithInputBlockedAndFailOnTheErrorPage) {
    js.Run("globalThis.runs = 0");
    // The counter moves before the throw, so it proves that the function ran even though it
    // failed.
    const auto details = Footer<ShowDetailsFooterModel>(
        "({ caption: 'Details', actionAsync: async () => { ++runs; throw new Error('Gone'); } })");
    const auto action = Footer<ActionFooterModel>(
        "({ rightAction: { caption: 'Go', actionAsync: async () => { runs += 10; throw new Error('No'); } } })");
    const auto detailsViewModel = Make<ShowDetailsFooterViewModel>(details);
    const auto actionViewModel = Make<ActionFooterViewModel>(action);

    // Awaiting succeeds although the script throws: the command turns the error into an error page
    // instead of passing it on.
    Await(detailsViewModel->Command()->ExecuteAsync(QVariant()));
    Await(actionViewModel->RightAction()->ExecuteAsync(QVariant()));
    // One from the details footer and ten from the right action: 11 shows that each ran exactly
    // once.
    EXPECT_EQ(js.Run("return runs"), 11);
    EXPECT_EQ(navigation->InputBlocks, 0);

    // Input stays blocked until the script's promise settles.
    js.Run("globalThis.finish = null");
    const auto waiting = Make<ShowDetailsFooterViewModel>(Footer<ShowDetailsFooterModel>(
        "({ caption: 'Wait', actionAsync: () => new Promise(resolve => { finish = resolve; }) })"));
    // Not awaited yet, because the promise stays open until finish is called further down;
    // awaiting here would wait without end.
    const Task<> running = waiting->Command()->ExecuteAsync(QVariant());
    // The script sets finish while it creates the promise, so a value other than null means the
    // action has started and the block can be checked.
    WaitUntil([&] { return js.Eval("finish !== null") == Value(true); });
    EXPECT_EQ(navigation->InputBlocks, 1);
    js.Run("finish()");
    Await(running);
    EXPECT_EQ(navigation->InputBlocks, 0);
    // Two pages for the two failures, in the order of the taps; the promise that resolved added
    // none. The texts name the footer and the function that threw.
    ASSERT_EQ(views->ErrorPages.size(), 2);
    EXPECT_TRUE(views->ErrorPages[0].startsWith("ShowDetailsFooter.ActionAsync thrown an Exception."));
    EXPECT_TRUE(views->ErrorPages[1].startsWith("ActionFooter.rightAction thrown an Exception."));

    // Without a function a tap still ends on the error page.
    const auto withoutFunction =
        Make<ShowDetailsFooterViewModel>(Footer<ShowDetailsFooterModel>("({ caption: 'Details' })"));
    // The prefix is the same as for a function that throws, so a missing function is not passed
    // over in silence.
    Await(withoutFunction->Command()->ExecuteAsync(QVariant()));
    ASSERT_EQ(views->ErrorPages.size(), 3);
    EXPECT_TRUE(views->ErrorPages[2].startsWith("ShowDetailsFooter.ActionAsync thrown an Exception."));
}

TEST_F(ElementFooterModelTest, AShowDetailsFooterWithoutCaptionIsNotVisible) {
    const auto model = Footer<ShowDetailsFooterModel>("({ caption: '', actionAsync: () => 1 })");
    const auto viewModel = Make<ShowDetailsFooterViewModel>(model);
    // An empty caption hides the footer even though it has a function to run.
    EXPECT_FALSE(viewModel->IsVisible());
    const auto command = viewModel->Command();
    model->Update(*js.Snapshot("({ caption: 'Open', actionAsync: () => 1 })"));
    EXPECT_TRUE(viewModel->IsVisible());
    EXPECT_EQ(viewModel->Caption(), "Open");
    // The command object outlives the update, so a binding that has read it stays valid.
    EXPECT_EQ(viewModel->Command(), command);
    // Visibility can also be switched off from outside, against a caption that would show the
    // footer.
    viewModel->SetIsVisible(false);
    EXPECT_FALSE(viewModel->IsVisible());
}

// Each page structure brings new script functions. A footer that the same structure updates announces nothing, and
// its buttons run what the latest structure gave them.
TEST_F(ElementFooterModelTest, AnUnchangedUpdateAnnouncesNothingAndTheButtonsRunTheLatestFunctions) {
    js.Run("globalThis.runs = []");
    // Each %1 is filled in per update, and arg replaces every occurrence of the marker, so both
    // functions in the text with two sides get the same word.
    const QString details = "({ caption: 'Details', actionAsync: async () => runs.push('details %1') })";
    const QString sides = "({ leftAction: { caption: 'Call', actionAsync: async () => runs.push('left %1') },"
                          "   rightAction: { caption: 'Go', actionAsync: async () => runs.push('right %1') } })";
    const QString menu = "({ menuItems: [%1] })";
    const auto detailsFooter = Footer<ShowDetailsFooterModel>(details.arg("first"));
    const auto sidesFooter = Footer<ActionFooterModel>(sides.arg("first"));
    const auto menuFooter = Footer<ActionFooterModel>(menu.arg("{}"));
    const auto detailsViewModel = Make<ShowDetailsFooterViewModel>(detailsFooter);
    const auto sidesViewModel = Make<ActionFooterViewModel>(sidesFooter);
    const auto menuViewModel = Make<ActionFooterViewModel>(menuFooter);
    // Read once, as bindings would.
    (void)detailsViewModel->Command(), (void)sidesViewModel->LeftAction(), (void)sidesViewModel->RightAction(),
        (void)menuViewModel->RightAction();

    // Declared before the subscriptions whose callbacks write to it, so it is destroyed after
    // them.
    QStringList changes;
    Quillmark::Subscriptions counted;
    // The element type is spelled out because the pointers are of different classes and share only
    // this base. Models and view-models are both watched, as either could announce a change.
    for (ObservableObject* object :
         std::initializer_list<ObservableObject*>{detailsFooter.get(), sidesFooter.get(), menuFooter.get(),
                                                  detailsViewModel.get(), sidesViewModel.get(), menuViewModel.get()})
        counted += object->PropertyChanged.Subscribe([&](const QString& name) { changes.append(name); });
    detailsFooter->Update(*js.Snapshot(details.arg("second")));
    sidesFooter->Update(*js.Snapshot(sides.arg("second")));
    // The menu grows from one item to two, yet nothing visible changes: the button still reads
    // "More", so this too has to stay silent.
    menuFooter->Update(*js.Snapshot(menu.arg("{}, {}")));
    EXPECT_EQ(changes, QStringList());

    Await(detailsViewModel->Command()->ExecuteAsync(QVariant()));
    Await(sidesViewModel->LeftAction()->ExecuteAsync(QVariant()));
    Await(sidesViewModel->RightAction()->ExecuteAsync(QVariant()));
    Await(menuViewModel->RightAction()->ExecuteAsync(QVariant()));
    // The fourth command opened a menu and pushed nothing, so there are three entries, all from
    // the second structure.
    EXPECT_EQ(Runs(), QStringList({"details second", "left second", "right second"}));
    ASSERT_EQ(views->Menus.size(), 1);
    // Two items, not one, show that the menu was built from the latest update.
    EXPECT_EQ(views->Menus[0].Items->ToArray().size(), 2);

    // A right side that turns from a menu into an action runs the action.
    menuFooter->Update(*js.Snapshot(sides.arg("third")));
    Await(menuViewModel->RightAction()->ExecuteAsync(QVariant()));
    EXPECT_EQ(Runs().last(), "right third");
}

TEST_F(ElementFooterModelTest, CaptionValueAndTagFootersFollowTheirUpdates) {
    const auto captionValue = Footer<CaptionValueFooterModel>("({ caption: 'Total' })");
    const auto captionValueViewModel = Make<CaptionValueFooterViewModel>(captionValue);
    // A missing value reads as empty text, so the Value object exists before there is anything to
    // show.
    EXPECT_EQ(captionValueViewModel->Value()->Text(), "");
    const auto caption = captionValueViewModel->Caption();
    captionValue->Update(*js.Snapshot("({ caption: 'Total', value: '42 €' })"));
    EXPECT_EQ(captionValueViewModel->Caption(), caption);
    EXPECT_EQ(captionValueViewModel->Value()->Text(), "42 €");
    // This kind of footer offers no command, so code that uses Command has to reckon with null.
    EXPECT_EQ(captionValueViewModel->Command(), nullptr);

    const auto tags =
        Footer<TagFooterModel>("({ tags: [{ id: 'a', caption: 'Open' }, { id: 'b', caption: 'Late' }] })");
    const auto tagsViewModel = Make<TagFooterViewModel>(tags);
    const auto first = tags->Tags()[0];
    // Tags are matched by id, not by place: 'a' moves from index 0 to 1 and keeps its object, only
    // with a new caption, while 'b' drops out and 'c' comes in front.
    tags->Update(*js.Snapshot("({ tags: [{ id: 'c', caption: 'New' }, { id: 'a', caption: 'Closed' }] })"));
    ASSERT_EQ(tags->Tags().size(), 2);
    EXPECT_EQ(tags->Tags()[1], first);
    EXPECT_EQ(first->Caption(), "Closed");
    EXPECT_EQ(tagsViewModel->Tags().size(), 2);
    // Absent tags empty the list; the old ones are not kept.
    tags->Update(*js.Snapshot("({})"));
    EXPECT_EQ(tagsViewModel->Tags().size(), 0);
}

TEST_F(ElementFooterModelTest, TheElementKeepsUpdatesOrReplacesItsFooterByKind) {
    const auto element = Make<FooterElement>();
    // Goes through the element's own Update, as the choice of footer by type happens there and not
    // in the models.
    const auto update = [&](const QString& props) { element->Update(*js.Snapshot(props), *js.Snapshot("({})")); };
    update("({ footer: { type: 'captionValueFooter', caption: 'A' } })");
    const auto first = std::dynamic_pointer_cast<CaptionValueFooterModel>(element->FooterModel());
    ASSERT_NE(first, nullptr);
    const auto viewModel = factory->GetViewModel(first);
    EXPECT_NE(dynamic_cast<CaptionValueFooterViewModel*>(viewModel.get()), nullptr);
    // Asking twice for the same model gives the same view-model. Null, and a model of an unknown
    // kind, both give null and do not throw.
    EXPECT_EQ(factory->GetViewModel(first), viewModel);
    EXPECT_EQ(factory->GetViewModel(nullptr), nullptr);
    EXPECT_EQ(factory->GetViewModel(Make<OtherFooter>()), nullptr);

    // The same type again updates the model in place, so the view-model made for it stays
    // connected.
    update("({ footer: { type: 'captionValueFooter', caption: 'B' } })");
    EXPECT_EQ(element->FooterModel(), first);
    EXPECT_EQ(first->Caption(), "B");
    // A footer without a type is ignored: the caption remains "B" and does not become "C".
    update("({ footer: { caption: 'C' } })");
    EXPECT_EQ(first->Caption(), "B");

    // Another type replaces the model, so a pointer taken before, such as first, no longer belongs
    // to the element.
    update("({ footer: { type: 'tagFooter' } })");
    EXPECT_NE(std::dynamic_pointer_cast<TagFooterModel>(element->FooterModel()), nullptr);
    // A type that elements do not support is an error for the script's author to see, unlike the
    // missing type above, which changes nothing.
    EXPECT_THROWS(update("({ footer: { type: 'imageFooter' } })"), JsApiInvalidUsageException,
                  "Only ShowDetailsFooter, ActionFooter or TagFooter can be used as footer");
    // An explicit null is the way to remove the footer.
    update("({ footer: null })");
    EXPECT_EQ(element->FooterModel(), nullptr);
}

} // namespace
} // namespace Korvid
