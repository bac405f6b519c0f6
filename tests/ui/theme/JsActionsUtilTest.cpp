/*
 * Drives script actions whose promise the test settles by hand, and checks what the page gets
 * meanwhile: the input block, the snackbar and the error page. The fakes stand in for the services
 * while their ScopedService objects live. The script puts its resolve and reject functions into
 * globalThis.end, so an action has to be running before a test can end it.
 */
#include "ui/theme/actions/JsActionsUtil.h"

#include "support/core/ManualTimers.h"
#include "support/culture/ScopedCulture.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeViewServices.h"
#include "support/scripting/TestEngine.h"
#include "support/services/ScopedService.h"

namespace Korvid {
namespace {

TEST(JsActionsUtil, BlocksInputUntilTheActionHasEndedAndShowsItsFailure) {
    const auto navigation = std::make_shared<FakeNavigation>();
    const auto views = std::make_shared<FakeViewServices>();
    const ScopedService navigationService(Service::Navigation, navigation);
    const ScopedService viewService(Service::ViewServices, views);
    TestEngine js;
    const JsObjectPtr action = js.Live("() => new Promise((resolve, reject) => globalThis.end = { resolve, reject })");

    // Success comes first, because each round expects an empty list of error pages at its start.
    // Only the second round's rejection adds the one counted after the loop.
    for (const QString ending : {"end.resolve()", "end.reject(new Error('No stock'))"}) {
        EXPECT_THAT(views->ErrorPages, testing::IsEmpty());
        const Task<> call = JsActionsUtil::CallActionAndBlockInputAsync(action, "Footer");
        js.Run("");
        EXPECT_EQ(navigation->InputBlocks, 1);
        js.Run(ending);
        Await(call);
        EXPECT_EQ(navigation->InputBlocks, 0);
    }
    ASSERT_EQ(views->ErrorPages.size(), 1);
    // The name given to the call opens the message, and a bar stands between the message and the
    // script error's own text.
    EXPECT_THAT(views->ErrorPages[0].toStdString(),
                testing::ContainsRegex("^Footer thrown an Exception.\\|.*No stock"));
}

TEST(JsActionsUtil, GivesThePageItsInputBackFromAnActionThatNeverSettlesAndSaysSo) {
    const auto navigation = std::make_shared<FakeNavigation>();
    const auto views = std::make_shared<FakeViewServices>();
    const ScopedService navigationService(Service::Navigation, navigation);
    const ScopedService viewService(Service::ViewServices, views);
    TestEngine js;
    const JsObjectPtr action = js.Live("() => new Promise((resolve, reject) => globalThis.end = { resolve, reject })");
    ManualTimers timers;

    const Task<> call = JsActionsUtil::CallActionAndBlockInputAsync(action, "Footer");
    js.Run("");
    // One second short of the limit the block still holds. The next second reaches the limit
    // exactly, so the block ends at the limit and not after it.
    timers.Advance(JsActionsUtil::ActionInputBlockLimit - 1s);
    EXPECT_EQ(navigation->InputBlocks, 1);
    EXPECT_THAT(views->Snackbars, testing::IsEmpty());
    timers.Advance(1s);
    EXPECT_EQ(navigation->InputBlocks, 0);
    EXPECT_EQ(views->Snackbars, QStringList({"The previous action is still busy; the page takes input again"}));
    // The action runs on, and a late failure still reaches the error page.
    EXPECT_FALSE(call.IsCompleted());
    js.Run("end.reject(new Error('No stock'))");
    Await(call);
    EXPECT_EQ(views->ErrorPages.size(), 1);

    // One that ends in time leaves no snackbar and no delay behind.
    const Task<> quick = JsActionsUtil::CallActionAndBlockInputAsync(action, "Footer");
    // The second call has replaced globalThis.end, so this settles the new promise and not the
    // rejected one.
    js.Run("end.resolve()");
    Await(quick);
    EXPECT_THAT(timers.PendingDelays(), testing::IsEmpty());
    // Still the snackbar of the first call.
    EXPECT_EQ(views->Snackbars.size(), 1);
}

TEST(JsActionsUtil, NamesTheFailedActionInTheUsersLanguage) {
    const ScopedCulture culture(u"de-DE"_s);
    EXPECT_EQ(JsActionsUtil::ThrownMessage(u"ActionFooter.leftAction"_s),
              "ActionFooter.leftAction hat eine Ausnahme ausgelöst.");
}

} // namespace
} // namespace Korvid
