#include "navigation/SignOutSource.h"
#include "navigation/preserved/PreserveViewStateService.h"
#include "navigation/uris/NavigationUtils.h"
#include "platform/files/FileManager.h"
#include "support/time/ManualClock.h"
#include "support/ui/WindowForm.h"
#include "ui/controls/snackbar/SnackbarViewModel.h"
#include "ui/controls/text_buttons/TextButtonModel.h"
#include "ui/pages/frame/views/StatusBar.h"
#include "ui/pages/kinds/PageKindsTest.h"
#include "ui/pages/kinds/details/DetailsPageModel.h"
#include "ui/pages/kinds/list/ListPageModel.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/hosting/PageContext.h"

#include <QDir>
#include <QFile>

namespace Korvid {
namespace {

/// An order with its header, two tabs and a footer; the subject comes from the database, the element style from
/// `elementStyle`.
constexpr auto OrderDetails = R"(async props => {
    const order = await load('Order', props.uid);
    return { type: 'detailsPage',
        props: { id: 'order', header: { type: 'detailed', titles: ['Order', order.Subject] },
                 elementStyle: globalThis.elementStyle,
                 footer: { type: 'simpleFooter', primaryAction: { caption: 'Close' } } },
        children: [
            { type: 'tab', props: { id: 'general', caption: 'General' }, children: [
                { type: 'noteCard', id: 'subject', props: { title: 'Subject', text: order.Subject } }] },
            { type: 'tab', props: { id: 'history', caption: 'History' }, children: [
                { type: 'noteCard', id: 'created', props: { title: 'Created', text: 'Monday' } }] }] };
})";

/// Orders of the status that the filter names.
constexpr auto OrderList = R"((props, options) => {
    const status = (options.filter || {}).value || 'all';
    return { type: 'listPage',
        props: { id: 'orders', title: 'Orders', summaryText: status, currentFilter: options.filter,
                 filters: [{ id: 'status', type: 'simpleFilter', options: [
                     { id: 'open', caption: 'Open orders' }, { id: 'done', caption: 'Done orders' }] }] },
        children: [{ type: 'noteCard', id: 'first', props: { title: 'Status', text: status } }] };
})";

/// Thirty orders of the picked status.
constexpr auto LongOrderList = R"((props, options) => {
    const status = (options.filter || {}).value || 'all';
    return { type: 'listPage',
        props: { id: 'orders', title: 'Orders', currentFilter: options.filter,
                 filters: [{ id: 'status', type: 'simpleFilter', options: [
                     { id: 'open', caption: 'Open orders' }, { id: 'done', caption: 'Done orders' }] }] },
        children: Array.from({ length: 30 }, (_, i) =>
            ({ type: 'noteCard', id: 'o' + i, props: { title: 'Order ' + i, text: status } })) };
})";

class PageKindsWindowTest : public PageKindsTest, public testing::WithParamInterface<WindowForm> {
protected:
    PageKindsWindowTest() : PageKindsTest(GetParam().Window) { menuViews->PopupMenus = popupMenus; }

    void Show(const std::shared_ptr<CustomPageModel>& host) { shown = ShowInWindow(host); }

    /// Looks once: a card may be built anew between two looks, such as when the page's element style changes.
    QString CardText(const QString& id) {
        const QString card = u"noteCard:"_s + id;
        for (QQuickItem* text : window.FindAll(u"text"_s)) {
            for (const QQuickItem* item = text; item; item = item->parentItem()) {
                if (item->objectName() == card)
                    return text->property("text").toString();
            }
        }
        return {};
    }

    void SaveForm(const QString& name) { SaveInBothThemes(name + "-" + GetParam().Name); }

    /// A package theme that gives both list headers a logo, and the large one its own colours.
    void InstallLogoTheme() {
        InstallTheme(R"({
            "ListHeaderSpacious": {"Background": "#1F4E79", "ForegroundPrimary": "#FFFFFF",
                "ForegroundSecondary": "#C8DCF0", "Orbek": "#FFFFFF", "Ellipse": "#2B6CA3",
                "LogoConfig": {"LogoHeight": 40, "Margins": "16, 8", "HorizontalAlignment": "Left"}},
            "ListHeaderCompact": {"LogoConfig": {"LogoHeight": 32, "Margins": "0, 12"}}})");
    }

    void InstallTheme(const QByteArray& json) {
        const QString folder = window.DataPath() + "/customizing/package/theme";
        QDir().mkpath(folder);
        for (const char* name : {"lightTheme.json", "darkTheme.json"}) {
            QFile file(folder + u'/' + QLatin1StringView(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(json);
        }
        window.Device().NotifyToReloadTheme();
    }

    /// Until the menu has come in completely.
    void WaitForMenu() {
        WaitUntil([&] {
            const auto menus = window.FindAll("popupMenu");
            return menus.size() == 1 && menus[0]->property("progress").toDouble() == 1;
        });
    }

    std::shared_ptr<PopupMenuProvider> popupMenus = Make<PopupMenuProvider>();
    std::shared_ptr<CustomPage> shown;
};

TEST_P(PageKindsWindowTest, ADetailsPageShowsHeaderTabsAndFooterAndUpdatesInPlace) {
    const auto host = OpenPage(QString::fromUtf8(OrderDetails));
    ASSERT_TRUE(ModelOf<DetailsPageModel>(host));
    Show(host);
    WaitUntil([&] { return CardText(u"subject"_s) == "Leak"; });
    EXPECT_TRUE(window.IsShown("tab:history"));
    EXPECT_TRUE(window.FindText("Close"));
    QQuickItem* const card = window.Find(u"noteCard:subject"_s);
    // Dark over the header, white as the script gives it no colours.
    EXPECT_EQ(StatusBar::TextColorOf(window.Find(u"DetailsPageView"_s)), StatusBarTextColor::Black);
    SaveForm(u"details"_s);

    data.Save(u"await api.updateAsync(await load('Order', 'o1'), { Subject: 'Leaking badly' })"_s);
    WaitUntil([&] { return CardText(u"subject"_s) == "Leaking badly"; });
    EXPECT_EQ(window.Find(u"noteCard:subject"_s), card);
    EXPECT_TRUE(window.IsShown(u"card"_s, window.Find(u"container_noteCard:subject"_s)));

    // The plain style puts the elements on the white page, in no card.
    data.Js.Eval(u"elementStyle = 'Plain'"_s);
    data.Save(u"await api.updateAsync(await load('Order', 'o1'), { Subject: 'Dripping' })"_s);
    WaitUntil([&] { return CardText(u"subject"_s) == "Dripping"; });
    WaitUntil([&] { return !window.IsShown(u"card"_s, window.Find(u"container_noteCard:subject"_s)); });
    EXPECT_EQ(window.Property(u"DetailsPageView"_s, "color").value<QColor>(),
              window.Styles().Colors()[ApplicationStyle::General_IntensityWhiteX1]);
    SaveForm(u"details-plain"_s);

    window.Click("tab:history");
    WaitUntil([&] { return CardText(u"created"_s) == "Monday"; });
}

TEST_P(PageKindsWindowTest, TheKeyboardOpensTheFilterMenu) {
    Show(OpenPage(QString::fromUtf8(OrderList)));
    WaitUntil([&] { return CardText(u"first"_s) == "all"; });
    EXPECT_THAT(window.TabOrder(), testing::Contains(u"filter"_s));
    window.Find("filter")->forceActiveFocus();
    window.PressKey(Qt::Key_Return);
    WaitForMenu();
}

TEST_P(PageKindsWindowTest, APickedFilterRunsThePageAgainWithItAndSurvivesARestart) {
    // What the pages keep across restarts goes to a file of the application's data.
    const auto files = std::make_shared<FileManager>(window.DataPath());
    const auto clock = std::make_shared<ManualClock>();
    const auto signIn = std::make_shared<SignOutSource>();
    auto preserved = std::make_shared<PreserveViewStateService>(signIn, files, clock);
    std::optional<ScopedService> preservedService;
    preservedService.emplace(Service::PreserveViewService, preserved);
    const auto host = OpenPage(QString::fromUtf8(OrderList));
    ASSERT_TRUE(ModelOf<ListPageModel>(host));
    Show(host);
    WaitUntil([&] { return CardText(u"first"_s) == "all"; });
    EXPECT_EQ(window.TextOf("filterTitle"), "Orders");
    EXPECT_EQ(window.TextOf("filterArrow"), u" \uf107"_s);
    // Both the compact and the neutral large header get flatter as the list scrolls.
    EXPECT_LT(window.Property("listHeader", "collapsedHeight").toDouble(),
              window.Property("listHeader", "implicitHeight").toDouble());
    SaveForm(u"list"_s);

    window.Click("filterTitle");
    WaitForMenu();
    EXPECT_EQ(window.TextOf("filterArrow"), u" \uf106"_s);
    if (GetParam().Window.Idiom == FormFactor::Desktop) {
        // A large screen hangs the menu from the header's bottom, across the page, the current option tinted.
        const QRectF header = window.BoundsOf("listHeader");
        const QRectF panel = window.BoundsOf("MenuPopup");
        EXPECT_EQ(panel.topLeft(), header.bottomLeft());
        EXPECT_EQ(panel.right(), window.BoundsOf("popupMenu").right());
        EXPECT_EQ(window.BoundsOf("open").height(), 59) << "a row of 60 with its line";
        EXPECT_EQ(window.Property("done", "backgroundColor").value<QColor>(), QColor(Qt::transparent));
    }
    SaveForm(u"list-menu"_s);
    window.Click(window.FindText("Done orders"));
    WaitUntil([&] { return CardText(u"first"_s) == "done"; });
    WaitUntil([&] { return window.TextOf("filterTitle") == "Done orders"; });
    window.WaitUntilGone("popupMenu");
    EXPECT_EQ(window.TextOf("filterArrow"), u" \uf107"_s);
    if (GetParam().Window.Idiom == FormFactor::Desktop) {
        window.Click("filterTitle");
        WaitForMenu();
        EXPECT_EQ(window.Property("done", "backgroundColor").value<QColor>(),
                  window.Styles().Colors()[ApplicationStyle::Primary_Intensity10]);
        EXPECT_EQ(window.Property("open", "backgroundColor").value<QColor>(), QColor(Qt::transparent));
        SaveForm(u"list-menu-picked"_s);
        window.PressKey(Qt::Key_Escape);
        window.WaitUntilGone("popupMenu");
    }

    const auto reopen = [&](const NavigationUri& target) {
        const auto reopened = Await(CustomPageModel::CreateAsync(
            Describe({.Generator = u"((props, options) => { runs++; return page(props, options); })"_s}),
            {.Data = data.Manager()}, target));
        Show(reopened);
        WaitUntil([&] { return CardText(u"first"_s) == "done" && window.TextOf("filterTitle") == "Done orders"; });
        Settle(reopened);
    };
    // Going back to the page opens it from its stored URI.
    reopen(NavigationUri(host->NavigationUri().ToString()));

    // After a restart the page's plain target takes the options that were kept for it, as the navigation does.
    Await(preserved->FlushAsync());
    preservedService.reset();
    preserved = std::make_shared<PreserveViewStateService>(signIn, files, clock);
    Await(preserved->LoadedAsync());
    NavigationUri target = PageUri({{u"uid"_s, u"o1"_s}});
    const std::optional<ValueMap> kept = preserved->RestoreViewState(NavigationUtils::GetIdentity(target));
    ASSERT_TRUE(kept);
    target.SetActionSpecificState(*kept);
    reopen(target);
}

TEST_P(PageKindsWindowTest, APickedFilterBringsTheListBackToItsTop) {
    Show(OpenPage(QString::fromUtf8(LongOrderList)));
    WaitUntil([&] { return CardText(u"o3"_s) == "all"; });
    EXPECT_EQ(StatusBar::EffectiveTextColor(window.Find(u"listPage:orders"_s)), StatusBarTextColor::Black);
    QQuickItem* const list = window.Find(u"ScrollView"_s);
    window.Wheel(list, 10);
    WaitUntil([&] { return list->property("contentY").toReal() > 100 && !list->property("moving").toBool(); });

    window.Click("filterTitle");
    WaitForMenu();
    window.Click(window.FindText("Open orders"));
    WaitUntil([&] { return window.TextOf("filterTitle") == "Open orders"; });
    WaitUntil([&] { return list->property("contentY").toReal() == 0; });
    WaitUntil([&] { return CardText(u"o3"_s) == "open"; });
}

// Collapsed, the phone's header shows its title between the buttons, centred and smaller, and the summary fades out;
// on the first page too, which has no back button.
TEST_P(PageKindsWindowTest, TheCollapsedPhoneHeaderCentresItsTitleBetweenTheButtons) {
    if (GetParam().Window.Idiom != FormFactor::Phone)
        GTEST_SKIP() << "the large header keeps its title where it is";
    Show(OpenPage(QString::fromUtf8(LongOrderList)));
    WaitUntil([&] { return CardText(u"o3"_s) == "all"; });
    ASSERT_FALSE(window.IsShown("BackButton"));
    const double expandedSize = window.Property("filter", "fontSize").toDouble();
    QQuickItem* const list = window.Find(u"ScrollView"_s);
    window.Wheel(list, 20);
    WaitUntil([&] {
        return !list->property("moving").toBool() &&
               window.Find("listHeader")->height() == window.Property("listHeader", "collapsedHeight").toDouble();
    });
    EXPECT_NEAR(window.BoundsOf("filter").center().x(), window.Window().width() / 2.0, 1);
    EXPECT_LT(window.Property("filter", "fontSize").toDouble(), expandedSize);
    EXPECT_EQ(window.Property("summaryText", "opacity").toDouble(), 0);
}

TEST_P(PageKindsWindowTest, TheThemesLogoShowsInTheListHeaderOfTheFirstPage) {
    InstallLogoTheme();
    const auto host = OpenPage(QString::fromUtf8(OrderList));
    Show(host);
    WaitUntil([&] { return CardText(u"first"_s) == "all" && window.IsShown("logo"); });
    // The large header with the logo has no back button, and takes the theme's colour.
    if (GetParam().Window.Idiom == FormFactor::Desktop) {
        EXPECT_FALSE(window.IsShown("BackButton"));
        EXPECT_EQ(window.Property("listHeader", "color").value<QColor>(), QColor(u"#1F4E79"_s));
    }
    // The built-in emblem takes the title's ink, so that it reads on the header in either theme.
    for (const Theme theme : {Theme::Light, Theme::Dark}) {
        window.Device().SetTheme(theme);
        WaitUntil([&] { return window.Property("logo", "color") == window.Property("filterTitle", "color"); });
    }
    EXPECT_GT(window.Property("logo", "color").value<QColor>().lightnessF(), 0.5) << "light on the dark header";
    window.Device().SetTheme(Theme::Light);
    SaveForm(u"list-logo"_s);
}

// On the large header with the theme's colours the side bar's button takes them too, maximized or not.
TEST_P(PageKindsWindowTest, TheSideBarsButtonTakesTheColoursOfTheHeaderWithTheLogo) {
    if (GetParam().Window.Idiom != FormFactor::Desktop)
        GTEST_SKIP() << "the compact header has no such button";
    InstallLogoTheme();
    Show(OpenPage(QString::fromUtf8(OrderList)));
    WaitUntil([&] { return window.IsShown("logo"); });
    const auto context = Make<PageContext>();
    context->SetIsEmbeddedInSideBar(true);
    context->SetIsMaximizeButtonActive(true);
    context->ProvideTo(*window.Find(u"listHeader"_s));
    WaitUntil([&] { return window.IsShown("maximizeButton"); });
    EXPECT_EQ(window.Property("maximizeButton", "svgFillColor").value<QColor>(), QColor(u"#C8DCF0"_s));

    context->SetIsMaximizeButtonActive(false);
    WaitUntil([&] { return window.IsShown("minimizeButton"); });
    EXPECT_EQ(window.Property("minimizeButton", "svgFillColor").value<QColor>(), QColor(u"#FFFFFF"_s));
    EXPECT_EQ(window.Property("minimizeButton", "backgroundColor").value<QColor>(), QColor(u"#2B6CA3"_s));
}

// A logo lower than its row, which the phone header's buttons make 60 high, lies in it as the theme aligns it, and
// a centred one is centred between its margins.
TEST_P(PageKindsWindowTest, TheLogoLiesInItsAreaAsTheThemeAlignsItWithinItsMargins) {
    Show(OpenPage(QString::fromUtf8(OrderList)));
    const bool isPhone = GetParam().Window.Idiom == FormFactor::Phone;
    for (const char* alignment : {"Top", "Center", "Bottom"}) {
        SCOPED_TRACE(alignment);
        const QByteArray config =
            QByteArray(R"({"LogoHeight": 20, "Margins": "40, 4, 0, 4", "VerticalAlignment": ")") + alignment + R"("})";
        InstallTheme(R"({"ListHeaderSpacious": {"LogoConfig": )" + config +
                     R"(}, "ListHeaderCompact": {"LogoConfig": )" + config + "}}");
        const auto placed = [&] {
            const QRectF area = window.BoundsOf("logoArea");
            const QRectF logo = window.BoundsOf("logo");
            const QRectF inner = area.adjusted(40, 4, 0, -4);
            const double y = alignment == std::string_view("Top")      ? inner.top()
                             : alignment == std::string_view("Bottom") ? inner.bottom() - logo.height()
                                                                       : inner.center().y() - logo.height() / 2;
            return qFuzzyCompare(logo.center().x(), inner.center().x()) && qAbs(logo.top() - y) < 0.5;
        };
        WaitUntil([&] { return window.IsShown("logo") && placed(); });
        if (isPhone)
            EXPECT_GT(window.BoundsOf("logoArea").height(), 28) << "a row higher than the logo and its margins";
    }
}

// The view services give a snackbar to the page on top; every kind shows it in its footer, with or without footer
// buttons, and its action runs.
TEST_P(PageKindsWindowTest, ASnackbarWithAnActionStandsOnAListAndOnADetailsPage) {
    const struct {
        const char* Page;
        const char* Name;
    } pages[] = {{OrderList, "list"}, {OrderDetails, "details"}};
    for (const auto& [description, name] : pages) {
        SCOPED_TRACE(name);
        const auto host = OpenPage(QString::fromUtf8(description));
        Show(host);
        WaitUntil([&] { return !CardText(name == std::string("list") ? u"first"_s : u"subject"_s).isEmpty(); });
        ASSERT_TRUE(shown->HasSnackbarRoom());

        int undone = 0;
        // The message stays until its action takes it away: photographed and then pressed, it would otherwise leave
        // after its seconds on a busy machine, under the very press meant for it.
        const auto model = Make<SnackbarModel>();
        model->SetAutoHide(false);
        const auto snackbar = Make<SnackbarViewModel>(model);
        shown->PrepareSnackbar(snackbar);
        const Task<> showing = snackbar->ShowMessageAsync(u"Order 4711 is completed"_s,
                                                          std::make_shared<TextButtonModel>(u"Undo"_s, [&undone] {
                                                              ++undone;
                                                              return Task<>();
                                                          }));
        WaitUntil([&] { return window.Property("Snackbar", "scale") == 1; });
        EXPECT_EQ(window.TextOf("pairMessage.text"), "Order 4711 is completed");
        window.SaveScreenshot(u"pages/snackbar-%1-%2"_s.arg(QLatin1StringView(name), GetParam().Name));
        window.Click("pairMessage.action");
        WaitUntil([&] { return undone == 1 && !snackbar->IsVisible(); });
    }
}

// A re-render that takes the footer away, as closing an order does, keeps the message that the footer showed: the
// empty footer that replaces it shows it on.
TEST_P(PageKindsWindowTest, ASnackbarStaysWhenARenderTakesThePagesFooterAway) {
    data.Js.Eval(u"footer = { type: 'simpleFooter', primaryAction: { caption: 'Close' } }"_s);
    const auto host = OpenPage(uR"(async props => {
        const order = await load('Order', props.uid);
        return { type: 'detailsPage', props: { id: 'order', header: { type: 'detailed', titles: ['Order'] },
                                           footer: globalThis.footer },
            children: [{ type: 'noteCard', id: 'subject', props: { title: 'Subject', text: order.Subject } }] };
    })"_s);
    Show(host);
    WaitUntil([&] { return CardText(u"subject"_s) == "Leak"; });

    const auto snackbar = Make<SnackbarViewModel>(Make<SnackbarModel>());
    shown->PrepareSnackbar(snackbar);
    const Task<> showing = snackbar->ShowMessageAsync(
        u"Order 4711 is completed"_s, std::make_shared<TextButtonModel>(u"Undo"_s, [] { return Task<>(); }));
    WaitUntil([&] { return window.Property("Snackbar", "scale") == 1; });

    data.Js.Eval(u"footer = undefined"_s);
    data.Save(u"await api.updateAsync(await load('Order', 'o1'), { Subject: 'Fixed' })"_s);
    WaitUntil([&] { return CardText(u"subject"_s) == "Fixed" && window.IsShown("noFooter"); });
    ASSERT_TRUE(snackbar->IsVisible());
    WaitUntil([&] { return window.Property("Snackbar", "scale") == 1; });
    EXPECT_EQ(window.TextOf("pairMessage.text"), "Order 4711 is completed");
    window.SaveScreenshot(u"pages/snackbar-footer-gone-%1"_s.arg(GetParam().Name));
    snackbar->HideMessage();
}

// The error page in the place of a page that could not be built has no footer, and shows a snackbar at its foot.
TEST_P(PageKindsWindowTest, AnErrorPageShowsASnackbarAtItsFoot) {
    const auto host = OpenPage(u"() => { throw new Error('No order'); }"_s);
    Show(host);
    WaitUntil([&] { return window.IsShown("errorPage"); });
    ASSERT_TRUE(shown->HasSnackbarRoom());

    const auto snackbar = Make<SnackbarViewModel>(Make<SnackbarModel>());
    shown->PrepareSnackbar(snackbar);
    const Task<> showing = snackbar->ShowMessageAsync(u"Diagnostic data was sent successfully"_s, false);
    WaitUntil([&] { return window.Property("Snackbar", "scale") == 1; });
    EXPECT_EQ(window.TextOf("singleMessage.text"), "Diagnostic data was sent successfully");
    const QRectF page = window.BoundsOf("errorPage");
    const QRectF bar = window.BoundsOf("Snackbar");
    EXPECT_LE(bar.bottom(), page.bottom());
    EXPECT_GT(bar.top(), window.BoundsOf("button_report").bottom()) << "at the foot, under the page's texts";
    snackbar->HideMessage();
}

INSTANTIATE_TEST_SUITE_P(, PageKindsWindowTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 640}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 720}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
