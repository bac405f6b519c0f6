#include "foundation/guid/GuidService.h"
#include "foundation/services/ComponentProvider.h"
#include "screens/dashboard/DashboardInShellFixture.h"
#include "screens/showcase/NativeDemoProvider.h"
#include "screens/showcase/NativeDemoView.h"
#include "support/core/ManualTimers.h"
#include "support/core/TestPaths.h"
#include "support/logging/LogCapture.h"
#include "support/smartcard/ImageCardReaders.h"
#include "support/ui/WindowForm.h"
#include "ui/dialogs/bankcard/BankCardReaderPage.h"
#include "ui/dialogs/bankcard/BankCardReaderProvider.h"
#include "ui/menus/items/NavigationMenuItemModel.h"
#include "ui/services/views/ViewServices.h"
#include "ui/theme/tracking/IUsageTracker.h"

#include <QFile>

namespace Korvid {
namespace {

using namespace std::chrono_literals;
using Status = IAttachmentHandler::StatusTypes;

/// Writes each tab reported to the log, which the pool threads that it is called on may do.
class TabLoggingTracker final : public IUsageTracker {
public:
    void TrackButton(const QString&, const QString&) override {}
    void TrackCard(const QString&, const QString&) override {}
    void TrackTab(const QString& id, const QString&, const QString& tab) override {
        Log::LogInfo("tab {}|{}", tab, id);
    }
    void TrackSwitch(const QString&, const QString&, const QString&) override {}
    void TrackCheckBox(const QString&, const QString&, const QString&) override {}
};

/// The shell over the real navigation, view services and menus, with the showcase listed in its more menu and the
/// bank-card dialog over card readers of our own.
class NativeDemoPageTest : public DashboardInShellFixture, public testing::TestWithParam<WindowForm> {
protected:
    NativeDemoPageTest() : DashboardInShellFixture(GetParam().Window) {
        // In place of the fixture's, which resets the slot when it goes.
        Service::ViewServices.Reset();
        Service::ViewServices.Set(realViews);
        realViews->SetUiInitialized(true);
        NativeDemoProvider::Register(repository, true);
        repository.AddComponent<BankCardReaderProvider, ICustomizationInterfaceProvider>();
        repository.AddComponent<BankCardReaderPage>();
        repository.AddComponent<BankCardReaderViewModel>();
        repository.AddComponent<EcCardReader>();
        repository.AddInstance<IMultiCardReaderInterface>(readers);
        repository.AddInstance<IViewServices>(realViews);
        repository.AddInstance<IDateTimeService>(clock);
        showcase = ComponentContainer(repository).ResolveInstance<NativeDemoProvider>();
        ShowShell({showcase});
        Await(dashboard->ShowDialogAsync());
        WaitUntil([&] { return window.IsShown("greeting"); });
    }

    void Open() {
        OpenMoreMenu();
        window.Click("nativeDemo");
        WaitUntil([&] { return window.IsShown("ColorsAndFonts"); });
        page = qobject_cast<NativeDemoView*>(window.Property("NativeDemo", "viewModel").value<QObject*>());
        ASSERT_TRUE(page);
    }
    /// The strip keeps the selected tab in its middle, so choosing the farthest one in part of sight brings more into
    /// it.
    void SelectTab(const QString& title) {
        const QString target = "tab:" + title;
        const double width = window.Window().width();
        const auto inSight = [&](const QRectF& bounds) { return bounds.left() >= 0 && bounds.right() <= width; };
        for (int step = 0; step < 14 && !inSight(window.BoundsOf(target)); ++step) {
            const bool isRight = window.BoundsOf(target).left() > 0;
            QQuickItem* farthest = nullptr;
            for (QQuickItem* tab : window.Find("tab:DataGrid")->parentItem()->childItems()) {
                const QRectF bounds = window.BoundsOf(tab);
                if (!tab->objectName().startsWith(u"tab:"_s) || bounds.right() <= 0 || bounds.left() >= width)
                    continue;
                if (!farthest ||
                    (isRight ? bounds.x() > window.BoundsOf(farthest).x() : bounds.x() < window.BoundsOf(farthest).x()))
                    farthest = tab;
            }
            const QRectF bounds = window.BoundsOf(farthest);
            window.ClickAt({(std::max(0.0, bounds.left()) + std::min(width, bounds.right())) / 2, bounds.center().y()});
            // Until the strip has moved it to the middle, or has come to its end.
            WaitUntil([&] {
                return inSight(window.BoundsOf(target)) ||
                       std::abs(window.BoundsOf(farthest).center().x() - width / 2) < 1;
            });
        }
        window.Click(target);
        // Until the line has come under it.
        WaitUntil([&] {
            return window.Property(target, "state") == u"Selected"_s &&
                   std::abs(window.BoundsOf("Selector").center().x() - window.BoundsOf(target).center().x()) < 1;
        });
    }
    void Shoot(const QString& name) { window.SaveInBothThemes("screens/showcase/" + name + "-" + GetParam().Name); }
    AttachmentHandler& Record(int index) const { return *page->Samples()->Attachments().at(index)->Record(); }
    /// Until a menu has come in all the way.
    void WaitForMenu() {
        WaitUntil([&] {
            const auto menus = window.FindAll("popupMenu");
            return menus.size() == 1 && menus[0]->property("progress").toDouble() == 1;
        });
    }

    ManualTimers timers;
    std::shared_ptr<Testing::ImageCardReaders> readers = std::make_shared<Testing::ImageCardReaders>();
    std::shared_ptr<ViewServices> realViews =
        std::make_shared<ViewServices>(nullptr, Make<PopupMenuProvider>(), nullptr, nullptr, ViewServices::Options());
    ScopedService guids{Service::GuidService, std::make_shared<GuidService>()};
    ScopedService components{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository)};
    std::shared_ptr<NativeDemoProvider> showcase;
    NativeDemoView* page = nullptr;
};

TEST_P(NativeDemoPageTest, TheGridsShowTheirRowsAndTheSecondSelectsSeveral) {
    const LogCapture log;
    const ScopedService tracking(Service::UsageTracker, std::make_shared<TabLoggingTracker>());
    Open();
    EXPECT_EQ(window.TextOf("title"), "Native Demo");
    // The titles of the tabs are all of one colour, selected or not.
    const auto darkest = [&](const QString& tab) {
        const QImage image = window.Grab(window.Find(tab));
        int gray = 255;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                gray = std::min(gray, qGray(image.pixel(x, y)));
        }
        return gray;
    };
    EXPECT_NEAR(darkest(u"tab:DataGrid2"_s), darkest(u"tab:DataGrid"_s), 16);
    EXPECT_EQ(window.Property("gridRows", "count"), 140);
    EXPECT_EQ(window.TextsIn(window.Find("row0")), QStringList({"Anna", "23"}));
    // The logo's mark fills much of its square, not a thin line of lettering across it.
    const QImage logo = window.Grab(window.Find("logo", window.Find("row0")));
    int lit = 0;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x)
            lit += qGray(logo.pixel(x, y)) > 128;
    }
    EXPECT_GT(lit, logo.width() * logo.height() / 3);
    Shoot("datagrid");

    SelectTab(u"DataGrid2"_s);
    // The tab chosen is reported by its title, from the strip.
    WaitUntil([&] { return log.Contains("tab DataGrid2|"); });
    const QString report = log.Messages(LogLevel::Info).filter("tab ").last();
    EXPECT_TRUE(report.endsWith(".ColorsAndFonts")) << report.toStdString();
    EXPECT_EQ(window.Property("gridRows", "count"), 170);
    window.Click("row0");
    window.Click("row2");
    EXPECT_EQ(page->DataGrid2()->SelectedCount(), 2);
    EXPECT_TRUE(window.IsShown("columnFooters"));
    Shoot("datagrid2");

    // Too wide together for a phone, the columns scroll sideways until the last is in sight.
    const double width = window.Window().width();
    const auto lastInSight = [&] { return window.BoundsOf("header:Ship Country").right() <= width; };
    if (!lastInSight()) {
        const double y = window.BoundsOf("row5").center().y();
        window.Drag({width - 10, y}, {10, y});
    }
    WaitUntil(lastInSight);
    EXPECT_GE(window.BoundsOf("header:Ship Country").left(), 0);
    Shoot("datagrid2-end");
}

TEST_P(NativeDemoPageTest, EveryTabShowsItsSamplesWithoutAWarning) {
    Open();
    const QStringList tabs{"Custom Desktop Layout",
                           "Grid Bug Reproduction",
                           "PopupMenu",
                           "Text Button Positive",
                           "Text Button Negative",
                           "Simple Button",
                           "Snackbar",
                           "Time",
                           "Card Reader"};
    for (const QString& tab : tabs) {
        SelectTab(tab);
        Shoot(QString(tab).replace(u' ', u'-').toLower());
    }
    SelectTab(u"Grid Bug Reproduction"_s);
    // The long text wraps inside the frame.
    EXPECT_GT(window.BoundsOf("longText").height(), 3 * window.BoundsOf("gridBugFrame").height() / 8);

    SelectTab(u"Font"_s);
    for (const QString& family : {"ffLight", "ffRegular", "ffMedium", "ffBold"})
        EXPECT_TRUE(window.IsShown(family));
    // Each of the fourteen sizes once per family.
    QQuickItem* const content = window.Find("tabContent");
    for (const auto& size : page->Samples()->SizesAndTexts())
        EXPECT_EQ(window.FindAll(size->Text(), content).size(), 4) << size->Text().toStdString();
    Shoot("font");

    SelectTab(u"Colors"_s);
    EXPECT_EQ(window.TextOf("Primary_Intensity500"), "Primary, Intensity500");
    window.ScrollIntoView("ContextMenu_ButtonSecondary");
    EXPECT_EQ(window.TextOf("ContextMenu_ButtonSecondary"), "ContextMenu, ButtonSecondary");
    Shoot("colors");
}

TEST_P(NativeDemoPageTest, TheNavigationMenuMovesItsMarkToTheItemChosen) {
    Open();
    SelectTab(u"PopupMenu"_s);
    window.Click("MenuButton4");
    WaitForMenu();
    Shoot("navigation-menu");
    window.Click("id4");
    window.WaitUntilGone("popupMenu");
    const auto& items = page->Samples()->NavigationItems();
    // The entry acts once its menu has gone.
    WaitUntil([&] {
        timers.Advance(100ms);
        return items[3]->IsSelected();
    });
    EXPECT_FALSE(items[1]->IsSelected());

    // A phone's bottom sheet shows the element above the entries, a context menu the entries alone.
    window.Click("MenuButton3");
    WaitForMenu();
    window.FindText(u"Third"_s);
    if (GetParam().Window.Idiom == FormFactor::Phone)
        EXPECT_EQ(window.TextOf("title1"), "Title1");
    Shoot("menu-with-element");
}

TEST_P(NativeDemoPageTest, TheUploadsCountDownAndEndAndClosingThePageStopsThem) {
    Open();
    SelectTab(u"AttachmentInfoElement"_s);
    timers.Advance(DemoAttachmentHandler::QueueStep + 3 * DemoAttachmentHandler::TransferStep);
    Shoot("attachments-running");
    timers.Advance(130s);
    window.Settle();
    for (const int index : {1, 4})
        EXPECT_EQ(Record(index).Status(), Status::Finished);
    for (const int index : {2, 3})
        EXPECT_EQ(Record(index).Status(), Status::Error);
    EXPECT_EQ(Record(1).TransferredSize(), 1200000);
    Shoot("attachments-ended");
    // The card without a caption shows its state over its thumbnail.
    window.ScrollIntoView("attachmentInfo4");
    Shoot("attachments-uncaptioned");
    window.ScrollIntoView("attachmentInfo0");

    // The remote one starts from its card, and the page closes while it transfers.
    window.Click(window.Find("status", window.Find("attachmentInfo0")));
    timers.Advance(10 * DemoAttachmentHandler::QueueStep + 2 * DemoAttachmentHandler::TransferStep);
    ASSERT_EQ(Record(0).Status(), Status::Synchronizing);
    const auto transferred = Record(0).TransferredSize();
    const auto samples = page->Samples();
    window.Click(window.Find("backButton", window.Find("NativeDemo")));
    window.WaitUntilGone("NativeDemo");
    page = nullptr;
    timers.Advance(60s);
    EXPECT_EQ(samples->Attachments()[0]->Record()->TransferredSize(), transferred);
    EXPECT_FALSE(samples->Snackbar3()->IsVisible());

    // Opened again from the menu, the page has samples of its own that play from their start.
    Open();
    ASSERT_NE(page->Samples(), samples);
    timers.Advance(DemoAttachmentHandler::QueueStep);
    EXPECT_EQ(Record(1).Status(), Status::Synchronizing);
}

TEST_P(NativeDemoPageTest, ReadEcCardOpensTheBankCardDialogOverThePage) {
    Open();
    SelectTab(u"Card Reader"_s);
    window.Click("readEcCard");
    WaitUntil([&] { return window.IsShown("closeButton") && window.BoundsOf("BankCardReader").y() == 0; });
    // A second tap while the dialog is open starts no second one.
    page->Samples()->ReadBankCardCommand()->Execute({});
    QFile card(SourcePath(u"tests/support/smartcard/cards/girocard.card"_s));
    ASSERT_TRUE(card.open(QIODevice::ReadOnly));
    readers->Insert(0, Testing::CardImage::Parse(QString::fromUtf8(card.readAll())));
    WaitUntil([&] { return window.TextOf("statusLabel") == u"Success"; });
    timers.Advance(2s);
    window.WaitUntilGone("BankCardReader");
    EXPECT_EQ(readers->Stops, 1);
    // Covered by the dialog, the page kept its samples going.
    EXPECT_TRUE(window.IsShown("readEcCard"));
}

INSTANTIATE_TEST_SUITE_P(Forms, NativeDemoPageTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {1280, 800}}},
                                         WindowForm{u"phone"_s, {.Size = {390, 800}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
