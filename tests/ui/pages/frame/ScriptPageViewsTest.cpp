#include "ui/pages/frame/factory/ScriptPageViews.h"

#include "navigation/views/INavigationView.h"
#include "ui/pages/frame/PageHostTest.h"
#include "ui/pages/frame/error/ErrorPageViewModel.h"

namespace Korvid {
namespace {

class ScriptPageViewsTest : public PageHostTest {
protected:
    std::shared_ptr<ErrorPageViewModel> ErrorPageOf(const std::shared_ptr<INavigationView>& view) {
        return std::dynamic_pointer_cast<ErrorPageViewModel>(view->Content());
    }

    ScriptPageViews views{[] { return nullptr; }, data.Manager(), nullptr};
};

TEST_F(ScriptPageViewsTest, APageWhoseHostCannotBeCreatedGivesTheErrorPageWithTheFailure) {
    const auto view =
        Await(views.GetViewAsync(PageUri({}, {{u"elementId"_s, 7}}), Describe({.Generator = u"(() => null)"_s})));
    const auto error = ErrorPageOf(view);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Title(), "Page");
    EXPECT_EQ(error->Description(), "The option 'elementId' must be a text or null.");
    EXPECT_EQ(error->Code(), "");
    EXPECT_EQ(view->NavigationLevel(), "errorPage:");
}

TEST_F(ScriptPageViewsTest, TheErrorPageOfANavigationTakesItsTextsAndTheGeneralOnesForWhatIsMissing) {
    const auto error = std::make_exception_ptr(Exception(u"Gone."_s));
    auto shown = ErrorPageOf(Await(views.GetErrorPageAsync(u"No order"_s, u"It was deleted."_s, u"E17"_s, error)));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Title(), "No order");
    EXPECT_EQ(shown->Description(), "It was deleted.");
    EXPECT_EQ(shown->Code(), "E17");
    EXPECT_TRUE(shown->Callstack().contains("Gone.")) << shown->Callstack();

    shown = ErrorPageOf(Await(views.GetErrorPageAsync({}, std::nullopt, std::nullopt, nullptr)));
    EXPECT_EQ(shown->Title(), "An Error Occurred");
    EXPECT_EQ(shown->Description(), "We're sorry, but this didn't work");
    EXPECT_EQ(shown->Callstack(), "<stack trace unavailable>");
}

} // namespace
} // namespace Korvid
