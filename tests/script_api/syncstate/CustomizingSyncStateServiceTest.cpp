/*
 * Registers sync state handlers from a script and then asks them from C++ through the service, as
 * a caller of `GetHandler` would. The service keeps the handlers by business object type, and the
 * state it shares with the script engine is what the tests look at from both sides. A bad
 * registration fails in the script at once, while a bad answer fails only when the handler is
 * asked.
 */
#include "script_api/syncstate/CustomizingSyncStateService.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/scripting/TestEngine.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

class CustomizingSyncStateServiceTest : public testing::Test {
protected:
    CustomizingSyncStateServiceTest() {
        js.Register(service);
        // The module must be registered with the engine before `require` can find it. 'Order' gets
        // two handlers on purpose: the first one counts, so the badge 'second' must never turn up.
        js.Load(R"(
            var syncState = require('syncState/v1');
            class OrderState extends syncState.SyncStateHandler {}
            syncState.registerSyncStateHandler('Order', record => record.state === 'open' ? { badge: record.id } : undefined);
            syncState.registerSyncStateHandler('Order', () => ({ badge: 'second' }));
        )");
    }

    std::shared_ptr<CustomizingSyncStateService> service = std::make_shared<CustomizingSyncStateService>();
    TestEngine js;
};

TEST_F(CustomizingSyncStateServiceTest, AsksTheFirstHandlerOfATypeAboutARecord) {
    const auto handler = service->GetHandler(u"Order"_s);
    ASSERT_TRUE(handler);
    EXPECT_FALSE(service->GetHandler(u"Tour"_s));

    const JsObjectPtr state = Await(handler->ProcessAsync({{"id", "O-1"}, {"state", "open"}}));
    ASSERT_TRUE(state);
    EXPECT_EQ(Await(state->GetPropertyAsync(u"badge"_s)), "O-1");
    // For a record that is not open the handler returns undefined, which arrives as a null pointer
    // and not as an error.
    EXPECT_EQ(Await(handler->ProcessAsync({{"id", "O-2"}, {"state", "done"}})), nullptr);
}

TEST_F(CustomizingSyncStateServiceTest, RefusesAHandlerThatIsMissingOrNoFunctionAndTakesTheNextOne) {
    EXPECT_EQ(js.ErrorOf("syncState.registerSyncStateHandler('Tour')"), "The sync state handler of 'Tour' is missing.");
    // One that is no function would only fail when the synchronization tab asks it.
    EXPECT_EQ(js.ErrorOf("syncState.registerSyncStateHandler('Tour', { badge: 'tour' })"),
              "Argument 2 of 'registerSyncStateHandler' must be a function; it is an object.");
    EXPECT_FALSE(service->GetHandler(u"Tour"_s));
    // The first text is pasted into the script as source, so `''` becomes an empty string literal
    // there and `undefined` the real value.
    for (const auto& [type, refusal] : std::initializer_list<std::pair<const char*, const char*>>{
             {"undefined", "a text; it is undefined."},
             {"null", "a text; it is null."},
             {"''", "a text that is not empty; it is a text."}}) {
        EXPECT_EQ(js.ErrorOf(u"syncState.registerSyncStateHandler("_s + QString::fromUtf8(type) + u", () => ({}))"_s),
                  u"The argument 'businessObjectType' of registerSyncStateHandler must be "_s +
                      QString::fromUtf8(refusal));
    }
    // None of the refused calls may have left a handler behind under an empty type.
    EXPECT_FALSE(service->GetHandler(QString()));
    // A refusal quotes the start of a huge name, as every other does.
    EXPECT_LT(js.ErrorOf("syncState.registerSyncStateHandler('T'.repeat(1e6))").size(), 1'000);

    js.Load("syncState.registerSyncStateHandler('Tour', () => ({ badge: 'tour' }))");
    const JsObjectPtr state = Await(service->GetHandler(u"Tour"_s)->ProcessAsync({}));
    EXPECT_EQ(Await(state->GetPropertyAsync(u"badge"_s)), "tour");
}

TEST_F(CustomizingSyncStateServiceTest, AnAnswerThatIsNoObjectIsRefused) {
    js.Load(R"(
        syncState.registerSyncStateHandler('Tour', record => record.answer);
    )");
    const auto handler = service->GetHandler(u"Tour"_s);
    EXPECT_EQ(Await(handler->ProcessAsync({{"answer", Value::Null()}})), nullptr);
    // The record has no `answer`, so the handler returns undefined; it counts the same as null.
    EXPECT_EQ(Await(handler->ProcessAsync({})), nullptr);
    // `false` is in the list because it is falsy like null and undefined, yet must be refused like
    // the number and the text.
    for (const Value& answer : {Value(42), Value(u"open"_s), Value(false)}) {
        EXPECT_THROWS(Await(handler->ProcessAsync({{"answer", answer}})), JsApiInvalidUsageException,
                      "The answer of a sync state handler must be an object, null or undefined; it is");
    }
}

TEST_F(CustomizingSyncStateServiceTest, AfterAResetATypeCanBeRegisteredAgain) {
    Await(service->ResetAsync());
    EXPECT_FALSE(service->GetHandler(u"Order"_s));

    // The same service is registered with a second engine. Since the first handler of a type wins,
    // 'new' can only come back if the reset dropped both earlier ones.
    TestEngine next;
    next.Register(service);
    next.Load("require('syncState/v1').registerSyncStateHandler('Order', () => ({ badge: 'new' }))");
    const JsObjectPtr state = Await(service->GetHandler(u"Order"_s)->ProcessAsync({}));
    EXPECT_EQ(Await(state->GetPropertyAsync(u"badge"_s)), "new");
}

} // namespace
} // namespace Korvid
