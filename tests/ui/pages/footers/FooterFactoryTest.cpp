/*
 * These tests hand footer descriptions written as script text to a FooterFactory and check which
 * model and view model come back. A description of the current model's kind updates that model in
 * place, another kind replaces it, and an absent description gives a model without a footer.
 * Asking again for a model's view model gives the same object, so most checks compare pointers,
 * not contents. Refusals surface as exceptions while the description is read. The second fixture
 * taps buttons and watches change notifications, so it builds on FootersTest with its page,
 * services and window.
 */
#include "ui/pages/footers/FooterFactory.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "framework/collections/ObjectList.h"
#include "scripting/errors/ScriptOptionException.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "support/scripting/TestEngine.h"
#include "support/services/FakeApplicationConfiguration.h"
#include "support/services/ScopedService.h"
#include "ui/pages/footers/FootersTest.h"
#include "ui/pages/footers/action_menu/ActionMenuPageFooterModel.h"
#include "ui/pages/footers/action_small/ActionFooterSmallModel.h"
#include "ui/pages/footers/navigation/NavigationFooterModel.h"
#include "ui/pages/footers/no_footer/NoFooterModel.h"
#include "ui/pages/footers/no_footer/NoFooterViewModel.h"
#include "ui/pages/footers/primary/PrimaryActionFooterViewModel.h"
#include "ui/pages/footers/simple/SimpleFooterModel.h"
#include "ui/pages/segments/actions/ContextActionsModel.h"
#include "ui/pages/segments/infobar/InfoBarFactory.h"
#include "ui/pages/segments/infobar/InfoListViewModel.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

// Needs only a script engine and a factory; no page owner is set and no window is opened.
class FooterFactoryTest : public testing::Test {
protected:
    // An empty text stands for a page that gives no footer: the factory then receives a null
    // snapshot, not a script value such as undefined.
    std::shared_ptr<IPageFooterModel> Apply(const std::shared_ptr<IPageFooterModel>& current, const QString& footer) {
        return factory.CreateOrUpdatePageFooterModel(current, footer.isEmpty() ? nullptr : js.Snapshot(footer));
    }

    // Declared before the factory, so the engine is destroyed after it.
    TestEngine js;
    FooterFactory factory;
};

TEST_F(FooterFactoryTest, APageWithoutAFooterKeepsItsEmptyFooterAndItsViewModel) {
    const auto first = Apply(nullptr, {});
    ASSERT_TRUE(std::dynamic_pointer_cast<INoFooterModel>(first));
    const auto viewModel = factory.GetViewModel(first);
    EXPECT_TRUE(std::dynamic_pointer_cast<NoFooterViewModel>(viewModel));
    // The shared instance is the answer for a null model, so a model without a footer must get a
    // view model of its own.
    EXPECT_NE(viewModel, NoFooterViewModel::Instance());

    // Both sides are shared pointers, so this demands the very same object, not merely an equal
    // one.
    EXPECT_EQ(Apply(first, {}), first);
    EXPECT_EQ(factory.GetViewModel(first), viewModel);
}

TEST_F(FooterFactoryTest, RefusesATypeThatIsNotExactlyAFooterKind) {
    const auto current = Apply(nullptr, {});
    // The first text is script source for the type, the second is how the message describes the
    // value. Texts are quoted as they stand, so differences in case or spacing show, while other
    // values are named by their sort.
    const std::pair<QString, QString> cases[] = {{"'NavigationFooter'", "'NavigationFooter'"},
                                                 {"''", "''"},
                                                 {"'simple Footer'", "'simple Footer'"},
                                                 {"1", "a number"},
                                                 {"{}", "an object"},
                                                 {"undefined", "undefined"}};
    for (const auto& [type, described] : cases) {
        try {
            // The round brackets make the script an expression; without them the braces would open
            // a block.
            Apply(current, "({ type: " + type + ", primaryAction: {} })");
            // Reached only when nothing was thrown, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << type.toStdString();
        } catch (const ScriptOptionException& error) {
            // For the type 1 the message ends in: it is a number. The two raw literals are joined
            // before the description is added.
            EXPECT_EQ(error.Message(), R"(The option 'footer.type' must be "actionMenuFooter", "actionFooterSmall", )"
                                       R"("navigationFooter" or "simpleFooter"; it is )" +
                                           described + u'.');
        }
    }
}

TEST_F(FooterFactoryTest, AFooterOfTheSameKindIsUpdatedInPlaceAndOneOfAnotherKindReplacesIt) {
    // The placeholder %1 takes the caption, so the two descriptions differ in nothing else.
    const QString navigation = R"(({ type: 'navigationFooter', primaryAction: { caption: '%1' }, leftOuterAction: {},
        items: { type: 'detailedMenu', options: [] } }))";
    const auto first = Apply(nullptr, navigation.arg("Add"));
    const auto viewModel = factory.GetViewModel(first);
    // The same pointer comes back although the caption changed; the caption check below shows that
    // the new description was really read.
    EXPECT_EQ(Apply(first, navigation.arg("New")), first);
    EXPECT_EQ(factory.GetViewModel(first), viewModel);
    EXPECT_EQ(std::dynamic_pointer_cast<IPrimaryActionPageFooterModel>(first)->PrimaryButtonModel()->Caption(), "New");

    const auto simple = Apply(first, "({ type: 'simpleFooter', primaryAction: {} })");
    EXPECT_TRUE(std::dynamic_pointer_cast<ISimpleFooterModel>(simple));
    // The old view model is still held by the local variable, so its address cannot be reused and
    // the inequality is meaningful.
    EXPECT_NE(factory.GetViewModel(simple), viewModel);
    // Dropping the footer counts as a change of kind too: the simple footer gives way to a model
    // without one.
    EXPECT_TRUE(std::dynamic_pointer_cast<INoFooterModel>(Apply(simple, {})));
}

TEST_F(FooterFactoryTest, AnActionThatIsNoFunctionIsRefusedByNameWhenTheFooterIsRead) {
    // The bad action sits in a different place each time: the primary, the secondary and the right
    // outer action. No button is tapped, so the refusal must come from reading.
    const std::pair<const char*, const char*> cases[] = {
        {"({ type: 'simpleFooter', primaryAction: { caption: 'Add', actionAsync: {} } })", "an object"},
        {"({ type: 'actionMenuFooter', primaryAction: {}, menu: { caption: 'M', items: [] }, "
         "secondaryAction: { caption: 'More', actionAsync: 'x' } })",
         "a text"},
        {"({ type: 'actionFooterSmall', primaryAction: {}, leftOuterAction: { caption: 'L', items: [] }, "
         "rightOuterAction: { caption: 'R', actionAsync: 42 } })",
         "a number"},
    };
    for (const auto& [footer, what] : cases) {
        SCOPED_TRACE(footer);
        EXPECT_THROWS(Apply(nullptr, QString::fromUtf8(footer)), ScriptOptionException,
                      Format("The option 'actionAsync' must be a function; it is {}.", what));
    }
}

/// Each run of a page's generator gives new objects and new functions, even when nothing changed.
class FooterUpdateTest : public FootersTest {
protected:
    // Lists the primary button first and then those of the model's kind: one button for a simple
    // footer, three for either action footer and five for navigation. The casts that do not match
    // give null and add nothing. The model must have a primary action, because that cast is used
    // unchecked.
    static ObjectList<ImageButtonExModel> ButtonsOf(const std::shared_ptr<IPageFooterModel>& model) {
        ObjectList<ImageButtonExModel> buttons{
            std::dynamic_pointer_cast<IPrimaryActionPageFooterModel>(model)->PrimaryButtonModel()};
        if (const auto navigation = std::dynamic_pointer_cast<INavigationFooterModel>(model))
            buttons << navigation->LeftOuterButton() << navigation->LeftInnerButton() << navigation->RightInnerButton()
                    << navigation->RightOuterButton();
        if (const auto menu = std::dynamic_pointer_cast<IActionMenuPageFooterModel>(model))
            buttons << menu->LeftButton() << menu->RightButton();
        if (const auto small = std::dynamic_pointer_cast<IActionFooterSmallModel>(model))
            buttons << small->LeftOuterButton() << small->RightOuterButton();
        return buttons;
    }

    /// A footer of each kind, with script functions in its actions.
    static QStringList OfEachKind() {
        // Evaluating this text again creates a new function, so a second snapshot never carries
        // the same function object as the first.
        const QString primary = "primaryAction: { caption: 'Save', colorStyle: 'danger', actionAsync: () => 1 }";
        return {"({ type: 'simpleFooter', " + primary + " })",
                "({ type: 'actionMenuFooter', " + primary +
                    ", menu: { caption: 'More', items: [{ id: 'a' }] }, secondaryAction: { caption: 'Print', "
                    "actionAsync: () => 2 } })",
                "({ type: 'actionFooterSmall', " + primary +
                    ", leftOuterAction: { items: [{ id: 'a' }] }, rightOuterAction: { menuItems: [{ id: 'mail' }] } })",
                "({ type: 'navigationFooter', " + primary +
                    ", leftOuterAction: { caption: 'Views', items: [] }, items: { id: 'status', type: 'detailedMenu', "
                    "options: [{ id: 'open' }, { id: 'done' }] }, currentItem: { id: 'open' } })"};
    }
};

TEST_F(FooterUpdateTest, AnUnchangedFooterCreatesAndAnnouncesNothing) {
    for (const QString& footer : OfEachKind()) {
        const auto model = Apply(footer);
        const auto viewModel = factory.GetViewModel(model);
        const auto buttons = ButtonsOf(model);
        std::vector<std::shared_ptr<ObservableObject>> observed(buttons.begin(), buttons.end());
        // The footer itself is watched along with its buttons, as either could announce a change.
        observed.push_back(std::dynamic_pointer_cast<ObservableObject>(model));
        QStringList changes;
        // Declared after the list that the handlers write to by reference, so the subscriptions
        // are destroyed before it.
        std::vector<Subscription> subscriptions;
        for (const auto& object : observed)
            subscriptions.push_back(object->PropertyChanged.Subscribe([&](const QString& name) { changes << name; }));

        // The same text is evaluated afresh here, so the factory sees new script objects with
        // equal contents.
        EXPECT_EQ(Apply(footer, model), model) << footer;
        EXPECT_EQ(changes, QStringList()) << footer;
        // Compares the button pointers in order: a button that was rebuilt with the same caption
        // would still fail.
        EXPECT_EQ(ButtonsOf(model), buttons) << footer;
        EXPECT_EQ(factory.GetViewModel(model), viewModel) << footer;
    }
}

TEST_F(FooterUpdateTest, AFooterThatThePageDropsGoesWithItsViewModel) {
    for (const QString& footer : OfEachKind()) {
        std::shared_ptr<IPageFooterModel> model = Apply(footer);
        auto viewModel = factory.GetViewModel(model);
        ASSERT_TRUE(std::dynamic_pointer_cast<PrimaryActionFooterViewModel>(viewModel)->PrimaryButton()) << footer;
        // An action is run first, so that anything a finished run still held would keep the footer
        // alive and fail the checks below. The last button is the primary one for a simple footer
        // and the right outer one for the other kinds.
        Tap(ButtonsOf(model).last());
        // Weak pointers watch both objects without keeping them alive.
        const std::weak_ptr<IPageFooterModel> dropped = model;
        const std::weak_ptr<IPageFooterViewModel> droppedViewModel = viewModel;
        // The assignment gives up this test's own reference to the old footer; the factory must
        // not keep another.
        model = factory.CreateOrUpdatePageFooterModel(model, nullptr);
        // Without this the local pointer alone would keep the view model, and perhaps the footer
        // with it.
        viewModel.reset();
        EXPECT_TRUE(dropped.expired()) << footer;
        EXPECT_TRUE(droppedViewModel.expired()) << footer;
    }
}

TEST_F(FooterFactoryTest, TheInfoBarFollowsThePageAndTheFloatingButtonTheConfigurationAtTheStart) {
    const auto configuration = std::make_shared<FakeApplicationConfiguration>();
    // Must be in place before the view model is made, because the floating button's setting is
    // read then.
    const ScopedService configured(Service::ApplicationConfiguration, configuration);
    const auto footer = std::dynamic_pointer_cast<IBaseFooterModel>(
        Apply(nullptr, "({ type: 'simpleFooter', primaryAction: { caption: 'Save' } })"));
    const auto viewModel = factory.GetViewModel(footer);
    // Outlives the subscription below, whose handler writes to it by reference.
    QStringList changes;
    const Subscription subscription =
        viewModel->PropertyChanged.Subscribe([&](const QString& name) { changes << name; });

    // Each tab that the page selects hands the footer its info bar, or none.
    EXPECT_EQ(viewModel->InfoBarViewModel(), nullptr);
    const auto infoBar = InfoBarFactory::CreateOrUpdateInfoBarModel(
        js.Snapshot("({ type: 'list', list: [{ caption: 'Open', value: '3' }] })"), nullptr);
    footer->SetInfoBarModel(infoBar);
    EXPECT_TRUE(std::dynamic_pointer_cast<IInfoBarViewModel>(viewModel->InfoBarViewModel()));
    footer->SetInfoBarModel(nullptr);
    EXPECT_EQ(viewModel->InfoBarViewModel(), nullptr);
    // One entry for setting the info bar and one for clearing it; reading the view model in
    // between announces nothing.
    EXPECT_EQ(changes, QStringList({"InfoBarViewModel", "InfoBarViewModel"}));

    // Without the floating button in the configuration the footer has none, whatever actions the page hands it, and
    // turning it on later gives it only to footers made afterwards.
    footer->SetContextActionModel(Make<ContextActionsModel>(u"tab"_s, u"Actions"_s, ObjectList<ImageButtonExModel>()));
    EXPECT_EQ(viewModel->FloatingActionButtonViewModel(), nullptr);
    configuration->FloatingActionButton = true;
    // The factory hands out the view model it already made, which keeps the setting from its
    // start.
    EXPECT_EQ(factory.GetViewModel(footer)->FloatingActionButtonViewModel(), nullptr);
    // Even a page without a footer gets the floating button once the setting is on.
    EXPECT_NE(factory.GetViewModel(Apply(nullptr, {}))->FloatingActionButtonViewModel(), nullptr);
}

TEST_F(FooterFactoryTest, APageWithNoFooterViewModelGetsTheSharedEmptyOne) {
    EXPECT_EQ(factory.GetViewModel(nullptr), NoFooterViewModel::Instance());

    // A footer of no kind that has a view is named readably in the log.
    class UnknownFooter : public BaseFooterModel {
        void Update(const IJsObject&) override {}
    };
    // Has to exist before the factory is asked, or the error would be logged unseen.
    const LogCapture log;
    EXPECT_EQ(factory.GetViewModel(Make<UnknownFooter>()), NoFooterViewModel::Instance());
    // What stands between the namespace and the name of a local class differs by platform, so only
    // the two ends of the type's name are checked.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PageFooterViewModel for the model (Korvid.")) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UnknownFooter) is not defined")) << log.Text();
}

} // namespace
} // namespace Korvid
