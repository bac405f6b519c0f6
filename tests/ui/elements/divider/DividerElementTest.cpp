/*
 * Covers the divider from its script props down to its painted pixels: reading and refusing props
 * in the model, the colours its view-model derives from the kind, the placing of its parts as
 * plain numbers, and finally real dividers in a window. The model and view-model tests apply
 * successive props to one shared model, so what an earlier step left there matters to later ones.
 * The window test goes through slots and the factory instead, and learns from a script array which
 * button's action ran.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/core/ExpectThrows.h"
#include "ui/elements/ElementsTest.h"
#include "ui/elements/divider/DividerElementViewModel.h"
#include "ui/elements/divider/DividerGeometry.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {
namespace {

// Each test gets its own model and an empty script array `runs`, to which the actions in the props
// add an entry when they run.
class DividerElementTest : public ElementsTest {
protected:
    DividerElementTest() { js.Load(u"var runs = [];"_s); }

    /// Applies `props` to the one model of the test, as a slot's first and later updates do.
    DividerElementModel& Define(const QString& props) {
        // The parentheses make the script read the braces as an object and not as a block. An
        // exception from Update passes through to the caller, which is how refused props are
        // tested.
        model->Update(*js.Snapshot(u"("_s + props + u")"_s), *js.Snapshot(u"[]"_s));
        return *model;
    }

    // One model for the whole test: a property keeps its value from one Define to the next unless
    // the update changes it.
    const std::shared_ptr<DividerElementModel> model = Make<DividerElementModel>();
};

TEST_F(DividerElementTest, ReadsItsKindInAnyCaseAndRefusesUnknownOnes) {
    // A kind may be a name in any case or a number as text. The number need not belong to one of
    // the names, as "9" shows.
    const std::pair<const char*, int> kinds[] = {
        {"marker", 0}, {"MARKERSUGGESTION", 1}, {"Error", 2}, {"3", 3}, {"custom", 4}, {"line", 5}, {"9", 9},
    };
    for (const auto& [name, kind] : kinds)
        EXPECT_EQ(Define(Format("{{ type: '{}' }}", name)).Type(), kind) << name;
    EXPECT_THROWS(Define(u"{ type: 'dotted' }"_s), JsApiInvalidUsageException, "DividerElement.Type (dotted) unknown!");
    EXPECT_THROWS(Define(u"{ }"_s), JsApiInvalidUsageException, "DividerElement.Type () unknown!");
    // 9 is what the last entry of the loop above set.
    EXPECT_EQ(model->Type(), 9) << "a refused kind changes nothing";
}

TEST_F(DividerElementTest, TakesACaptionOfOneOrTwoTextsAndKeepsItsHighlightAndButton) {
    Define(u"{ type: 'info', middle: { caption: 'Parts' } }"_s);
    EXPECT_EQ(model->Caption1(), "Parts");
    EXPECT_TRUE(model->Caption2().isNull());
    EXPECT_TRUE(model->CaptionIcon().isNull());
    // The button's model exists even without an action and is only switched visible or hidden, so
    // a view can hold on to it.
    ASSERT_NE(model->ButtonModel(), nullptr) << "hidden, but there";
    EXPECT_FALSE(model->ButtonModel()->IsVisible());
    const auto button = model->ButtonModel();

    Define(
        u"{ type: 'info', middle: { caption: ['Parts', 'used today'], icon: 'stock-Tool' }, "
        "left: {}, action: { type: 'action', id: 'add', icon: 'stock-Plus', actionAsync: () => runs.push('add') } }"_s);
    EXPECT_EQ(model->Caption2(), "used today");
    EXPECT_EQ(model->CaptionIcon(), "stock-Tool");
    const auto highlight = model->HighlightModel();
    // The highlight, unlike the button, exists only while `left` is given. An empty object is
    // enough, and its caption is then null.
    ASSERT_NE(highlight, nullptr) << "an empty left counts";
    EXPECT_TRUE(highlight->Caption().isNull());
    EXPECT_EQ(model->ButtonModel(), button);
    EXPECT_TRUE(button->IsVisible());

    Define(u"{ type: 'info', middle: { icon: 'stock-Tool' }, left: { caption: 'Due' } }"_s);
    EXPECT_EQ(model->HighlightModel(), highlight) << "updated in place";
    EXPECT_EQ(highlight->Caption(), "Due");
    // An update does not merge with the one before: the caption left out here is cleared, although
    // the last props had two texts.
    EXPECT_TRUE(model->Caption1().isNull());
    EXPECT_EQ(model->CaptionIcon(), "stock-Tool");

    // The items of an array are checked and stored one at a time. With ['first', 2] the first text
    // is already in place when the second is refused, while a wrong length, a wrong first item or
    // a wrong type leaves "A" untouched.
    const struct {
        const char* Caption;
        const char* Message;
        const char* Caption1After;
    } wrong[] = {
        {"['one']", "If divider.caption is an array, it must have exactly two string items", "A"},
        {"['a', 'b', 'c']", "If divider.caption is an array, it must have exactly two string items", "A"},
        {"[1, 'b']", "divider.caption[0] has to be a string", "A"},
        {"['first', 2]", "divider.caption[1] has to be a string", "first"},
        {"12", "divider.caption not supported this type: ", "A"},
    };
    for (const auto& each : wrong) {
        // Resets both texts and the kind, since a refused update may leave some of its props
        // applied; starting from another kind also makes the check for Error below meaningful.
        Define(u"{ type: 'info', middle: { caption: ['A', 'B'] } }"_s);
        EXPECT_THROWS(Define(Format("{{ type: 'error', middle: {{ caption: {} }} }}", each.Caption)),
                      JsApiInvalidUsageException, each.Message);
        EXPECT_EQ(model->Caption1(), each.Caption1After) << each.Caption;
        EXPECT_EQ(model->Caption2(), "B");
        EXPECT_EQ(model->Type(), int(DividerType::Error)) << "the kind was set before";
    }
    Define(u"{ type: 'info' }"_s);
    // Without `left` the highlight is gone, while the button's model stays and is only hidden.
    EXPECT_EQ(model->HighlightModel(), nullptr);
    EXPECT_FALSE(button->IsVisible());
}

TEST_F(DividerElementTest, ItsKindChoosesColoursAndWeight) {
    using enum ColorStyle;
    using enum ColorIntensity;
    // Created before the model has been given any props, so the view-model has to follow the
    // updates that come later.
    const auto viewModel = Make<DividerElementViewModel>(nullptr, model);
    // Line, caption and highlight are coloured separately: a marker suggestion keeps the marker's
    // line and highlight but has a neutral caption, and an error has a paler line than its texts.
    // The number 9, which has no name here, gets neutral colours and a stroke of 2.
    const struct {
        const char* Type;
        int Stroke;
        ColorStyle Line;
        ColorIntensity LineIntensity;
        ColorStyle Caption;
        ColorIntensity CaptionIntensity;
        ColorStyle Highlight;
        ColorIntensity HighlightIntensity;
    } kinds[] = {
        {"marker", 3, Primary, Intensity400, Primary, Intensity400, Primary, Intensity400},
        {"markerSuggestion", 3, Primary, Intensity400, Neutral, Intensity700, Primary, Intensity400},
        {"error", 2, Danger, Intensity100, Danger, Intensity400, Danger, Intensity400},
        {"info", 2, Neutral, Intensity300, Neutral, Intensity700, Neutral, Intensity700},
        {"custom", 3, Accent2, Intensity400, Accent2, Intensity400, Accent2, Intensity400},
        {"line", 2, Neutral, Intensity300, Neutral, Intensity400, Neutral, Intensity400},
        {"9", 2, Neutral, Intensity400, Neutral, Intensity400, Neutral, Intensity400},
    };
    for (const auto& each : kinds) {
        SCOPED_TRACE(each.Type);
        // Taken before the new kind is applied, to show that the line is replaced and not changed
        // in place.
        const auto line = viewModel->Line();
        Define(Format("{{ type: '{}', left: {{ caption: 'Due' }} }}", each.Type));
        EXPECT_NE(viewModel->Line(), line) << "a new line for a new kind";
        EXPECT_EQ(viewModel->Line()->StrokeWidth(), each.Stroke);
        EXPECT_EQ(viewModel->Line()->ColorStyle(), each.Line);
        EXPECT_EQ(viewModel->Line()->ColorIntensity(), each.LineIntensity);
        EXPECT_EQ(viewModel->CaptionColorStyle(), each.Caption);
        EXPECT_EQ(viewModel->CaptionIntensity(), each.CaptionIntensity);
        EXPECT_EQ(viewModel->Highlight()->ColorStyle(), each.Highlight);
        EXPECT_EQ(viewModel->Highlight()->ColorIntensity(), each.HighlightIntensity);
    }

    // Without an action there is no button; with one, a new one.
    EXPECT_EQ(viewModel->ImageButton(), nullptr);
    Define(u"{ type: 'info', action: { type: 'menu', menuItems: [] } }"_s);
    ASSERT_NE(viewModel->ImageButton(), nullptr);
    // The menu names no icon of its own, and the button shows the More icon.
    EXPECT_EQ(viewModel->ImageButton()->Source(), Icon::More);
    // The last props have no `left`: the view-model still offers a highlight, but an invisible
    // one, where the model would return null.
    EXPECT_FALSE(viewModel->Highlight()->IsVisible());
    EXPECT_FALSE(viewModel->HasCaption2());
}

// The cases build up from a lone caption to all parts. A segment is a start and a length, and the
// three stand for the rule left of the highlight, between highlight and caption, and right of the
// caption.
TEST(DividerGeometry, CentresTheCaptionAndBreaksTheRuleAroundEachPart) {
    using DividerGeometry::Segment;
    // One line 100 × 20, nothing else, in 400 × 40.
    auto placed = DividerGeometry::Place({.Caption1 = QSizeF(100, 20)}, 400, 40);
    // Horizontally (400 - 100) / 2 = 150. Vertically the line stands at 7, 3 above the exact
    // middle of 10.
    EXPECT_EQ(placed.Caption1, QRectF(150, 7, 100, 20));
    // Without a highlight the first segment runs right up to the caption and the third is empty,
    // so the list keeps its length of three.
    EXPECT_EQ(placed.Segments, QList<Segment>({{0, 150}, {250, 150}, {}}));

    // An icon 21 wide before it.
    placed = DividerGeometry::Place({.Icon = QSizeF(21, 18), .Caption1 = QSizeF(100, 20)}, 400, 40);
    // Icon and caption are centred together: (400 - 21 - 100) / 2 = 139.5, the caption follows at
    // 160.5, and the rule goes on at 260.5.
    EXPECT_EQ(placed.Icon.x(), 139.5);
    EXPECT_EQ(placed.Caption1.x(), 160.5);
    EXPECT_EQ(placed.Segments[1].Start, 260.5);

    // A caption wider than half the width is cut to it.
    placed = DividerGeometry::Place({.Caption1 = QSizeF(300, 20)}, 400, 40);
    // The limit is 400 / 2 = 200, and the caption is centred with its cut width: (400 - 200) / 2 =
    // 100.
    EXPECT_EQ(placed.Caption1, QRectF(100, 7, 200, 20));

    // A button 40 wide ends the right segment; a highlight 150 wide is cut to a quarter, at 2 %.
    placed = DividerGeometry::Place(
        {.Caption1 = QSizeF(100, 20), .Highlight = QSizeF(150, 20), .Button = QSizeF(40, 40)}, 400, 40);
    EXPECT_EQ(placed.Button, QRectF(360, 0, 40, 40));
    EXPECT_EQ(placed.Highlight, QRectF(8, 8, 100, 20));
    // The rule shows from 0 to 8, from the highlight's end at 108 to the caption at 150, and from
    // 250 to the button at 360. The caption stays centred on the full width, although the button
    // takes 40 of it.
    EXPECT_EQ(placed.Segments, QList<Segment>({{0, 8}, {108, 42}, {250, 110}}));

    // Two lines: the first centred in the upper half, the second right under it.
    placed = DividerGeometry::Place({.Caption1 = QSizeF(80, 16), .Caption2 = QSizeF(60, 16)}, 400, 32);
    // Each line is centred by its own width: (400 - 80) / 2 = 160 and (400 - 60) / 2 = 170.
    EXPECT_EQ(placed.Caption1, QRectF(160, 0, 80, 16));
    EXPECT_EQ(placed.Caption2, QRectF(170, 16, 60, 16));

    EXPECT_EQ(DividerGeometry::Height({.Icon = QSizeF(21, 18), .Caption1 = QSizeF(80, 16), .Caption2 = QSizeF(60, 16)}),
              50);
    // Highlight and button stand side by side, so the taller one decides.
    EXPECT_EQ(DividerGeometry::Height({.Highlight = QSizeF(50, 20), .Button = QSizeF(24, 24)}), 24);
    EXPECT_EQ(DividerGeometry::Height({}), 10) << "the rule's own height";
}

TEST_F(DividerElementTest, PaintsTheRuleBetweenItsPartsInEveryKind) {
    QList<std::shared_ptr<ObservableObject>> viewModels;
    // Kept next to the view-models so that the slots last as long as the window shows them.
    std::vector<std::shared_ptr<CustomElementModel>> slots;
    const char* const kinds[] = {"marker", "markerSuggestion", "error", "info", "custom", "line"};
    for (const char* kind : kinds) {
        // The text goes through Format, so doubled braces stand for the script's own and {0} for
        // the kind. The kind also serves as id and caption, which lets a single divider be found
        // by name below.
        slots.push_back(SlotOf(Format("Uiv1.create('dividerElement', {{ id: '{0}', type: '{0}', middle: {{ "
                                      "caption: '{0}', icon: 'stock-Tool' }}, left: {{ caption: 'Due', icon: "
                                      "'stock-Clock' }}, action: {{ type: 'action', id: 'add-{0}', icon: 'stock-Plus', "
                                      "actionAsync: () => runs.push('{0}') }} }})",
                                      kind),
                               QString::fromUtf8(kind)));
        viewModels.append(factory->GetViewModel(slots.back()));
    }
    slots.push_back(SlotOf(u"Uiv1.create('dividerElement', { id: 'two', type: 'info', "
                           "middle: { caption: ['Parts', 'used today'] } })"_s,
                           u"two"_s));
    viewModels.append(factory->GetViewModel(slots.back()));
    ShowElements(viewModels, ElementContainerKind::Plain);

    // Parts have the same names in each divider, so they are looked up inside this one.
    QQuickItem* const error = window.Find(u"dividerElement:error"_s);
    const QRectF bounds = window.BoundsOf(error);
    const QRectF caption = window.BoundsOf(window.Find(u"middle.caption1"_s, error));
    const QRectF highlight = window.BoundsOf(window.Find(u"left.caption"_s, error));
    // The rule shows in the danger colour left of the highlight and right of the caption, and not under the caption.
    const double middle = bounds.center().y();
    // The highlight starts at 2 % of the width, so 2 units from the left end there is still bare
    // rule.
    const QColor rule = window.ColorAt({bounds.left() + 2, middle});
    EXPECT_EQ(window.ColorAt({caption.right() + 20, middle}), rule);
    EXPECT_NE(window.ColorAt({caption.center().x(), middle}), rule);
    EXPECT_LT(highlight.left(), caption.left());
    EXPECT_EQ(window.TextOf(window.Find(u"middle.caption2"_s, window.Find(u"dividerElement:two"_s))), "used today");
    EXPECT_FALSE(window.IsShown(u"action"_s, window.Find(u"dividerElement:two"_s)));
    // A theme switch recolours the rule.
    QList<QColor> rules;
    // The callback runs once in each theme, and settling first lets the new colour arrive before
    // it is read.
    window.SaveInBothThemes(u"elements/dividers"_s, [&] {
        window.Settle();
        rules.append(window.Property(window.Find(u"rule"_s, error), "color").value<QColor>());
    });
    // Has to stop the test on failure, because the next line indexes both entries.
    ASSERT_EQ(rules.size(), 2);
    EXPECT_NE(rules[0], rules[1]);

    window.Click(window.Find(u"action"_s, error));
    // The action is started asynchronously, so the click may return before the script has added
    // its entry.
    WaitUntil([&] { return js.Eval(u"runs.length"_s).AsInt32() == 1; });
    // A single entry with this divider's kind shows that the tap ran its own action and not
    // another divider's.
    EXPECT_EQ(js.Eval(u"runs[0]"_s), Value(u"error"_s));
}

} // namespace
} // namespace Korvid
