/*
 * Puts a CustomPage on top of a fake host model and checks what passes between them: the close
 * guard the page context asks for, and the visible, hidden and closed notices the page hands on.
 * The fake keeps its guard in a public field and its notices in a log, so a test can change the
 * one and read the other while the page is alive.
 */
#include "ui/pages/frame/views/CustomPage.h"

#include "support/core/Await.h"
#include "support/ui/TestWindow.h"
#include "ui/pages/frame/views/CustomPageViewModel.h"
#include "ui/theme/hosting/PageContext.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

/// A page host whose close guard is whatever its present model would give.
class FakeHost : public ICustomPageModel {
public:
    QString Id() const override { return u"orders"_s; }
    void NotifyGetVisible() override { log += u"visible"_s; }
    // One method serves both cases: the flag alone tells a page that is closed from one that is
    // merely hidden.
    Task<> NotifyGetHiddenAsync(bool isClose) override {
        log += isClose ? u"closed"_s : u"hidden"_s;
        co_return;
    }
    void SetOptions(ValueMap, bool) override {}
    void SetProps(ValueMap, bool) override {}
    ValueMap Props() const override { return {}; }
    ValueMap Options() const override { return {}; }
    QString TargetTabId() const override { return {}; }
    QString TargetElementId() const override { return u"itemElement:pump"_s; }
    bool RunsInTransientSession() const override { return true; }
    Task<> CommitSessionAsync() override { co_return; }
    std::shared_ptr<IBasePageModel> Model() const override { return nullptr; }
    void UpdatePage(const QString&) override {}
    bool IsUpdatingLayoutData() const override { return false; }
    bool IsUpdateDue() const override { return false; }
    Korvid::NavigationUri NavigationUri() const override { return Korvid::NavigationUri(u"tambrel://page/orders"_s); }
    const PageServices& Services() const override { return services_; }
    void SetSelectedTabIndex(const QString&) override {}
    // Reads the field at the time of the call, so a guard assigned later is seen by whoever asks
    // again, but not by a caller that kept an earlier result.
    Korvid::ActionBeforeClose ActionBeforeClose() override { return guard; }
    Task<Value> GetDataAsync() override { co_return Value(); }
    Task<> UpdateDataAsync(ValueMap) override { co_return; }

    // Left empty unless a test sets it, which stands for a model without a guard.
    Korvid::ActionBeforeClose guard;
    QStringList log;

private:
    // A member because Services() returns a reference, which must stay valid after the call.
    PageServices services_;
};

// Makes a guard with a fixed answer, wrapped in a task because guards are awaited.
Korvid::ActionBeforeClose Answering(bool mayClose) {
    return [mayClose] { return TaskFromResult(mayClose); };
}

TEST(CustomPageTest, TheCloseGuardIsAlwaysThatOfTheHostsPresentModel) {
    const auto host = std::make_shared<FakeHost>();
    host->guard = Answering(true);
    const auto page = Make<CustomPage>(Make<CustomPageViewModel>(host));
    // The fake host answers true here, so the page is passing on the host's value.
    EXPECT_TRUE(page->RunsInTransientSession());
    TestWindow window;
    QQuickItem* view = window.ShowPage("Tambrel.Pages", "CustomPageView", page);
    // Fetched once and kept while the guard changes below. A context that stored the first guard
    // would go on answering true and fail the second check.
    const auto context = PageContext::Of(*view);
    EXPECT_TRUE(Await(context->MayCloseAsync()));

    // An update of another kind makes a model with a guard of its own; the back button asks that one.
    host->guard = Answering(false);
    EXPECT_FALSE(Await(context->MayCloseAsync()));
    // Without a guard nothing objects, so the page may close.
    host->guard = nullptr;
    EXPECT_TRUE(Await(context->MayCloseAsync()));
}

TEST(CustomPageTest, TellsTheHostWhenItIsShownHiddenAndClosed) {
    const auto host = std::make_shared<FakeHost>();
    const auto page = Make<CustomPage>(Make<CustomPageViewModel>(host));
    page->NotifyGetVisible();
    // Awaited before the next notice is sent, which fixes the order of the log entries.
    Await(page->NotifyGetHiddenAsync(false));
    Await(page->NotifyGetHiddenAsync(true));
    EXPECT_THAT(host->log, testing::ElementsAre("visible", "hidden", "closed"));
    // The page serves as its own content, and there is no separate page content.
    EXPECT_EQ(page->Content(), page);
    EXPECT_EQ(page->PageContent(), nullptr);
}

} // namespace
} // namespace Korvid
