/*
 * Tests the data grid's view model, the sample rows of the showcase and the provider that opens
 * its page, without a window. The grid tests call the view model directly and read selection and
 * widths back. The provider tests resolve the provider from a component container, put fakes or
 * plain instances into the service slots, and read from the fake navigation which pages were
 * opened. A ScopedService fills its slot only while it lives, so each test decides by scope which
 * services are present.
 */
#include "screens/showcase/DataGridViewModel.h"

#include "foundation/guid/GuidService.h"
#include "framework/components/ComponentContainer.h"
#include "framework/components/ComponentRepository.h"
#include "navigation/pages/NativePageNavigationUri.h"
#include "screens/showcase/DemoGridRows.h"
#include "screens/showcase/NativeDemoProvider.h"
#include "screens/showcase/NativeDemoView.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

class DataGridViewModelTest : public testing::Test {
protected:
    // The second name, forty times W, is by far the widest, and the width test relies on it. The
    // logo column gives no size mode and so keeps the default, which that test expects to stretch.
    std::shared_ptr<DataGridViewModel> Grid(bool multiple) {
        return Make<DataGridViewModel>(
            QList<DataGridColumn>{{.Header = u"Name"_s, .SizeMode = DataTableColumnSizeMode::Auto},
                                  {.Header = u"Logo"_s, .Kind = DataGridColumnKind::Logo}},
            QList<QStringList>{{u"Anna"_s, QString()}, {QString(40, u'W'), QString()}, {u"Paul"_s, QString()}},
            DataGridViewModel::Options{.MultipleSelection = multiple});
    }
    QList<bool> Selection(const DataGridViewModel& grid) {
        QList<bool> selected;
        for (const auto& row : grid.Rows())
            selected.append(row->IsSelected());
        return selected;
    }

    // GoogleTest builds a new fixture for each test, so the slot is filled before a test makes its
    // first grid, and it stays filled until those grids, locals of the test, are gone.
    ScopedService device{Service::DeviceConfiguration, Make<DeviceConfiguration>(DeviceConfiguration::Options{})};
};

TEST_F(DataGridViewModelTest, SelectsOneRowOrTogglesSeveral) {
    const auto single = Grid(false);
    single->select(0);
    // With single selection the second choice replaces the first, leaving row 2 alone.
    single->select(2);
    EXPECT_EQ(Selection(*single), QList<bool>({false, false, true}));
    const auto multiple = Grid(true);
    multiple->select(0);
    multiple->select(2);
    EXPECT_EQ(Selection(*multiple), QList<bool>({true, false, true}));
    EXPECT_EQ(multiple->SelectedCount(), 2);
    // Selecting a selected row takes it out again: rows 0 and 2 become row 2 alone. Index 7 lies
    // beyond the three rows and must change nothing.
    multiple->select(0);
    multiple->select(7);
    EXPECT_EQ(Selection(*multiple), QList<bool>({false, false, true}));
}

TEST_F(DataGridViewModelTest, AnAutoColumnIsAsWideAsItsWidestTextAndAStretchedOneTakesTheRest) {
    const auto grid = Grid(false);
    grid->SetAvailableWidth(2000);
    const QList<double> widths = grid->ColumnWidths();
    ASSERT_EQ(widths.size(), 2);
    // At least 10 units for each of the forty letters. The upper bound of 1000 rules out that the
    // two columns simply share the 2000 equally.
    EXPECT_GT(widths[0], 40 * 10);
    EXPECT_LT(widths[0], 1000);
    // The second column gets what the first leaves: were the name 600 wide, the logo column would
    // have 1400.
    EXPECT_DOUBLE_EQ(widths[0] + widths[1], 2000);
    EXPECT_DOUBLE_EQ(grid->TableWidth(), 2000);

    // Too narrow for the widest name: the columns keep their widths and the table is wider than its room.
    grid->SetAvailableWidth(100);
    EXPECT_DOUBLE_EQ(grid->TableWidth(), grid->ColumnWidths()[0] + grid->ColumnWidths()[1]);
    // Still more than 400 with only 100 available, so the text column was not squeezed.
    EXPECT_GT(grid->TableWidth(), 40 * 10);
}

TEST(DemoGridRowsTest, TheSampleRowsComeTenTimesOver) {
    const QList<Person> people = DemoGridRows::People();
    // Ten copies of 14 people. The size is asserted because the indexes below need the rows to
    // exist.
    ASSERT_EQ(people.size(), 140);
    QList<int> ages;
    for (int index = 0; index < 7; ++index)
        ages.append(people[index].Age);
    EXPECT_EQ(ages, QList<int>({23, 23, 51, 23, 51, 51, 23}));
    // Index 7 is still within the first copy of 14, so the names already repeat inside it.
    EXPECT_EQ(people[7].Name, people[0].Name);
    const QList<ShippingInfo> shipments = DemoGridRows::Shipments();
    ASSERT_EQ(shipments.size(), 170);
    // With 170 shipments in ten copies a copy has 17, so index 17 is the first row of the second
    // copy.
    EXPECT_EQ(shipments[17].ShipCity, shipments[0].ShipCity);
    EXPECT_EQ(shipments[5].ShipCountry, "Italy");
    for (const ShippingInfo& shipment : shipments) {
        EXPECT_EQ(shipment.ShipName, "Titanic");
        EXPECT_GE(shipment.OrderID, 0);
    }
}

TEST(NativeDemoProviderTest, IsAMainMenuProviderOnlyWhereTheInstallationListsIt) {
    for (const bool isListed : {false, true}) {
        SCOPED_TRACE(isListed);
        ComponentRepository repository;
        NativeDemoProvider::Register(repository, isListed);
        ComponentContainer container(repository);
        const auto providers = container.ResolveInstances<IMainMenuProvider>();
        // Being listed decides only whether the provider is found through the menu interface;
        // resolving it by its own type below works in both rounds.
        EXPECT_EQ(providers.size(), isListed ? 1u : 0u);
        const auto provider = container.ResolveInstance<NativeDemoProvider>();
        const auto items = provider->MenuItems();
        ASSERT_EQ(items.size(), 1);
        // The provider is its own single menu item. The cast yields the address of its
        // IMainMenuItem part, which may differ from that of the whole object.
        EXPECT_EQ(items[0].get(), static_cast<IMainMenuItem*>(provider.get()));
        EXPECT_EQ(provider->Id(), "nativeDemo");
        EXPECT_EQ(provider->Caption(), "Native Demo");
        EXPECT_EQ(provider->MenuPosition(), -3);
        EXPECT_FALSE(provider->IsPopup() || provider->IsSidebarCapable());
    }
}

TEST(NativeDemoProviderTest, EachOpeningShowsANewPageThatIsNotRestoredAndEndsWithTheNavigationsFailure) {
    ManualTimers timers;
    ScopedService device{Service::DeviceConfiguration, Make<DeviceConfiguration>(DeviceConfiguration::Options{})};
    ScopedService views{Service::ViewServices, std::make_shared<FakeViewServices>()};
    const auto navigation = std::make_shared<FakeNavigation>();
    ScopedService navigator{Service::Navigation, navigation};
    ScopedService guids{Service::GuidService, std::make_shared<GuidService>()};
    ComponentRepository repository;
    NativeDemoProvider::Register(repository, false);
    // The container is a temporary that ends with this statement, so the provider must be able to
    // open pages without it.
    const auto provider = ComponentContainer(repository).ResolveInstance<NativeDemoProvider>();

    const auto pageOf = [&](int index) {
        // The cast gives null if the navigation carried some other view, which the assertion on
        // the first page catches.
        return std::dynamic_pointer_cast<NativeDemoView>(
            NativePageNavigationUri::GetView(navigation->Navigations[index]));
    };
    Await(provider->ShowDialogAsync());
    ASSERT_EQ(navigation->Navigations.size(), 1);
    // A reference into the recorded list, so it is read before the next opening adds to that list.
    const NavigationUri& target = navigation->Navigations[0];
    EXPECT_EQ(target.Action(), NavigationPageType::Native);
    EXPECT_EQ(target.SpecialObjectDataSerializationBehavior(), NavigationUriSerializationBehavior::DontRestorePage);
    // Holding the first page keeps its address in use, so a new page cannot pass for it or the
    // reverse in the comparisons below.
    const auto first = pageOf(0);
    ASSERT_TRUE(first && first->Samples());

    // The first opening's container has gone, though its page is still shown: the next one builds its own.
    Await(provider->ShowDialogAsync());
    ASSERT_EQ(navigation->Navigations.size(), 2);
    EXPECT_NE(pageOf(1), first);
    EXPECT_NE(pageOf(1)->Samples(), first->Samples());

    // From here the fake refuses to navigate. The error must reach whoever awaits the dialog, and
    // the count stays at two because a refused opening is not recorded.
    navigation->Failure = u"Navigation rejected."_s;
    EXPECT_THROW(Await(provider->ShowDialogAsync()), InvalidOperationException);
    EXPECT_EQ(navigation->Navigations.size(), 2);
}

TEST(NativeDemoProviderTest, AnOpeningWithoutTheDeviceTheViewServicesOrTheNavigationFailsNamingIt) {
    ManualTimers timers;
    ScopedService guids{Service::GuidService, std::make_shared<GuidService>()};
    const auto navigation = std::make_shared<FakeNavigation>();
    ComponentRepository repository;
    NativeDemoProvider::Register(repository, false);
    // Resolved while none of the three services is set, so building the provider must not need
    // them; only opening does. The same provider then serves all three rounds.
    const auto provider = ComponentContainer(repository).ResolveInstance<NativeDemoProvider>();
    for (const QString& missing :
         {u"Service.DeviceConfiguration"_s, u"Service.ViewServices"_s, u"Service.Navigation"_s}) {
        SCOPED_TRACE(missing.toStdString());
        // Created anew in each round and emptied at its end, so that one round's services do not
        // fill the slots of the next.
        std::optional<ScopedService> device, views, navigator;
        if (missing != u"Service.DeviceConfiguration")
            device.emplace(Service::DeviceConfiguration, Make<DeviceConfiguration>(DeviceConfiguration::Options{}));
        if (missing != u"Service.ViewServices")
            views.emplace(Service::ViewServices, std::make_shared<FakeViewServices>());
        if (missing != u"Service.Navigation")
            navigator.emplace(Service::Navigation, navigation);
        std::exception_ptr failure;
        try {
            Await(provider->ShowDialogAsync());
        } catch (const InvalidOperationException&) {
            // Kept as a pointer so that the message can be read after the handler. If nothing is
            // thrown it stays null and the assertion below ends the test; another type of
            // exception is not caught here.
            failure = std::current_exception();
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(MessageOf(failure),
                  missing + u" is not set! Make sure it is initialized in the Service class before it is used."_s);
    }
    // The fake navigation was installed in two of the three rounds, yet none may have reached it:
    // a missing service has to be noticed before navigating.
    EXPECT_TRUE(navigation->Navigations.empty());
}

} // namespace
} // namespace Korvid
