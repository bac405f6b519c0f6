#include "framework/commands/Commands.h"
#include "support/navigation/FakeNavigation.h"
#include "ui/elements/ElementsTest.h"
#include "ui/elements/error/ErrorElementViewModel.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

/// A note that may lead somewhere, run something, or ask for a border and for no frame.
class LinkedNoteModel : public ErrorElementModel {
    STORED_VALUE(bool, CanRun)
    STORED_VALUE(bool, IsFramed, true)
    STORED_VALUE(ApplicationStyle, Border, ApplicationStyle::General_IntensityOutline)

public:
    void Update(const IJsObject& props, const IJsObject& children) override {
        ErrorElementModel::Update(props, children);
        const QString uri = props.GetOr("actionUri", QString());
        SetActionUri(uri.isEmpty() ? std::nullopt : std::optional(NavigationUri(uri)));
        SetCanRun(props.GetOr("canRun", false));
        SetIsFramed(props.GetOr("framed", true));
        SetBorder(props.GetOr("danger", false) ? ApplicationStyle::Danger_Intensity500
                                               : ApplicationStyle::General_IntensityOutline);
        SetActionAsync(props.GetOr("runs", false) ? MakeCommand([this] { ++runs; }, [this] { return CanRun(); })
                                                  : nullptr);
    }

    int runs = 0;
};

class LinkedNoteViewModel : public ErrorElementViewModel {
    Q_OBJECT

public:
    LinkedNoteViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<LinkedNoteModel> model)
        : ErrorElementViewModel(std::move(slot), model), note_(std::move(model)) {}

protected:
    ApplicationStyle ChosenBorderColorStyle() override { return note_->Border(); }
    bool WrapsInContainer() override { return note_->IsFramed(); }

private:
    const std::shared_ptr<LinkedNoteModel> note_;
};

REGISTER_ELEMENT("linkedNoteElement", LinkedNoteModel, LinkedNoteViewModel, "Tambrel.Elements", "ErrorElementView");

namespace {

class ElementContainerTest : public ElementsTest {
protected:
    std::shared_ptr<ObservableObject> Shown(const QString& id, const QString& props) {
        const auto slot = SlotOf("({ type: 'linkedNoteElement', props: " + props + " })", id);
        slots_.push_back(slot);
        return factory->GetViewModel(slot);
    }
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

    window.Click("container_linkedNoteElement:action");
    EXPECT_EQ(NoteOf(1).runs, 1);
    NoteOf(1).SetCanRun(false);
    window.Click("container_linkedNoteElement:action");
    EXPECT_EQ(NoteOf(1).runs, 1);
    // It gives way only to a tap that does something.
    EXPECT_EQ(window.Property("container_linkedNoteElement:action", "scale").toDouble(), 1);

    window.Click("container_linkedNoteElement:plain");
    EXPECT_EQ(navigation->Navigations.size(), 1);
}

TEST_F(ElementContainerTest, AnElementChoosesItsBorderAndWhetherItGetsACard) {
    ShowElements({
        Shown("danger", "{ errorMessage: 'Outlined in its colour', danger: true }"),
        Shown("unframed", "{ errorMessage: 'On the page itself', framed: false }"),
    });
    EXPECT_EQ(window.Property(window.Find("card", window.Find("container_linkedNoteElement:danger")), "borderWidth"),
              1);
    EXPECT_FALSE(window.IsShown("card", window.Find("container_linkedNoteElement:unframed")));
    EXPECT_TRUE(window.IsShown("elementContainer", window.Find("container_linkedNoteElement:unframed")));
    SaveInBothThemes("containers");

    // The border follows the element.
    NoteOf(0).Update(*js.Snapshot("({ errorMessage: 'Plain again' })"), *js.Snapshot("({})"));
    EXPECT_EQ(window.Property(window.Find("card", window.Find("container_linkedNoteElement:danger")), "borderWidth"),
              0);
}

TEST_F(ElementContainerTest, AListWithLinesDrawsOneUnderEachElement) {
    ShowElements({Shown("lined", "{ errorMessage: 'Above its line' }")}, ElementContainerKind::WithLine);
    QQuickItem* frame = window.Find("elementWithLineContainer");
    const QRectF note = window.BoundsOf("linkedNoteElement:lined");
    const QRectF line = window.BoundsOf(window.Find("separator", frame));
    EXPECT_EQ(line.top() - note.bottom(), 15);
    EXPECT_EQ(line.height(), 1);
    EXPECT_EQ(window.BoundsOf(frame).bottom() - line.bottom(), 15);
    EXPECT_EQ(window.Property(window.Find("separator", frame), "color").value<QColor>(),
              window.Styles().Colors()[ApplicationStyle::Neutral_Intensity300]);
}

} // namespace
} // namespace Korvid

#include "ElementContainerTest.moc"
