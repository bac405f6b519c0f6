/*
 * Checks the buttons of a page header against a PageContext, a fake navigation and, where needed,
 * a fake assistant or report dialog. A test changes the page context, clicks a button and then
 * reads what reached the fakes, such as BackNavigations. ShowInPage shows the content and then
 * provides the context to its root, which is where the buttons get their state. Guards and dialogs
 * answer through a TaskCompletionSource, so a test decides how long a button has to wait and what
 * happens meanwhile.
 */
#include "foundation/services/IComponentProvider.h"
#include "foundation/telemetry/IDiagnosticReportDialogProvider.h"
#include "framework/components/ComponentRepository.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "support/core/Await.h"
#include "support/navigation/FakeNavigation.h"
#include "support/services/ScopedService.h"
#include "ui/controls/ControlsTest.h"
#include "ui/controls/header/IAssistantProvider.h"
#include "ui/theme/hosting/PageContext.h"
#include "ui/theme/icons/Icon.h"
#include "ui/theme/overlays/NavigationHelper.h"
#include "ui/theme/samples/NoteViewModel.h"

namespace Korvid {
namespace {

class HeaderButtonsTest : public ControlsTest {
protected:
    // The page that the buttons are on is the one on top.
    HeaderButtonsTest() { Await(navigation->NavigateToAsync(NavigationUri(u"https://example.com/page/Order"_s))); }

    // The context belongs to the fixture and not to the content, so a test can call this again and
    // the new buttons take up the same page state.
    QQuickItem* ShowInPage(const QByteArray& content) {
        QQuickItem* root = Show("Column { id: root; spacing: 8; " + content + " }");
        page->ProvideTo(*root);
        return root;
    }

    std::shared_ptr<PageContext> page = Make<PageContext>();
    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    // Registers navigation and so has to be declared after it. The constructor's body navigates
    // when both exist.
    ScopedService navigationService{Service::Navigation, navigation};
};

TEST_F(HeaderButtonsTest, ABackButtonAsksItsGuardOnceAndStaysWhenThatRefuses) {
    ShowInPage("BackButton {}");
    EXPECT_FALSE(window.IsShown("backButton"));
    page->SetBackButtonType(BackButtonType::Close);
    EXPECT_EQ(window.Property("backButton", "primaryImageSource"), QString(Icon::Close));

    // One entry for each time the guard was asked. A deque leaves its elements in place when it
    // grows, so an open question is not moved when the next one is added.
    std::deque<TaskCompletionSource<bool>> questions;
    page->SetActionBeforeClose([&] { return questions.emplace_back().GetTask(); });
    window.DoubleClick("backButton");
    window.Click("backButton");
    // Three clicks came in while the first question was open, and they asked only once.
    ASSERT_EQ(questions.size(), 1u);
    questions[0].SetResult(false);
    // A wrong navigation would come late, so pending work gets its turn before the count is
    // checked.
    window.Settle();
    EXPECT_EQ(navigation->BackNavigations, 0);

    // A refusal must not leave the button blocked: the next click asks anew.
    window.Click("backButton");
    ASSERT_EQ(questions.size(), 2u);
    ShowInPage("BackButton {}"); // A guard that saves may update the page, header and all.
    questions[1].SetResult(true);
    WaitUntil([&] { return navigation->BackNavigations == 1; });
}

TEST_F(HeaderButtonsTest, TheBackButtonOfAModalPagePopsThat) {
    ShowInPage("BaseHeader { width: 400; backButtonType: BackButtonType.Close; isNativeNavigation: true }");
    QQuickItem* button = window.Find("backButton");
    Await(Service::NavigationHelper->PushModalAsync(Make<NoteViewModel>("modal"), {.Animate = false}));
    // Emits the signal directly, since a mouse click would land on the modal page and not on the
    // button.
    QMetaObject::invokeMethod(button, "clicked"); // The sample page covers it.
    WaitUntil([] { return !Service::NavigationHelper->CurrentPage(); });
    // The modal page went through the NavigationHelper, so the navigation service must not have
    // been asked to go back as well.
    EXPECT_EQ(navigation->BackNavigations, 0);
}

TEST_F(HeaderButtonsTest, TheMaximizeButtonChangesSidesWithTheSideBar) {
    ShowInPage("MaximizeOrMinimizeButton {}");
    // No callback is set yet, so this click must change nothing and the button stays the minimize
    // button.
    window.Click("minimizeButton");
    EXPECT_EQ(window.BoundsOf("minimizeButton").size(), QSizeF(34, 34));

    // Plays the page's part: the button only runs the callback, and the flag that the callback
    // flips decides which of the two buttons is shown.
    page->SetToggleMaximizeCallback(
        MakeCommand([&] { page->SetIsMaximizeButtonActive(!page->IsMaximizeButtonActive()); }));
    window.Click("minimizeButton");
    EXPECT_EQ(window.Property("maximizeButton", "fillColor"), Color(ApplicationStyle::Neutral_Intensity600));
    window.Click("maximizeButton");
    EXPECT_FALSE(page->IsMaximizeButtonActive());
}

TEST_F(HeaderButtonsTest, ABaseHeaderHasBothButtonsInEachStyle) {
    struct Assistant : IAssistantProvider {
        void NotifyButtonAdded(QQuickItem&) override { ++Buttons; }
        void ShowAssistant() override { ++Showings; }
        int Buttons = 0, Showings = 0;
    };
    const auto assistant = std::make_shared<Assistant>();
    const ScopedService service(Service::Assistant, assistant);
    page->SetBackButtonType(BackButtonType::Back);
    // The index of the Repeater serves as headerStyle, so the four headers have the styles 0 to 3.
    // The number 4 expected of the assistant below depends on this model.
    ShowInPage(R"(
        Repeater {
            model: 4
            BaseHeader { required property int index; width: 400; headerStyle: index; titleText: "Settings" }
        }
        Row {
            spacing: 8
            MaximizeOrMinimizeButton {}
            MaximizeOrMinimizeButton { isMaximizeButtonActive: true }
            SendReportButton {}
        })");
    EXPECT_EQ(window.BoundsOf("header").height(), 56);
    SaveInBothThemes("headers");
    window.Click("assistant");
    window.Click("backButton");
    // Each header announced its own assistant button, while the single click showed the assistant
    // once.
    EXPECT_EQ(assistant->Buttons, 4);
    EXPECT_EQ(assistant->Showings, 1);
    EXPECT_EQ(navigation->BackNavigations, 1);
}

using SendReportButtonTest = ControlsTest;

TEST_F(SendReportButtonTest, OpensTheReportOnceWithThePresentDetails) {
    struct Dialogs : IDiagnosticReportDialogProvider {
        Task<> ShowDialogAsync(ErrorDetails error, bool) override {
            Shown += error;
            // The dialog counts as open until the test completes Closed.
            return Closed.GetTask();
        }
        QList<ErrorDetails> Shown;
        TaskCompletionSource<> Closed;
    };
    struct Components : IComponentProvider {
        ComponentContainer& Container() override { return Instances; }
        ComponentRepository Repository;
        // Built from Repository and therefore declared after it.
        ComponentContainer Instances{Repository};
    };
    const auto dialogs = std::make_shared<Dialogs>();
    const auto components = std::make_shared<Components>();
    components->Instances.AddExternalInstance<IDiagnosticReportDialogProvider>(dialogs);
    const ScopedService service(Service::ComponentProvider, components);

    // The parentheses make this an object; bare braces after a QML property would be read as a
    // block of statements.
    Show("Item { SendReportButton { error: ({ message: 'Old' }) } }");
    // Replaces the details after the button was created, so the dialog gets them only if the
    // button reads them on the click.
    window.Find("button_report")->setProperty("error", QVariantMap{{"message", "Disk full"}});
    window.Click(window.FindText("Send Report"));
    // The dialog is still open, so this second click must not open another.
    window.Click("button_report");
    ASSERT_EQ(dialogs->Shown.size(), 1);
    EXPECT_EQ(dialogs->Shown[0].value("message"), "Disk full");
    // Finishes the task that the button was given, so none is left open when the test ends.
    dialogs->Closed.SetCompleted();
}

} // namespace
} // namespace Korvid
