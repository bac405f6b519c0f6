/*
 * Checks how an address becomes an online page inside the app or an address for the system
 * browser. The provider resolves the address and navigates; the navigation double then asks the
 * same provider for the view, as a real one would, and keeps it for inspection. The second fixture
 * tests the system browser manager alone, with a fake desktop browser behind it. In both, a
 * failure is seen as a navigation to the error page, whose message the tests read back.
 */
#include "screens/online_page/OnlinePageProvider.h"

#include "navigation/pages/NavigationUriCustomizingError.h"
#include "navigation/pages/NavigationUriOnlinePage.h"
#include "navigation/views/INavigationView.h"
#include "platform/desktop/ISystemBrowser.h"
#include "screens/online_page/OnlinePageFakes.h"
#include "screens/online_page/OnlinePageSystemBrowserManager.h"
#include "support/core/Await.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// Asks the provider for each online page, as the navigation does, and keeps the pages it made.
class ProvidingNavigation : public FakeNavigation {
public:
    // Weak, because the provider is handed this navigation in its dependencies, and a shared
    // pointer back could keep both alive for good.
    std::weak_ptr<OnlinePageProvider> Provider;
    QList<std::shared_ptr<INavigationView>> Views;

    // The view is made before the navigation is recorded, so a view that cannot be made leaves no
    // entry in Navigations.
    Task<> NavigateToRootAsync(NavigationUri uri, std::optional<QString> module, bool sidebar) override {
        co_await CreateAsync(uri);
        co_await FakeNavigation::NavigateToRootAsync(uri, module, sidebar);
    }
    Task<> NavigateToAsync(NavigationUri uri) override {
        co_await CreateAsync(uri);
        co_await FakeNavigation::NavigateToAsync(uri);
    }

private:
    // Other page types, such as the dashboard and the error page, are recorded without a view. The
    // provider must still be alive here, since the locked pointer is used at once.
    Task<> CreateAsync(NavigationUri uri) {
        if (uri.Action() == NavigationPageType::OnlinePage)
            Views.append(co_await Provider.lock()->GetViewAsync(uri));
    }
};

class OnlinePageProviderTest : public testing::Test {
protected:
    // The order matters: the rig gets this navigation before Dependencies() copies its pointers,
    // and the navigation learns of the provider once that exists.
    OnlinePageProviderTest() {
        rig.Navigation = navigation;
        provider = std::make_shared<OnlinePageProvider>(rig.Dependencies());
        navigation->Provider = provider;
        // Something on the stack below, as there always is.
        Await(
            navigation->FakeNavigation::NavigateToAsync(NavigationUriBuilder(NavigationPageType::Dashboard).Create()));
    }

    // The index counts online pages alone. Navigations also holds the dashboard from the
    // constructor, so Views[0] belongs to Navigations[1] when pages are opened on top of it.
    QUrl OpenedUri(int index) const {
        return std::dynamic_pointer_cast<OnlinePageViewModel>(navigation->Views[index]->Content())->Uri();
    }
    // Reads the newest navigation, so at least one must have happened; the fixture's dashboard
    // sees to that.
    QString ErrorShown() const {
        const NavigationUri& top = navigation->Navigations.last();
        EXPECT_EQ(top.Action(), NavigationPageType::ErrorPage);
        return MessageOf(NavigationUriCustomizingError::GetException(top));
    }

    std::shared_ptr<ProvidingNavigation> navigation = std::make_shared<ProvidingNavigation>();
    OnlinePageRig rig;
    std::shared_ptr<OnlinePageProvider> provider;
};

TEST_F(OnlinePageProviderTest, ARelativeAddressOpensOnTheBackendAndAnAbsoluteOneAsItIs) {
    Await(provider->ShowOnlinePageAsync(QUrl(u"orders?open=1"_s), u"Orders"_s, false));
    Await(provider->ShowOnlinePageAsync(QUrl(u"https://example.com/manual"_s), u"Manual"_s, false));

    EXPECT_EQ(OpenedUri(0), QUrl(u"http://127.0.0.1:8080/portal/orders?open=1"_s));
    EXPECT_EQ(OpenedUri(1), QUrl(u"https://example.com/manual"_s));
    // The dashboard of the constructor and the two pages make 3.
    EXPECT_EQ(navigation->Navigations.size(), 3);
    EXPECT_EQ(std::dynamic_pointer_cast<OnlinePageViewModel>(navigation->Views[0]->Content())->Title(), "Orders");
    // Each page has a view-model of its own.
    EXPECT_NE(navigation->Views[0]->Content(), navigation->Views[1]->Content());
    // It is left, not closed, and is named for its depth.
    EXPECT_FALSE(navigation->Views[0]->IsCancelableView());
    EXPECT_TRUE(navigation->Views[0]->NavigationLevel().isNull());
}

TEST_F(OnlinePageProviderTest, AsRootThePageIsTheOnlyOne) {
    Await(provider->ShowOnlinePageAsync(QUrl(u"orders"_s), u"Orders"_s, true));
    // The dashboard is gone from the list: opening as root replaces the stack instead of adding to
    // it.
    ASSERT_EQ(navigation->Navigations.size(), 1);
    EXPECT_EQ(navigation->Navigations[0].Action(), NavigationPageType::OnlinePage);
}

TEST_F(OnlinePageProviderTest, ARelativeAddressWithNoOneSignedInOpensTheInvalidAddressPage) {
    rig.SignIn->BaseUrl.reset();
    Await(provider->ShowOnlinePageAsync(QUrl(u"orders"_s), u"Orders"_s, false));
    // The address fails to resolve before any online page is asked for, so just the error page is
    // navigated to.
    EXPECT_TRUE(navigation->Views.isEmpty());
    EXPECT_EQ(ErrorShown(), "Web browser could not be opened. Invalid URL: orders");
}

TEST_F(OnlinePageProviderTest, TheSystemBrowserGetsTheResolvedPageOrTheErrorPageShowsWhy) {
    Await(provider->ShowOnlinePageInSystemBrowserAsync(QUrl(u"orders"_s)));
    EXPECT_EQ(rig.Browser->Opened, QList<QUrl>({QUrl(u"http://127.0.0.1:8080/portal/orders"_s)}));

    rig.SignIn->BaseUrl.reset();
    Await(provider->ShowOnlinePageInSystemBrowserAsync(QUrl(u"orders"_s)));
    // Still the one address from the first call; the failed one never reached the browser.
    EXPECT_EQ(rig.Browser->Opened.size(), 1);
    EXPECT_TRUE(ErrorShown().contains("base uri")) << ErrorShown().toStdString();
}

/// A desktop browser that records what it was given, or has nothing to open addresses with.
class DesktopBrowser : public ISystemBrowser {
public:
    QList<QUrl> Opened;
    bool IsInstalled = true;
    Task<> OpenAsync(QUrl address) override {
        // Thrown inside a coroutine, so it reaches the manager when it awaits the task, not when
        // it makes the call.
        if (!IsInstalled)
            throw IOException(u"No application opens web addresses."_s);
        Opened.append(address);
        co_return;
    }
};

class OnlinePageSystemBrowserManagerTest : public testing::Test {
protected:
    OnlinePageRig rig;
    std::shared_ptr<DesktopBrowser> browser = std::make_shared<DesktopBrowser>();
    // Built from the rig and the browser, so it has to be declared after both.
    OnlinePageSystemBrowserManager manager{rig.SignIn, browser, rig.Navigation};
    const QUrl base{u"http://127.0.0.1:8080/portal/"_s};
};

TEST_F(OnlinePageSystemBrowserManagerTest, AnAbsoluteAddressOpensWithoutTheSignIn) {
    // The base is given on purpose: an absolute address must win over it and need no redirect from
    // the sign-in.
    Await(manager.OpenAsync(OnlinePageUri(base, QUrl(u"https://example.com/manual"_s))));
    EXPECT_EQ(browser->Opened, QList<QUrl>({QUrl(u"https://example.com/manual"_s)}));
    EXPECT_TRUE(rig.SignIn->RedirectRequests.isEmpty());
}

TEST_F(OnlinePageSystemBrowserManagerTest, ABackendPageOpensOnlyThroughTheSignInsRedirect) {
    rig.SignIn->Redirect = QUrl(u"http://127.0.0.1:9000/auth/redirect?code=abc"_s);
    Await(manager.OpenAsync(OnlinePageUri(base, QUrl(u"orders"_s))));
    // The sign-in is asked with the resolved address, base and "orders" joined, while the browser
    // gets nothing but the answer.
    EXPECT_EQ(rig.SignIn->RedirectRequests, QStringList({"http://127.0.0.1:8080/portal/orders"}));
    EXPECT_EQ(browser->Opened, QList<QUrl>({*rig.SignIn->Redirect}));
}

TEST_F(OnlinePageSystemBrowserManagerTest, WithoutARedirectOrABrowserTheErrorPageOpens) {
    // Redirect is unset by default, so the sign-in has none to give and the plain backend address
    // must not be opened in its place.
    Await(manager.OpenAsync(OnlinePageUri(base, QUrl(u"orders"_s))));
    EXPECT_TRUE(browser->Opened.isEmpty());
    ASSERT_EQ(rig.Navigation->Navigations.size(), 1);
    EXPECT_EQ(MessageOf(NavigationUriCustomizingError::GetException(rig.Navigation->Navigations[0])),
              "Unexpected Browser Error");

    browser->IsInstalled = false;
    // An absolute address skips the redirect, so this failure can come from the browser alone, and
    // its own message is shown.
    Await(manager.OpenAsync(OnlinePageUri(base, QUrl(u"https://example.com/"_s))));
    ASSERT_EQ(rig.Navigation->Navigations.size(), 2);
    EXPECT_EQ(MessageOf(NavigationUriCustomizingError::GetException(rig.Navigation->Navigations[1])),
              "No application opens web addresses.");
}

} // namespace
} // namespace Korvid
