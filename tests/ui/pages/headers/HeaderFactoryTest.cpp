/*
 * Runs script descriptions of page headers through a HeaderFactory and checks the models and
 * view-models that come out. A description is a JavaScript object literal that the TestEngine
 * snapshots; the factory then updates the model it is handed or answers with a new one, and
 * GetPageHeaderViewModel gives the view-model for it. A kept model is changed in place, so several
 * tests hold an object from a first call and look at that same object after a second one. The
 * refusal tests also check that a rejected description leaves the current model as it was.
 */
#include "ui/pages/headers/HeaderFactory.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "scripting/errors/ScriptOptionException.h"
#include "support/logging/LogCapture.h"
#include "support/scripting/TestEngine.h"
#include "support/ui/TestWindow.h"
#include "ui/pages/headers/detailed/DetailedHeaderModel.h"
#include "ui/pages/headers/detailed/DetailedHeaderViewModel.h"
#include "ui/pages/headers/simple/SimpleHeaderModel.h"
#include "ui/pages/headers/simple/SimpleHeaderViewModel.h"
#include "ui/theme/icons/Icon.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

class HeaderFactoryTest : public testing::Test {
protected:
    // A null current model means there is nothing to update, so a new one is made. The pointer is
    // taken by value: a caller that passes its own variable still holds the model afterwards. The
    // last argument, the page, is null throughout these tests.
    std::shared_ptr<IPageHeaderModel> Apply(std::shared_ptr<IPageHeaderModel> current, const QString& header) {
        return factory.CreateOrUpdatePageHeaderModel(std::move(current), js.Snapshot(header), nullptr);
    }

    // Snapshot and factory call both run inside the try, so an error from either is seen. Only
    // Error and types derived from it are caught; another exception leaves the helper and fails
    // the test. Without an exception the fallback text makes the caller's comparison fail with a
    // readable message.
    template <class Error>
    QString MessageOf(std::shared_ptr<IPageHeaderModel> current, const QString& header) {
        try {
            Apply(std::move(current), header);
        } catch (const Error& error) {
            return error.Message();
        }
        return u"nothing thrown"_s;
    }

    // Destruction runs in reverse order: the factory goes first, then the window, and the script
    // engine last.
    TestEngine js;
    TestWindow window; // for the colours of buttons
    HeaderFactory factory;
};

TEST_F(HeaderFactoryTest, KeepsTheModelWhileTheKindStaysAndReplacesItWhenTheKindChanges) {
    const auto simple = Apply(nullptr, "{ type: 'simple', title: 'Orders' }");
    const auto simpleModel = std::dynamic_pointer_cast<SimpleHeaderModel>(simple);
    ASSERT_TRUE(simpleModel);
    // The comparison adds 1 for a change of Title and 0 for other properties, so the count goes
    // from 0 after an equal title to 1 after 'Open orders'.
    int titleChanges = 0;
    const Subscription changes =
        simpleModel->PropertyChanged.Subscribe([&](const QString& name) { titleChanges += name == u"Title"; });
    EXPECT_EQ(Apply(simple, "{ type: 'simple', title: 'Orders' }"), simple);
    EXPECT_EQ(titleChanges, 0);
    EXPECT_EQ(Apply(simple, "{ type: 'simple', title: 'Open orders' }"), simple);
    EXPECT_EQ(titleChanges, 1);
    EXPECT_EQ(simpleModel->Title(), "Open orders");

    // The current model is a simple one, so a detailed description can't be applied to it and a
    // different object comes back.
    const auto detailed = Apply(simple, "{ type: 'detailed', titles: ['Pump'], minimizable: true }");
    ASSERT_TRUE(std::dynamic_pointer_cast<DetailedHeaderModel>(detailed));
    EXPECT_TRUE(detailed->Minimizable());
    // Leaving out minimizable sets it back to false on the kept model; a missing key does not mean
    // that the earlier value stays.
    EXPECT_EQ(Apply(detailed, "{ type: 'detailed', titles: ['Pump'] }"), detailed);
    EXPECT_FALSE(detailed->Minimizable());
    EXPECT_FALSE(simple->Minimizable());

    // Once the page holds a header of the other kind, nothing keeps the old model and its view-model alive.
    std::shared_ptr<IPageHeaderModel> held =
        Apply(nullptr, "{ type: 'simple', title: 'Orders', action: { type: 'action', actionAsync: () => 1 } }");
    // The title, the button and its command are requested before the replacement, so that a
    // reference cycle through one of them would show up below as a model that never expires.
    auto viewModel = std::dynamic_pointer_cast<SimpleHeaderViewModel>(factory.GetPageHeaderViewModel(held));
    ASSERT_TRUE(viewModel && viewModel->Title() && viewModel->ImageButtonViewModel()->CommandAsync());
    // Weak pointers watch both objects without keeping them alive.
    const std::weak_ptr<IPageHeaderModel> replaced = held;
    const std::weak_ptr<SimpleHeaderViewModel> replacedViewModel = viewModel;
    // The assignment drops the test's last strong reference to the simple model, and the reset
    // after it the one to the view-model. Whatever still held either of them, such as a strong
    // cache in the factory, would make the checks fail.
    held = Apply(held, "{ type: 'detailed', titles: ['Pump'] }");
    viewModel.reset();
    EXPECT_TRUE(replaced.expired());
    EXPECT_TRUE(replacedViewModel.expired());
}

TEST_F(HeaderFactoryTest, AButtonWhoseActionIsNoFunctionIsRefusedByNameWhenTheHeaderIsRead) {
    // No view-model is made and no button is pressed here: reading the header is enough to raise
    // the error. The message names the key and the kind of value found, an object for {}.
    EXPECT_EQ(MessageOf<ScriptOptionException>(
                  nullptr,
                  "{ type: 'simple', title: 'Orders', action: { type: 'action', id: 'add', icon: 'stock-Plus', "
                  "actionAsync: {} } }"),
              "The option 'actionAsync' must be a function; it is an object.");
}

TEST_F(HeaderFactoryTest, AnUnchangedHeaderCreatesAndAnnouncesNothing) {
    // What the views bind to.
    const auto shownBy = [](const std::shared_ptr<HeaderViewModelBase>& viewModel) {
        // The lists hold pointers, so comparing two of them tests for the same objects and not for
        // equal contents.
        if (const auto simple = std::dynamic_pointer_cast<SimpleHeaderViewModel>(viewModel))
            return std::vector<std::shared_ptr<QObject>>{simple->Title(), simple->ImageButtonViewModel(),
                                                         simple->ImageButtonViewModel()->CommandAsync()};
        const auto detailed = std::dynamic_pointer_cast<DetailedHeaderViewModel>(viewModel);
        return std::vector<std::shared_ptr<QObject>>{detailed->Title1(), detailed->Title2(), detailed->Title3(),
                                                     detailed->Title3Desktop()};
    };
    // Each run of a page's generator gives new objects and new functions, even when nothing changed.
    for (const QString header :
         {"{ type: 'simple', title: 'Orders', colorStyle: 'brand', action: { type: 'action', actionAsync: () => 1 } }",
          "{ type: 'simple', title: 'Orders', action: { type: 'menu', menuItems: [{ caption: 'Add' }] } }",
          "{ type: 'detailed', titles: ['Pump', 'P-100', 'Hall 3'], minimizable: true, colorStyle: 'brand' }"}) {
        const auto model = Apply(nullptr, header);
        const auto viewModel = factory.GetPageHeaderViewModel(model);
        const auto shown = shownBy(viewModel);
        // A change can be announced by the header model or, for a simple header, by its button
        // model, so both are watched.
        std::vector<std::shared_ptr<ObservableObject>> observed{std::dynamic_pointer_cast<ObservableObject>(model)};
        if (const auto simple = std::dynamic_pointer_cast<ISimpleHeaderModel>(model))
            observed.push_back(simple->ButtonModel());
        // The handlers write to this list by reference. It is declared before the subscriptions
        // and therefore outlives them.
        QStringList changes;
        std::vector<Subscription> subscriptions;
        for (const auto& object : observed)
            subscriptions.push_back(object->PropertyChanged.Subscribe([&](const QString& name) { changes << name; }));

        // The same text is evaluated a second time, which yields a new actionAsync function in the
        // first case. Comparing functions by identity would report a change here.
        EXPECT_EQ(Apply(model, header), model) << header;
        EXPECT_EQ(changes, QStringList()) << header;
        EXPECT_EQ(shownBy(viewModel), shown) << header << ": the view-model made new objects";
    }
}

TEST_F(HeaderFactoryTest, RefusesAMissingHeaderAndTypesItDoesNotKnow) {
    try {
        // A null snapshot stands for a header that was not given at all, which has its own
        // message, apart from that for an unknown type.
        factory.CreateOrUpdatePageHeaderModel(nullptr, nullptr, nullptr);
        ADD_FAILURE() << "a missing header was taken";
    } catch (const JsApiInvalidUsageException& error) {
        EXPECT_EQ(error.Message(), "Header of the details page is mandatory.");
    }
    const auto current = Apply(nullptr, "{ type: 'simple', title: 'Orders' }");
    // The type is matched with its exact case, so 'Simple' is refused although 'simple' is known.
    // A missing, empty or numeric type ends in the same message.
    for (const QString header :
         {"{}", "{ type: '' }", "{ type: 'Simple' }", "{ type: 'DETAILED' }", "{ type: 'tabbed' }", "{ type: 1 }"})
        EXPECT_EQ(MessageOf<JsApiInvalidUsageException>(current, header), "Not valid header type given.") << header;
    // The refused descriptions were applied to this model, which still has its title.
    EXPECT_EQ(std::dynamic_pointer_cast<ISimpleHeaderModel>(current)->Title(), "Orders");
}

TEST_F(HeaderFactoryTest, OnlyTheBrandStyleGivesTheBrandColours) {
    // ColorStyle is pasted into the script as source text, hence the inner quotes: "'brand'"
    // becomes a string, while "undefined" becomes the undefined value. Both 'brand' and 'primary'
    // count, in either case; other names and a missing style give the neutral colours.
    const struct {
        QString ColorStyle;
        bool IsDefaultStyle;
    } cases[] = {{"'brand'", true},    {"'BRAND'", true}, {"'Primary'", true}, {"'primary'", true},
                 {"'Accent1'", false}, {"'blue'", false}, {"undefined", false}};
    for (const auto& [colorStyle, isDefaultStyle] : cases) {
        const auto model = Apply(nullptr, "{ type: 'detailed', titles: ['Pump'], colorStyle: " + colorStyle + " }");
        EXPECT_EQ(model->IsDefaultStyle(), isDefaultStyle) << colorStyle;
        const auto viewModel = factory.GetPageHeaderViewModel(model);
        EXPECT_EQ(viewModel->TitleApplicationStyle(), isDefaultStyle ? ApplicationStyle::BrandHeader_ForegroundPrimary
                                                                     : ApplicationStyle::Neutral_Intensity900);
    }

    const auto model = Apply(nullptr, "{ type: 'simple', title: 'Orders' }");
    const auto viewModel = std::dynamic_pointer_cast<SimpleHeaderViewModel>(factory.GetPageHeaderViewModel(model));
    ASSERT_TRUE(viewModel);
    // Asking twice for the same model gives the same view-model.
    EXPECT_EQ(factory.GetPageHeaderViewModel(model), viewModel);
    const auto neutral =
        std::tuple(viewModel->TitleApplicationStyle(), viewModel->BackButtonFillColorApplicationStyle(),
                   viewModel->BackButtonBackgroundColorApplicationStyle(),
                   viewModel->AssistantButtonFillColorApplicationStyle(), viewModel->IndicatorColor());
    EXPECT_EQ(neutral, std::tuple(ApplicationStyle::Neutral_Intensity900, ApplicationStyle::Neutral_Intensity600,
                                  ApplicationStyle::Neutral_Intensity100, ApplicationStyle::Primary_Intensity400,
                                  ApplicationStyle::Neutral_Intensity900));
    // The result can be dropped because the model is updated in place. The view-model obtained
    // earlier must now answer with the brand colours, without being requested again.
    Apply(model, "{ type: 'simple', title: 'Orders', colorStyle: 'brand' }");
    const auto brand = std::tuple(viewModel->TitleApplicationStyle(), viewModel->BackButtonFillColorApplicationStyle(),
                                  viewModel->BackButtonBackgroundColorApplicationStyle(),
                                  viewModel->AssistantButtonFillColorApplicationStyle(), viewModel->IndicatorColor());
    EXPECT_EQ(brand, std::tuple(ApplicationStyle::BrandHeader_ForegroundPrimary,
                                ApplicationStyle::BrandHeader_ForegroundPrimary, ApplicationStyle::BrandHeader_Ellipse,
                                ApplicationStyle::BrandHeader_Orbek, ApplicationStyle::BrandHeader_TabActive));
}

TEST_F(HeaderFactoryTest, ASimpleHeaderKeepsOneButtonThatFollowsTheAction) {
    const auto model =
        std::dynamic_pointer_cast<ISimpleHeaderModel>(Apply(nullptr, "{ type: 'simple', title: 'Orders' }"));
    const auto button = model->ButtonModel();
    // The button exists even without an action and is merely hidden, so whoever holds it need not
    // deal with a null or a replaced object when an action appears later.
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->IsVisible());
    Apply(model, "{ type: 'simple', title: 'Orders', action: { type: 'menu', id: 'more', menuItems: [{}] } }");
    EXPECT_EQ(model->ButtonModel(), button);
    EXPECT_TRUE(button->IsVisible());
    // The action names no icon, yet the button has one.
    EXPECT_EQ(button->Source(), Icon::More);

    // A model can also be built directly, from a title and an existing button. Without a colour
    // style it is not in the default style.
    const SimpleHeaderModel edited(nullptr, u"New order"_s, button);
    EXPECT_EQ(edited.Title(), "New order");
    EXPECT_FALSE(edited.IsDefaultStyle());
}

TEST_F(HeaderFactoryTest, DetailedTitlesNeedAFirstTextAndShowUpToThreeLines) {
    // With 'A', 'B', 'C' the desktop form of the third title puts a bullet between U+FEFF
    // characters before the C. If the second title is null or blank, the bullet is left out and
    // the text is plain "C". With four titles the desktop form is empty and 'D' appears in no
    // line.
    const struct {
        QString Titles;
        QStringList Lines; // Title1, Title2, Title3, Title3Desktop
    } cases[] = {
        {"['A']", {"A", "", "", ""}},
        {"['A', 'B']", {"A", "B", "", ""}},
        {"['A', 'B', 'C']", {"A", "B", "C", u"\uFEFF \u2022 \uFEFFC"_s}},
        {"['A', null, 'C']", {"A", "", "C", "C"}},
        {"['A', '  ', 'C']", {"A", "  ", "C", "C"}},
        {"['A', 'B', 'C', 'D']", {"A", "B", "C", ""}},
        // Accepted by the model; the first line is then empty and hidden rather than read past the end.
        {"[]", {"", "", "", ""}},
    };
    for (const auto& [titles, lines] : cases) {
        const auto model = Apply(nullptr, "{ type: 'detailed', titles: " + titles + " }");
        const auto viewModel =
            std::dynamic_pointer_cast<DetailedHeaderViewModel>(factory.GetPageHeaderViewModel(model));
        ASSERT_TRUE(viewModel) << titles;
        // The order must match that of Lines, since both are read with the same index.
        const ObjectList<LabelViewModel> labels{viewModel->Title1(), viewModel->Title2(), viewModel->Title3(),
                                                viewModel->Title3Desktop()};
        for (qsizetype line = 0; line < 4; ++line) {
            EXPECT_EQ(labels[line]->Text(), lines[line]) << titles << " line " << line;
            // Visibility depends on the text being empty, not blank: the second title of two
            // spaces is still visible.
            EXPECT_EQ(labels[line]->IsVisible(), !lines[line].isEmpty()) << titles << " line " << line;
        }
    }
}

TEST_F(HeaderFactoryTest, ABadTitleListChangesNothing) {
    const auto model = std::dynamic_pointer_cast<IDetailedHeaderModel>(
        Apply(nullptr, "{ type: 'detailed', titles: ['Pump', 'P-100'], minimizable: true, colorStyle: 'brand' }"));
    // An empty, null or undefined first title is refused, whereas an empty list is accepted and a
    // null in second place is allowed.
    for (const QString titles : {"['', 'B']", "[null]", "[undefined, 'B']"}) {
        EXPECT_EQ(MessageOf<ArgumentException>(model, "{ type: 'detailed', titles: " + titles + " }"),
                  "First Argument can not be null or empty (Parameter 'titles')")
            << titles;
    }
    EXPECT_THAT(MessageOf<ArgumentException>(model, "{ type: 'detailed' }").toStdString(),
                testing::HasSubstr("titles"));
    // The refused descriptions leave out minimizable and colorStyle. Had they been applied even in
    // part, these flags could have fallen back to false.
    EXPECT_EQ(model->Title(), QStringList({"Pump", "P-100"}));
    EXPECT_TRUE(model->Minimizable());
    EXPECT_TRUE(model->IsDefaultStyle());
}

TEST_F(HeaderFactoryTest, AKeyOfTheWrongTypeIsRefusedAndChangesNothing) {
    const QString simple = "{ type: 'simple', title: 'Orders', colorStyle: 'brand' }";
    const QString detailed = "{ type: 'detailed', titles: ['Pump'], minimizable: true, colorStyle: 'brand' }";
    // Several broken descriptions put a valid 'Other' before the bad key. An update that wrote key
    // by key would leave that title behind, so the whole description has to be checked before the
    // model changes.
    for (const auto& [valid, broken] : std::initializer_list<std::pair<QString, QString>>{
             {simple, "{ type: 'simple', title: 5 }"},
             {simple, "{ type: 'simple', title: 'Other', colorStyle: 1 }"},
             {simple, "{ type: 'simple', title: 'Other', action: 'add' }"},
             {detailed, "{ type: 'detailed', titles: 'Other' }"},
             {detailed, "{ type: 'detailed', titles: ['Other', 2] }"},
             {detailed, "{ type: 'detailed', titles: ['Other'], minimizable: 'yes' }"},
         }) {
        const auto model = Apply(nullptr, valid);
        EXPECT_THROW(Apply(model, broken), ArgumentException) << broken;
        EXPECT_TRUE(model->IsDefaultStyle()) << broken;
        if (const auto header = std::dynamic_pointer_cast<ISimpleHeaderModel>(model))
            EXPECT_EQ(header->Title(), "Orders") << broken;
        if (const auto header = std::dynamic_pointer_cast<IDetailedHeaderModel>(model)) {
            EXPECT_EQ(header->Title(), QStringList{"Pump"}) << broken;
            EXPECT_TRUE(header->Minimizable()) << broken;
        }
    }
}

TEST_F(HeaderFactoryTest, AModelWithoutAViewModelIsLogged) {
    const LogCapture log;
    // A bare HeaderModelBase is neither a simple nor a detailed model. The factory answers with
    // null instead of throwing, and the error in the log names the model's type.
    EXPECT_EQ(factory.GetPageHeaderViewModel(Make<HeaderModelBase>()), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "PageHeaderViewModel for the model (Korvid.HeaderModelBase) is not defined"))
        << log.Text();
}

} // namespace
} // namespace Korvid
