/*
 * Checks that the browser service creates its browser on the first request and hands out the same
 * one afterwards, and that using it from another thread ends the process.
 */
#include "auth/browser/BrowserService.h"

#include "framework/components/ComponentRepository.h"

#include <gtest/gtest.h>

#include <thread>

namespace Korvid {
namespace {

struct CountedBrowser : IAuthenticationBrowser {
    explicit CountedBrowser(int* created) { ++*created; }

    Task<BrowserResult> InvokeAsync(BrowserOptions, CancellationToken) override { co_return {}; }
};

TEST(BrowserService, CreatesOneBrowserOnFirstDemand) {
    int created = 0;
    ComponentRepository repository;
    repository.AddComponent<CountedBrowser, IAuthenticationBrowser>(&created);
    repository.AddComponent<BrowserService, IBrowserService>();
    const auto service = ComponentContainer(repository).ResolveInstance<IBrowserService>();
    EXPECT_EQ(created, 0);

    // Held weakly so that the test itself does not keep the browser alive; if nothing else did,
    // lock() would give null and the comparison would fail.
    const std::weak_ptr<IAuthenticationBrowser> first = service->GetBrowser();
    EXPECT_EQ(service->GetBrowser(), first.lock());
    EXPECT_EQ(created, 1);
}

TEST(BrowserServiceDeathTest, BelongsToTheThreadThatBuildsIt) {
    ComponentRepository repository;
    BrowserService service(repository);
    // Without join(), destroying the running thread would call std::terminate, possibly before the
    // expected message appears.
    EXPECT_DEATH(std::thread([&] { service.GetBrowser(); }).join(), "outside its own thread");
}

} // namespace
} // namespace Korvid
