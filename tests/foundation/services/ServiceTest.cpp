/*
 * Checks the static slots through which services are reached: they are set once, read by Get or
 * the arrow, and emptied by Reset. The slots and the closing state belong to the whole process, so
 * the tests clear what they depend on and undo what they change. An empty slot throws a different
 * error during the close than at other times.
 */
#include "foundation/services/Service.h"

#include "foundation/services/ComponentProvider.h"
#include "framework/components/ComponentRepository.h"
#include "framework/tasks/ApplicationClosing.h"
#include "support/core/ExpectThrows.h"
#include "support/services/ScopedService.h"

#include <QScopeGuard>

#include <future>

namespace Korvid {
namespace {

TEST(Service, AnUnsetServiceIsNamedInTheError) {
    // Empties the slot, whatever an earlier test may have left in it.
    Service::ViewServices.Set(nullptr);
    EXPECT_THROWS(
        Service::ViewServices.Get(), InvalidOperationException,
        "Service.ViewServices is not set! Make sure it is initialized in the Service class before it is used.");
    // The text uses the name given to the slot, which here differs from the member's.
    EXPECT_THROWS(Service::HttpClientProvider.Get(), InvalidOperationException, "Service.httpClient is not set!");
}

// Work that runs late in the close finds the service gone, on which it ends quietly.
TEST(Service, AnUnsetServiceHasGoneDuringTheClose) {
    Service::ViewServices.Set(nullptr);
    ApplicationClosing::Begin();
    // Ends the close however the test is left, since other tests expect the usual error.
    const auto ended = qScopeGuard([] { ApplicationClosing::End(); });
    EXPECT_THROWS(Service::ViewServices.Get(), ObjectDisposedException, "Service.ViewServices is not set!");
}

TEST(Service, IsSetOnceUntilItIsReset) {
    ComponentRepository repository;
    const auto first = std::make_shared<ComponentProvider>(repository);
    const auto second = std::make_shared<ComponentProvider>(repository);

    Service::ComponentProvider.Set(first);
    EXPECT_THROWS(Service::ComponentProvider.Set(second), InvalidOperationException,
                  "Service.ComponentProvider is already set!");
    // The refused Set must leave the first provider in place.
    EXPECT_EQ(Service::ComponentProvider.Get(), first);

    Service::ComponentProvider.Reset();
    Service::ComponentProvider.Set(second);
    EXPECT_EQ(Service::ComponentProvider.Get(), second);

    Service::ResetServicesForTest();
    EXPECT_FALSE(Service::ComponentProvider.IsSet());
}

TEST(Service, TheComponentProviderGivesAllThreadsOneInstance) {
    struct Shared {};
    ComponentRepository repository;
    repository.AddComponent<Shared>();
    const ScopedService provider(Service::ComponentProvider, std::make_shared<ComponentProvider>(repository));

    const auto resolve = [] { return Service::ComponentProvider->ResolveInstance<Shared>(); };
    std::vector<std::future<std::shared_ptr<Shared>>> results;
    // The async policy gives each call a thread of its own, so several may ask before the instance
    // exists. Shared pointers compare by address, so a second instance would fail the test.
    for (int thread = 0; thread < 8; ++thread)
        results.push_back(std::async(std::launch::async, resolve));
    for (auto& result : results)
        EXPECT_EQ(result.get(), resolve());
}

} // namespace
} // namespace Korvid
