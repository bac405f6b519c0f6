/*
 * Shows the sign-in screens in a test window through LoginScreens and checks their layout, their
 * keyboard use and the answers they give. One test leads a single window through provider
 * selection, environment selection, waiting and error, once for each window form, and saves
 * pictures in both themes. The input tests keep the task that a screen returns, press or click a
 * button, and await the task to read the choice.
 */
#include "screens/SignInTest.h"
#include "support/core/Await.h"
#include "support/ui/WindowForm.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

// The ids also serve as the object names by which the tests find the buttons. The long second name
// puts the width of a phone to the test.
const QList<LoginOption> Providers{
    {.ProviderId = u"azureAd"_s, .DisplayName = u"Northwest Accounts"_s},
    {.ProviderId = u"salesforce"_s, .DisplayName = u"Field Partner Network with a long name"_s}};

// The index decides each entry: the type cycles through four values, index 0 has a long
// description, and index 1 has a scope of its own. As a scope other than "default" becomes part of
// the button's name, Environments(3) gives env0, env1_night-shift and env2.
QList<AuthenticationEnvironment> Environments(int count) {
    QList<AuthenticationEnvironment> environments;
    for (int index = 0; index < count; ++index)
        environments.append({.Id = u"env%1"_s.arg(index),
                             .Description = index == 0 ? u"Northwest Service and Maintenance, Metro Region"_s
                                                       : u"Region %1"_s.arg(index),
                             .Type = EnvironmentType(index % 4),
                             .InstanceUrl = u"https://region%1.tambrel.com"_s.arg(index),
                             .Scope = index == 1 ? u"night-shift"_s : u"default"_s});
    return environments;
}

ErrorScreen FullError() {
    return {.Banner = u"The server could not be reached. Your changes stay on this device."_s,
            .Header = u"Authentication Expired"_s,
            .Description = u"Please re-login with your last used login data (maya.okafor@northwest.example)"_s,
            .RetryButtonCaption = u"Relogin"_s,
            .IsLogoutButtonVisible = true};
}

/// Whether the item lies wholly inside the window, so that nothing of it is cut.
bool IsInside(WindowDriver& window, QQuickItem* item) {
    // Compares the horizontal extent, with half a pixel of tolerance on the right: in a window 390
    // wide, a right edge at 390.4 passes and one at 390.6 does not. An item without width fails
    // too.
    const QRectF bounds = window.BoundsOf(item);
    return bounds.left() >= 0 && bounds.right() <= window.Window().width() + 0.5 && bounds.width() > 0;
}

class SignInScreens : public testing::TestWithParam<WindowForm> {};

// The screens follow one another in the same window, so the checks that something is not shown
// also prove that nothing of the screen before was left behind.
TEST_P(SignInScreens, EveryScreenFitsTheWindowAndReadsInBothThemes) {
    SignInWindow signIn(GetParam().Window);
    const QString name = GetParam().Name;
    CancellationSource leave;

    // The task ends only with a choice or a cancellation, and nobody chooses here, so awaiting it
    // would block the test. It is detached, and leave.Cancel() at the end releases it.
    Detach(signIn.screens->ShowProviderSelectionAsync(
        {.Banner = u"We're sorry, but the server seems to be having an issue."_s,
         .IsSendReportButtonVisible = true,
         .Options = Providers},
        leave.Token()));
    QQuickItem* screen = signIn.Screen("LoginView");
    EXPECT_EQ(signIn.window.TextOf("Login.title"), "Welcome!");
    EXPECT_TRUE(signIn.window.IsShown("banner", screen));
    EXPECT_TRUE(signIn.window.IsShown("button_report", screen));
    for (const char* id : {"azureAd", "salesforce", "logo", "assistant", "banner"})
        EXPECT_TRUE(IsInside(signIn.window, signIn.window.Find(id))) << id;
    // The content starts below the banner, which lies over the scrolling area.
    EXPECT_GE(signIn.window.BoundsOf("Login.title").top(), signIn.window.BoundsOf("banner").bottom());
    signIn.SaveInBothThemes("provider-selection-" + name);

    Detach(signIn.screens->ShowEnvironmentSelectionAsync(
        {.AuthServerBaseUrl = QUrl(u"https://auth.example"_s), .Environments = Environments(3), .FirstName = "Maya"},
        leave.Token()));
    signIn.Screen("EnvironmentSelection");
    EXPECT_EQ(signIn.window.TextOf("EnvironmentSelection.title"), "Welcome, Maya!");
    EXPECT_EQ(signIn.window.TextOf("EnvironmentSelection.subTitle"), "Select an environment");
    for (const char* id : {"env0", "env1_night-shift", "env2", "back"})
        EXPECT_TRUE(IsInside(signIn.window, signIn.window.Find(id))) << id;
    EXPECT_FALSE(signIn.window.IsShown("banner"));
    signIn.SaveInBothThemes("environment-selection-" + name);

    // This screen asks for nothing, so its task can be awaited directly.
    Await(signIn.screens->ShowWaitingForLoginAsync());
    signIn.Screen("waitingForLogin.text");
    EXPECT_TRUE(signIn.window.IsShown("download.circle"));
    EXPECT_FALSE(signIn.window.IsShown("logo"));
    EXPECT_FALSE(signIn.window.IsShown("assistant"));
    signIn.SaveInBothThemes("waiting-" + name);

    Detach(signIn.screens->ShowErrorAsync(FullError(), leave.Token()));
    signIn.Screen("ErrorHeader");
    EXPECT_FALSE(signIn.window.IsShown("download.circle"));
    EXPECT_FALSE(signIn.window.IsShown("logo"));
    EXPECT_TRUE(signIn.window.IsShown("assistant"));
    for (const char* id : {"ErrorHeader", "ErrorText", "button_retry", "button_logout", "button_report"})
        EXPECT_TRUE(IsInside(signIn.window, signIn.window.Find(id))) << id;
    signIn.SaveInBothThemes("error-" + name);
    leave.Cancel();
}

// The name of the form ends each picture's name, as in "error-phone", which keeps the two runs
// from overwriting each other's files.
INSTANTIATE_TEST_SUITE_P(FormFactors, SignInScreens,
                         testing::Values(WindowForm{"desktop", {.Size = {1024, 700}}},
                                         WindowForm{"phone", {.Size = {390, 780}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

TEST(SignInScreensInput, TheKeyboardReachesAndPressesEveryButton) {
    SignInWindow signIn;
    CancellationSource leave;
    Task<LoginOption> choice = signIn.screens->ShowProviderSelectionAsync(
        {.IsSendReportButtonVisible = true, .Options = Providers}, leave.Token());
    signIn.Screen("LoginView");
    QStringList reached;
    // Stops without a name, or met before, use up a step but add nothing. As the list ends at four
    // names, the superset check below holds only if the first four named stops are exactly those
    // four, in whatever order.
    for (int step = 0; step < 8 && reached.size() < 4; ++step) {
        signIn.window.PressKey(Qt::Key_Tab);
        const QQuickItem* focused = signIn.window.Window().activeFocusItem();
        if (focused && !focused->objectName().isEmpty() && !reached.contains(focused->objectName()))
            reached << focused->objectName();
    }
    EXPECT_THAT(reached, testing::IsSupersetOf({"assistant", "azureAd", "salesforce", "button_report"}));
    // Named for a screen reader by what the button says, never by its id.
    QQuickItem* button = signIn.window.Find("salesforce");
    EXPECT_EQ(signIn.window.Property(button, "Accessible.name"),
              "Sign In With, Field Partner Network with a long name");

    // The loop above may have stopped past this button; Tab goes round the window and comes back
    // to it.
    while (signIn.window.Window().activeFocusItem() != button)
        signIn.window.PressKey(Qt::Key_Tab);
    signIn.window.PressKey(Qt::Key_Return);
    EXPECT_EQ(Await(std::move(choice)).ProviderId, "salesforce");

    Task<> retried = signIn.screens->ShowErrorAsync(FullError(), leave.Token());
    signIn.Screen("button_retry");
    // The limit of six steps keeps a missing button from hanging the test: Space would then go
    // elsewhere and the logout count would fail.
    for (int step = 0; step < 6 && signIn.window.Window().activeFocusItem() != signIn.window.Find("button_logout");
         ++step)
        signIn.window.PressKey(Qt::Key_Tab);
    signIn.window.PressKey(Qt::Key_Space);
    EXPECT_EQ(signIn.Logouts, 1);
    // Logging out leaves the error screen up in this setup. One step back from the logout button
    // is retry, and pressing it completes the task awaited below.
    signIn.window.PressKey(Qt::Key_Backtab);
    signIn.window.PressKey(Qt::Key_Space);
    Await(std::move(retried));
}

TEST(SignInScreensInput, TheEnvironmentsScrollBeneathTheLogo) {
    // Eight environments do not fit into a height of 600, so the click on env7 has to scroll the
    // list first.
    SignInWindow signIn({.Size = {390, 600}, .Idiom = FormFactor::Phone});
    CancellationSource leave;
    Task<std::optional<AuthenticationEnvironment>> choice = signIn.screens->ShowEnvironmentSelectionAsync(
        {.AuthServerBaseUrl = QUrl(u"https://auth.example"_s), .Environments = Environments(8), .FirstName = "Maya"},
        leave.Token());
    signIn.Screen("EnvironmentSelection");
    // Both positions are taken before the click, as the reference for the comparisons after it.
    const QRectF logo = signIn.window.BoundsOf("logo");
    const QRectF title = signIn.window.BoundsOf("EnvironmentSelection.title");
    EXPECT_GE(title.top(), logo.bottom());
    signIn.window.Click("env7");
    EXPECT_EQ(Await(std::move(choice))->Id, "env7");
    // The answered screen is still in the window, so its items can be measured: the logo has not
    // moved, while the title has gone up with the list.
    EXPECT_EQ(signIn.window.BoundsOf("logo"), logo);
    EXPECT_LT(signIn.window.BoundsOf("EnvironmentSelection.title").top(), title.top());
    signIn.window.SaveScreenshot("screens/environment-selection-scrolled");

    choice = signIn.screens->ShowEnvironmentSelectionAsync(
        {.AuthServerBaseUrl = QUrl(u"https://auth.example"_s), .Environments = Environments(8), .FirstName = "Maya"},
        leave.Token());
    signIn.Screen("EnvironmentSelection");
    signIn.window.Click("back");
    EXPECT_FALSE(Await(std::move(choice)).has_value());
}

} // namespace
} // namespace Korvid
