/*
 * Tests the image button from its parts up to the whole control. The geometry and the colour
 * converter are plain calculations checked by tables; the ImageButtonTest cases show real buttons
 * and check pixels, focus, taps and captions; the last cases use the model and view model without
 * a window. State flows from an ImageButtonExModel through an ImageButtonExViewModel, whose
 * CommandAsync gives the command that the button runs. Whether that command can run decides the
 * button's colours, its place in the tab order and whether a tap counts.
 */
#include "framework/commands/Commands.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "support/logging/LogCapture.h"
#include "ui/controls/ControlsTest.h"
#include "ui/controls/image_button/ButtonBackground.h"
#include "ui/controls/image_button/ColorConverterExtension.h"
#include "ui/controls/image_button/ImageButtonExViewModel.h"
#include "ui/controls/image_button/ImageButtonGeometry.h"
#include "ui/controls/image_button/ImageButtonLayout.h"
#include "ui/theme/text/FormattedText.h"

#include <QAccessible>
#include <QTest>

namespace Korvid {
namespace {

using enum ApplicationStyle;

TEST(ImageButtonGeometry, PlacesIconAndCaptionInEachMode) {
    using enum LayoutMode;
    // Each row arranges a 24 x 24 icon with padding 2, 4, 6, 8 (left, top, right, bottom) and a 60
    // x 16 caption in a height of 100. Centred in 200, the pair of 92 starts at (200 - 92) / 2 =
    // 54, and the left padding puts the icon at 56. Aligned right in 80, it would start at -12:
    // CaptionRight stops at 0 and has the icon at 2, CaptionRightCentered does not and has it at
    // -10.
    const struct {
        LayoutMode Mode;
        Qt::Alignment Alignment;
        qreal Width;
        // The result of Measure, which knows nothing of the available width: the first two rows
        // want the same size. Beside the icon, the caption adds its width, 24 + 2 + 6 + 60 = 92;
        // below it, its height, 24 + 4 + 8 + 16 = 52.
        QSizeF Wanted;
        QPointF Icon;
        // Beside the icon, the caption gets the whole width less icon and padding, 200 - 32 = 168,
        // even where centring moves it to x 86 and it runs past the edge. Below the icon it is cut
        // to the available width, 40 instead of 60.
        QRectF Caption;
    } cases[] = {
        {CaptionBelow, Qt::AlignLeft, 200, {60, 52}, {88, 28}, {70, 52, 60, 16}},
        {CaptionBelow, Qt::AlignLeft, 40, {60, 52}, {8, 28}, {0, 52, 40, 16}},
        {CaptionLeft, Qt::AlignLeft, 200, {92, 36}, {170, 36}, {0, 42, 168, 16}},
        {CaptionRight, Qt::AlignJustify, 200, {92, 36}, {2, 36}, {32, 42, 168, 16}},
        {CaptionRight, Qt::AlignHCenter, 200, {92, 36}, {56, 36}, {86, 42, 168, 16}},
        {CaptionRight, Qt::AlignRight, 80, {92, 36}, {2, 36}, {32, 42, 48, 16}},
        {CaptionRightCentered, Qt::AlignJustify, 200, {92, 36}, {56, 36}, {86, 42, 168, 16}},
        {CaptionRightCentered, Qt::AlignRight, 80, {92, 36}, {-10, 36}, {20, 42, 48, 16}},
        {CaptionNotShown, Qt::AlignLeft, 200, {32, 36}, {88, 36}, {}},
    };
    for (const auto& each : cases) {
        // Names the row by its index when a check fails; this works because each is a reference
        // into the array.
        SCOPED_TRACE(&each - cases);
        const ImageButtonGeometry geometry{each.Mode, {24, 24}, {2, 4, 6, 8}, {60, 16}, each.Alignment};
        const auto arranged = geometry.Arrange({each.Width, 100});
        EXPECT_EQ(geometry.Measure(), each.Wanted);
        EXPECT_EQ(arranged.Icon, QRectF(each.Icon, QSizeF(24, 24)));
        // The circle reaches 5 beyond the icon on each side, so 24 becomes 34, whatever the
        // padding is.
        EXPECT_EQ(arranged.Circle, arranged.Icon.adjusted(-5, -5, 5, 5));
        EXPECT_EQ(arranged.Caption, each.Caption);
    }
}

TEST(ColorConverterExtension, WritesEachChannelAsTwoDigitsTruncated) {
    // Half of 255 is 127.5 and gives 7F, and 0.999 of it is 254.7 and gives FE; rounding would
    // give 80 and FF. The row with 1, 128 and 254 makes sure that whole values do not lose one to
    // the truncation. Alpha comes first in one form and last in the other.
    const struct {
        QColor Color;
        const char* Argb;
        const char* Rgba;
    } cases[] = {
        {Qt::red, "#FFFF0000", "0xFF0000FF"},
        {QColor::fromRgbF(0.5, 0.5, 0.5, 0.5), "#7F7F7F7F", "0x7F7F7F7F"},
        {QColor(1, 128, 254, 0), "#000180FE", "0x0180FE00"},
        {QColor::fromRgbF(0.999f, 0, 1, 1), "#FFFE00FF", "0xFE00FFFF"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Argb);
        EXPECT_EQ(ColorConverterExtension::ToHexString(each.Color), each.Argb);
        EXPECT_EQ(SvgExtensionMethods::GetHexString(each.Color), each.Argb);
        EXPECT_EQ(ColorConverterExtension::ToHexStringRgba(each.Color), each.Rgba);
    }
}

class ImageButtonTest : public ControlsTest {
protected:
    // The button gets the command as a bare pointer, so Kept holds on to it until the window is
    // gone. Any command will do, also one that takes the tapped item.
    QQuickItem* ShowRoundButton(const std::shared_ptr<ICommand>& command) {
        Show(R"(Item {
            id: root
            property ICommand command
            ImageButtonEx {
                objectName: "button"; x: 100; y: 100; padding: 10
                primaryImageSource: Icon.CircleBigFilled; size: Device.Icon24; svgPadding: 5; isBackgroundCircular: true
                svgFillColor: Theme.Neutral_Intensity900
                tapCommand: root.command
            }
        })",
             {{"command", Kept(command)}});
        return window.Find("button");
    }

    // Waits, because the background fades to a new colour instead of jumping to it.
    void WaitForBackground(QQuickItem* button, const QColor& color) {
        WaitUntil([&] { return button->property("currentBackgroundColor") == color; });
    }
};

TEST_F(ImageButtonTest, AnIconOf24WithPadding5IsACircleOf34ThatFollowsTheTheme) {
    QQuickItem* button = ShowRoundButton(MakeCommand([] {}));
    // 24 for the icon, 5 on each side for svgPadding and 10 on each side for padding make 54.
    EXPECT_EQ(window.BoundsOf(button), QRectF(100, 100, 54, 54));
    EXPECT_EQ(window.Property(button, "anchorRect"), QRectF(10, 10, 34, 34));

    // The circle of 34 starts at 110, so its centre is 127 and its radius 17. The inner points lie
    // just within its four ends and the outer ones just beyond. (112, 112) is inside the square
    // around the circle but about 21 from the centre, so it shows the page and proves that the
    // corners are round.
    const auto expectThemeColors = [&] {
        EXPECT_EQ(window.ColorAt({127, 127}), Color(Neutral_Intensity900));
        for (const QPointF inside : {QPointF(111, 127), {142, 127}, {127, 111}, {127, 142}})
            EXPECT_EQ(window.ColorAt(inside), Color(Neutral_Intensity100));
        for (const QPointF outside : {QPointF(109, 127), {144, 127}, {112, 112}})
            EXPECT_EQ(window.ColorAt(outside), window.ColorAt({10, 10}));
    };
    expectThemeColors();
    UseDarkTheme();
    expectThemeColors();
}

TEST_F(ImageButtonTest, ATapRunsTheCommandAtOnceAndFlashesBackToTheHoverColour) {
    QList<QQuickItem*> tapped;
    QQuickItem* button = ShowRoundButton(MakeCommandOf<QQuickItem*>([&](QQuickItem* view) { tapped += view; }));
    window.Hover(button);
    WaitForBackground(button, Color(Neutral_Intensity200));

    bool hasFlashed = false;
    // Listens to each colour change, as the flash could come and go between two looks of a waiting
    // loop.
    const auto* fade = button->findChild<ButtonBackground*>();
    // Declared after hasFlashed and so destroyed before it, which cuts the connection while the
    // flag still exists.
    const QObject listener;
    QObject::connect(fade, &ButtonBackground::colorChanged, &listener,
                     [&] { hasFlashed |= fade->Color() == Color(Neutral_Intensity300); });
    window.Click(button);
    // Checked without waiting: the command runs within the click, before the flash is over, and
    // gets the button as its parameter.
    EXPECT_EQ(tapped, QList{button});
    WaitUntil([&] { return hasFlashed; });
    WaitForBackground(button, Color(Neutral_Intensity200));
    window.MoveTo({400, 400});
    WaitForBackground(button, Color(Neutral_Intensity100));

    window.DoubleClick(button);
    // A double click is two taps, so 1 + 2 = 3. Space and Return then make 5, and two quick
    // touches 7.
    EXPECT_EQ(tapped.size(), 3);
    window.PressKey(Qt::Key_Tab);
    window.PressKey(Qt::Key_Space);
    window.PressKey(Qt::Key_Return);
    EXPECT_EQ(tapped.size(), 5);

    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    for (int tap = 0; tap < 2; ++tap) {
        QTest::touchEvent(&window.Window(), screen.get()).press(0, {127, 127});
        QTest::touchEvent(&window.Window(), screen.get()).release(0, {127, 127});
    }
    EXPECT_EQ(tapped.size(), 7);
}

TEST_F(ImageButtonTest, FollowsWhetherItsCommandCanRun) {
    const auto model = Make<ImageButtonExModel>();
    const auto viewModel = Make<ImageButtonExViewModel>(model);
    // The command is taken before the model has an action. The same command must become able to
    // run once the action is set, or the button would stay grey.
    QQuickItem* button = ShowRoundButton(viewModel->CommandAsync());
    EXPECT_EQ(window.ColorAt({127, 127}), QColor(128, 128, 128));

    int runs = 0;
    model->SetActionAsync([&](QQuickItem*) {
        ++runs;
        return Task<>();
    });
    // The icon's colour changes at once, without a fade, so the pixel can be read directly.
    EXPECT_EQ(window.ColorAt({127, 127}), Color(Neutral_Intensity900));
    window.Click(button);
    // Disables the item itself while its command could still run. The click must not run it, and
    // the background turns grey.
    button->setEnabled(false);
    window.Click(button);
    EXPECT_EQ(runs, 1);
    WaitForBackground(button, QColor(128, 128, 128));
}

TEST_F(ImageButtonTest, AButtonWhoseCommandCannotRunIsNoTabStopAndKeepsItsTapFromTheCardUnderIt) {
    Observable<bool> allowed;
    int runs = 0;
    // The condition reads the observable, so setting allowed is enough to tell the button; nothing
    // else announces the change.
    const std::shared_ptr<ICommand> command = MakeCommand([&] { ++runs; }, [&] { return allowed.Get(); });
    Show(R"(MouseArea {
        id: root
        objectName: "card"
        property ICommand command
        property int taps
        width: 400; height: 100
        onClicked: ++taps
        Row {
            component Sample: ImageButtonEx {
                primaryImageSource: Icon.Clear; size: Device.Icon24; svgPadding: 5; description: "Clear"
            }
            Sample { objectName: "before"; canExecute: true }
            Sample { objectName: "button"; tapCommand: root.command }
            Sample { objectName: "unbound" }
            Sample { objectName: "after"; canExecute: true }
        }
    })",
         {{"command", Kept(command)}});
    QQuickItem* button = window.Find("button");
    // Expects the same on each call whatever ran before, since it compares with the earlier count.
    // A click and a double click make 3 runs. before and after are the 2 lasting tab stops, button
    // is the third when offered, and unbound is never one.
    const auto expectOffered = [&](bool offered) {
        const int before = runs;
        EXPECT_EQ(window.TabOrder().size(), offered ? 3 : 2);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->state().focusable, offered);
        window.Click(button);
        window.DoubleClick(button);
        EXPECT_EQ(runs, before + (offered ? 3 : 0));
    };

    expectOffered(false);
    allowed.Set(true);
    expectOffered(true);
    // Puts the focus on the button for the Return here and for the keys after its command stops.
    button->forceActiveFocus(Qt::TabFocusReason);
    window.PressKey(Qt::Key_Return);
    // 3 runs from the mouse and 1 from the key.
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(window.Property("card", "taps"), 0);

    // One that has the focus when its command stops keeps it, and a key runs nothing.
    allowed.Set(false);
    window.PressKey(Qt::Key_Space);
    window.PressKey(Qt::Key_Return);
    EXPECT_EQ(window.Window().activeFocusItem(), button);
    // Although it still has the focus, the button no longer counts as a tab stop.
    expectOffered(false);
    EXPECT_EQ(window.Property("card", "taps"), 0);

    // A button without a command lets the tap through.
    window.Click("unbound");
    EXPECT_EQ(window.Property("card", "taps"), 1);
}

// Here the button's own isEnabled is false. Qt sends no mouse events to an item whose enabled is
// false, so a button that simply passed isEnabled on to that would let the card count the tap.
TEST_F(ImageButtonTest, ADisabledButtonKeepsItsTapFromTheCardUnderItAndRunsNothing) {
    int runs = 0;
    Show(R"(MouseArea {
        id: root
        objectName: "card"
        property ICommand command
        property int taps
        width: 400; height: 100
        onClicked: ++taps
        Row {
            ImageButtonEx {
                objectName: "before"; canExecute: true
                primaryImageSource: Icon.Clear; size: Device.Icon24; svgPadding: 5; description: "Before"
            }
            ImageButtonEx {
                objectName: "button"; isEnabled: false; tapCommand: root.command
                primaryImageSource: Icon.Clear; size: Device.Icon24; svgPadding: 5; description: "Clear"
            }
        }
    })",
         {{"command", Kept(MakeCommand([&] { ++runs; }))}});
    QQuickItem* button = window.Find("button");
    // A click, a double click and a touch make 1 + 2 + 1 = 4 runs when enabled. The card must stay
    // at 0 in both cases, and before is the one lasting tab stop.
    const auto expectEnabled = [&](bool enabled) {
        const int before = runs;
        window.Click(button);
        window.DoubleClick(button);
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        const QPoint middle = window.BoundsOf(button).center().toPoint();
        QTest::touchEvent(&window.Window(), screen.get()).press(0, middle);
        QTest::touchEvent(&window.Window(), screen.get()).release(0, middle);
        EXPECT_EQ(runs, before + (enabled ? 4 : 0));
        EXPECT_EQ(window.TabOrder().size(), enabled ? 2 : 1);
        EXPECT_EQ(window.Property(button, "isActive").toBool(), enabled);
        EXPECT_EQ(window.Property("card", "taps"), 0);
    };

    expectEnabled(false);
    EXPECT_EQ(window.Property(button, "currentBackgroundColor").value<QColor>(), QColor(128, 128, 128));
    window.Find("before")->forceActiveFocus(Qt::TabFocusReason);
    // The disabled button is skipped by Tab, so the Return that follows must not run its command.
    window.PressKey(Qt::Key_Tab);
    window.PressKey(Qt::Key_Return);
    EXPECT_EQ(runs, 0);
    button->setProperty("isEnabled", true);
    expectEnabled(true);
}

TEST_F(ImageButtonTest, ShowsItsCaptionInEachLayout) {
    Show(R"(Flow {
        component Sample: ImageButtonEx {
            primaryImageSource: Icon.Clear; size: Device.Icon24; svgPadding: 5; canExecute: true
            caption: "Clear"; svgFillColor: Theme.Primary_Intensity400
        }
        padding: 16; spacing: 16
        Repeater { model: 5; Sample { required property int index; layout: index } }
        Repeater { model: 5; Sample { required property int index; layout: index; isBackgroundCircular: true } }
        Repeater { model: 5; Sample { required property int index; layout: index; width: 130; height: 70 } }
        Sample { objectName: "cut"; width: 90; caption: "Clear all the fields" }
        Sample { objectName: "wrapped"; width: 90; maxLines: 2; caption: "Clear all the fields" }
    })");
    // Three groups of five layouts give 15 buttons, but one layout shows no caption, which leaves
    // 12. The two samples at the end make 14.
    EXPECT_EQ(window.FindAll("caption").size(), 14);
    EXPECT_EQ(window.Property(window.Find("caption", window.Find("cut")), "truncated"), true);
    EXPECT_GT(window.BoundsOf("wrapped").height(), window.BoundsOf("cut").height() + 10);
    SaveInBothThemes("image-buttons");

    const auto formatted = Make<FormattedText>(QList<FormattedText::Part>{{"Open "}, {.Text = "<3>", .IsBold = true}});
    window.Find("cut")->setProperty("formattedCaption", Kept(formatted));
    // The text arrives escaped: the caption holds markup, and an unescaped <3> would be taken for
    // a tag.
    EXPECT_TRUE(window.TextOf(window.Find("caption", window.Find("cut"))).contains("&lt;3&gt;"));

    // Has to exist before the layout is set, or the error would be missed.
    const LogCapture log;
    QQuickItem* wrapped = window.Find("wrapped");
    const QRectF caption = window.BoundsOf(window.Find("caption", wrapped));
    // The layouts are 0 to 4, so 5 is just past the end. The button must log that and place its
    // caption below, where it was before.
    wrapped->setProperty("layout", 5);
    EXPECT_EQ(wrapped->findChild<ImageButtonLayout*>()->property("mode"), int(LayoutMode::CaptionBelow));
    EXPECT_EQ(window.BoundsOf(window.Find("caption", wrapped)), caption);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "5 is no caption layout")) << log.Text();
}

TEST(ImageButtonExModel, ARunningActionIsNotStartedAgainAfterAnUpdate) {
    const auto model = Make<ImageButtonExModel>();
    TaskCompletionSource<> running;
    int runs = 0;
    // Plays an update of the page: a new action and a new view model on the same model. Only the
    // model stays, so it is what links a new command to an action that is still running.
    const auto update = [&] {
        model->SetActionAsync([&](QQuickItem*) {
            ++runs;
            return running.GetTask();
        });
        return Make<ImageButtonExViewModel>(model)->CommandAsync();
    };
    const Task<> first = update()->ExecuteAsync();
    // Has to complete although running is still open. If the second command waited for the first
    // action, the test would hang here.
    Await(update()->ExecuteAsync());
    EXPECT_EQ(runs, 1);

    running.SetCompleted();
    Await(first);
    // running is complete by now, so the action started here ends at once and the count shows that
    // the model was free again.
    Await(update()->ExecuteAsync());
    EXPECT_EQ(runs, 2);
}

TEST(ImageButtonExModel, AnExplicitCommandWinsAndOnlyTheSameActionIsEqual) {
    const auto model = Make<ImageButtonExModel>();
    const auto viewModel = Make<ImageButtonExViewModel>(model);
    model->SetCommand(MakeCommand([] {}));
    // The very same command is handed on, not a wrapper around it.
    EXPECT_EQ(viewModel->CommandAsync(), model->Command());
    model->SetCommand(nullptr);
    // With neither a command nor an action there is still a command object, so callers need no
    // null check, but it cannot run.
    EXPECT_FALSE(viewModel->CommandAsync()->CanExecute());

    const auto other = Make<ImageButtonExModel>();
    model->SetActionAsync([](QQuickItem*) { return Task<>(); });
    // Set on other alone. Both comparisons have to ignore it, as the two are still equal once they
    // share the action.
    other->SetIsVisible(true);
    EXPECT_FALSE(model->Equals(*other));
    EXPECT_TRUE(model->EqualsWithoutAction(*other));
    // Two actions are the same only when one is taken from the other, as here.
    other->SetActionAsync(model->ActionAsync());
    EXPECT_TRUE(model->Equals(*other));

    // The hash has to ignore this flag, since the two hashes are expected to be equal right after
    // it.
    model->SetIsEnabled(false);
    other->SetSource(u""_s);
    EXPECT_EQ(qHash(*model), qHash(*other)) << "an absent icon is the empty one";
    other->SetCaption(u"Call"_s);
    EXPECT_NE(qHash(*model), qHash(*other));
    model->SetCaption(u"Call"_s);
    EXPECT_EQ(qHash(*model), qHash(*other)) << "the hash follows the caption";
}

TEST(ImageButtonExViewModel, TakesTheIdWhenTheModelComesAndKeepsWhatItShowedWhenTheModelGoes) {
    const auto model = Make<ImageButtonExModel>();
    model->SetId(u"save"_s);
    model->SetCaption(u"Save"_s);
    model->SetIsVisible(true);
    model->SetActionAsync([](QQuickItem*) { return Task<>(); });
    const auto viewModel = Make<ImageButtonExViewModel>(model);
    // The id is taken once, when the model comes, so that a button keeps it for as long as it
    // shows that model. Caption and visibility, in contrast, follow the model.
    model->SetId(u"store"_s);
    EXPECT_EQ(viewModel->AutomationId(), "save");

    // Taken while the model is there, to show below that its going does not replace the command.
    const std::shared_ptr<ICommand> command = viewModel->CommandAsync();
    // Detaches before the model changes. The values that follow must be the last ones seen, not
    // those set on the model afterwards.
    viewModel->SetModel(nullptr);
    model->SetCaption(u"Store"_s);
    model->SetIsVisible(false);
    EXPECT_EQ(viewModel->Model(), nullptr);
    EXPECT_EQ(
        std::tuple(viewModel->AutomationId(), viewModel->Caption(), viewModel->IsVisible(), viewModel->IsEnabled()),
        std::tuple(u"save"_s, u"Save"_s, true, true))
        << "the model that went is no longer followed";
    EXPECT_EQ(viewModel->CommandAsync(), command);

    const auto other = Make<ImageButtonExModel>();
    other->SetId(u"close"_s);
    viewModel->SetModel(other);
    // A new model replaces all the kept values, the id too, and its empty caption clears the old
    // one.
    EXPECT_EQ(std::tuple(viewModel->AutomationId(), viewModel->Caption(), viewModel->IsVisible()),
              std::tuple(u"close"_s, QString(), false));
    EXPECT_FALSE(Make<ImageButtonExViewModel>()->IsEnabled()) << "one that never had a model";
}

} // namespace
} // namespace Korvid
