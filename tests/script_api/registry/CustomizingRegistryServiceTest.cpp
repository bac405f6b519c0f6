/*
 * Runs small scripts against the registry module and checks what the service keeps, refuses and
 * runs. The fixture puts one service into one engine and leaves the module in the script variable
 * `registry`, so a test reaches the same object from JavaScript and through the C++ member. What
 * scripts register stays in that service until ResetAsync, while the initializations they hand
 * over wait until C++ calls PerformInitializationAsync. Wrong arguments are expected back as
 * script errors, but failures inside an initialization only in the log.
 */
#include "script_api/registry/CustomizingRegistryService.h"

#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"
#include "support/scripting/TestEngine.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

class CustomizingRegistryServiceTest : public testing::Test {
protected:
    CustomizingRegistryServiceTest() {
        // The module must be registered first, because the script's require call looks its name up
        // while Load runs.
        js.Register(registry);
        js.Load("var registry = require('registry/v1');");
    }

    std::shared_ptr<CustomizingRegistryService> registry = std::make_shared<CustomizingRegistryService>();
    TestEngine js;
};

TEST_F(CustomizingRegistryServiceTest, KeepsAddOnsByServiceAndExchangesThoseOfAKnownId) {
    // Without an id, equal add-ons stay side by side. With the same id 'a', B takes A's place.
    // registerSingleton leaves only its own A, although B had been given a different id. A service
    // without registrations yields an empty list.
    const struct {
        const char* Registrations;
        const char* AddOns;
    } cases[] = {
        {"registry.register('svc', 'A'); registry.register('svc', 'A');", R"(["A","A"])"},
        {"registry.register('svc', 'A', 'a'); registry.register('svc', 'B', 'a');", R"(["B"])"},
        {"registry.register('svc', 'B', 'b'); registry.registerSingleton('svc', 'A', 'a');", R"(["A"])"},
        {"registry.register('other', 'A');", "[]"},
    };
    for (const auto& [registrations, addOns] : cases) {
        // Each row gets an engine and a service of its own, since ids and add-ons left by one row
        // would change the result of the next.
        TestEngine engine;
        engine.Register(std::make_shared<CustomizingRegistryService>());
        engine.Load(u"var registry = require('registry/v1'); "_s + QString::fromLatin1(registrations));
        EXPECT_EQ(engine.Eval("JSON.stringify(registry.useAddOns('svc'))"), QString::fromLatin1(addOns))
            << registrations;
    }
    EXPECT_EQ(js.Eval("registry.useAddOn('svc')"), Value());
    // Both module names must yield the identical object, so add-ons registered through one are
    // seen through the other.
    EXPECT_EQ(js.Eval("require('registry/vExperimental') === registry"), true);
}

TEST_F(CustomizingRegistryServiceTest, ANullImplementationThrowsAndUsesUpAnId) {
    // The refused call has already drawn a generated id, which is why A further down gets 1 and
    // the explicit '1' of B meets A's entry. Without that, both add-ons would remain.
    EXPECT_EQ(js.ErrorOf("registry.register('svc', null)"), "implementation cannot be null or undefined");
    // Arguments of another kind are refused where they are given, not where they would fail.
    EXPECT_EQ(js.ErrorOf("registry.register({}, 'A')"),
              "The argument 'identifier' of register must be a text; it is an object.");
    EXPECT_EQ(js.ErrorOf("registry.registerInitialization(42)"),
              "The argument 'callback' of registerInitialization must be a function; it is a number.");
    EXPECT_EQ(js.ErrorOf("registry.useAddOn(['svc'])"),
              "The argument 'identifier' of useAddOn must be a text; it is an array.");
    js.Run("registry.register('svc', 'A'); registry.register('svc', 'B', '1')");
    // The id 1 was generated for A, so B exchanged it.
    EXPECT_EQ(js.Eval("JSON.stringify(registry.useAddOns('svc'))"), R"(["B"])");
}

TEST_F(CustomizingRegistryServiceTest, AResetForgetsTheServicesButNotTheIds) {
    js.Run("registry.register('svc', 'A', 'a')");
    Await(registry->ResetAsync());
    EXPECT_EQ(js.Eval("registry.useAddOns('svc').length"), 0);

    // The id 'a' is still known after the reset, so B counts as an exchange for an entry that is
    // gone, and nothing is added.
    js.Run("registry.register('svc', 'B', 'a')");
    EXPECT_EQ(js.Eval("registry.useAddOns('svc').length"), 0);
}

// Until the next engine registers the module again, or where it never does, nothing reaches the engine that went.
TEST_F(CustomizingRegistryServiceTest, AfterAResetNothingCallsIntoTheEngineThatWent) {
    js.Run("registry.registerInitialization(() => {})");
    // The service is reset before its engine, so that it has let go of the callback by the time
    // the engine goes.
    Await(registry->ResetAsync());
    Await(js->ResetEngineAsync());

    EXPECT_NO_THROW(Await(registry->PerformInitializationAsync()));
    EXPECT_NO_THROW(Await(registry->ResetAsync()));
}

TEST_F(CustomizingRegistryServiceTest, RunsEveryInitializationInOrderPastOnesThatFail) {
    LogCapture log;
    // The callbacks cover an awaited result, a direct throw, a rejected promise and a registration
    // made while the list is running. That 1 comes before 4 shows that a callback's promise is
    // awaited before the next callback starts.
    js.Load(R"(
        var ran = [];
        registry.registerInitialization(async () => { await null; ran.push(1); });
        registry.registerInitialization(() => { throw new Error('broken add-on'); });
        registry.registerInitialization(async () => { throw new Error('late failure'); });
        registry.registerInitialization(() => {
            ran.push(4);
            registry.registerInitialization(() => { ran.push(5); });
        });
    )");
    Await(registry->PerformInitializationAsync());

    // One registered by an initialization runs too, last.
    EXPECT_EQ(js.Eval("ran.join()"), "1,4,5");
    EXPECT_TRUE(log.Contains(u"An exception occurred during initialization: broken add-on"_s));
    EXPECT_TRUE(log.Contains(u"An exception occurred during initialization: late failure"_s));
}

TEST_F(CustomizingRegistryServiceTest, AnInitializationThatNeverEndsHoldsTheStartOnlyForItsLimit) {
    ManualTimers timers;
    LogCapture log;
    js.Load(R"(
        var ran = [];
        registry.registerInitialization(() => new Promise(() => {}));
        registry.registerInitialization(() => { ran.push(2); });
    )");
    // The task is kept instead of awaited, so that the test can move the clock while the
    // initialization hangs.
    const Task<> initializing = registry->PerformInitializationAsync();
    // Time may move only after the limit's timer is set. The two steps then add up to exactly the
    // limit: still running 1 ms before it, finished at it.
    timers.WaitForDelay(CustomizingRegistryService::InitializationLimit);
    timers.Advance(CustomizingRegistryService::InitializationLimit - 1ms);
    EXPECT_FALSE(initializing.IsCompleted());

    timers.Advance(1ms);
    AwaitCompletion(initializing);
    EXPECT_EQ(js.Eval("ran.join()"), "2");
    EXPECT_TRUE(log.Contains(u"The package's initialization 1 of 2 has not finished within 30 s"_s));
}

} // namespace
} // namespace Korvid
