/*
 * Drives edits inside their frames with real mouse, touch and key input and checks what the frame
 * then shows: line colour and width, caption position, assistive text, counter and padding. Most
 * tests build view-models from script properties, show them through `ShowEdits`, and compare
 * painted pixels or QML properties with the colours of the current theme. Focus runs in a circle:
 * a tap on the frame makes the view-model ask for focus, the entry takes it, and the entry reports
 * it back to the view-model. Captions move and validation answers with a delay, so tests wait for
 * those before reading what depends on them.
 */
#include "support/ui/TestWindow.h"
#include "ui/edits/EditsTest.h"
#include "ui/edits/frame/EditFrame.h"
#include "ui/edits/typed/EditViewModel.h"
#include "ui/edits/utils/EditUtils.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <QTest>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using enum ApplicationStyle;

/// A text edit's view-model as the input edits make theirs: the input tells it about its focus, and it counts the
/// characters against a maximum of 10.
class FramedNoteViewModel : public EDIT_VIEW_MODEL(QString) {
    Q_OBJECT
    TWO_WAY_PROPERTY(QString, Value, TypedModel()->Value(), AssignValue(value))
    COMMAND(BarcodeScannerCommand, ++Scans)

public:
    using EditViewModel::EditViewModel;

    // Called from the entry's `onActiveFocusChanged`, so the edit's focus follows the real focus
    // of the window.
    Q_INVOKABLE void setInputFocused(bool focused) { Edit()->SetIsFocused(focused); }
    // An observable, so that a test can switch the trailing view on while the edit is on show.
    Observable<bool> ShowsTrailingView{false};
    int Scans = 0;

protected:
    bool TrailingViewVisible() override { return ShowsTrailingView.Get(); }
    // Counts the text as it stands in the entry, so "ab" gives "2/10". A read-only edit gets an
    // empty counter.
    QString CharCounterText() override {
        return ReadOnly() ? QString() : EditUtils::GetCharCounterText(10, int(CurrentText().size()));
    }
};

// Finds the painted frame among the direct children of the border at `index`, which must be one
// that is on show. It throws when that border has no painted frame, and the read-only test uses
// this to tell that the line is back after the filled box.
EditFrame* PaintedFrameIn(TestWindow& window, int index = 0) {
    auto frames = window.FindAll(u"editBorder"_s);
    for (QQuickItem* child : frames.value(index)->childItems()) {
        if (auto* frame = qobject_cast<EditFrame*>(child))
            return frame;
    }
    throw std::runtime_error("no painted frame");
}

/// The part of a composite edit, which shows one line under all of its parts.
class PartOfNoteEditModel : public NoteEditModel {
public:
    // This answer alone is what sets a part apart from a plain note edit in these tests.
    bool IsEditAChildEdit() const override { return true; }
};

/// Edits in their frames, each with an entry that writes its text to the view-model.
class EditBorderTest : public EditsTest {
protected:
    // `props` is a script expression in brackets, so a test can compute a caption or text in it.
    // The fixture keeps the view-model alive, so a test may let go of its own pointer.
    std::shared_ptr<FramedNoteViewModel> ViewModelOf(const QString& props) {
        auto viewModel = Make<FramedNoteViewModel>(Make<VirtualCustomElementModel>(u"street"_s), EditOf(props));
        kept_.push_back(viewModel);
        return viewModel;
    }

    /// One edit per view-model, 16 apart; the inputs' ids are "input0", "input1", and so on.
    void ShowEdits(TestWindow& window, const QList<std::shared_ptr<FramedNoteViewModel>>& viewModels) {
        // The page gets raw pointers, so the view-models must outlive the window.
        QVariantList list;
        for (const auto& viewModel : viewModels)
            list.append(QVariant::fromValue(static_cast<QObject*>(viewModel.get())));
        // An edit is as wide as the window less 16 on either side, so 388 in a window of 420.
        // Typing writes `Text` and then `Value`, while a test that calls `SetText` changes the
        // text alone. `focusRequested` is what carries a tap on the frame to the entry.
        window.ShowQml(R"(import Tambrel.Edits
            Rectangle {
                id: page
                property var edits
                color: Theme.General_IntensityWhiteX1
                Column {
                    x: 16; y: 16; width: page.width - 32; spacing: 12
                    Repeater {
                        model: page.edits
                        KorvidEditBorder {
                            id: border
                            required property var modelData
                            required property int index
                            width: parent.width
                            editViewModel: modelData
                            trailingView: BarcodeScanner {
                                editViewModel: border.modelData
                                tapCommand: border.modelData.BarcodeScannerCommand
                            }
                            KorvidEntry {
                                id: input
                                objectName: "input" + border.index
                                text: border.modelData.Text
                                readOnly: border.modelData.ReadOnly
                                onTextEdited: { border.modelData.Text = text; border.modelData.Value = text; }
                                onActiveFocusChanged: border.modelData.setInputFocused(activeFocus)
                            }
                            Connections {
                                target: border.modelData
                                function onFocusRequested() { input.forceActiveFocus(); }
                            }
                        }
                    }
                }
            })",
                       {{"edits", list}});
    }

    // Looks the style up in the theme the window has at that moment, so call it again after a
    // change of theme instead of keeping the result.
    QColor Color(TestWindow& window, ApplicationStyle style) { return window.Styles().Colors()[style]; }

    /// The colour of the painted line at the middle of the frame's left edge.
    QColor LeftLine(TestWindow& window, int index = 0) {
        // The frame item is 8 taller than the row it holds, with the extra at the top, so the
        // middle of the outlined box lies 4 below the middle of the item: for a height of 64 the
        // box runs from 8 to 64, with its middle at 36 and not 32.
        const QRectF bounds = window.BoundsOf(PaintedFrameIn(window, index));
        return window.ColorAt({bounds.left(), bounds.center().y() + 4});
    }

    // The theme has to change first, because `Color` reads the window's background from the theme
    // then in use.
    void UseDarkTheme(TestWindow& window) {
        window.Device().SetTheme(Theme::Dark);
        window.Window().setColor(Color(window, General_IntensityWhiteX1));
        window.Settle();
    }

    // Fills a ready-made edit through `Update`, since the edit has to be of the part's own type.
    std::shared_ptr<FramedNoteViewModel> PartViewModelOf(const QString& props) {
        auto edit = Make<PartOfNoteEditModel>();
        Update(*edit, props);
        auto viewModel = Make<FramedNoteViewModel>(Make<VirtualCustomElementModel>(u"part"_s), edit);
        kept_.push_back(viewModel);
        return viewModel;
    }

    // A member of the fixture, so it goes after the windows, which are local to the test bodies
    // and hold raw pointers to these objects.
    std::vector<std::shared_ptr<QObject>> kept_;
};

// One edit is led through rest, hover, focus, invalid and back to hover, so each step builds on
// the state the last one left. The second edit is there to take the focus away.
TEST_F(EditBorderTest, TheFrameFollowsHoverFocusAndValidationUnderRealInput) {
    const auto viewModel =
        ViewModelOf(u"({ caption: 'Street', assistiveText: 'Where the pump stands', validateInput: atLeast(3) })"_s);
    const auto next = ViewModelOf(u"({ caption: 'City' })"_s);
    TestWindow window({.Size = {420, 240}});
    ShowEdits(window, {viewModel, next});
    EditFrame* frame = PaintedFrameIn(window);

    EXPECT_EQ(window.TextOf("caption"), "Street");
    EXPECT_EQ(window.TextOf("assistiveText"), "Where the pump stands");
    // Progress 1 means that the caption lies inside like a placeholder, and 0 that it sits on the
    // border line.
    EXPECT_EQ(frame->LabelAnimationProgress(), 1) << "an empty edit shows its caption inside";
    EXPECT_EQ(frame->property("borderWidth"), 1);
    EXPECT_EQ(LeftLine(window), Color(window, Neutral_Intensity300));

    window.Hover("editBorder");
    EXPECT_TRUE(viewModel->IsEditHovered());
    EXPECT_EQ(LeftLine(window), Color(window, General_IntensityBlackX1));

    window.Click("input0");
    EXPECT_TRUE(viewModel->IsFocused());
    EXPECT_EQ(viewModel->CurrentVisualState(), VisualState::ValidFocused) << "focus wins over hover";
    // Focus alone moves the caption onto the line, before anything is typed.
    WaitUntil([&] { return frame->LabelAnimationProgress() == 0; });
    EXPECT_EQ(frame->property("borderWidth"), 2);
    EXPECT_EQ(LeftLine(window), Color(window, Primary_Intensity400));

    // Two characters fall short of the three that `atLeast(3)` asks for. The verdict does not come
    // at once, so the state is waited for before the colours are read.
    window.Type(u"ab"_s);
    WaitUntil([&] { return viewModel->CurrentVisualState() == VisualState::Invalid; });
    window.Settle();
    EXPECT_EQ(window.TextOf("assistiveText"), "Too short");
    EXPECT_EQ(window.Property("assistiveText", "color").value<QColor>(), Color(window, Danger_Intensity400));
    EXPECT_EQ(window.TextOf("charCounter"), "2/10");
    EXPECT_EQ(LeftLine(window), Color(window, Danger_Intensity400));
    window.SaveScreenshot("edits/frame-invalid-light");
    UseDarkTheme(window);
    // Both sides are read again under the dark theme, so this checks that the line was repainted
    // and did not keep the light theme's red.
    EXPECT_EQ(LeftLine(window), Color(window, Danger_Intensity400));
    window.SaveScreenshot("edits/frame-invalid-dark");

    // Leaving keeps a caption with a text on the line.
    window.Click("input1");
    EXPECT_FALSE(viewModel->IsFocused());
    EXPECT_EQ(frame->property("borderWidth"), 1);
    // Read without a wait: the text "ab" holds the caption on the line, so losing the focus starts
    // no movement.
    EXPECT_EQ(frame->LabelAnimationProgress(), 0);

    // Turning valid under the pointer, the frame shows the hover, and the labels keep the colour they had.
    window.Hover("editBorder");
    // Three characters satisfy the rule. The value is set in code and not typed, so the focus
    // stays in the second edit and the first turns to hovered, not focused.
    viewModel->SetValue(u"abc"_s);
    WaitUntil([&] { return viewModel->CurrentVisualState() == VisualState::ValidHovered; });
    window.Settle();
    EXPECT_EQ(LeftLine(window), Color(window, General_IntensityBlackX1));
    EXPECT_EQ(window.Property("charCounter", "color").value<QColor>(), Color(window, Danger_Intensity400));
}

TEST_F(EditBorderTest, ATapInThePaddingFocusesTheInputAndABlankTextLetsTheCaptionBackIn) {
    const auto viewModel = ViewModelOf(u"({ caption: 'Street' })"_s);
    const auto next = ViewModelOf(u"({ caption: 'City' })"_s);
    TestWindow window({.Size = {420, 240}});
    ShowEdits(window, {viewModel, next});
    const QRectF frame = window.BoundsOf(PaintedFrameIn(window));

    // The entry starts 15 in from the frame's left edge, so a click at 6 hits the padding and not
    // the entry itself.
    window.ClickAt({frame.left() + 6, frame.center().y() + 4});
    EXPECT_TRUE(window.Find("input0")->hasActiveFocus());
    // Three spaces are a text, yet they count as blank: once the focus has gone, the caption
    // returns to the inside.
    window.Type(u"   "_s);
    window.Click("input1");
    EXPECT_FALSE(viewModel->IsFocused());
    WaitUntil([&] { return PaintedFrameIn(window)->LabelAnimationProgress() == 1; });
}

TEST_F(EditBorderTest, AFingerOnTheFrameCountsAsHoverUntilItIsLiftedAndStillReachesTheInput) {
    const auto viewModel = ViewModelOf(u"({ caption: 'Street' })"_s);
    TestWindow window({.Size = {420, 200}});
    ShowEdits(window, {viewModel});
    const QPoint inside = window.BoundsOf("input0").center().toPoint();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());

    // A touch sequence sends its events when the temporary object is destroyed, so each of these
    // statements has been delivered by the time the next line checks the hover.
    QTest::touchEvent(&window.Window(), screen.get()).press(0, inside);
    EXPECT_TRUE(viewModel->IsEditHovered());
    // A drift of 4 pixels does not end the hover, nor does it keep the release from counting as a
    // tap on the entry.
    QTest::touchEvent(&window.Window(), screen.get()).move(0, inside + QPoint(4, 0));
    EXPECT_TRUE(viewModel->IsEditHovered());
    QTest::touchEvent(&window.Window(), screen.get()).release(0, inside + QPoint(4, 0));
    EXPECT_FALSE(viewModel->IsEditHovered());
    EXPECT_TRUE(window.Find("input0")->hasActiveFocus()) << "the frame only looks on";
}

TEST_F(EditBorderTest, AReadOnlyEditIsAFilledBoxThatShowsItsValueOnlyWhenItHasOne) {
    const auto viewModel = ViewModelOf(u"({ caption: 'Street', readOnly: true })"_s);
    TestWindow window({.Size = {420, 200}});
    ShowEdits(window, {viewModel});
    EXPECT_TRUE(window.FindAll(u"input0"_s).isEmpty()) << "a blank value is hidden";
    EXPECT_EQ(window.TextOf("caption"), "Street");
    const QRectF box = window.BoundsOf("editBorder");
    // The point lies 6 in from the left edge, clear of the caption, so it shows the fill.
    EXPECT_EQ(window.ColorAt({box.left() + 6, box.center().y() + 4}), Color(window, Neutral_Intensity100));
    window.Hover("editBorder");
    EXPECT_FALSE(viewModel->IsEditHovered()) << "a read-only box reports no hover";
    // Looks the label up by its text on each call, because the caption may be drawn by another
    // item once the box has a value. The theme's sizes are rounded for the comparison, as a pixel
    // size is a whole number.
    const auto captionSize = [&] { return window.Property(window.FindText(u"Street"_s), "font.pixelSize"); };
    EXPECT_EQ(captionSize(), qRound(window.Device().Body1())) << "a caption alone is the larger";

    // With a value to show, the caption shrinks from the body size to the label size and moves
    // above the value.
    viewModel->SetText(u"Main Street"_s);
    window.Settle();
    EXPECT_EQ(window.TextOf("currentInput"), "Main Street");
    EXPECT_EQ(window.Property("input0", "text"), u"Main Street"_s);
    EXPECT_EQ(captionSize(), qRound(window.Device().Label()));
    EXPECT_LT(window.BoundsOf(window.FindText(u"Street"_s)).bottom(), window.BoundsOf("input0").top());
    window.SaveScreenshot("edits/frame-read-only-light");

    // Writable again, the same input is back inside the line, where it can be typed into.
    viewModel->Edit()->SetEditReadOnly(false);
    window.Settle();
    // "currentInput" is found only in the filled box, so its absence together with a painted frame
    // shows that the edit has changed over completely.
    EXPECT_TRUE(window.FindAll(u"currentInput"_s).isEmpty());
    EXPECT_NO_THROW(PaintedFrameIn(window));
    window.ReplaceText("input0", u"Dock 4"_s);
    EXPECT_EQ(viewModel->Text(), "Dock 4");

    // A parent's read-only flag turns it into the box as well, and the hover of the frame that went ends.
    window.Hover("editBorder");
    EXPECT_TRUE(viewModel->IsEditHovered());
    // The pointer has not moved since the hover was checked, so the hover must end through the
    // change of frame, without the pointer leaving.
    viewModel->Edit()->SetParentReadOnly(true);
    window.Settle();
    EXPECT_EQ(window.TextOf("currentInput"), "Dock 4");
    EXPECT_FALSE(viewModel->IsEditHovered());
}

// Two read-only flags, two emphasis flags and three captions give 12 edits. In the raw strings
// `\0` stays two characters until the script parses it, so the null character ends up in the
// caption and does not cut the C++ literal short.
TEST_F(EditBorderTest, CaptionsWithAControlCharacterSettleInEitherFrame) {
    QList<std::shared_ptr<FramedNoteViewModel>> viewModels;
    for (const QString& flags : {u"readOnly: true"_s, u"readOnly: false"_s})
        for (const QString& emphasis : {u"true"_s, u"false"_s})
            for (const QString& caption : {uR"('Street\0name')"_s, uR"('\0')"_s, uR"('\0\n\0')"_s})
                viewModels.append(
                    ViewModelOf(uR"(({ caption: %1, value: 'Dock\0 4', isCaptionEmphasized: %2, %3 }))"_s.arg(
                        caption, emphasis, flags)));
    TestWindow window({.Size = {420, 900}});
    ShowEdits(window, viewModels);
    // Flipping the flag swaps the frame of all 12 edits, so each caption is laid out in both
    // kinds.
    for (const auto& viewModel : viewModels)
        viewModel->Edit()->SetEditReadOnly(!viewModel->Edit()->EditReadOnly());
    window.Settle();
    // The narrower window leaves 268 for an edit instead of 388, which makes the captions lay out
    // once more.
    window.Window().resize(300, 900);
    window.Settle();
    // Layout trouble such as a binding loop is reported as a warning and not as a failure, so an
    // empty list is the real check of this test.
    EXPECT_EQ(window.TakeWarnings(), QStringList());
}

// A caption that an update makes emphasised, or no longer, moves above the frame without a binding loop.
TEST_F(EditBorderTest, ACaptionMovesAboveEitherFrameAndBackWithoutALoop) {
    // Covers four edits: read-only and writable, each with a value and without one.
    QList<std::shared_ptr<FramedNoteViewModel>> viewModels;
    for (const QString& flags : {u"readOnly: true"_s, u"readOnly: false"_s})
        for (const QString& value : {u"'Dock 4'"_s, u"''"_s})
            viewModels.append(ViewModelOf(
                uR"(({ caption: 'Street', value: %1, isCaptionEmphasized: false, %2 }))"_s.arg(value, flags)));
    TestWindow window({.Size = {420, 900}});
    ShowEdits(window, viewModels);
    // The frame sits under the emphasised caption, and at the top without one.
    const auto frameTops = [&] {
        // `y` is relative to the edit around the frame, so the edit's own place in the column does
        // not count.
        QList<qreal> tops;
        for (QQuickItem* border : window.FindAll(u"editBorder"_s))
            tops.append(border->y());
        return tops;
    };
    // The round brackets matter: they make four zeros, one per edit, where braces would make a
    // list of the two numbers 4 and 0.
    EXPECT_EQ(frameTops(), QList<qreal>(4, 0.0));
    // The last round repeats the first, to show that the caption can move up again after it has
    // come back down.
    for (const bool emphasised : {true, false, true}) {
        for (const auto& viewModel : viewModels)
            viewModel->Edit()->SetIsCaptionEmphasized(emphasised);
        window.Settle();
        EXPECT_EQ(window.TakeWarnings(), QStringList()) << emphasised;
        for (const qreal top : frameTops())
            EXPECT_EQ(top > 0, emphasised) << top;
    }
}

// A list lays its cards out by setting a width and reading the height that follows at once, before anything polishes.
TEST_F(EditBorderTest, AnEditKnowsItsHeightAsSoonAsItIsGivenAWidth) {
    for (const QString& props : {u"({ caption: 'Serial number', readOnly: true })"_s,
                                 u"({ caption: 'Serial number', assistiveText: 'As printed on the plate under the "
                                 u"front cover of the boiler, beside the type label' })"_s}) {
        SCOPED_TRACE(props);
        const auto viewModel = ViewModelOf(props);
        viewModel->SetText(u"SN-4411"_s);
        TestWindow window({.Size = {420, 200}});
        // Built by hand and not through `ShowEdits`, whose column would give the edit a width at
        // once. Here the border has none until the test sets it.
        QQuickItem* root = window.ShowQml(R"(import Tambrel.Edits
            Item {
                property var edit
                property alias border: border
                KorvidEditBorder {
                    id: border
                    editViewModel: edit
                    KorvidEntry { objectName: "input0"; text: edit.Text; readOnly: edit.ReadOnly }
                }
            })",
                                          {{"edit", QVariant::fromValue(static_cast<QObject*>(viewModel.get()))}});
        auto* border = root->property("border").value<QQuickItem*>();
        // This is the width an edit has in the other tests: 420 less 16 on either side. The long
        // assistive text has to wrap at it, so the height depends on the width.
        border->setWidth(388);
        // Must be read before `Settle`, which would give a late layout the time to correct itself.
        // The value is then compared with the settled one.
        const qreal measured = border->implicitHeight();
        window.Settle();
        EXPECT_EQ(measured, border->implicitHeight());
        // Guards against two equal heights that came from an entry with no height of its own.
        EXPECT_GT(window.BoundsOf("input0").height(), 0);
    }
}

TEST_F(EditBorderTest, ATrailingViewTakesTheInputsRightPadding) {
    const auto viewModel = ViewModelOf(u"({ caption: 'Serial number' })"_s);
    TestWindow window({.Size = {420, 200}});
    ShowEdits(window, {viewModel});
    const QRectF frame = window.BoundsOf(PaintedFrameIn(window));
    EXPECT_TRUE(window.FindAll(u"barcodeButton"_s).isEmpty());
    // 15 is the plain right padding. With a trailing view it drops to 0, and the button touches
    // both the entry and the frame's edge.
    EXPECT_EQ(window.BoundsOf("input0").right(), frame.right() - 15);

    viewModel->ShowsTrailingView.Set(true);
    window.Settle();
    const QRectF button = window.BoundsOf("barcodeButton");
    const QRectF grown = window.BoundsOf(PaintedFrameIn(window));
    EXPECT_EQ(button.right(), grown.right());
    EXPECT_EQ(window.BoundsOf("input0").right(), button.left()) << "the right padding is the button's";
    // The 8 is the space above the outlined box, and the button fills the rest of the height. The
    // input is centred in that rest, hence the 4 in the next check.
    EXPECT_EQ(grown.height(), 8 + button.height()) << "the frame grows around the button";
    EXPECT_EQ(window.BoundsOf("input0").center().y(), grown.center().y() + 4) << "the input stays in the middle";
    window.Click("barcodeButton");
    EXPECT_EQ(viewModel->Scans, 1);
}

TEST_F(EditBorderTest, AnAssistiveTextShowsEveryLineAndBreaksAWordLongerThanItsLine) {
    const struct {
        const char* Text;
        // A negative count stands for a number that depends on the font; such a text must then
        // take more than one line.
        int Lines;
    } cases[] = {
        {"Array(1200).fill('Check the valve').join('\\n')", 1200},
        {"'See https://hub.example/orders/' + 'a'.repeat(300)", -1},
        {"'x'.repeat(5000)", -1},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.Text);
        const auto viewModel = ViewModelOf(u"({ caption: 'Street', assistiveText: %1 })"_s.arg(example.Text));
        TestWindow window({.Size = {420, 200}});
        ShowEdits(window, {viewModel});
        QQuickItem* label = window.Find("assistiveText");
        if (example.Lines > 0)
            EXPECT_EQ(label->property("lineCount").toInt(), example.Lines);
        else
            EXPECT_GT(label->property("lineCount").toInt(), 1);
        // A word that could not be broken would make the content wider than its label.
        EXPECT_LE(label->property("contentWidth").toReal(), label->width());
    }

    // Six characters 400 times over make one word of 2400, with no space to break at.
    const auto word = ViewModelOf(u"({ caption: 'Reference', assistiveText: 'Not known: ' + 'A-1024'.repeat(400) })"_s);
    for (const auto& [size, idiom, name] :
         {std::tuple{QSize(800, 300), FormFactor::Desktop, "desktop"}, {QSize(390, 300), FormFactor::Phone, "phone"}}) {
        // The window lives for one round of the loop, so the same view-model is shown by one
        // window after the other and not by two at once.
        TestWindow window({.Size = size, .Idiom = idiom});
        ShowEdits(window, {word});
        window.SaveInBothThemes(u"edits/frame-long-assistive-word-%1"_s.arg(QLatin1StringView(name)));
    }
}

TEST_F(EditBorderTest, APartOfACompositeEditHasNoLineUnderItsFrame) {
    const auto part = PartViewModelOf(u"({ caption: 'Start', assistiveText: 'When the work begins' })"_s);
    TestWindow window({.Size = {420, 200}});
    ShowEdits(window, {part});
    EXPECT_FALSE(window.IsShown(u"assistiveText"_s));
    EXPECT_FALSE(window.IsShown(u"charCounter"_s));

    // The filled box is a different frame from the outlined one, so it has to leave out the line
    // as well.
    part->Edit()->SetEditReadOnly(true);
    window.Settle();
    EXPECT_FALSE(window.IsShown(u"assistiveText"_s));
    EXPECT_FALSE(window.IsShown(u"charCounter"_s));
}

TEST_F(EditBorderTest, EveryLookOnADesktopAndAPhoneInBothThemes) {
    const auto empty = ViewModelOf(u"({ caption: 'Street', assistiveText: 'Where the pump stands' })"_s);
    const auto filled = ViewModelOf(u"({ caption: 'Customer reference number of the order', value: 'A-1024' })"_s);
    const auto focused = ViewModelOf(u"({ caption: 'Notes', value: 'Gate code 4711' })"_s);
    const auto invalid = ViewModelOf(u"({ caption: 'Postcode', validateInput: atLeast(5) })"_s);
    const auto emphasized = ViewModelOf(u"({ caption: 'Serial number', isCaptionEmphasized: true })"_s);
    const auto readOnly = ViewModelOf(u"({ caption: 'Site', value: 'North yard', readOnly: true })"_s);
    const auto readOnlyEmpty = ViewModelOf(u"({ caption: 'Contact', readOnly: true })"_s);
    // The entry shows `Text`, so the samples that should look filled are given one explicitly.
    filled->SetText(u"A-1024"_s);
    focused->SetText(u"Gate code 4711"_s);
    readOnly->SetText(u"North yard"_s);
    emphasized->ShowsTrailingView.Set(true);
    // The same two writes that typing makes. Three characters are too few for `atLeast(5)`, and
    // the verdict must be in before the first window takes its picture.
    invalid->SetText(u"123"_s);
    invalid->SetValue(u"123"_s);
    WaitUntil([&] { return !invalid->Edit()->IsValid(); });
    const QList edits{empty, filled, focused, invalid, emphasized, readOnly, readOnlyEmpty};

    for (const auto& [size, idiom, name] :
         {std::tuple{QSize(800, 720), FormFactor::Desktop, "desktop"}, {QSize(390, 760), FormFactor::Phone, "phone"}}) {
        TestWindow window({.Size = size, .Idiom = idiom});
        ShowEdits(window, edits);
        // The order in `edits` gives the indices used from here on: 2 is the focused sample, 1 the
        // one under the pointer and 3 the invalid one. The hover comes after the click, so that
        // the pointer ends on the second edit while the third keeps the focus.
        window.Click("input2");
        window.Hover(window.FindAll(u"editBorder"_s)[1]);
        WaitUntil([&] { return PaintedFrameIn(window, 2)->LabelAnimationProgress() == 0; });
        EXPECT_EQ(window.TextOf(window.FindAll(u"assistiveText"_s)[3]), "Too short");
        window.SaveScreenshot(u"edits/frame-looks-%1-light"_s.arg(QLatin1StringView(name)));
        UseDarkTheme(window);
        window.SaveScreenshot(u"edits/frame-looks-%1-dark"_s.arg(QLatin1StringView(name)));
    }
}

// Uses no view-model: the frame is driven through its properties alone, and the script ties
// `hasFocus` to the entry in both directions. The bare border beside it is there to have its
// defaults read.
TEST(EditBorderEditableInternal, TakesItsLookFromItsOwnProperties) {
    TestWindow window({.Size = {420, 200}});
    QQuickItem* root = window.ShowQml(R"(import Tambrel.Edits
        Item {
            property alias frame: frame
            property alias border: border
            KorvidEditBorder { id: border }
            KorvidEditBorderEditableInternal {
                id: frame
                x: 16; y: 16; width: 388
                caption: "Search"
                KorvidEntry {
                    id: input
                    objectName: "input"
                    onActiveFocusChanged: frame.hasFocus = activeFocus
                }
                Connections {
                    target: frame
                    function onHasFocusChanged() { if (frame.hasFocus) input.forceActiveFocus(); }
                }
            }
        })");
    auto* frame = root->property("frame").value<QQuickItem*>();
    auto* border = root->property("border").value<QQuickItem*>();
    EXPECT_EQ(border->property("contentBackgroundColor").value<QColor>(), QColor(255, 255, 255, 0));
    EXPECT_EQ(frame->property("contentBackgroundColor").value<QColor>(), QColor(255, 255, 255, 0));
    EXPECT_FALSE(border->property("readOnly").toBool());
    EXPECT_TRUE(frame->property("showAssistiveTextAndCharCounter").toBool());
    EXPECT_FALSE(frame->property("isTrailingViewVisible").toBool());
    EXPECT_EQ(frame->property("currentVisualState").toInt(), int(VisualState::ValidUnfocused));
    // The order is left, top, right, bottom, so by default only the right side differs from the
    // plain padding, with 0 in place of 15.
    EXPECT_EQ(frame->property("inputViewPaddingWithTrailingView").value<Thickness>(), Thickness(15, 18, 0, 18));
    EXPECT_EQ(window.BoundsOf("input").left(), 16 + 15);

    // The padding beside a trailing view is the owner's to set, until the next padding.
    frame->setProperty("inputViewPaddingWithTrailingView", QVariant::fromValue(Thickness(15, 18, 6, 18)));
    frame->setProperty("isTrailingViewVisible", true);
    window.Settle();
    EXPECT_EQ(window.BoundsOf("input").right(), 16 + 388 - 6);
    frame->setProperty("isTrailingViewVisible", false);
    // Setting the plain padding works out the other one anew: left, top and bottom are copied, the
    // right becomes 0, and the 6 set above is gone.
    frame->setProperty("inputViewPadding", QVariant::fromValue(Thickness(10, 20, 30, 40)));
    EXPECT_EQ(frame->property("inputViewPaddingWithTrailingView").value<Thickness>(), Thickness(10, 20, 0, 40));

    // A tap runs the frame's command, which any owner may run as well.
    auto* focusRequested = frame->property("focusRequestedCommand").value<ICommand*>();
    // An assertion and not an expectation, as the lines below use the pointer.
    ASSERT_NE(focusRequested, nullptr);
    EXPECT_TRUE(focusRequested->CanExecute());
    focusRequested->ExecuteImpl();
    EXPECT_TRUE(frame->property("hasFocus").toBool());
    // Clears the property alone. Nothing in the script above takes the focus from the entry in
    // return, so the tap below has to set `hasFocus` by itself.
    frame->setProperty("hasFocus", false);

    // A state that a caller set lasts until the focus changes.
    frame->setProperty("currentVisualState", int(VisualState::Invalid));
    // 4 in from the frame's left edge at 16, so within the padding of 15. The change of `hasFocus`
    // replaces the invalid state with the focused one.
    window.ClickAt({16 + 4, window.BoundsOf("input").center().y()});
    EXPECT_TRUE(frame->property("hasFocus").toBool());
    EXPECT_TRUE(window.Find("input")->hasActiveFocus());
    EXPECT_EQ(frame->property("currentVisualState").toInt(), int(VisualState::ValidFocused));
    WaitUntil([&] { return PaintedFrameIn(window)->LabelAnimationProgress() == 0; });
    window.SaveScreenshot("edits/frame-internal-focused");

    // A disabled frame takes no tap.
    window.Find("input")->setFocus(false);
    // Starts from false, so that a tap which got through to the disabled frame would show as true.
    frame->setProperty("hasFocus", false);
    frame->setEnabled(false);
    window.ClickAt({16 + 4, window.BoundsOf("input").center().y()});
    EXPECT_FALSE(frame->property("hasFocus").toBool());
}

} // namespace
} // namespace Korvid

#include "EditBorderTest.moc"
