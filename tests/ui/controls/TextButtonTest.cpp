/*
 * Tests text buttons from the outside, through the colours, focus and clicks of a real window, and
 * the models and commands behind them. The visual tests build QML from text, drive it with pointer
 * and keys, and read back pixels and properties. The others follow an action from the model
 * through the view model's command, and check when its success is reported and what stays once the
 * model is taken away.
 */
#include "framework/commands/Commands.h"
#include "framework/errors/Exception.h"
#include "ui/controls/ControlsTest.h"
#include "ui/controls/text_buttons/TextButtonViewModel.h"

namespace Korvid {
namespace {

using enum ApplicationStyle;
using TextButtonTest = ControlsTest;

TEST_F(TextButtonTest, GoesThroughTheColoursOfRestHoverPressAndDisabled) {
    constexpr auto White = General_IntensityWhite, Black = General_IntensityBlack;
    // Ends in a semicolon so that a case can add one more property on the same line.
    const QByteArray explicitColors = R"(mode: TextButtonMode.ByExplicit
        primaryColorNormal: ApplicationStyle.Accent1_Intensity400
        primaryColorMouseover: ApplicationStyle.Danger_Intensity10
        primaryColorPress: ApplicationStyle.Accent2_Intensity400
        primaryColorDisabled: ApplicationStyle.Neutral_Intensity200
        secondaryColor: ApplicationStyle.General_IntensityBlack;)";
    // Button is QML left open at the end; the loop adds a name, a text and the closing braces.
    // Both arrays are indexed by state: 0 rest, 1 hover, 2 press, 3 disabled.
    // Attention_Intensity200 is the colour of the rectangle behind, so as a fill it means that the
    // button paints nothing there. The second TextButtonNegative case expects the same colours as
    // the first: its button style wins over the explicit ones.
    const struct {
        QByteArray Button;
        std::array<ApplicationStyle, 4> Fill, Text;
    } cases[] = {
        {"TextButtonPositive { buttonStyle: ButtonStyle.ButtonContainedDanger",
         {Danger_Intensity400, Danger_Intensity500, Danger_Intensity600, Neutral_Intensity100},
         {White, White, White, Neutral_Intensity600}},
        {"TextButtonPositive { buttonStyle: ButtonStyle.ButtonTextPrimary",
         {Attention_Intensity200, Primary_Intensity10, Primary_Intensity100, White},
         {Primary_Intensity400, Primary_Intensity500, Primary_Intensity600, Neutral_Intensity600}},
        {"TextButtonPositive { buttonStyle: ButtonStyle.ButtonOutlineWhite",
         {Attention_Intensity200, Attention_Intensity200, Attention_Intensity200, White},
         {White, White, White, Neutral_Intensity600}},
        {"TextButtonPositive { " + explicitColors + "type: TextButtonType.Contained",
         {Accent1_Intensity400, Danger_Intensity10, Accent2_Intensity400, Neutral_Intensity200},
         {Black, Black, Black, Black}},
        {"TextButtonPositive { " + explicitColors + "type: TextButtonType.Outline",
         {Attention_Intensity200, Attention_Intensity200, Attention_Intensity200, Attention_Intensity200},
         {Accent1_Intensity400, Danger_Intensity10, Accent2_Intensity400, Neutral_Intensity200}},
        {"TextButtonNegative { buttonStyle: ButtonStyle.ButtonContainedPositive",
         {Positive_Intensity200, Positive_Intensity300, Positive_Intensity400, Neutral_Intensity100},
         {Black, Black, Black, Neutral_Intensity600}},
        {"TextButtonNegative { " + explicitColors + "buttonStyle: ButtonStyle.ButtonContainedPositive",
         {Positive_Intensity200, Positive_Intensity300, Positive_Intensity400, Neutral_Intensity100},
         {Black, Black, Black, Neutral_Intensity600}},
        {"SimpleButton { normalBackgroundColor: Theme.Danger_Intensity10; pressedTextColor: Theme.Danger_Intensity600",
         {Danger_Intensity10, Danger_Intensity10, Danger_Intensity10, Danger_Intensity10},
         {Neutral_Intensity900, Neutral_Intensity900, Danger_Intensity600, Neutral_Intensity900}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Button.toStdString());
        // Takes the pointer off the place where the button will appear; left over from the case
        // before, it would show hover instead of rest.
        window.MoveTo({400, 400});
        // The first closing brace ends the button, the second the rectangle.
        Show("Rectangle { color: Theme.Attention_Intensity200; " + each.Button + "; objectName: 'b'; text: 'Go' } }");
        // The point lies near the button's left edge, on its fill and clear of the caption, whose
        // colour is read as a property instead.
        const auto expectState = [&](int state) {
            EXPECT_EQ(window.ColorAt({8, 18}), Color(each.Fill[state])) << state;
            EXPECT_EQ(window.Property("b.caption", "color"), Color(each.Text[state])) << state;
        };
        expectState(0);
        window.MoveTo({20, 20});
        expectState(1);
        window.PressAt({20, 20});
        expectState(2);
        // The press has to end before the button is disabled, so that the next case starts with no
        // button held. The pointer stays where it is, and the disabled colours must win over
        // hover.
        window.ReleaseAt({20, 20});
        window.Find("b")->setProperty("isEnabled", false);
        expectState(3);
    }
}

TEST_F(TextButtonTest, ADisabledButtonKeepsItsTapFromTheCardUnderItAndRunsNothing) {
    int runs = 0;
    Show(R"(MouseArea {
        id: root
        objectName: "card"
        property ICommand command
        property int taps
        width: 400; height: 100
        onClicked: ++taps
        Row {
            TextButtonPositive { objectName: "before"; text: "Before" }
            TextButtonPositive { objectName: "primary"; text: "Save"; isEnabled: false; command: root.command }
            TextButtonNegative { objectName: "secondary"; text: "Discard"; isEnabled: false; command: root.command }
            SimpleButton { objectName: "simple"; text: "Simple"; isEnabled: false; command: root.command }
        }
    })",
         {{"command", Kept(MakeCommand([&] { ++runs; }))}});
    const QStringList buttons{u"primary"_s, u"secondary"_s, u"simple"_s};
    for (const QString& button : buttons) {
        // The disabled button itself takes the press, so the MouseArea under it does not count a
        // tap.
        EXPECT_EQ(window.PressTaker(button), window.Find(button)) << button.toStdString();
        // Focus is forced because Tab would skip a disabled button; even then, Return and Space
        // must not run the command.
        window.Find(button)->forceActiveFocus(Qt::TabFocusReason);
        window.PressKey(Qt::Key_Return);
        window.PressKey(Qt::Key_Space);
    }
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(window.Property("card", "taps"), 0);
    window.Find("before")->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_EQ(window.TabOrder(), QStringList{u"before"_s}) << "the keyboard passes them by";

    // The same buttons run once each when enabled, which shows that the zero above came from being
    // disabled and not from a command that was never connected.
    for (const QString& button : buttons) {
        window.Find(button)->setProperty("isEnabled", true);
        window.Click(button);
    }
    EXPECT_EQ(runs, 3);
    // The three buttons have joined the one named before.
    EXPECT_EQ(window.TabOrder().size(), 4);
}

TEST_F(TextButtonTest, StaysReadableInAColourStyleWithoutShades) {
    Show("Item { TextButtonPositive { objectName: 'b'; text: 'Go'; type: TextButtonType.Contained } }");
    // These styles offer no shades to choose from, so the button falls back to a black fill with a
    // white caption.
    for (const auto style : {ColorStyle::Card, ColorStyle::AppFrame, ColorStyle::General}) {
        // Set by name as an int, which the property system converts to the QML enum.
        window.Find("b")->setProperty("colorStyle", int(style));
        EXPECT_EQ(window.ColorAt({8, 18}), QColor(Qt::black));
        EXPECT_EQ(window.Property("b.caption", "color"), QColor(Qt::white));
    }
}

TEST_F(TextButtonTest, KeepsItsWidthWithinBoundsInEveryStyle) {
    // The repeaters use the index as the enum value, so they run through button styles 0 to 22 and
    // colour styles 0 to 6. A style added beyond these needs a higher count to be in the picture.
    Show(R"(Flow {
        padding: 16; spacing: 12
        Repeater { model: 23; TextButtonPositive { required property int index; buttonStyle: index; text: "Save" } }
        Repeater { model: 7; TextButtonNegative { required property int index; colorStyle: index; text: "Discard" } }
        Repeater {
            model: [ButtonStyle.ButtonContainedDanger, ButtonStyle.ButtonOutlineDanger, ButtonStyle.ButtonTextDanger]
            TextButtonPositive { required property int modelData; buttonStyle: modelData; text: "Off"; isEnabled: false }
        }
        TextButtonPositiveLarge { objectName: "min"; text: "Sign in"; minWidth: 120 }
        TextButtonNegativeLarge { objectName: "max"; text: "Use another account"; minWidth: 120; maxWidth: 100 }
        SimpleButton { text: "Simple"; normalBackgroundColor: Theme.Neutral_Intensity200 }
    })");
    EXPECT_EQ(window.BoundsOf("min").width(), 120);
    // The minimum of 120 is above the maximum of 100 here, and the maximum wins.
    EXPECT_EQ(window.BoundsOf("max").width(), 100);
    // Moves the keyboard focus into the row of buttons before the pictures are saved.
    window.PressKey(Qt::Key_Tab);
    SaveInBothThemes("text-buttons");
}

// A coroutine that finishes at once with the given answer, standing in for an action that reports
// its own outcome.
Task<bool> Answer(bool value) {
    co_return value;
}

TEST_F(TextButtonTest, AModelReportsItsActionOnlyWhenThatSucceeded) {
    bool fails = false;
    int performed = 0;
    // The action throws before it returns a task, or returns a default one, which counts as done.
    // It reads fails on each run, so the test can switch the outcome later.
    const auto model = Make<TextButtonModel>("Undo", [&] {
        if (fails)
            throw InvalidOperationException("Too late.");
        return Task<>();
    });
    const Subscription subscription = model->ActionPerformed.Subscribe([&] { ++performed; });
    const auto viewModel = Make<TextButtonViewModel>(model);
    Show(R"(Item {
        id: root
        property TextButtonViewModel viewModel
        TextButtonPositive { text: root.viewModel.Text; command: root.viewModel.Command }
    })",
         {{"viewModel", Kept(viewModel)}});
    // Set after the scene is shown: finding the button by its new text proves that the change went
    // from the model through the view model to the binding.
    model->SetText("Redo");
    window.Click(window.FindText("Redo"));
    WaitUntil([&] { return performed == 1; });

    fails = true;
    // Run through the command and not by a click, so that the exception reaches the test. The
    // count stays at 1 because a failed action is not reported.
    EXPECT_THROW(Await(viewModel->Command()->ExecuteAsync()), InvalidOperationException);
    EXPECT_EQ(performed, 1);

    // An action that reported its own failure says so by its answer.
    bool ranThrough = false;
    // The lambda reads ranThrough at each run. An answer of false leaves the count at 1 without
    // any exception, and true raises it to 2.
    const auto answering = TextButtonModel::Answering("Undo", [&] { return Answer(ranThrough); });
    const Subscription answered = answering->ActionPerformed.Subscribe([&] { ++performed; });
    Await(Make<TextButtonViewModel>(answering)->Command()->ExecuteAsync());
    EXPECT_EQ(performed, 1);
    ranThrough = true;
    Await(Make<TextButtonViewModel>(answering)->Command()->ExecuteAsync());
    EXPECT_EQ(performed, 2);

    // A command given without a model is handed back as the same object, not wrapped.
    const std::shared_ptr<ICommand> given = MakeCommand([] {});
    EXPECT_EQ(Make<TextButtonViewModel>("Save", given)->Command(), given);
}

TEST(TextButtonViewModel, KeepsWhatItShowedWhenTheModelGoesAndTakesTheCommandOfTheNextOne) {
    int runs = 0;
    const auto model = Make<TextButtonModel>("Undo", [&] {
        ++runs;
        return Task<>();
    });
    model->SetColorStyle(ColorStyle::Danger);
    // Starts with a text and an empty command of its own, so a run that is counted can only come
    // from the model's action.
    const auto viewModel = Make<TextButtonViewModel>("Save", MakeCommand([] {}));
    viewModel->SetModel(model);
    const std::shared_ptr<ICommand> command = viewModel->Command();
    Await(command->ExecuteAsync());
    EXPECT_EQ(runs, 1) << "a model brings its own command";

    // Without a model the button hides but keeps its last text, style and command.
    viewModel->SetModel(nullptr);
    // The detached model still changes, and the view model must no longer follow it: the text
    // stays Undo.
    model->SetText("Redo");
    EXPECT_EQ(std::tuple(viewModel->Text(), viewModel->ColorStyle(), viewModel->Command(), viewModel->IsVisible()),
              std::tuple(u"Undo"_s, ColorStyle::Danger, command, false));
}

} // namespace
} // namespace Korvid
