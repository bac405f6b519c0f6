#include "navigation/views/NavigationStackEntry.h"

#include "navigation/pages/NativePageNavigationUri.h"
#include "support/core/ExpectThrows.h"
#include "support/navigation/FakeNavigationView.h"

#include <atomic>
#include <thread>

namespace Korvid {
namespace {

const NavigationUri Target(u"https://h/page/Orders?x=1"_s);

TEST(NavigationStackEntry, ProducesItsViewOnceForAllReaders) {
    std::atomic<int> calls = 0;
    const auto view = std::make_shared<FakeNavigationView>(u"orders"_s);
    const NavigationStackEntry entry(
        [&] {
            ++calls;
            std::this_thread::sleep_for(10ms); // lets the second reader arrive while the first produces
            return view;
        },
        Target);
    std::shared_ptr<INavigationView> seen[2];
    std::thread other([&] { seen[0] = entry.View(); });
    seen[1] = entry.View();
    other.join();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen[0], view);
    EXPECT_EQ(seen[1], view);
    EXPECT_EQ(entry.NavigationLevel(), "orders");
    EXPECT_EQ(entry.ToString(), "NavigationParameter: https://h/page/Orders?x=1");
}

TEST(NavigationStackEntry, KeepsTheProducersFailure) {
    int calls = 0;
    NavigationStackEntry entry(
        [&]() -> std::shared_ptr<INavigationView> {
            ++calls;
            throw InvalidOperationException(u"not yet"_s);
        },
        Target);
    EXPECT_THROWS(entry.View(), InvalidOperationException, "not yet");
    EXPECT_THROWS(entry.View(), InvalidOperationException, "not yet");
    EXPECT_EQ(calls, 1);

    EXPECT_FALSE(entry.IsViewCreated());
    entry.SetIsViewCreated(true);
    EXPECT_THROWS(entry.SetIsViewCreated(false), InvalidOperationException, "cannot be marked as not created");
    EXPECT_TRUE(entry.IsViewCreated());
}

TEST(NativePageNavigationUri, CarriesTheViewInMemory) {
    const auto view = std::make_shared<FakeNavigationView>(u"native"_s);
    const NavigationUri uri = NativePageNavigationUri::Create(view);
    EXPECT_EQ(uri.Action(), NavigationPageType::Native);
    EXPECT_EQ(NativePageNavigationUri::GetView(uri), view);
    EXPECT_EQ(uri.SpecialObjectDataSerializationBehavior(), NavigationUriSerializationBehavior::DontRestorePage);
    EXPECT_THROWS(NativePageNavigationUri::GetView(NavigationUri(uri.Uri())), InvalidCastException, "carries no view");
    EXPECT_THROWS(
        NativePageNavigationUri::GetView(
            uri.Modify().SetObjectData(u"no view"_s, NavigationUriSerializationBehavior::DontRestorePage).Create()),
        InvalidCastException, "carries no view");
}

} // namespace
} // namespace Korvid
