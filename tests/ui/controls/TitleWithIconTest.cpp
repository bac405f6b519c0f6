/*
 * Drives the title control through its model factory and checks both the rendered QML and the
 * change notifications. Each test creates a model by passing nullptr to
 * CreateOrUpdateTitleWithIconModel and then hands the same model back to update it, so the view
 * has to follow changes in place. The action arrives as a script object, which js.Snapshot makes
 * from a literal. Only the first test puts up a window; the other two stay on the models.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/texts/Texts.h"
#include "scripting/errors/ScriptOptionException.h"
#include "support/core/ExpectThrows.h"
#include "ui/controls/ScriptedControlsTest.h"
#include "ui/controls/title_with_icon/TitleWithIconActionFactory.h"
#include "ui/controls/title_with_icon/TitleWithIconViewModel.h"

#include <QAccessible>

namespace Korvid {
namespace {

using namespace TitleWithIconActionFactory;

class TitleWithIconTest : public ScriptedControlsTest {
protected:
    // The view sits at x 16 with a width of 360, and the positions expected in the first test
    // follow from that.
    void ShowTitle(const std::shared_ptr<TitleWithIconModel>& model) {
        viewModel = Make<TitleWithIconViewModel>(model);
        Show(R"(Rectangle {
            id: root
            property TitleWithIconViewModel title
            color: Theme.General_IntensityWhiteX1
            TitleWithIconView { x: 16; y: 16; width: 360; viewModel: root.title }
        })",
             {{"title", Kept(viewModel)}});
    }

    // Null until ShowTitle runs. The last test declares a local of the same name and leaves this
    // one null.
    std::shared_ptr<TitleWithIconViewModel> viewModel;
};

TEST_F(TitleWithIconTest, ShowsIconCaptionSubCaptionAndTheMenuOfItsAction) {
    const auto model =
        CreateOrUpdateTitleWithIconModel(nullptr, "Pump station 4", "Korvid.svg.icons.Tag.svg", "since 2019",
                                         js.Snapshot("{ type: 'menu', menuItems: [{ caption: 'Call' }] }"));
    ShowTitle(model);
    EXPECT_EQ(window.TextsIn(), (QStringList{"Pump station 4", "since 2019"}));
    // The icon starts at the view's left edge and 4 below its top: 16 + 4 = 20.
    EXPECT_EQ(window.BoundsOf("icon"), QRectF(16, 20, 24, 24));
    // Flush with the view's right edge: 16 + 360 = 376.
    EXPECT_EQ(window.BoundsOf("action").right(), 376);
    EXPECT_EQ(window.Property("action", "primaryImageSource"), TitleWithIconModel::DefaultMenuIcon);
    // It shows only its icon, so a screen reader names it by its caption, and a menu without one as "more".
    const auto nameOfAction = [&] {
        return QAccessible::queryAccessibleInterface(window.Find("action"))->text(QAccessible::Name);
    };
    EXPECT_EQ(nameOfAction(), Texts::General(u"More"_s));
    SaveInBothThemes("title-with-icon");
    EXPECT_EQ(window.Property("title", "color"), QColor(Qt::white));
    // A tap a little beside the small disk reaches it too, though the disk takes no more room.
    const QRectF disk = window.BoundsOf("action");
    EXPECT_EQ(disk.width(), 32);
    // 16 + 12 = 28 to the left of the centre, so the tap lands 12 outside the disk's edge and 12
    // above its middle.
    window.ClickAt(disk.center() - QPointF(disk.width() / 2 + 12, 12));
    ASSERT_EQ(views->Menus.size(), 1);
    EXPECT_EQ(views->Menus[0].Anchor, window.Find("action"));

    // The button stays the same one, and only hides.
    const auto button = viewModel->ImageButtonViewModel();
    // This form takes no sub caption. The empty icon and the null action clear what the first call
    // set, so all three parts hide.
    EXPECT_EQ(CreateOrUpdateTitleWithIconModel(model, "Pump station 4", "", nullptr), model);
    EXPECT_EQ(viewModel->ImageButtonViewModel(), button);
    EXPECT_FALSE(window.IsShown("action"));
    EXPECT_FALSE(window.IsShown("icon"));
    EXPECT_FALSE(window.IsShown("subTitle"));
    // With the icon gone the title moves up to the view's left edge.
    EXPECT_EQ(window.BoundsOf("title").left(), 16);

    CreateOrUpdateTitleWithIconModel(model, "Pump station 4", "",
                                     js.Snapshot("{ type: 'action', caption: 'Portal', actionAsync() {} }"));
    EXPECT_EQ(nameOfAction(), "Portal");

    // Without a caption neither the icon nor the action keeps the control on screen.
    CreateOrUpdateTitleWithIconModel(model, {}, "Korvid.svg.icons.Tag.svg", js.Snapshot("{ type: 'action' }"));
    EXPECT_FALSE(window.IsShown("TitleWithIcon"));
}

TEST_F(TitleWithIconTest, AnActionOfAnotherTypeFailsAfterTheTexts) {
    const auto model = CreateOrUpdateTitleWithIconModel(nullptr, "Pump", "", nullptr);
    EXPECT_FALSE(model->ButtonModel()->IsVisible());
    // The failed update is not rolled back: the caption is written before the type is looked at,
    // so the model ends up with "Valve" and its button still hidden.
    EXPECT_THROWS(CreateOrUpdateTitleWithIconModel(model, "Valve", "", js.Snapshot("{ type: 'drilldown' }")),
                  ScriptOptionException, R"(The option 'type' must be "action" or "menu"; it is 'drilldown'.)");
    EXPECT_THROWS(CreateOrUpdateTitleWithIconModel(model, "Valve", "", js.Snapshot("{}")), ScriptOptionException,
                  R"(The option 'type' must be "action" or "menu"; it is undefined.)");
    EXPECT_EQ(model->Caption(), "Valve");
    EXPECT_FALSE(model->ButtonModel()->IsVisible());
}

TEST_F(TitleWithIconTest, AnUpdateWithTheSameValuesAnnouncesNothing) {
    const auto update = [&](const std::shared_ptr<TitleWithIconModel>& existing) {
        return CreateOrUpdateTitleWithIconModel(
            existing, "Pump", "Korvid.svg.icons.Tag.svg", "since 2019",
            js.Snapshot("{ type: 'action', id: 'open', caption: 'Open', icon: 'Korvid.svg.icons.Tag.svg', "
                        "colorStyle: 'danger', actionAsync() {} }"));
    };
    const auto model = update(nullptr);
    const auto viewModel = Make<TitleWithIconViewModel>(model);
    const auto button = viewModel->ImageButtonViewModel();
    (void)std::tuple(viewModel->Caption(), viewModel->SubCaption(), viewModel->Icon(), viewModel->ColorStyle(),
                     button->Source(), button->IsVisible(), button->Caption(), button->CommandAsync());
    // Recording starts after the getters above have been read once, so a notice that a first read
    // might raise is not counted.
    QStringList changes;
    const auto record = [&](const QString& name) { changes += name; };
    // All four sources write into one list, so a notice from either model or either view model
    // fails the test and names the property.
    const Subscription onModel = model->PropertyChanged.Subscribe(record);
    const Subscription onViewModel = viewModel->PropertyChanged.Subscribe(record);
    const Subscription onButtonModel = model->ButtonModel()->PropertyChanged.Subscribe(record);
    const Subscription onButton = button->PropertyChanged.Subscribe(record);
    EXPECT_EQ(update(model), model);
    EXPECT_EQ(changes, QStringList());
}

} // namespace
} // namespace Korvid
