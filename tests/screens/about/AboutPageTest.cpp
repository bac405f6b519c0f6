/*
 * Drives the application information page and the dialogs it opens in a shell window, from the
 * More menu to the privacy policy, the credits and the licences. The base fixture sets up a
 * signed-in user, fills `repository` with providers and view models, and returns with the
 * dashboard on show. A test then clicks and presses keys through `window`, waits for the next page
 * to appear, and reads texts, bounds or pixels back. Addresses that leave the application are
 * recorded in `launcher->Opened`. Tests that contribute items of their own add the provider to
 * `repository` before they open the page that gathers them.
 */
#include "foundation/services/ComponentProvider.h"
#include "navigation/pages/NativePageNavigationUri.h"
#include "navigation/uris/NavigationUriBuilder.h"
#include "navigation/views/INavigationView.h"
#include "platform/files/FileManager.h"
#include "platform/http/HttpClientProvider.h"
#include "screens/about/ApplicationInfoProvider.h"
#include "screens/about/ApplicationInfoViewModel.h"
#include "screens/about/credits/LibraryCredits.h"
#include "screens/about/credits/ThirdPartyLibrariesProvider.h"
#include "screens/about/credits/ThirdPartyLibrariesViewModel.h"
#include "screens/dashboard/DashboardInShellFixture.h"
#include "screens/dashboard/signed_in_user/LoggedInUserInfoViewProvider.h"
#include "screens/diagnostic_report/DiagnosticReportDialogProvider.h"
#include "screens/html_viewer/HtmlViewerDialogProvider.h"
#include "screens/html_viewer/HtmlViewerViewModel.h"
#include "support/attachments/AttachmentStubs.h"
#include "support/core/ExpectThrows.h"
#include "support/http/StubHttpServer.h"
#include "support/logging/LogCapture.h"
#include "ui/services/views/SnackbarPlacement.h"
#include "ui/theme/overlays/NavigationHelper.h"
#include "ui/web/HybridWebView.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The package's content version, as the package manager lists it, and a group of facts under a heading.
class PackageDetails final : public IApplicationInfoDetailsProvider {
public:
    QList<VersionInfo> VersionInformation() const override {
        // The id ends up in the row's object name: the menu test reads `versionInfo.content` and
        // expects the label and the number as two texts.
        return {{u"content"_s, u"Content Version:"_s, u"2.4.1"_s}};
    }
    QList<ApplicationInfoItemGroup> Groups() const override {
        // The description gives the group a heading, and it is the one heading that the menu test
        // counts.
        return {{.Description = u"Device"_s,
                 .InfoItems = {std::make_shared<ApplicationInfoKeyValueItem>(u"Model"_s, u"T-800"_s)}}};
    }
};

/// The information page with its contributors, registered as start-up registers them, over the dashboard in the
/// shell.
class AboutPageTest : public DashboardInShellFixture, public testing::Test {
protected:
    // Size and form factor are a parameter so that the phone fixtures below share the whole set-up
    // and differ in the window alone.
    explicit AboutPageTest(const TestWindowOptions& options = {.Size = {1280, 800}})
        : DashboardInShellFixture(options) {
        // The user's card shows the `Username` and the environment's description, and tests
        // compare it with these literals.
        signIn->User = AuthenticationUser{.IdentityProviderType = IdentityProviderType::Salesforce,
                                          .InstanceUrl = QUrl(u"https://field.example.com"_s),
                                          .FirstName = u"Jane"_s,
                                          .Username = u"jane.doe@example.com"_s,
                                          .DescriptionOfSelectedAuthenticationEnvironment = u"Production"_s};
        // One object under two interfaces: the shell's menu takes its entry from it, and the page
        // counts it among its sources of details.
        repository.AddInstance<IMainMenuProvider, IApplicationInfoDetailsProvider>(about);
        // Several providers can stand under this interface at once, and the page shows what they
        // contribute together. That is how a test adds a group with one more `AddInstance`.
        repository.AddInstance<IApplicationInfoDetailsProvider>(std::make_shared<PackageDetails>());
        repository.AddComponent<LoggedInUserInfoViewProvider, IApplicationInfoDetailsProvider>();
        repository.AddComponent<HtmlViewerDialogProvider, IHtmlViewerDialogProvider>();
        repository.AddComponent<ApplicationInfoViewModel>();
        repository.AddComponent<ThirdPartyLibrariesDialogProvider, IThirdPartyLibrariesDialogProvider>();
        // The credits are the real list from `LibraryCredits::Read()`, so the tests that look for
        // SQLite, Qt WebEngine or Zint check what the application credits, not a sample.
        repository.AddComponent<ThirdPartyLibrariesProvider, IThirdPartyLibrariesProvider>(
            ThirdPartyLibrariesProvider::Config{.InfoItemGroups = {LibraryCredits::Read()}});
        repository.AddComponent<ThirdPartyLibrariesViewModel>();
        navigation->RegisterMainViewContentProvider(about);
        ShowShell({about});
        Await(dashboard->ShowDialogAsync());
        // The constructor ends once the greeting is on show, so a test can open the menu straight
        // away.
        WaitUntil([&] { return window.IsShown("greeting"); });
    }

    // Takes the user's way through the menu and returns once the user name on the card is on show.
    // It starts from the dashboard: a test that calls it twice closes the page in between.
    void OpenAbout() {
        OpenMoreMenu();
        window.Click("about");
        WaitUntil([&] { return window.IsShown("username"); });
    }

    /// The web view's content once it shows its text on the texts' black.
    QString ShownHtml() {
        // The cast gives access to `Source()`, which holds the HTML handed to the view, with the
        // head and title already put in.
        auto* view = qobject_cast<HybridWebView*>(window.Find("HtmlWebView"));
        // An item that is shown need not have painted its document yet, so the wait looks at a
        // grab: first for black near the lower left corner, then for something light on it.
        WaitUntil([&] {
            const QImage shown = window.Grab(view);
            // Left of a scroll bar.
            if (shown.pixelColor(4, shown.height() - 4) != QColor(Qt::black))
                return false;
            // Black has a lightness of 0, so a pixel above 60 of 255 counts as text. The scan
            // covers at most the upper left 400 by 200 pixels, which keeps every poll short, and
            // `std::min` keeps it inside a smaller image.
            for (int y = 0; y < std::min(shown.height(), 200); ++y) {
                for (int x = 0; x < std::min(shown.width(), 400); ++x) {
                    if (shown.pixelColor(x, y).lightness() > 60)
                        return true;
                }
            }
            return false;
        });
        // A view without HTML yields an empty text, so that a caller's comparison fails instead of
        // the read throwing.
        return view->Source().Html.value_or(QString());
    }

    // Other pages on the stack have a `backButton` too, so it is looked up inside the viewer. The
    // wait at the end lets the caller examine the page beneath at once.
    void CloseViewer() {
        window.Click(window.Find("backButton", window.Find("HtmlViewer")));
        window.WaitUntilGone("HtmlViewer");
    }

    // Members are set up after the base fixture and before the constructor's body. So
    // `repository`, `launcher` and `folder` exist when these members take them, and the services
    // are in place before the body shows the shell.
    ScopedService components{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository)};
    ScopedService platform{Service::PlatformServices,
                           std::make_shared<PlatformServiceProvider>(launcher, folder.path())};
    std::shared_ptr<ApplicationInfoProvider> about = std::make_shared<ApplicationInfoProvider>(repository, [] {
        return ApplicationInfoProvider::Options{.CopyrightInfo = Texts::General(u"CopyrigthInfo"_s),
                                                .VersionInfo = u"1.0.0"_s,
                                                .PrivacyPolicy = Texts::Licence(u"PrivacyPolicy_Text"_s)};
    });
};

// On a phone a credit's card has the single button `ShowNavigatePopup` in place of `projectPage`
// and `licence`.
class AboutPageOnPhoneTest : public AboutPageTest {
protected:
    AboutPageOnPhoneTest() : AboutPageTest({.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

TEST(VersionInfoTest, AVersionWithoutAnIdIsKnownByItsName) {
    // With no id given, the name `Firmware` serves as the id. A given id wins: `content` stays,
    // and the label `Content Version:` does not replace it.
    EXPECT_EQ(VersionInfo({}, u"Firmware"_s, u"3.1"_s).Id, "Firmware");
    EXPECT_EQ(VersionInfo(u"content"_s, u"Content Version:"_s, u"2.4.1"_s).Id, "content");
    // An id that is given, if empty, is kept.
    EXPECT_EQ(VersionInfo(u""_s, u"Firmware"_s, u"3.1"_s).Id, "");
}

TEST_F(AboutPageTest, OpensFromTheMoreMenuWithTheVersionsAndTheSignedInUsersCard) {
    // Taken before and after the page opens, so the test compares the highlighted entries without
    // having to know which they are.
    const auto activeEntries = [&] {
        QStringList ids;
        for (const auto& entry : menu->MenuItems()) {
            if (entry->IsActive())
                ids.append(entry->Id());
        }
        return ids;
    };
    const QStringList active = activeEntries();
    OpenAbout();
    EXPECT_EQ(window.TextOf("title"), "About");
    EXPECT_EQ(window.TextOf("copyright"), "© 2026 The Tambrel authors. All rights reserved.");
    EXPECT_EQ(window.TextOf("version"), "1.0.0");
    EXPECT_EQ(window.TextsIn("versionInfo.content"), QStringList({"Content Version:", "2.4.1"}));
    // The card's group has no heading; the other shows its key above its value.
    EXPECT_EQ(window.FindAll("groupHeading").size(), 1);
    EXPECT_EQ(window.TextsIn("Device"), QStringList({"Device", "Model", "T-800"}));
    // The added 1 lets the two texts touch: with the value's top at 100, a key ending at 100
    // passes and one ending at 101 fails.
    EXPECT_LT(window.BoundsOf(window.Find("Key", window.Find("Model"))).bottom(),
              window.BoundsOf(window.Find("Value", window.Find("Model"))).top() + 1);
    EXPECT_EQ(window.TextOf("username"), "jane.doe@example.com");
    EXPECT_EQ(window.TextOf("environment"), "Production");
    EXPECT_LT(window.BoundsOf("username").bottom(), window.BoundsOf("openPrivacyPolicy").top());
    // A popup entry: neither highlighted nor kept for the next start.
    EXPECT_EQ(activeEntries(), active);
    // Restoring finds nothing, so the next start would not begin on this popup page.
    EXPECT_EQ(preserved->RestoreMainMenuItem(), std::nullopt);
    window.SaveInBothThemes(u"about/desktop"_s);
    // Tab reaches every control of the page. The walk goes on past the names that the shell's pages share.
    QStringList reached;
    // The 40 steps are a bound with room to spare, not the number of controls. Names are gathered
    // with repeats, and the check asks just that the four be among them, so neither the order nor
    // the shell's own controls matter. A step that leaves nothing focused adds no name.
    for (int step = 0; step < 40; ++step) {
        window.PressKey(Qt::Key_Tab);
        if (const QQuickItem* focused = window.Window().activeFocusItem())
            reached.append(focused->objectName());
    }
    EXPECT_THAT(reached, testing::IsSupersetOf({"backButton", "Logout", "openPrivacyPolicy", "open3rdPartyLibraries"}));

    // Each selection builds the page anew.
    window.Click(window.Find("backButton", window.Find("AppInfo")));
    // Without this wait the `username` of the page that is leaving could end the wait in
    // `OpenAbout` too early.
    window.WaitUntilGone("AppInfo");
    OpenAbout();
}

TEST_F(AboutPageTest, ThePrivacyPolicyOpensInTheViewerWhoseCloseButtonReturns) {
    OpenAbout();
    window.Click("openPrivacyPolicy");
    WaitUntil([&] { return window.IsShown("HtmlViewer"); });
    EXPECT_EQ(window.TextOf(window.Find("title", window.Find("HtmlViewer"))), "Privacy Policy");
    const QString html = ShownHtml();
    // This check and the next belong together: the head is in the text and the placeholder is
    // gone, so the one has replaced the other.
    EXPECT_THAT(html.toStdString(), HasSubstr(HtmlViewerViewModel::HtmlHead().toStdString()));
    EXPECT_THAT(html.toStdString(), testing::Not(HasSubstr("#htmlHeadContent#")));
    // The caption becomes the document's title and stands directly after `<head>`, before the
    // inserted style sheet.
    EXPECT_THAT(html.toStdString(), HasSubstr("<head><title>Privacy Policy</title>"));
    window.SaveInBothThemes(u"about/privacy-policy"_s);

    // Its mail address goes to the desktop's mail program, and the viewer stays.
    auto* view = window.Find("HtmlWebView");
    // The link is part of the web view's picture and has no object name to find it by, so it is
    // found by its colour. Both loops stop at the first match, which leaves its place in the
    // pixels of the image.
    const QImage shown = window.Grab(view);
    std::optional<QPoint> link;
    for (int y = 0; y < shown.height() && !link; ++y) {
        for (int x = 0; x < shown.width() && !link; ++x) {
            if (shown.pixelColor(x, y) == QColor(u"#616AD3"_s))
                link = QPoint(x, y);
        }
    }
    ASSERT_TRUE(link) << "no link on show";
    // The grab counts device pixels, while items are placed in logical ones. At a ratio of 2 a
    // link found at (300, 500) is clicked at (150, 250) from the view's upper left corner.
    window.ClickAt(window.BoundsOf(view).topLeft() + QPointF(*link) / window.Window().devicePixelRatio());
    WaitUntil([&] { return !launcher->Opened.isEmpty(); });
    // `ElementsAre` asks for exactly this one address, so a link handed over twice would fail too.
    EXPECT_THAT(launcher->Opened, ElementsAre(QUrl("mailto:privacy@tambrel.example")));
    EXPECT_TRUE(window.IsShown("HtmlViewer"));
    CloseViewer();
    EXPECT_TRUE(window.IsShown("AppInfo"));
}

TEST_F(AboutPageTest, AWebLinkInAnHtmlTextLoadsInsideTheViewer) {
    StubHttpServer server;
    // The answer comes from a server inside the test, so following the link needs no outside
    // network.
    server.On("/terms", StubHttpServer::Answer(200, "<title>Terms</title><p id=terms>Terms of service",
                                               {"Content-Type: text/html"}));
    // The server's address is known at run time, so it is filled in for `%1`. With no margin and a
    // block 200 high, the link surely covers the point (40, 40) that is clicked below.
    const QString text =
        u"<html><head>#htmlHeadContent#</head><body style='margin:0'><a href='%1' "
        "style='display:block;height:200px'>Terms</a></body></html>"_s.arg(server.Url(u"/terms"_s).toString());
    // The viewer is opened through its provider, without the About page. Its task is detached, not
    // awaited, as the test has to act while the dialog is open.
    Detach(ComponentContainer(repository)
               .ResolveInstance<IHtmlViewerDialogProvider>()
               ->ShowHtmlViewerDialogAsync(text, u"Licence"_s));
    WaitUntil([&] { return window.IsShown("HtmlWebView"); });
    auto* view = qobject_cast<HybridWebView*>(window.Find("HtmlWebView"));
    // A text that is handed over without an address stands at `about:blank`. Waiting for that
    // first means that the later change to the server's address comes from the click.
    WaitUntil([&] { return view->Uri() == QUrl(u"about:blank"_s); });
    window.ClickAt(window.BoundsOf(view).topLeft() + QPointF(40, 40));
    WaitUntil([&] { return view->Uri() == server.Url(u"/terms"_s); });
    // One request at the server and no address at the launcher show together that the view itself
    // loaded the page.
    EXPECT_EQ(server.Requests.size(), 1);
    EXPECT_TRUE(launcher->Opened.isEmpty());
    EXPECT_TRUE(window.IsShown("HtmlViewer"));
}

// What the desktop says of a link that no application opens stands at the foot of the page of the link.
TEST_F(AboutPageTest, TheAboutPageTheCreditsAndTheViewerShowASnackbar) {
    const QString text = u"The address could not be opened."_s;
    // Shows the text and checks it inside the named page. Looking things up below `page` matters
    // because the pages beneath stay in the stack and may hold a snackbar of the same name.
    const auto showOn = [&](const char* page) {
        // The helper may not be set, so this is asked before it is read; null then stands for
        // having no modal page.
        const auto modal = Service::NavigationHelper.IsSet() ? Service::NavigationHelper->CurrentPage() : nullptr;
        Detach(ShowSnackbarOnPagesAsync(modal, navigation, text, false, nullptr));
        // The snackbar scales as it appears. Its bounds are measured at a scale of 1, since before
        // that they would not be those it comes to rest in.
        WaitUntil([&] { return window.Property(window.Find("Snackbar", window.Find(page)), "scale") == 1; });
        EXPECT_EQ(window.TextOf(window.Find("singleMessage.text", window.Find(page))), text) << page;
        EXPECT_LE(window.BoundsOf(window.Find("Snackbar", window.Find(page))).bottom(), window.BoundsOf(page).bottom());
    };
    OpenAbout();
    showOn("AppInfo");
    window.Click("open3rdPartyLibraries");
    // A card from the credits is awaited, not the page alone, so the list is filled before the
    // test goes on.
    WaitUntil([&] { return window.IsShown("SQLite"); });
    showOn("ThirdPartyLibraries");
    window.SaveInBothThemes(u"about/credits-snackbar"_s);
    window.Click(window.Find("licence", window.Find("SQLite")));
    WaitUntil([&] { return window.IsShown("HtmlViewer"); });
    showOn("HtmlViewer");
}

TEST_F(AboutPageTest, TheCreditsNameTheShippedLibrariesAndOpenTheirPagesAndLicences) {
    OpenAbout();
    window.Click("open3rdPartyLibraries");
    WaitUntil([&] { return window.IsShown("SQLite"); });
    QQuickItem* sqlite = window.Find("SQLite");
    EXPECT_EQ(window.TextOf(window.Find("Description", sqlite)), "© D. Richard Hipp (dedicated to the public domain)");
    EXPECT_TRUE(window.IsShown("Qt WebEngine"));
    EXPECT_TRUE(window.IsShown("Moment.js"));
    // The wide window shows the two buttons on the card itself; the button for the popup belongs
    // to the phone.
    EXPECT_FALSE(window.IsShown("ShowNavigatePopup"));
    window.SaveInBothThemes(u"about/credits-desktop"_s);

    // The project page leaves the application by way of the launcher, while the licence further
    // down opens in the viewer.
    window.Click(window.Find("projectPage", sqlite));
    WaitUntil([&] { return !launcher->Opened.isEmpty(); });
    EXPECT_THAT(launcher->Opened, ElementsAre(QUrl("https://sqlite.org/")));

    window.Click(window.Find("licence", sqlite));
    WaitUntil([&] { return window.IsShown("HtmlViewer"); });
    EXPECT_EQ(window.TextOf(window.Find("title", window.Find("HtmlViewer"))), "SQLite");
    EXPECT_THAT(ShownHtml().toStdString(), HasSubstr("public-domain"));
    window.SaveInBothThemes(u"about/licence"_s);
    // The pages close in the reverse order of their opening: the viewer uncovers the credits, and
    // the credits uncover the About page.
    CloseViewer();
    EXPECT_TRUE(window.IsShown("ThirdPartyLibraries"));
    window.Click(window.Find("backButton", window.Find("ThirdPartyLibraries")));
    window.WaitUntilGone("ThirdPartyLibraries");
    EXPECT_TRUE(window.IsShown("AppInfo"));
}

// The credits show each kind of item that their groups hold; a library's button for what it lacks stays, greyed.
TEST_F(AboutPageTest, TheCreditsShowEveryKindOfItemAndGreyAButtonWithNothingToOpen) {
    // The library has a licence but no project page, so one button is greyed and the other is not.
    // The second group brings a key-value item, the other kind that the credits have to show.
    struct MoreCredits final : IThirdPartyLibrariesProvider {
        QList<ApplicationInfoItemGroup> Groups() const override {
            return {{.InfoItems = {std::make_shared<ApplicationInfoLibraryItem>(
                         u"Tinylib"_s, u"© The Tinylib authors"_s, QUrl(), u"<p>Tiny licence</p>"_s)}},
                    {.Description = u"Build"_s,
                     .InfoItems = {std::make_shared<ApplicationInfoKeyValueItem>(u"Compiler"_s, u"clang 19"_s)}}};
        }
    };
    // This provider joins the one from the fixture and does not replace it, which is why the wait
    // below can still look for SQLite.
    repository.AddInstance<IThirdPartyLibrariesProvider>(std::make_shared<MoreCredits>());
    OpenAbout();
    window.Click("open3rdPartyLibraries");
    WaitUntil([&] { return window.IsShown("SQLite"); });
    // It names no level of its own, so the shell names it by its place in the stack.
    EXPECT_TRUE(NativePageNavigationUri::GetView(*navigation->GetCurrentNavigationUri())->NavigationLevel().isNull());
    // The added groups may lie below the window's lower edge, so the last of them is brought into
    // view before anything is clicked or measured.
    window.ScrollIntoView("Compiler");
    QQuickItem* tiny = window.Find("Tinylib");
    QQuickItem* page = window.Find("projectPage", tiny);
    EXPECT_FALSE(window.Property(page, "isActive").toBool());
    EXPECT_TRUE(window.Property(window.Find("licence", tiny), "isActive").toBool());
    window.Click(page);
    EXPECT_TRUE(launcher->Opened.isEmpty());
    // A group ends 16 below its last item, and the next one's items begin 10 into it, after the spacing of 20.
    QQuickItem* compiler = window.Find("Compiler");
    // The distance runs from the library's lower edge to the key's upper edge and comes to 46.
    // Being a difference of two bounds, it does not depend on how far the list is scrolled.
    EXPECT_EQ(window.BoundsOf(window.Find("Key", compiler)).top() - window.BoundsOf(tiny).bottom(), 16 + 20 + 10);
    EXPECT_EQ(window.TextOf(window.Find("Value", compiler)), "clang 19");
    window.SaveInBothThemes(u"about/credits-kinds"_s);
}

// The page's templates are those of key-value and custom-view items; a credited library's card is the credits'.
TEST_F(AboutPageTest, ALibraryAmongTheAboutPagesItemsShowsNothingAndIsLogged) {
    // The library stands before the key-value item on purpose of the check below: an item without
    // a template must not keep the one after it from showing.
    struct PartsDetails final : IApplicationInfoDetailsProvider {
        QList<VersionInfo> VersionInformation() const override { return {}; }
        QList<ApplicationInfoItemGroup> Groups() const override {
            return {{.Description = u"Parts"_s,
                     .InfoItems = {std::make_shared<ApplicationInfoLibraryItem>(u"Tinylib"_s, u"© Tinylib"_s,
                                                                                QUrl(u"https://tinylib.example"_s),
                                                                                u"<p>Tiny licence</p>"_s),
                                   std::make_shared<ApplicationInfoKeyValueItem>(u"Pump"_s, u"P-200"_s)}}};
        }
    };
    repository.AddInstance<IApplicationInfoDetailsProvider>(std::make_shared<PartsDetails>());
    // The capture has to exist before the page opens, since the warning is written while the items
    // are being shown.
    const LogCapture log;
    OpenAbout();
    // The list is exact, so the library leaves not even an empty text between the heading and the
    // pump.
    EXPECT_EQ(window.TextsIn("Parts"), QStringList({"Parts", "Pump", "P-200"}));
    EXPECT_FALSE(window.IsShown("Tinylib"));
    // The warning names the adapter and not the item, because templates are chosen by the type of
    // the adapter that the page is given.
    EXPECT_TRUE(log.Contains(
        LogLevel::Warn, "WARNING: Default Data Template not found for type Korvid::ApplicationInfoLibraryItemAdapter"))
        << log.Text().toStdString();
}

class AboutPageOnSmallPhoneTest : public AboutPageTest {
protected:
    AboutPageOnSmallPhoneTest() : AboutPageTest({.Size = {320, 640}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(AboutPageOnSmallPhoneTest, ACopyrightWiderThanThePhoneBreaksIntoLines) {
    // The language is shared by all tests in the process, so it is kept here and put back. That
    // can happen as soon as the page is open, because the page keeps the text it was built with.
    const Culture language = Texts::Language();
    Texts::SetLanguage(Culture::Find(u"es-ES"_s).value());
    OpenAbout();
    Texts::SetLanguage(language);
    const QRectF copyright = window.BoundsOf("copyright");
    // The text must keep 16 from the left edge and end at 312 at the latest. With `truncated`
    // false, it has to wrap to stay within that width.
    EXPECT_GE(copyright.left(), 16);
    EXPECT_LE(copyright.right(), 320 - 8);
    EXPECT_FALSE(window.Property("copyright", "truncated").toBool());
    EXPECT_EQ(window.TextOf("copyright"), "© 2026 Los autores de Tambrel. Todos los derechos reservados.");
    window.SaveInBothThemes(u"about/small-phone"_s);
}

TEST_F(AboutPageOnPhoneTest, EachCreditAsksWhichPageToOpen) {
    OpenAbout();
    window.SaveInBothThemes(u"about/phone"_s);
    // On a phone the button may lie below the lower edge, and a click needs it in view.
    window.ScrollIntoView("open3rdPartyLibraries");
    window.Click("open3rdPartyLibraries");
    WaitUntil([&] { return window.IsShown("Zint"); });
    EXPECT_FALSE(window.IsShown("projectPage"));
    // Rights holders are named in full, left of the card's button.
    QQuickItem* webEngine = window.Find("Qt WebEngine");
    QQuickItem* holders = window.Find("Description", webEngine);
    EXPECT_FALSE(window.Property(holders, "truncated").toBool());
    EXPECT_LT(window.BoundsOf(holders).right(), window.BoundsOf(window.Find("ShowNavigatePopup", webEngine)).left());
    window.SaveInBothThemes(u"about/credits-phone"_s);

    QQuickItem* zint = window.Find("Zint");
    // The answer is set before the click, as the dialog takes it without waiting for a user.
    // Cancelling comes first because it leaves the credits open for the second choice.
    viewServices->Choice = u"cancel"_s;
    window.Click(window.Find("ShowNavigatePopup", zint));
    WaitUntil([&] { return viewServices->OfferedOptions.size() == 1; });
    QStringList ids;
    for (const DialogOption& option : viewServices->OfferedOptions[0])
        ids.append(option.Id);
    // The order counts here as well as the ids: the project page, the licence, and the way out
    // last.
    EXPECT_EQ(ids, QStringList({"visitProjectPage", "licence", "cancel"}));
    EXPECT_EQ(viewServices->SelectionDialogs.value(0), "Browse to 'Zint'");

    viewServices->Choice = u"licence"_s;
    window.Click(window.Find("ShowNavigatePopup", zint));
    WaitUntil([&] { return window.IsShown("HtmlViewer"); });
    EXPECT_EQ(window.TextOf(window.Find("title", window.Find("HtmlViewer"))), "Zint");
    EXPECT_TRUE(launcher->Opened.isEmpty());
}

TEST_F(AboutPageTest, TheDiagnosticReportsPrivacyPolicyOpensAboveTheReportAndClosesBackToIt) {
    // The report is put together by hand, but its viewer comes from `repository`, the same
    // registration that the About page uses.
    const auto reports = std::make_shared<DiagnosticReportDialogProvider>(
        signIn, std::make_shared<AttachmentManagerStub>(), std::make_shared<FileManager>(folder.path()),
        std::make_shared<HttpClientProvider>(), std::vector<std::shared_ptr<IApplicationInfoDetailsProvider>>{},
        ComponentContainer(repository).ResolveInstance<IHtmlViewerDialogProvider>(), nullptr, nullptr,
        DiagnosticReportDialogProvider::Options{});
    // Detached, as the dialog stays open while the test works in it.
    Detach(reports->ShowDialogAsync({}, true));
    WaitUntil([&] { return window.IsShown("PrivacyPolicyBtn"); });
    // Kept as a pointer, so the later checks ask for this very report to be on top again and not
    // just for some report.
    const auto report = Service::NavigationHelper->CurrentPage();

    // The back key closes it alone.
    window.Click("PrivacyPolicyBtn");
    WaitUntil([&] { return window.IsShown("HtmlViewer"); });
    window.PressKey(Qt::Key_Escape);
    window.WaitUntilGone("HtmlViewer");
    EXPECT_EQ(Service::NavigationHelper->CurrentPage(), report);

    window.Click("PrivacyPolicyBtn");
    WaitUntil([&] { return window.IsShown("HtmlViewer"); });
    // The viewer's view model is now on top of the helper's stack, so the next close acts on it
    // and not on the report.
    EXPECT_TRUE(std::dynamic_pointer_cast<HtmlViewerViewModel>(Service::NavigationHelper->CurrentPage()));
    EXPECT_EQ(window.TextOf(window.Find("title", window.Find("HtmlViewer"))), "Privacy Policy");
    // Called for its wait: the pictures below need the text to be painted.
    ShownHtml();
    // Once it has risen into place.
    WaitUntil([&] { return window.BoundsOf("HtmlViewer").top() == 0; });
    window.SaveInBothThemes(u"about/report-privacy-policy"_s);

    // Its close button, where the report has its own, pops the viewer alone.
    window.Click(window.Find("backButton", window.Find("HtmlViewer")));
    window.WaitUntilGone("HtmlViewer");
    EXPECT_EQ(Service::NavigationHelper->CurrentPage(), report);
    EXPECT_TRUE(window.IsShown("PrivacyPolicyBtn"));
    // The report and the viewer lie on the helper's stack, above the shell. The shell's own
    // navigation has stayed on the dashboard throughout.
    EXPECT_EQ(navigation->GetCurrentNavigationUri()->Action(), NavigationPageType::Dashboard);
}

TEST_F(AboutPageTest, AnItemThatNoAdapterShowsKeepsThePageFromOpening) {
    // The exception's message gives the bare class name, without the namespace, so renaming this
    // type changes the text expected below.
    struct OtherItem final : ApplicationInfoItemBase {};
    struct OddProvider final : IApplicationInfoDetailsProvider {
        QList<VersionInfo> VersionInformation() const override { return {}; }
        QList<ApplicationInfoItemGroup> Groups() const override {
            return {{.InfoItems = {std::make_shared<OtherItem>()}}};
        }
    };
    repository.AddInstance<IApplicationInfoDetailsProvider>(std::make_shared<OddProvider>());
    // The view is asked for directly and not through the menu, so that the exception comes out of
    // `Await` where the test can catch it.
    EXPECT_THROWS(Await(about->GetViewAsync(NavigationUriBuilder(NavigationPageType::ApplicationInfoPage).Create())),
                  ArgumentException, "No adapter defined for OtherItem!");
}

TEST_F(AboutPageTest, TheFocusGoesFromTheAboutPageToTheViewerAndBackWithNothingBetween) {
    // The dashboard beneath had the keys before the About page came over it.
    for (int step = 0; step < 40 && window.Window().activeFocusItem() != window.Find("button_sync"); ++step)
        window.PressKey(Qt::Key_Tab);
    // The loop ends on the button or after 40 steps; this check tells the two apart and stops the
    // test in the second case.
    ASSERT_EQ(window.Window().activeFocusItem(), window.Find("button_sync"));
    QQuickItem* const dashboard = window.Find("DashboardPage");
    OpenAbout();
    for (int step = 0; step < 40 && window.Window().activeFocusItem() != window.Find("openPrivacyPolicy"); ++step)
        window.PressKey(Qt::Key_Tab);
    ASSERT_EQ(window.Window().activeFocusItem(), window.Find("openPrivacyPolicy"));
    // Where each focus event lands: on a page, or on nothing.
    QStringList landings;
    // Both connections hang on this object. It is declared after `landings` and therefore goes
    // first, so no event can reach the lambdas once the list they write to is gone.
    const QObject listening;
    QObject::connect(&window.Window(), &QQuickWindow::activeFocusItemChanged, &listening, [&] {
        QString page = u"nothing"_s;
        // Climbs from the focused item to the nearest of the three pages. An item outside all of
        // them counts as `nothing`, just as having no focused item does.
        for (const QQuickItem* item = window.Window().activeFocusItem(); item; item = item->parentItem()) {
            if (item->objectName() == "HtmlViewer" || item->objectName() == "AppInfo" ||
                item->objectName() == "DashboardPage") {
                page = item->objectName();
                break;
            }
        }
        landings.append(page);
    });
    // Uncovered for the length of a move above the About page, it would draw the keys to its Sync Now.
    QObject::connect(dashboard, &QQuickItem::visibleChanged, &listening, [&] {
        // The signal comes for hiding as well as for showing, and only showing is noted. The entry
        // is not a page's name, so it makes either check of `landings` fail.
        if (dashboard->isVisible())
            landings.append(u"dashboard uncovered"_s);
    });

    // Space presses the focused privacy policy button, so the viewer is opened by keyboard and no
    // click moves the focus.
    window.PressKey(Qt::Key_Space);
    ShownHtml();
    // Several events are allowed on the way in as long as each lands in the viewer. The next line
    // settles where the focus ends: on an item inside the web view.
    EXPECT_THAT(landings, testing::Each(QString(u"HtmlViewer"_s)));
    EXPECT_TRUE(window.Find("HtmlWebView")->isAncestorOf(window.Window().activeFocusItem()));

    // Cleared so that the second half counts just the events of the way back.
    landings.clear();
    CloseViewer();
    // The way back is stricter: a single event, straight to the About page, with no stop on
    // nothing or on the dashboard.
    EXPECT_THAT(landings, ElementsAre("AppInfo"));
    EXPECT_EQ(window.Window().activeFocusItem(), window.Find("openPrivacyPolicy"));
}

} // namespace
} // namespace Korvid
