/*
 * Tests the item element and the suggested item element through their models and view models,
 * without rendering them. Props written as script text become a snapshot, go into a model through
 * Update, and are then read back from the model or from a view model built on it. Many cases are
 * tables whose rows pair a piece of script with the expected result. Navigation and the view
 * services are replaced by fakes, so error pages, menus and input blocks can be inspected after an
 * action has run.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/core/ExpectThrows.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeViewServices.h"
#include "ui/elements/ElementsTest.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/elements/item/ItemElementViewModel.h"
#include "ui/elements/item/SuggestedItemElementViewModel.h"
#include "ui/theme/icons/IconUtils.h"

namespace Korvid {
namespace {

class ItemElementModelTest : public ElementsTest {
protected:
    // The first props take the same Update path as later ones. If Update throws, the caller gets
    // no model, so the test of refused props creates its model itself.
    template <class Model = ItemElementModel>
    std::shared_ptr<Model> Item(const QString& props) {
        auto model = Make<Model>();
        Update(*model, props);
        return model;
    }

    // The second argument is an empty options object. The props snapshot is a temporary that lives
    // until the call returns.
    void Update(ElementModelBase& model, const QString& props) { model.Update(*js.Snapshot(props), *none); }

    // The caller names the view model type and the model type is deduced, so one helper serves
    // both kinds of item.
    template <class ViewModel, class Model>
    std::shared_ptr<ViewModel> ViewModelOf(const std::shared_ptr<Model>& model) {
        return Make<ViewModel>(std::make_shared<VirtualCustomElementModel>(u"line"_s), model);
    }

    // The script engine comes from the base class and is therefore ready when this initializer
    // runs.
    const JsSnapshot none = js.Snapshot("({})");
    // Each fake is declared ahead of the ScopedService that registers it, since members are
    // initialized in declaration order. The tests keep these pointers to read what the fakes
    // recorded.
    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    ScopedService navigationService{Service::Navigation, navigation};
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewServices{Service::ViewServices, views};
};

TEST_F(ItemElementModelTest, TheHeadingAndTheLineBelowItComeFromTheFirstTextsGiven) {
    constexpr auto N600 = ApplicationStyle::Neutral_Intensity600;
    constexpr auto N900 = ApplicationStyle::Neutral_Intensity900;
    // The rows rank the heading's sources as heading, description, title, subTitle. A text used as
    // the heading is not repeated below it, and a title that loses is dropped: with 'Pump',
    // 'Order' and 'A-17' the heading is "Pump" and the line is "A-17". The colour follows the
    // source: heading and description give the heading N600, title and subTitle give it N900. In
    // the line below, a subTitle is N600 and a description N900.
    const struct {
        const char* Props;
        const char* Heading;
        ApplicationStyle HeadingColor;
        const char* Line;
        ApplicationStyle LineColor;
    } cases[] = {
        {"{ heading: 'Pump', description: 'Seal worn' }", "Pump", N600, "Seal worn", N900},
        {"{ description: 'Seal worn', title: 'Order' }", "Seal worn", N600, "", N900},
        {"{ description: 'Seal worn', title: 'Order', subTitle: 'A-17' }", "Seal worn", N600, "A-17", N600},
        {"{ heading: 'Pump', title: 'Order', subTitle: 'A-17' }", "Pump", N600, "A-17", N600},
        {"{ title: 'Order', subTitle: 'A-17' }", "Order", N900, "A-17", N600},
        {"{ subTitle: 'A-17' }", "A-17", N900, "", N900},
        // An empty text counts as none.
        {"{ heading: '', title: 'Order' }", "Order", N900, "", N900},
        {"{}", "", ApplicationStyle::General_IntensityBlack, "", N900},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Props);
        // The parentheses make the script engine read the braces as an object literal instead of a
        // block.
        const auto viewModel = ViewModelOf<ItemElementViewModel>(Item(u"("_s + each.Props + u")"_s));
        EXPECT_EQ(viewModel->TextNextToIcon()->Caption()->Text(), each.Heading);
        // The first character is 0 exactly when the expected text is empty, so an empty heading
        // must also be hidden.
        EXPECT_EQ(viewModel->TextNextToIcon()->Caption()->IsVisible(), *each.Heading != 0);
        EXPECT_EQ(viewModel->TextNextToIcon()->ColorStyle(), each.HeadingColor);
        EXPECT_EQ(viewModel->Description()->Text(), each.Line);
        EXPECT_EQ(viewModel->Description()->IsVisible(), *each.Line != 0);
        EXPECT_EQ(viewModel->Description()->TextApplicationStyle(), each.LineColor);
    }

    // The heading is set smaller than a card's title, with a small icon.
    const auto heading = Item("({ heading: 'Pump', icon: 'stock-Tool' })")->HeadingText();
    EXPECT_EQ(heading->FontSize, window.Device().Body1());
    EXPECT_EQ(heading->ImageSize, window.Device().Icon16());
    EXPECT_EQ(heading->ImageSource(), "stock-Tool");
}

TEST_F(ItemElementModelTest, TheRightHandSideIsAQuantityOrOneRoundButtonButNeverTwo) {
    const QString refused = u"Should contain either 'Quantity and Unit' or MenuItems or Action"_s;
    // Being present is what counts for the refusal, not having content: an empty menuItems array
    // beside an iconAction is refused. Alone, a unit without a quantity is accepted, yet together
    // with an iconAction it is refused too.
    const struct {
        const char* Props;
        bool Refused;
        const char* Button;
        const char* Quantity;
    } cases[] = {
        {"{ quantity: '2', unit: 'pcs' }", false, "", "2"},
        {"{ unit: 'pcs' }", false, "", ""},
        {"{ iconAction: { icon: 'stock-Phone', actionAsync: () => 1 } }", false, "stock-Phone", ""},
        {"{ menuItems: [{ caption: 'Remove' }] }", false, "Korvid.svg.icons.More.svg", ""},
        {"{ iconAction: { icon: 'stock-Phone' }, quantity: '2' }", true, "", ""},
        {"{ iconAction: { icon: 'stock-Phone' }, menuItems: [] }", true, "", ""},
        {"{ iconAction: { icon: 'stock-Phone' }, unit: 'pcs' }", true, "", ""},
        // An empty quantity asks for the box all the same.
        {"{ menuItems: [], quantity: '' }", true, "", ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Props);
        // mid(2) cuts the opening brace and blank so that a heading can be put in front: "{ unit:
        // 'pcs' }" becomes "({ heading: 'Pump', unit: 'pcs' })". Each row therefore has to begin
        // with exactly these two characters.
        const QString props = u"({ heading: 'Pump', "_s + QString::fromUtf8(each.Props).mid(2) + u")"_s;
        if (each.Refused) {
            // Created outside the throwing call so that the model is still there to be examined
            // after the exception.
            const auto model = Make<ItemElementModel>();
            EXPECT_THROWS(Update(*model, props), JsApiInvalidUsageException, refused);
            // What comes before the check is applied.
            EXPECT_EQ(model->HeadingText()->Caption(), "Pump");
            continue;
        }
        const auto model = Item(props);
        // The model has no IconAction at all when no button is asked for, so the pointer is tested
        // before its source is read.
        EXPECT_EQ(model->IconAction() ? model->IconAction()->Source() : QString(),
                  *each.Button ? IconUtils::GetIcon(QString::fromUtf8(each.Button)) : QString());
        EXPECT_EQ(model->Quantity(), *each.Quantity ? QString::fromUtf8(each.Quantity) : QString());
        // The view model's IconAction is dereferenced for rows without a button as well, so it
        // must exist there and merely be invisible.
        EXPECT_EQ(ViewModelOf<ItemElementViewModel>(model)->IconAction()->IsVisible(), *each.Button != 0);
    }
}

TEST_F(ItemElementModelTest, TheIconActionTakesItsColourStyleAtItsStrongShade) {
    // The styles are script source, quotes included, which lets undefined stand in the same column
    // as the strings. 'brand', 'purple' and undefined share the primary colour.
    const struct {
        const char* Style;
        ApplicationStyle Fill;
    } cases[] = {
        {"'Danger'", ApplicationStyle::Danger_Intensity600},
        {"'brand'", ApplicationStyle::Primary_Intensity600},
        {"'purple'", ApplicationStyle::Primary_Intensity600},
        {"undefined", ApplicationStyle::Primary_Intensity600},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Style);
        // Doubled braces come out as single ones, so the first row yields "({ iconAction: { icon:
        // 'stock-Phone', colorStyle: 'Danger' } })".
        const auto model = Item(Format("({{ iconAction: {{ icon: 'stock-Phone', colorStyle: {} }} }})", each.Style));
        EXPECT_EQ(ViewModelOf<ItemElementViewModel>(model)->IconAction()->ApplicationStyle(), each.Fill);
    }
    // The more button keeps the neutral grey of image buttons.
    EXPECT_EQ(Item("({ menuItems: [] })")->IconAction()->ApplicationStyle(), ApplicationStyle::Neutral_Intensity600);
}

TEST_F(ItemElementModelTest, QuantityAndUnitMakeOneTextOnlyWithAQuantity) {
    // The box and the unit are decided separately. A unit alone is visible while the box is hidden
    // and the joined text is empty; a quantity alone gives "2" with no trailing blank.
    const struct {
        const char* Quantity;
        const char* Unit;
        const char* Joined;
        bool IsBoxShown;
        bool IsUnitShown;
    } cases[] = {
        {"'2'", "'pcs'", "2 pcs", true, true},
        {"'2'", "undefined", "2", true, false},
        {"'3'", "''", "3", true, false},
        {"undefined", "'pcs'", "", false, true},
        // Blanks are no quantity, but are not trimmed from one.
        {"'   '", "'kg'", "", false, true},
        {"' 4'", "'m'", " 4 m", true, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.Quantity) + " " + each.Unit);
        const QString props = Format("({{ quantity: {}, unit: {} }})", each.Quantity, each.Unit);
        const auto item = ViewModelOf<ItemElementViewModel>(Item(props));
        // The same props go through both kinds of item, because the joined text and both
        // visibility flags are read through their common base view model.
        const auto suggested = ViewModelOf<SuggestedItemElementViewModel>(Item<SuggestedItemElementModel>(props));
        // The element type is spelled out because the two pointers have different classes and a
        // plain braced list could not be deduced. The shared pointers item and suggested keep the
        // objects alive during the loop.
        for (const BaseItemElementViewModel* viewModel :
             std::initializer_list<BaseItemElementViewModel*>{item.get(), suggested.get()}) {
            EXPECT_EQ(viewModel->QuantityAndUnit(), each.Joined);
            EXPECT_EQ(viewModel->HasQuantity(), each.IsBoxShown);
            EXPECT_EQ(viewModel->Unit()->IsVisible(), each.IsUnitShown);
        }
    }
}

TEST_F(ItemElementModelTest, AnUpdateFollowsTheDataAndKeepsWhatDidNotChange) {
    const auto model = Item("({ heading: 'Pump', tags: [{ id: 'state', caption: 'Open' }], menuItems: [] })");
    const auto viewModel = ViewModelOf<ItemElementViewModel>(model);
    // Kept to compare identity after the update: the caption changes from "Open" to "Done", but
    // the tag object must be the same.
    const auto tag = model->Tags()[0];
    ASSERT_TRUE(viewModel->IconAction()->IsVisible());
    EXPECT_FALSE(viewModel->HasQuantity());

    // A quantity given later shows in place of the dropped menu, and the tag of the same id stays.
    Update(*model, "({ heading: 'Pump', tags: [{ id: 'state', caption: 'Done' }], quantity: '2', unit: 'pcs' })");
    EXPECT_FALSE(viewModel->IconAction()->IsVisible());
    EXPECT_EQ(viewModel->QuantityAndUnit(), "2 pcs");
    EXPECT_EQ(model->Tags()[0], tag);
    EXPECT_EQ(viewModel->Tags()[0]->Caption(), "Done");
    EXPECT_TRUE(viewModel->IsTagListVisible());

    // Options left out of an update are cleared, not remembered, so the quantity and the tags
    // disappear. That is also why the heading is repeated in each update.
    Update(*model, "({ heading: 'Pump' })");
    EXPECT_FALSE(viewModel->HasQuantity());
    EXPECT_FALSE(viewModel->IsTagListVisible());
    EXPECT_EQ(viewModel->FooterViewModel(), nullptr);
}

TEST_F(ItemElementModelTest, TheRoundButtonStaysAcrossUpdatesAndRunsTheLatestAction) {
    // A global array lets the functions of successive props write to one record that outlives each
    // update.
    js.Run("globalThis.runs = []");
    const auto model = Item("({ iconAction: { icon: 'stock-Phone', actionAsync: () => runs.push('first') } })");
    const auto button = model->IconAction();
    Update(*model, "({ iconAction: { icon: 'stock-Mail', actionAsync: () => runs.push('second') } })");
    // The button object must survive although both its icon and its function were replaced.
    EXPECT_EQ(model->IconAction(), button);
    EXPECT_EQ(button->Source(), IconUtils::GetIcon(u"stock-Mail"_s));
    const auto viewModel = ViewModelOf<ItemElementViewModel>(model);
    Await(viewModel->IconAction()->CommandAsync()->ExecuteAsync(QVariant()));
    // "first" must be missing, since the function of the replaced props may no longer run.
    EXPECT_EQ(js.Eval("runs.join()"), "second");

    // Without a function there is nothing to run, and the button says so.
    Update(*model, "({ iconAction: { icon: 'stock-Mail' } })");
    EXPECT_FALSE(viewModel->IconAction()->CommandAsync()->CanExecute(QVariant()));
    // Giving a function again must make the button usable after it had none, so the record grows
    // to "second,third".
    Update(*model, "({ iconAction: { icon: 'stock-Mail', actionAsync: () => runs.push('third') } })");
    Await(viewModel->IconAction()->CommandAsync()->ExecuteAsync(QVariant()));
    EXPECT_EQ(js.Eval("runs.join()"), "second,third");
}

TEST_F(ItemElementModelTest, AFailingRoundActionGoesToTheErrorPageUnderItsNameAndFreesTheInput) {
    // The function is asynchronous, so its error arrives as a rejected promise. Await must still
    // return normally, with the failure turned into an error page.
    const auto model = Item("({ iconAction: { icon: 'stock-Phone', actionAsync: async () => {"
                            "    throw new Error('The line is busy.'); } } })");
    Await(ViewModelOf<ItemElementViewModel>(model)->IconAction()->CommandAsync()->ExecuteAsync(QVariant()));
    // The recorded entry holds the page's title and the script's message, parted by a bar.
    EXPECT_EQ(views->ErrorPages,
              QStringList({"ItemElementModel.IconActionAction thrown an Exception.|The line is busy."}));
    // A block left behind by the failed action would keep this count above 0.
    EXPECT_EQ(navigation->InputBlocks, 0);

    // The more button hands the script's menu to the view services, anchored at the tapped button.
    const auto menu = Item("({ menuItems: [{ id: 'remove', caption: 'Remove' }] })");
    Await(ViewModelOf<ItemElementViewModel>(menu)->IconAction()->CommandAsync()->ExecuteAsync(QVariant()));
    ASSERT_EQ(views->Menus.size(), 1);
    // The items must still be the script's own array at this point, not a list already converted.
    EXPECT_TRUE(views->Menus[0].Items->IsArray());
}

TEST_F(ItemElementModelTest, AnActionUriWinsOverTheActionFunction) {
    // Going through the factory also checks that both keywords lead to a model derived from
    // BaseItemElementModel.
    for (const char* keyword : {"itemElement", "suggestedItemElement"}) {
        SCOPED_TRACE(keyword);
        const auto model = factory->GetModel(
            QString::fromUtf8(keyword),
            *js.Snapshot("({ actionUri: 'https://host/applicationInfoPage', actionAsync: () => 1 })"), *none);
        ASSERT_NE(std::dynamic_pointer_cast<BaseItemElementModel>(model), nullptr);
        EXPECT_EQ(model->ActionUri(), NavigationUri(u"https://host/applicationInfoPage"_s));
        // The losing function is not kept beside the address, so there is no second way to trigger
        // the card.
        EXPECT_EQ(model->ActionAsync(), nullptr);
        // The choice is made anew on each update: once the address is gone, the function takes
        // effect and the stored address is reset.
        Update(*model, "({ actionAsync: () => 1 })");
        EXPECT_EQ(model->ActionUri(), std::nullopt);
        EXPECT_NE(model->ActionAsync(), nullptr);
    }
}

TEST_F(ItemElementModelTest, ASuggestedItemIgnoresTitlesAndButtonsAndRefusesNothing) {
    // An ItemElementModel would throw on these props, because an iconAction meets a quantity. Here
    // Item must return normally, and the description moves up to the heading because the title is
    // not considered.
    const auto model = Item<SuggestedItemElementModel>(
        "({ title: 'Order', subTitle: 'A-17', description: 'Seal kit', quantity: '5', unit: 'm',"
        "   iconAction: { icon: 'stock-Phone' }, menuItems: [] })");
    const auto viewModel = ViewModelOf<SuggestedItemElementViewModel>(model);
    EXPECT_EQ(viewModel->TextNextToIcon()->Caption()->Text(), "Seal kit");
    EXPECT_EQ(viewModel->TextNextToIcon()->ColorStyle(), ApplicationStyle::Neutral_Intensity600);
    EXPECT_FALSE(viewModel->Description()->IsVisible());
    EXPECT_EQ(viewModel->QuantityAndUnit(), "5 m");
    EXPECT_EQ(model->HeadingText()->FontSize, window.Device().Caption());

    // With a heading given, the description is free again and returns to the line below.
    Update(*model, "({ heading: 'Pump', description: 'Seal kit' })");
    EXPECT_EQ(viewModel->TextNextToIcon()->Caption()->Text(), "Pump");
    EXPECT_EQ(viewModel->Description()->Text(), "Seal kit");
}

} // namespace
} // namespace Korvid
