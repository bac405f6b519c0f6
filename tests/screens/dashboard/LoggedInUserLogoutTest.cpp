#include "foundation/texts/Texts.h"
#include "screens/dashboard/signed_in_user/LoggedInUserInfoViewProvider.h"
#include "screens/dashboard/signed_in_user/LoggedInUserViewModel.h"
#include "support/auth/SignInRig.h"
#include "support/core/Await.h"
#include "support/logging/LogCapture.h"
#include "support/ui/TestWindow.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

/// The card over the real sign-in of the backend's first user, with a database that holds an unsent change.
class LoggedInUserLogoutTest : public testing::Test, public SignInRig {
protected:
    LogCapture log;
    TestWindow window{{.Size = {480, 200}}};
};

TEST_F(LoggedInUserLogoutTest, TheCardsButtonAsksAboutUnsentChangesAndOnlyAConfirmedLogoutResetsEverything) {
    SignIn();
    database.Save({{"Order", "1"}});
    const auto card = LoggedInUserInfoViewProvider::GetView(manager);
    window.ShowView("Tambrel.Screens", "LoggedInUserInfoView", card);
    WaitUntil([&] { return window.IsShown("username"); });
    EXPECT_EQ(window.TextOf("username"), backend.FirstUser().Username);

    host->Choice = u"cancelLogout"_s;
    window.Click("Logout");
    WaitUntil([&] { return log.Contains("Logout cancelled"); });
    EXPECT_THAT(host->Trace.last().toStdString(),
                testing::StartsWith(("dialog:" + Texts::General("Logout") + u'|').toStdString()));
    EXPECT_TRUE(DatabaseExists());
    EXPECT_EQ(window.TextOf("username"), backend.FirstUser().Username);

    host->Choice = u"acceptLogout"_s;
    // The next sign-in's screens stay open, as a person who has not come back yet.
    screens->HoldProviders = true;
    window.Click("Logout");
    WaitUntil([&] { return window.IsShown("notLoggedIn"); });
    EXPECT_FALSE(window.IsShown("Logout"));
    EXPECT_FALSE(DatabaseExists());
    EXPECT_THAT(events, testing::IsSupersetOf({"Unauthenticated", "CleanUpOrdered"}));
    window.SaveScreenshot("dashboard/user-card-after-logout");
}

} // namespace
} // namespace Korvid
