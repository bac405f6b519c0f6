/*
 * Builds button models from script objects and checks what they show, what a tap starts and what
 * an update may change. Some tests tap a real ImageButtonEx, others await the model's action
 * directly without a view. The script side counts or names its runs in global variables, while the
 * fake view services collect the menus and error pages that the actions lead to. A model outlives
 * the structure it was made from: updates go into the same object, which is why running actions,
 * announcements and refused updates are tested on it.
 */
#include "ui/controls/action_buttons/ButtonFactory.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "scripting/errors/ScriptOptionException.h"
#include "support/logging/LogCapture.h"
#include "support/navigation/FakeViewServices.h"
#include "support/scripting/TestEngine.h"
#include "support/services/ScopedService.h"
#include "ui/controls/ControlsTest.h"
#include "ui/controls/image_button/ImageButtonExViewModel.h"
#include "ui/theme/icons/IconUtils.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using namespace ButtonFactory;

class ButtonFactoryTest : public ControlsTest {
protected:
    // Builds a new scene and a new view model over the given model at each call, then finds the
    // button by the model's id, which is its object name. The model needs an id for this.
    QQuickItem* ShowButton(const ModelPtr& model) {
        Show(R"(Item {
            id: root
            property ImageButtonExViewModel viewModel
            ImageButtonEx {
                objectName: root.viewModel.AutomationId; caption: root.viewModel.Caption
                tapCommand: root.viewModel.CommandAsync
            }
        })",
             {{"viewModel", Kept(Make<ImageButtonExViewModel>(model))}});
        return window.Find(model->Id());
    }

    TestEngine js;
    // Declared before viewServices, whose initialiser reads it; in the other order an
    // unconstructed pointer would be passed on.
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewServices{Service::ViewServices, views};
};

TEST_F(ButtonFactoryTest, ATapAfterAPageUpdateDoesNotStartTheRunningActionAgain) {
    // finish holds the resolve function of the latest run, so that run stays pending until the
    // test calls it.
    js.Load("var runs = 0, finish;");
    const QString action = R"({ type: 'action', id: 'book', caption: 'Book', colorStyle: 'BRAND',
        actionAsync: () => new Promise(resolve => { ++runs; finish = resolve; }) })";
    const ModelPtr model = CreateButtonModel(js.Snapshot(action), "default.svg");
    EXPECT_EQ(model->ApplicationStyle(), ApplicationStyle::Primary_Intensity600);
    // An action without an icon gets no image even though a default is given; a menu without one
    // takes the default.
    EXPECT_EQ(model->Source(), "");

    window.Click(ShowButton(model));
    EXPECT_EQ(CreateOrUpdateButtonModel(model, js.Snapshot(action)), model);
    // This tap comes through a second view model, so what holds it back cannot rest on the view
    // model of the first tap.
    window.Click(ShowButton(model));
    EXPECT_EQ(js.Eval("runs"), 1);

    js.Run("finish()");
    // The end of the promise reaches the button some time after finish() returns, and taps before
    // that are ignored. The tap is therefore repeated until one starts the second run.
    WaitUntil([&] {
        window.Click("book");
        return js.Eval("runs") != 1;
    });
    // Ends the second run too, so that no action is left pending when the test ends.
    js.Run("finish()");
}

// Each page structure brings new script functions. A button that the same structure updates announces nothing, and a
// tap runs what the latest structure gave it.
TEST_F(ButtonFactoryTest, AnUnchangedUpdateAnnouncesNothingAndATapRunsTheLatestAction) {
    js.Load("var ran = '';");
    const QString single =
        "{ type: 'action', id: 'book', caption: 'Book', icon: 'book.svg', actionAsync: () => { ran = '%1'; } }";
    const QString menu = "{ type: 'menu', id: 'more', caption: 'More', menuItems: [%1] }";
    // The first pair differs only in the text its function stores, the second only in its number
    // of menu items, one and then two. Neither difference is in a property the button shows.
    const std::pair<QString, QString> structures[] = {{single.arg("first"), single.arg("second")},
                                                      {menu.arg("{}"), menu.arg("{}, {}")}};
    for (const auto& [first, second] : structures) {
        SCOPED_TRACE(first.toStdString());
        const ModelPtr model = CreateButtonModel(js.Snapshot(first), "default.svg");
        QStringList changes;
        // Subscribed after the model is made, so the list holds only what the update announces.
        const Subscription counted =
            model->PropertyChanged.Subscribe([&](const QString& name) { changes.append(name); });
        UpdateButtonModel(*model, js.Snapshot(second), "default.svg");
        EXPECT_EQ(changes, QStringList());
        Await(model->RunActionAsync(nullptr));
    }
    // The action round leaves "second" in ran and opens no menu; the menu round opens the one
    // menu, with the two items of its later structure.
    EXPECT_EQ(js.Eval("ran"), "second");
    ASSERT_EQ(views->Menus.size(), 1u);
    EXPECT_EQ(views->Menus[0].Items->ToArray().size(), 2);
}

TEST_F(ButtonFactoryTest, AMenuOpensAtTheTappedButtonAndNoActionHidesIt) {
    const ModelPtr model = CreateButtonModel(js.Snapshot("{ type: 'action', colorStyle: 'danger' }"));
    UpdateButtonModel(*model, js.Snapshot("{ type: 'menu', id: 'more', caption: 'More', menuItems: [{}, {}] }"),
                      "default.svg", {MenuPositioning::Left});
    EXPECT_EQ(model->Source(), "default.svg");
    // The new structure names no colour style, so the one from the earlier action stays.
    EXPECT_EQ(model->ApplicationStyle(), ApplicationStyle::Danger_Intensity600);

    QQuickItem* button = ShowButton(model);
    window.Click(button);
    ASSERT_EQ(views->Menus.size(), 1u);
    EXPECT_EQ(views->Menus[0].Items->ToArray().size(), 2);
    EXPECT_EQ(views->Menus[0].Anchor, button);
    EXPECT_EQ(views->Menus[0].Positionings, QList{MenuPositioning::Left});

    // A null structure hides the button but leaves its other properties, such as the caption, as
    // they were.
    UpdateButtonModel(*model, nullptr);
    EXPECT_FALSE(model->IsVisible());
    EXPECT_EQ(model->Caption(), "More");
}

TEST_F(ButtonFactoryTest, AFailingOrMissingFunctionLeadsToTheErrorPage) {
    const LogCapture log;
    // The first function rejects its promise, the second is not there at all. Each run is awaited
    // before the next, so the error pages come in this order.
    for (const QString function : {"async () => { throw new Error('No stock'); }", "undefined"})
        Await(CreateButtonModel(js.Snapshot("{ type: 'action', actionAsync: " + function + " }"))->RunActionAsync({}));
    ASSERT_EQ(views->ErrorPages.size(), 2);
    EXPECT_TRUE(views->ErrorPages[0].contains("No stock"));
    EXPECT_TRUE(views->ErrorPages[1].contains("actionAsync"));
    EXPECT_TRUE(log.Contains(LogLevel::Fatal, "No stock")) << log.Text();
}

TEST_F(ButtonFactoryTest, AnotherTypeIsRefusedAndChangesNothing) {
    // Names are compared with their case, so 'Action' is refused like an unknown type, and the
    // message shows the value that was given.
    const std::pair<QString, QString> cases[] = {
        {"undefined", R"(The option 'type' must be "action" or "menu"; it is undefined.)"},
        {"'Action'", R"(The option 'type' must be "action" or "menu"; it is 'Action'.)"},
        {"'drilldown'", R"(The option 'type' must be "action" or "menu"; it is 'drilldown'.)"},
    };
    const ModelPtr model = CreateButtonModel(nullptr);
    for (const auto& [type, message] : cases) {
        EXPECT_THAT([&] { UpdateButtonModel(*model, js.Snapshot("{ id: 'new', type: " + type + " }")); },
                    testing::Throws<ScriptOptionException>(testing::Property(&Exception::Message, message)));
    }
    // The refused structures all carried the id 'new'. It must not have arrived, so the type is
    // checked before anything is taken over.
    EXPECT_EQ(model->Id(), "");
    EXPECT_FALSE(model->IsVisible());
}

TEST_F(ButtonFactoryTest, AStockKeyNamesItsImageAndAnImageNameStays) {
    const QString phone = IconUtils::GetIcon(u"stock-Phone"_s);
    // If the lookup returned the key itself, the comparisons below would pass even for a factory
    // that never looked the key up.
    ASSERT_NE(phone, "stock-Phone");
    const struct {
        const char* Action;
        QString Source;
    } cases[] = {
        {"{ type: 'action', icon: 'stock-Phone' }", phone},
        {"{ type: 'menu', icon: 'stock-Phone', menuItems: [] }", phone},
        {"{ type: 'action', icon: 'book.svg' }", u"book.svg"_s},
        {"{ type: 'menu', menuItems: [] }", u"default.svg"_s},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Action);
        EXPECT_EQ(CreateButtonModel(js.Snapshot(each.Action), "default.svg")->Source(), each.Source);
    }
    // A property's or a contact's buttons too.
    EXPECT_EQ(CreateButtonWithSingleAction(*js.Snapshot("({ icon: 'stock-Phone' })"))->Source(), phone);
}

} // namespace
} // namespace Korvid
