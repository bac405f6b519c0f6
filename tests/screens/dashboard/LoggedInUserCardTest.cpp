/*
 * Shows the signed-in user's card in a test window and checks its texts, geometry, colours, logout
 * button and keyboard access. ShowCard takes the card's view model from the view provider and
 * hands it to the window, so the provider is exercised along with the view. The fake sign-in has
 * to be arranged before ShowCard, or changed later and followed by one of its events. The user is
 * read asynchronously, which is why many tests wait for an item to appear before they look at its
 * text.
 */
#include "framework/tasks/TaskCompletionSource.h"
#include "screens/dashboard/FakeAuthentication.h"
#include "screens/dashboard/signed_in_user/LoggedInUserInfoViewProvider.h"
#include "screens/dashboard/signed_in_user/LoggedInUserViewModel.h"
#include "support/core/Await.h"
#include "support/culture/ScopedCulture.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

/// The card in the real window, over a sign-in that the test sets.
class LoggedInUserCardTest : public testing::Test {
protected:
    // TEST_F needs a fixture that can be built without arguments, hence the default; the phone
    // fixture passes its own size and idiom. The user is complete here, and tests alter single
    // fields of it before they call ShowCard.
    explicit LoggedInUserCardTest(const TestWindowOptions& options = {.Size = {480, 200}}) : window(options) {
        signIn->User = AuthenticationUser{.IdentityProviderType = IdentityProviderType::Salesforce,
                                          .InstanceUrl = QUrl(u"https://field.example.com"_s),
                                          .Username = u"jane.doe@example.com"_s,
                                          .DescriptionOfSelectedAuthenticationEnvironment = u"Production"_s};
    }

    std::shared_ptr<LoggedInUserViewModel> ShowCard() {
        const auto groups = LoggedInUserInfoViewProvider(signIn).Groups();
        EXPECT_EQ(groups.size(), 1);
        EXPECT_TRUE(groups.front().Description.isNull());
        // value(0) gives a null pointer for an empty list, and the conditional below passes it on,
        // so a missing or differently typed item shows up as a failed check on the card instead of
        // a null dereference.
        const auto item = std::dynamic_pointer_cast<ApplicationInfoCustomViewItem>(groups.front().InfoItems.value(0));
        const auto card = std::dynamic_pointer_cast<LoggedInUserViewModel>(item ? item->View : nullptr);
        EXPECT_TRUE(card);
        shown = window.ShowView("Tambrel.Screens", "LoggedInUserInfoView", card);
        return card;
    }

    // Declared before the window, so the culture is already set when the window is built and
    // outlasts it on destruction.
    ScopedCulture culture{u"en-US"_s};
    std::shared_ptr<FakeAuthentication> signIn = std::make_shared<FakeAuthentication>();
    TestWindow window;
    // Null until ShowCard has run; the layout test measures the card's edges through it.
    QQuickItem* shown = nullptr;
};

class LoggedInUserCardOnPhoneTest : public LoggedInUserCardTest {
protected:
    LoggedInUserCardOnPhoneTest() : LoggedInUserCardTest({.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(LoggedInUserCardTest, ShowsTheProviderTheUserTheEnvironmentAndTheAddress) {
    ShowCard();
    WaitUntil([&] { return window.IsShown("username"); });
    EXPECT_EQ(window.TextOf("service"), "Salesforce");
    EXPECT_EQ(window.TextOf("username"), "jane.doe@example.com");
    EXPECT_EQ(window.TextOf("environment"), "Production");
    EXPECT_EQ(window.TextOf("serverUrl"), "https://field.example.com");
    // Only the order from left to right matters here; the exact distances belong to the next test.
    EXPECT_GT(window.BoundsOf("Logout").left(), window.BoundsOf("service").left());
    EXPECT_FALSE(window.IsShown("notLoggedIn"));
    window.SaveInBothThemes(u"dashboard/user-card-desktop"_s);
}

// The button's padding of 15 is a touch target beyond the card's padding (16, 12, 12, 16); the round button itself
// sits in the card's top-right corner at that padding, with the title centred beside it.
TEST_F(LoggedInUserCardTest, TheRoundLogoutButtonLiesAtTheCardsPadding) {
    ShowCard();
    WaitUntil([&] { return window.IsShown("Logout"); });
    const QRectF card = window.BoundsOf(shown);
    // The bounds include the touch target, so 15 comes off each side. A target that begins 3 above
    // the card's top edge puts the round button at -3 + 15 = 12 below it, which is the distance
    // checked next.
    const QRectF round = window.BoundsOf("Logout").marginsRemoved(QMarginsF(15, 15, 15, 15));
    EXPECT_EQ(round.top() - card.top(), 12);
    EXPECT_EQ(card.right() - round.right(), 12);
    // A tolerance of 1 leaves room for centres that fall on half pixels when the two heights
    // differ.
    EXPECT_NEAR(window.BoundsOf("service").center().y(), round.center().y(), 1);
    EXPECT_GE(window.BoundsOf("username").top(), round.bottom() + 8);
}

TEST_F(LoggedInUserCardTest, NamesTheOtherProviderAndHidesAnEnvironmentWithoutDescription) {
    signIn->User->IdentityProviderType = IdentityProviderType::AzureAd;
    // Blanks only, not a null string: a description without visible characters must hide its line
    // too, while the address stays shown.
    signIn->User->DescriptionOfSelectedAuthenticationEnvironment = u"  "_s;
    const auto card = ShowCard();
    WaitUntil([&] { return window.IsShown("username"); });
    EXPECT_EQ(window.TextOf("service"), "TAMBREL");
    EXPECT_EQ(card->ServiceIcon(), "Korvid.svg.icons.Microsoft.svg");
    EXPECT_FALSE(window.IsShown("environment"));
    EXPECT_TRUE(window.IsShown("serverUrl"));
}

TEST_F(LoggedInUserCardTest, FollowsSignInAndLogoutWhileShown) {
    // Kept so that the later sign-in brings back the same user after the reset.
    const auto user = signIn->User;
    signIn->User.reset();
    ShowCard();
    window.Settle();
    EXPECT_EQ(window.TextOf("notLoggedIn"), "Not logged in");
    EXPECT_FALSE(window.IsShown("Logout"));
    // The panel is dark in either theme, so the text must be light in either.
    for (const Theme theme : {Theme::Light, Theme::Dark}) {
        window.Device().SetTheme(theme);
        const QColor text = window.Property("notLoggedIn", "color").value<QColor>();
        const QColor panel = window.Styles().GetColor(ApplicationStyle::Neutral_IntensityX900);
        // Lightness runs from 0 to 1 and the difference is signed: text of 0.9 on a panel of 0.2
        // gives 0.7 and passes, while dark text of 0.1 on that panel gives -0.1 and fails, as
        // would dark text on a light panel.
        EXPECT_GT(text.lightnessF() - panel.lightnessF(), 0.5) << "theme " << int(theme);
    }
    // The loop ends in the dark theme; this restores the light one for the rest of the test.
    window.Device().SetTheme(Theme::Light);
    window.SaveInBothThemes(u"dashboard/user-card-nobody"_s);

    // The user goes in before the event is raised, because a card that reads the user in response
    // must already find it.
    signIn->User = user;
    signIn->LoggedIn.Raise();
    WaitUntil([&] { return window.IsShown("username"); });
    EXPECT_FALSE(window.IsShown("notLoggedIn"));

    signIn->User.reset();
    Await(signIn->Unauthenticated.RaiseAsync());
    window.WaitUntilGone("username");
    EXPECT_TRUE(window.IsShown("notLoggedIn"));
}

TEST_F(LoggedInUserCardTest, TheLogoutButtonAsksTheSignInOnceWhileItsLogoutRuns) {
    TaskCompletionSource<> deciding;
    // The task stays open until the test completes it, so the second click below arrives while the
    // first logout is still running and must not reach the sign-in.
    signIn->Logout = deciding.GetTask();
    ShowCard();
    window.Click("Logout");
    window.Click("Logout");
    EXPECT_EQ(signIn->Logouts, 1);

    // A logout that the user cancels changes nothing.
    deciding.SetCompleted();
    // Lets the button finish with the first logout; until then a further click would be ignored
    // like the second one.
    window.Settle();
    EXPECT_EQ(window.TextOf("username"), "jane.doe@example.com");
    signIn->Logout = {};
    window.Click("Logout");
    // Of three clicks the first and the third were counted; the one during the running logout was
    // not.
    EXPECT_EQ(signIn->Logouts, 2);
}

TEST_F(LoggedInUserCardTest, TheKeyboardReachesTheLogoutByName) {
    ShowCard();
    WaitUntil([&] { return window.IsShown("username"); });
    window.PressKey(Qt::Key_Tab);
    // An assertion that ends the test, because the Return key below would otherwise go to some
    // other item. One Tab must be enough, so the button is the first stop.
    ASSERT_EQ(window.Window().activeFocusItem()->objectName(), "Logout");
    EXPECT_EQ(window.Property("Logout", "Accessible.name"), "Logout");
    window.PressKey(Qt::Key_Return);
    EXPECT_EQ(signIn->Logouts, 1);
}

TEST_F(LoggedInUserCardTest, EachLookAtTheGroupsMakesACardOfItsOwn) {
    const LoggedInUserInfoViewProvider provider(signIn);
    // Groups is called anew for each card, and the two view models are compared by address: a
    // provider that cached its view would fail here.
    const auto first = std::dynamic_pointer_cast<ApplicationInfoCustomViewItem>(provider.Groups()[0].InfoItems[0]);
    const auto second = std::dynamic_pointer_cast<ApplicationInfoCustomViewItem>(provider.Groups()[0].InfoItems[0]);
    EXPECT_NE(first->View, second->View);
    EXPECT_TRUE(provider.VersionInformation().isEmpty());
}

TEST_F(LoggedInUserCardOnPhoneTest, FitsAPhone) {
    // A name too long for a narrow card must not push the button out; its right edge, touch target
    // included, has to stay within the window's width of 390.
    signIn->User->Username = u"jane.alexandra.doe-montgomery@field-service.example.com"_s;
    ShowCard();
    WaitUntil([&] { return window.IsShown("username"); });
    EXPECT_LE(window.BoundsOf("Logout").right(), 390);
    window.SaveInBothThemes(u"dashboard/user-card-phone"_s);
}

} // namespace
} // namespace Korvid
