#include "ui/theme/actions/JsActionsUtil.h"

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
    EXPECT_THAT(views->ErrorPages[0].toStdString(),
                testing::ContainsRegex("^Footer thrown an Exception.\\|.*No stock"));
}

TEST(JsActionsUtil, NamesTheFailedActionInTheUsersLanguage) {
    const ScopedCulture culture(u"de-DE"_s);
    EXPECT_EQ(JsActionsUtil::ThrownMessage(u"ActionFooter.leftAction"_s),
              "ActionFooter.leftAction hat eine Ausnahme ausgelöst.");
}

} // namespace
} // namespace Korvid
