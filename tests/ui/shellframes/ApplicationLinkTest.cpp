/*
 * Follows application links from the provider, which picks a protocol by scheme, to a navigation,
 * an error page or the sign-in. Links wait in UriSchemeProtocolTambrel until its readiness says
 * yes; the fixture switches a fake readiness by hand, while the later tests derive it from a real
 * MainMenu. Fakes for navigation and view services record what comes out, so most checks compare
 * their lists before and after readiness changes. The last test covers the fingerprint of a text
 * by itself.
 */
#include "foundation/texts/Texts.h"
#include "support/logging/LogCapture.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/menus/provider/PopupMenuProvider.h"
#include "ui/shell/links/IApplicationLinkReadiness.h"
#include "ui/shell/links/ISignInRedirectReceiver.h"
#include "ui/shell/links/MainMenuLinkReadiness.h"
#include "ui/shell/links/UriSchemeProtocolTambrel.h"
#include "ui/shell/links/UriSchemeProtocolTambrelAuth.h"
#include "ui/shell/links/UriSchemeProtocolUtility.h"
#include "ui/shell/links/UriSchemeProvider.h"
#include "ui/shell/menu/MainMenu.h"
#include "ui/shellframes/MenuFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// A sign-in that the test completes.
struct FakeReadiness final : IApplicationLinkReadiness {
    bool IsReady() const override { return Ready; }
    // The flag changes before the event is raised, so that a handler which asks IsReady() sees the
    // new state.
    void Set(bool ready) {
        Ready = ready;
        ReadyChanged.Raise(ready);
    }
    bool Ready = false;
};

// Takes one result and throws on the next, so a test can send the same redirect twice and see that
// the exception does not reach the caller.
struct FakeRedirectReceiver final : ISignInRedirectReceiver {
    void SetCallbackResult(BrowserResult result) override {
        if (!Results.isEmpty())
            throw InvalidOperationException(u"The result is already set."_s);
        Results += result;
    }
    QList<BrowserResult> Results;
};

class ApplicationLinkTest : public testing::Test {
protected:
    QStringList Navigations() const {
        QStringList uris;
        for (const NavigationUri& uri : navigation->Navigations)
            uris += uri.Uri();
        return uris;
    }

    // Members are made in this order and destroyed in reverse: the fake services stand before the
    // protocols exist and outlast them. The test keeps links apart from the provider to read
    // PendingLinks().
    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    ScopedService navigationService{Service::Navigation, navigation};
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewServices{Service::ViewServices, views};
    std::shared_ptr<FakeReadiness> readiness = std::make_shared<FakeReadiness>();
    std::shared_ptr<UriSchemeProtocolTambrel> links = std::make_shared<UriSchemeProtocolTambrel>(readiness);
    std::shared_ptr<FakeRedirectReceiver> signIn = std::make_shared<FakeRedirectReceiver>();
    UriSchemeProvider provider{{links, std::make_shared<UriSchemeProtocolTambrelAuth>(
                                           std::vector<std::shared_ptr<ISignInRedirectReceiver>>{signIn})}};
};

TEST_F(ApplicationLinkTest, HoldsLinksUntilSignedInAndInjectedAndThenOpensThemInOrder) {
    const QString customer = u"tambrel://open/page/CustomerDetails/(customerId=%22C-17%22)?mode=%22edit%22"_s;
    EXPECT_TRUE(provider.StartProtocol(customer));
    // The scheme is matched without regard to case. A true result means that a protocol took the
    // link, not that it has opened.
    EXPECT_TRUE(provider.StartProtocol(u"TAMBREL://open/Dashboard"_s));
    EXPECT_TRUE(Navigations().isEmpty());
    EXPECT_EQ(links->PendingLinks(), 2);

    readiness->Set(true);
    // The text stays as written, escapes included; only the scheme is in lower case.
    EXPECT_EQ(Navigations(), (QStringList{customer, u"tambrel://open/Dashboard"_s}));

    EXPECT_TRUE(provider.StartProtocol(u"Tambrel://open/page/Orders"_s));
    EXPECT_EQ(Navigations().size(), 3);
    // Readiness can be withdrawn again: the fourth link is accepted but not followed, so the count
    // stays at three.
    readiness->Set(false);
    provider.StartProtocol(u"tambrel://open/page/Assets"_s);
    EXPECT_EQ(Navigations().size(), 3);
}

TEST_F(ApplicationLinkTest, ShowsLinksThatCannotBeReadOrWouldOpenAWebPageOnTheErrorPageOnceSignedIn) {
    const LogCapture log;
    // The first three cannot be read: one has no target, one an unknown target, one gives x twice.
    // The fourth is well formed, but its target is a web page in percent-encoding.
    for (const QString& uri : {u"tambrel://open"_s, u"tambrel://open/nowhere"_s, u"tambrel://open/page/A?x=1&x=2"_s,
                               u"tambrel://open/OnlinePage/https%3A%2F%2Fexample.com%2F"_s}) {
        EXPECT_TRUE(provider.StartProtocol(uri)) << qPrintable(uri);
    }
    // The warnings come as the links arrive, one for each, while the error pages wait for the
    // sign-in.
    EXPECT_EQ(log.Messages(LogLevel::Warn).size(), 4) << qPrintable(log.Text());
    // The sign-in is not interrupted.
    EXPECT_TRUE(views->ErrorPages.isEmpty());
    EXPECT_EQ(links->PendingLinks(), 4);

    readiness->Set(true);
    EXPECT_TRUE(Navigations().isEmpty());
    EXPECT_EQ(links->PendingLinks(), 0);
    // Asserted, not just expected, because the index 3 below needs four elements. The pages come
    // in the order of the links, so the last one belongs to the web page.
    ASSERT_EQ(views->ErrorPages.size(), 4);
    const QString cannotOpen = Texts::General(u"ApplicationLink_CannotOpen"_s);
    EXPECT_TRUE(views->ErrorPages[3].startsWith(cannotOpen + u"|An application link may not open a web page"_s))
        << qPrintable(views->ErrorPages[3]);
}

TEST_F(ApplicationLinkTest, ALinkWhoseNavigationFailsGoesToTheErrorPageAndTheNextOneOpens) {
    readiness->Set(true);
    // Makes the fake's navigation fail with this text, which has to reach the error page behind
    // the general title.
    navigation->Failure = u"No page is named Orders."_s;
    provider.StartProtocol(u"tambrel://open/page/Orders"_s);
    EXPECT_EQ(views->ErrorPages,
              QStringList{Texts::General(u"ApplicationLink_CannotOpen"_s) + u"|No page is named Orders."_s});

    navigation->Failure = QString();
    provider.StartProtocol(u"tambrel://open/page/Assets"_s);
    // The failed link left no navigation behind, and its failure did not block the one after it.
    EXPECT_EQ(Navigations(), QStringList{u"tambrel://open/page/Assets"_s});
}

TEST_F(ApplicationLinkTest, RefusesOtherSchemesAndHandsTheSignInRedirectOver) {
    const LogCapture log;
    EXPECT_FALSE(provider.StartProtocol(u"https://example.com/page/Orders"_s));
    // A text without any scheme is refused like a foreign one, by a false result and not by an
    // exception.
    EXPECT_FALSE(provider.StartProtocol(u"no scheme"_s));
    EXPECT_TRUE(log.Contains(LogLevel::Info, u"No Uri Scheme Protocol found!"_s));

    // Carries a query and a fragment, since the receiver has to get the redirect whole and
    // unchanged.
    const QString redirect = u"tambrelauth://callback?code=secret&state=4711#f"_s;
    EXPECT_TRUE(provider.StartProtocol(redirect));
    ASSERT_EQ(signIn->Results.size(), 1);
    EXPECT_EQ(signIn->Results[0].ResultType, BrowserResultType::Success);
    EXPECT_EQ(signIn->Results[0].Response, redirect);
    // A second redirect is refused by the page, quietly and without its secret.
    EXPECT_TRUE(provider.StartProtocol(redirect));
    // The capture has run since the start of the test, so this covers the accepted redirect as
    // well as the refused one.
    EXPECT_FALSE(log.Contains(u"secret"_s));
}

TEST(MainMenuLinkReadinessTest, LetsLinksThroughWhileThePackageHasEnabledTheMenu) {
    TestWindow window;
    const auto navigation = std::make_shared<FakeNavigation>();
    const ScopedService navigationService(Service::Navigation, navigation);
    PreservedStatesFolder folder;
    const auto menu =
        Make<MainMenu>(std::vector<std::shared_ptr<IMainMenuProvider>>(), Make<PopupMenuProvider>(), folder.Start());
    UriSchemeProtocolTambrel links(std::make_shared<MainMenuLinkReadiness>(menu));

    // Goes straight to the protocol, as no provider is needed to pick one. The menu is not enabled
    // yet, so the link waits.
    links.Start(u"tambrel://open/page/Orders"_s);
    EXPECT_TRUE(navigation->Navigations.isEmpty());
    // This menu has no entries and so no first page to wait for; the link opens within the call.
    menu->NotifyCustomizingInjected(true);
    EXPECT_EQ(navigation->Navigations.size(), 1);
    menu->NotifyCustomizingInjected(false);
    links.Start(u"tambrel://open/page/Assets"_s);
    EXPECT_EQ(navigation->Navigations.size(), 1);
}

/// The package's first entry, whose page the script opens as the root while the menu runs it.
class ScriptRootItem final : public IMainMenuItem {
public:
    QString Id() const override { return u"orders"_s; }
    QString Caption() const override { return u"Orders"_s; }
    QString Icon() const override { return u"Korvid.svg.icons.Bookmark.svg"_s; }
    int MenuPosition() const override { return 0; }
    bool IsPopup() const override { return false; }
    bool IsSidebarCapable() const override { return false; }
    // Suspends until the test completes Opening and only then navigates to the root, like a script
    // that is slow to show its first page.
    Task<> ShowDialogAsync() override {
        co_await Opening.GetTask();
        co_await Service::Navigation->NavigateToRootAsync(NavigationUri(u"tambrel://open/page/Orders"_s), Id(), false);
    }

    TaskCompletionSource<> Opening;
};

TEST(MainMenuLinkReadinessTest, ALinkThatWaitedOpensAboveTheFirstEntryOnceItIsShown) {
    TestWindow window;
    const auto navigation = std::make_shared<FakeNavigation>();
    const ScopedService navigationService(Service::Navigation, navigation);
    PreservedStatesFolder folder;
    const auto scripts = Make<FakeMenuProvider>();
    const auto orders = std::make_shared<ScriptRootItem>();
    scripts->SetItems({orders});
    const auto menu = Make<MainMenu>(std::vector<std::shared_ptr<IMainMenuProvider>>{scripts},
                                     Make<PopupMenuProvider>(), folder.Start());
    UriSchemeProtocolTambrel links(std::make_shared<MainMenuLinkReadiness>(menu));

    links.Start(u"tambrel://open/page/Customer"_s);
    menu->NotifyCustomizingInjected(true);
    // The script takes its time: followed now, the link's page would go with the root navigation that comes later.
    EXPECT_TRUE(navigation->Navigations.isEmpty());
    orders->Opening.SetCompleted();
    // Waits, as the script's coroutine and the held link may go on only after SetCompleted() has
    // returned. The root must come first, or it would replace the link's page.
    WaitUntil([&] { return navigation->Navigations.size() == 2; });
    EXPECT_EQ(navigation->Navigations[0].Uri(), u"tambrel://open/page/Orders"_s);
    EXPECT_EQ(navigation->Navigations[1].Uri(), u"tambrel://open/page/Customer"_s);
}

// The expected values are the byte sum times 100000, in hexadecimal. For "abc" that is 97 + 98 +
// 99 = 294, so 29400000 or 1c09bc0. "ABC" would sum to 198, so its equal value shows that capitals
// count as small letters. 21475 gives 2147500000, above the largest signed 32-bit number,
// 2147483647, and has to come out as the unsigned 80003fe0.
TEST(UriSchemeProtocolUtilityTest, FingerprintsATextByItsByteSum) {
    EXPECT_EQ(UriSchemeProtocolUtility::CreateHexValue(u"abc"_s), u"1c09bc0"_s);
    EXPECT_EQ(UriSchemeProtocolUtility::CreateHexValue(u"ABC"_s), u"1c09bc0"_s);
    EXPECT_EQ(UriSchemeProtocolUtility::CreateHexValue(QString()), u"00"_s);
    // A sum of 21475 overflows 32 bits.
    EXPECT_EQ(UriSchemeProtocolUtility::CreateHexValue(QString(21475 / 5, u'\x05')), u"80003fe0"_s);
}

} // namespace
} // namespace Korvid
