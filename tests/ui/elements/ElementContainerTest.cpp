/*
 * Puts test elements into real element containers in a window and checks what taps and keys do,
 * which border a card draws and which frame surrounds the content. The props of a script
 * expression become values of the model, and the view-model hands the border and the container
 * wish on from there. The fixture keeps the slots in order of creation, so a test can reach a
 * model by index, change it and look at the items again.
 */
#include "framework/commands/Commands.h"
#include "support/navigation/FakeNavigation.h"
#include "ui/elements/ElementsTest.h"
#include "ui/elements/error/ErrorElementViewModel.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

/// A note that may lead somewhere, run something, ask for a border and for no frame, or take the list's frame.
class LinkedNoteModel : public ErrorElementModel {
    // The command set in Update reads this when it is asked whether it can run, so a later
    // SetCanRun takes effect without a new command.
    STORED_VALUE(bool, CanRun)
    STORED_VALUE(bool, IsFramed, true)
    STORED_VALUE(bool, AsksForFrame, true)
    STORED_VALUE(ApplicationStyle, Border, ApplicationStyle::General_IntensityOutline)

public:
    void Update(const IJsObject& props, const IJsObject& children) override {
        // Every value is set anew and a missing prop falls back to its default, so an update
        // replaces the earlier props instead of merging with them.
        ErrorElementModel::Update(props, children);
        const QString uri = props.GetOr("actionUri", QString());
        // A missing and an empty actionUri both end as nullopt, which means no link.
        SetActionUri(uri.isEmpty() ? std::nullopt : std::optional(NavigationUri(uri)));
        SetCanRun(props.GetOr("canRun", false));
        SetIsFramed(props.GetOr("framed", true));
        SetAsksForFrame(props.GetOr("asks", true));
        SetBorder(props.GetOr("danger", false) ? ApplicationStyle::Danger_Intensity500
                                               : ApplicationStyle::General_IntensityOutline);
        // The functions hold a bare `this`, so the command must not be run after the model is
        // gone.
        SetActionAsync(props.GetOr("runs", false) ? MakeCommand([this] { ++runs; }, [this] { return CanRun(); })
                                                  : nullptr);
    }

    // Update leaves this alone, so it counts runs over the model's whole life.
    int runs = 0;
};

class LinkedNoteViewModel : public ErrorElementViewModel {
    Q_OBJECT

public:
    LinkedNoteViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<LinkedNoteModel> model)
        : ErrorElementViewModel(std::move(slot), model), note_(std::move(model)) {}

protected:
    ApplicationStyle ChosenBorderColorStyle() override { return note_->Border(); }
    // With nullopt the list's usual kind decides the frame. A wish with WrapInContainer false
    // leaves the card out.
    std::optional<ElementContainerWish> ContainerWish() override {
        if (!note_->AsksForFrame())
            return std::nullopt;
        return ElementContainerWish{.WrapInContainer = note_->IsFramed(), .NoPadding = true};
    }

private:
    const std::shared_ptr<LinkedNoteModel> note_;
};

// The type name registered here is the one Shown writes into its expression, and it also appears
// in the object names, as in container_linkedNoteElement:link.
REGISTER_ELEMENT("linkedNoteElement", LinkedNoteModel, LinkedNoteViewModel, "Tambrel.Elements", "ErrorElementView");

namespace {

class ElementContainerTest : public ElementsTest {
protected:
    std::shared_ptr<ObservableObject> Shown(const QString& id, const QString& props) {
        const auto slot = SlotOf("({ type: 'linkedNoteElement', props: " + props + " })", id);
        // NoteOf counts in this order. A braced list is evaluated from left to right, so the first
        // Shown in ShowElements gets index 0, the second index 1.
        slots_.push_back(slot);
        return factory->GetViewModel(slot);
    }
    // The cast is unchecked and holds because Shown, which fills slots_, makes nothing but
    // linkedNoteElement.
    LinkedNoteModel& NoteOf(int index) { return static_cast<LinkedNoteModel&>(*slots_[index]->Model()); }

    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    ScopedService navigationService{Service::Navigation, navigation};
    std::vector<std::shared_ptr<CustomElementModel>> slots_;
};

TEST_F(ElementContainerTest, ATapFollowsTheLinkOrRunsTheActionIfItCan) {
    ShowElements({
        Shown("link",
              "{ errorMessage: 'Opens the info page', actionUri: 'https://host/applicationInfoPage', runs: true }"),
        Shown("action", "{ errorMessage: 'Runs while it can', runs: true, canRun: true }"),
        Shown("plain", "{ errorMessage: 'Reacts to nothing' }"),
    });
    window.Click("container_linkedNoteElement:link");
    ASSERT_EQ(navigation->Navigations.size(), 1);
    EXPECT_EQ(navigation->Navigations[0], NavigationUri(u"https://host/applicationInfoPage"_s));
    EXPECT_EQ(NoteOf(0).runs, 0);

    // Looked up afresh at each call, since the child does not exist until a tap creates it.
    const auto press = [&] {
        return window.Find("container_linkedNoteElement:action")
            ->findChild<QObject*>("press", Qt::FindDirectChildrenOnly);
    };
    EXPECT_EQ(press(), nullptr) << "made at the first tap that gives way";
    window.Click("container_linkedNoteElement:action");
    EXPECT_EQ(NoteOf(1).runs, 1);
    ASSERT_NE(press(), nullptr);
    // The first tap's press has to end here, or the check after the second tap would still see it
    // running.
    WaitUntil([&] { return !press()->property("running").toBool(); });
    NoteOf(1).SetCanRun(false);
    window.Click("container_linkedNoteElement:action");
    EXPECT_EQ(NoteOf(1).runs, 1);
    // It gives way only to a tap that does something.
    EXPECT_FALSE(press()->property("running").toBool());

    window.Click("container_linkedNoteElement:plain");
    EXPECT_EQ(navigation->Navigations.size(), 1);
}

TEST_F(ElementContainerTest, TheKeyboardReachesOnlyTheElementsThatDoSomethingAndEnterOrSpaceRunsThem) {
    ShowElements({
        Shown("link",
              "{ errorMessage: 'Opens the info page', actionUri: 'https://host/applicationInfoPage', runs: true }"),
        Shown("action", "{ errorMessage: 'Runs while it can', runs: true, canRun: true }"),
        Shown("plain", "{ errorMessage: 'Reacts to nothing' }"),
    });
    const QStringList order = window.TabOrder();
    EXPECT_TRUE(order.contains("container_linkedNoteElement:link")) << order.join(u", ");
    EXPECT_TRUE(order.contains("container_linkedNoteElement:action")) << order.join(u", ");
    EXPECT_FALSE(order.contains("container_linkedNoteElement:plain")) << order.join(u", ");

    // At most eight Tabs, so a focus that never arrives ends in a failed check below and not in an
    // endless loop.
    for (int step = 0; step < 8 && !window.Property("container_linkedNoteElement:action", "activeFocus").toBool();
         ++step)
        window.PressKey(Qt::Key_Tab);
    window.PressKey(Qt::Key_Return);
    EXPECT_EQ(NoteOf(1).runs, 1);
    window.PressKey(Qt::Key_Space);
    EXPECT_EQ(NoteOf(1).runs, 2);
    // Running the action by key leaves the focus where it was, so the next key reaches the same
    // element.
    EXPECT_TRUE(window.Property("container_linkedNoteElement:action", "activeFocus").toBool());
}

TEST_F(ElementContainerTest, AnElementChoosesItsBorderAndWhetherItGetsACard) {
    ShowElements({
        Shown("danger", "{ errorMessage: 'Outlined in its colour', danger: true }"),
        Shown("unframed", "{ errorMessage: 'On the page itself', framed: false }"),
    });
    EXPECT_EQ(window.Property(window.Find("card", window.Find("container_linkedNoteElement:danger")), "borderWidth"),
              1);
    // Without a card the element still sits in a container, the plain elementContainer.
    EXPECT_FALSE(window.IsShown("card", window.Find("container_linkedNoteElement:unframed")));
    EXPECT_TRUE(window.IsShown("elementContainer", window.Find("container_linkedNoteElement:unframed")));
    SaveInBothThemes("containers");

    // The border follows the element.
    NoteOf(0).Update(*js.Snapshot("({ errorMessage: 'Plain again' })"), *js.Snapshot("({})"));
    // The new props have no `danger`, so Border falls back to General_IntensityOutline and the
    // width goes from 1 to 0.
    EXPECT_EQ(window.Property(window.Find("card", window.Find("container_linkedNoteElement:danger")), "borderWidth"),
              0);
}

TEST_F(ElementContainerTest, AnElementThatAsksForNoFrameTakesTheListsAndOneThatAsksForACardGetsItOnAPlainList) {
    // Each kind of list with the object name of the frame it draws by itself.
    const std::pair<ElementContainerKind, const char*> lists[] = {
        {ElementContainerKind::Plain, "elementContainer"},
        {ElementContainerKind::Card, "card"},
        {ElementContainerKind::WithLine, "elementWithLineContainer"}};
    // The bare note takes the list's frame with a padding of 16 in all three rounds. The asking
    // note gets a card with padding 0 on the Plain and Card lists, but on WithLine the list's
    // frame wins over its wish, and the padding stays 16.
    for (const auto& [usual, frame] : lists) {
        ShowElements({Shown("asking", "{ errorMessage: 'In a card' }"),
                      Shown("bare", "{ errorMessage: 'In the frame of the list', asks: false }")},
                     usual);
        QQuickItem* bare = window.Find("container_linkedNoteElement:bare");
        EXPECT_TRUE(window.IsShown(frame, bare)) << frame;
        EXPECT_EQ(window.Property(bare, "padding").toDouble(), 16) << frame;
        QQuickItem* asking = window.Find("container_linkedNoteElement:asking");
        EXPECT_TRUE(window.IsShown(usual == ElementContainerKind::WithLine ? frame : "card", asking)) << frame;
        EXPECT_EQ(window.Property(asking, "padding").toDouble(), usual == ElementContainerKind::WithLine ? 16 : 0)
            << frame;
    }
}

TEST_F(ElementContainerTest, AListWithLinesDrawsOneUnderEachElement) {
    ShowElements({Shown("lined", "{ errorMessage: 'Above its line' }")}, ElementContainerKind::WithLine);
    QQuickItem* frame = window.Find("elementWithLineContainer");
    const QRectF note = window.BoundsOf("linkedNoteElement:lined");
    const QRectF line = window.BoundsOf(window.Find("separator", frame));
    // From the note's bottom to the frame's bottom there are 15 + 1 + 15 = 31: the gap, the line
    // and the gap below it.
    EXPECT_EQ(line.top() - note.bottom(), 15);
    EXPECT_EQ(line.height(), 1);
    EXPECT_EQ(window.BoundsOf(frame).bottom() - line.bottom(), 15);
    EXPECT_EQ(window.Property(window.Find("separator", frame), "color").value<QColor>(),
              window.Styles().Colors()[ApplicationStyle::Neutral_Intensity300]);
}

} // namespace
} // namespace Korvid

#include "ElementContainerTest.moc"
