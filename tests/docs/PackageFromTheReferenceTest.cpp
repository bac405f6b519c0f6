#include "foundation/culture/CultureService.h"
#include "foundation/values/Json.h"
#include "navigation/views/INavigationView.h"
#include "packages/localization/CustomizingLocalizationService.h"
#include "script_api/registry/CustomizingRegistryService.h"
#include "script_api/views/CustomizingViewAndMenuServices.h"
#include "support/core/TestPaths.h"
#include "support/desktop/QuietPlatform.h"
#include "support/time/ManualClock.h"
#include "ui/pages/frame/error/ErrorPageViewModel.h"
#include "ui/pages/frame/factory/ScriptPageViews.h"
#include "ui/pages/frame/factory/SnackbarButtonFactory.h"
#include "ui/pages/kinds/PageKindsTest.h"
#include "ui/pages/segments/footers/ElementFooterFactory.h"

#include <QFile>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

QByteArray Read(const QString& path) {
    QFile file(SourcePath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The page's views, which run the work for the UI thread there, as the real ones do: the package's menu entry is
/// made there.
class PackageViews final : public MenuPageViews {
protected:
    void BeginRunWorkOnUiThread(Work work) override { Detach(RunWorkOnUiThreadAsync(std::move(work))); }
    Task<> RunWorkOnUiThreadAsync(Work work) override {
        return Executor::Ui()->InvokeAsync([work = std::move(work)]() mutable { return work(); });
    }
};

/// The package of tests/docs/package, which was written from docs/ alone, in the client's real engine, database, page
/// kinds and window. Its modules are the real ones; only the navigation records where it would go.
class PackageFromTheReference : public PageKindsTest {
protected:
    PackageFromTheReference() : PageKindsTest({.Size = {1000, 700}}) {
        Service::ViewServices.Reset();
        Service::ViewServices.Set(uiViews);
        data.Insert(u"Order"_s, u"o1"_s, Order(u"1001"_s, u"Leaking pump"_s, u"scheduled"_s));
        data.Insert(u"Order"_s, u"o2"_s, Order(u"1002"_s, u"Noisy fan"_s, u"scheduled"_s));
        data.Insert(u"Order"_s, u"o3"_s, Order(u"1003"_s, u"Broken valve"_s, u"scheduled"_s));
        data.Insert(u"Order"_s, u"o4"_s, Order(u"1004"_s, u"Dim lights"_s, u"inProgress"_s));
        for (std::shared_ptr<ICustomizationInterfaceProvider> provider :
             {std::static_pointer_cast<ICustomizationInterfaceProvider>(localization),
              std::static_pointer_cast<ICustomizationInterfaceProvider>(registry),
              std::static_pointer_cast<ICustomizationInterfaceProvider>(pages)})
            data.Js.Register(std::move(provider));
        data.Js.SetGlobal(u"_pageConfiguration"_s, ParseJson(Read(u"tests/docs/package/configuration.json"_s)));
        // In a scope of its own, apart from the globals of the fixture; the test reaches its pages through `package`.
        data.Js.Load(u"var package = (() => {\n"_s + QString::fromUtf8(Read(u"tests/docs/package/index.js"_s)) +
                     u"\nreturn { views, OpenOrders, OrderDetails, LogTime, CloseOrder };\n})();"_s);
    }

    static ValueMap Order(const QString& number, const QString& subject, const QString& status) {
        return {{u"Number"_s, number},
                {u"Subject"_s, subject},
                {u"Status"_s, status},
                {u"EstimatedHours"_s, 2.5},
                {u"Description"_s, u"Replace what is worn."_s}};
    }

    /// The address of the package's page with these props and options, as its script gives it.
    NavigationUri UriOf(const QString& page, const QString& props = u"{}"_s, const QString& options = u"{}"_s) {
        const QString address =
            data.Js.Eval(Format("package.views.getNavigationUri(package.{}, {}, {}).href", page, props, options))
                .AsString();
        return *NavigationUri::Wrap(address);
    }

    /// Opens the page that the navigation would show for `uri`, in the window.
    std::shared_ptr<CustomPage> Show(const NavigationUri& uri) {
        const auto view = Await(pages->GetViewAsync(uri));
        const auto page = std::dynamic_pointer_cast<CustomPage>(view);
        if (!page) {
            const auto error = std::dynamic_pointer_cast<ErrorPageViewModel>(view->Content());
            ADD_FAILURE() << "The error page: "
                          << (error ? error->Description() : view->NavigationLevel()).toStdString();
            return nullptr;
        }
        shown = page;
        window.ShowPage(u"Tambrel.Pages"_s, u"CustomPageView"_s, page);
        page->NotifyGetVisible();
        WaitForCards();
        window.Settle();
        return page;
    }

    QStringList Texts() { return window.TextsIn(); }

    std::shared_ptr<PackageViews> uiViews = std::make_shared<PackageViews>();
    std::shared_ptr<CultureService> cultures = std::make_shared<CultureService>();
    std::shared_ptr<CustomizingLocalizationService> localization =
        std::make_shared<CustomizingLocalizationService>(cultures);
    std::shared_ptr<CustomizingRegistryService> registry = std::make_shared<CustomizingRegistryService>();
    ScriptPageViews pageViews{[] { return nullptr; }, data.Manager(), nullptr};
    std::shared_ptr<CustomizingViewAndMenuServices> pages = CustomizingViewAndMenuServices::Create(
        {.Navigation = navigation,
         .Views = uiViews,
         .UiFactory = std::shared_ptr<IUiFactory>(std::shared_ptr<void>(), &pageViews),
         .SnackbarButtons = std::make_shared<SnackbarButtonFactory>(),
         .Platform = std::make_shared<QuietPlatform>(),
         .Cultures = cultures});
    ScopedService clock{Service::DateTimeService,
                        std::make_shared<ManualClock>(u"2026-03-02T07:00:00Z", "Europe/Berlin")};
    ScopedService elementFooters{Service::UiElementFooterFactory, std::make_shared<ElementFooterFactory>()};
    std::shared_ptr<CustomPage> shown;
};

// The menu entry's caption is a key of the package's translations; the list is the configured number of the orders
// of the filter's option, and a tap on an order leads to the order's page.
TEST_F(PackageFromTheReference, ListsTheOrdersOfTheChosenFilterAndLeadsToAnOrder) {
    const auto entries = pages->MenuItems();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->Caption(), "Open orders");

    Await(entries[0]->ShowDialogAsync());
    ASSERT_EQ(navigation->Navigations.size(), 1);
    ASSERT_NE(Show(navigation->Navigations[0]), nullptr);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Scheduled", "2 of them", "1001", "Leaking pump", "1002", "waiting"}));
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("1003")));
    window.SaveInBothThemes(u"docs/package-open-orders"_s);

    window.Click(u"itemElement:o1"_s);
    WaitUntil([&] { return !navigation->Navigations.isEmpty(); });
    EXPECT_EQ(navigation->Navigations.last().ToString(), UriOf(u"OrderDetails"_s, u"{ uid: 'o1' }"_s).ToString());

    ASSERT_NE(Show(UriOf(u"OpenOrders"_s, u"{}"_s, u"{ filter: { id: 'status', value: 'inProgress' } }"_s)), nullptr);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"In progress", "1 of them", "1004", "busy"}));
}

// The footer's action saves through data/v1 and tells the user in a snackbar.
TEST_F(PackageFromTheReference, StartsWorkOnAnOrderFromItsPage) {
    ASSERT_NE(Show(UriOf(u"OrderDetails"_s, u"{ uid: 'o2' }"_s)), nullptr);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Order 1002", "Noisy fan", "Replace what is worn.", "Estimated work",
                                                "On site", "Facts", "scheduled", "Start work"}));
    // The description's footer comes after the card's first layout; the card below still stands clear of it.
    const QRectF description = window.BoundsOf(u"container_descriptionElement:description"_s);
    EXPECT_TRUE(description.contains(window.BoundsOf(u"captionValuePair"_s)));
    EXPECT_GE(window.BoundsOf(u"container_tableElement:estimate"_s).top(), description.bottom() + 16);
    window.SaveInBothThemes(u"docs/package-order"_s);

    window.Click(window.FindText(u"Start work"_s));
    WaitUntil([&] { return !uiViews->Snackbars.isEmpty(); });
    EXPECT_EQ(uiViews->Snackbars, QStringList{"Order 1002 is under way"});
    EXPECT_EQ(data.Modifications(), QStringList{"update Order o2 Status"});
    // The page read the order, and shows it as it is now.
    WaitUntil([&] { return Texts().contains("inProgress"); });
    WaitForCards();
}

// The time span of the visit comes as ISO texts in the props; the form saves a time entry on the order.
TEST_F(PackageFromTheReference, LogsTimeOnAnOrderWithAForm) {
    ASSERT_NE(
        Show(UriOf(u"LogTime"_s,
                   u"{ uid: 'o1', visitStart: '2026-03-02T08:00:00.000Z', visitEnd: '2026-03-02T09:30:00.000Z' }"_s)),
        nullptr);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Log time", "Minutes", "Note", "Length of the visit", "01:30"}));
    window.SaveInBothThemes(u"docs/package-log-time"_s);
    window.Click(window.Find(u"textEdit"_s, window.Find(u"textEdit:note"_s)));
    window.Type(u"Seal replaced"_s);
    // As in the wizard below: Done, once the edit toolbar has slid over the footer, ends the edit and brings the
    // footer's button back, which a click before the slide would race.
    window.WaitUntilGone(u"primaryButton"_s);
    window.Click(window.Find(u"done"_s, window.Find(u"editToolbar"_s)));

    window.Click(u"primaryButton"_s);
    WaitUntil([&] { return !data.Modifications().isEmpty(); });
    EXPECT_EQ(data.Js.Eval(u"(await load('Order', 'o1')).TimeEntries.map(entry => "
                           u"[entry.Minutes, entry.Note, entry.Start.toISOString()].join(' '))"_s),
              Value(ValueList{u"30 Seal replaced 2026-03-02T08:00:00.000Z"_s}));
    EXPECT_THAT(uiViews->ErrorPages, testing::IsEmpty());
}

// The wizard checks its first step with the script's verdict, passes over the parts of an order without any, and
// saves the input of every step when its last step is finished; the page then closes.
TEST_F(PackageFromTheReference, ClosesAnOrderWithAWizard) {
    ASSERT_NE(Show(UriOf(u"CloseOrder"_s, u"{ uid: 'o1' }"_s)), nullptr);
    WaitUntil([&] { return window.IsShown(u"textEdit:text"_s); });
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"What was done", "Next", "(Then the time)"}));
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return Texts().contains("Say what was done"); });
    window.SaveInBothThemes(u"docs/package-close-order"_s);

    window.Click(window.Find(u"textEdit"_s, window.Find(u"textEdit:text"_s)));
    window.Type(u"Seal replaced"_s);
    // The edit toolbar slides over the footer as the edit begins; Done, once it is in place, ends the edit and brings
    // Next back. A click on Next before the footer has faded out would race the slide, and this window has no page
    // frame to take the focus from the input once the step hides it, so the edit would stay open over the next step.
    window.WaitUntilGone(u"nextButton"_s);
    window.Click(window.Find(u"done"_s, window.Find(u"editToolbar"_s)));
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return window.IsShown(u"durationEdit:minutes"_s); });
    EXPECT_THAT(Texts(), testing::Contains("Close the order"));
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return navigation->BackNavigations == 1; });
    EXPECT_EQ(data.Js.Eval(u"[(await load('Order', 'o1')).Status, (await load('Order', 'o1')).Description, "
                           u"...(await load('Order', 'o1')).TimeEntries.map(entry => entry.Minutes)].join(' ')"_s),
              Value(u"completed Seal replaced 45"_s));
    EXPECT_THAT(uiViews->ErrorPages, testing::IsEmpty());
}

} // namespace
} // namespace Korvid
