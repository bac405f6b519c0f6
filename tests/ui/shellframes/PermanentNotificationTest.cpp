#include "ui/shell/frames/PermanentNotification.h"

#include "support/ui/TestWindow.h"
#include "ui/shell/frames/DisclaimerViewModel.h"
#include "ui/shell/frames/IPermanentNotificationProvider.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// The package's notices, which the test sets.
class FakeNotices final : public ObservableObject, public IPermanentNotificationProvider {
    STORED_VALUE(std::shared_ptr<ObservableObject>, Notice)

public:
    std::shared_ptr<ObservableObject> View() const override { return Notice(); }
};

TEST(PermanentNotificationTest, ShowsThePackagesNoticeFirstAndTheDisclaimerUntilItIsClosed) {
    TestWindow window({.Size = {800, 120}});
    const auto notices = Make<FakeNotices>();
    const auto strip = Make<PermanentNotification>(notices, u"Test system: data is reset every night."_s);
    const auto disclaimer = std::dynamic_pointer_cast<DisclaimerViewModel>(strip->View());
    ASSERT_TRUE(disclaimer);

    const auto notice = Make<DisclaimerViewModel>(u"notice"_s, [] {});
    notices->SetNotice(notice);
    EXPECT_EQ(strip->View(), notice);
    notices->SetNotice(nullptr);
    const auto again = std::dynamic_pointer_cast<DisclaimerViewModel>(strip->View());
    ASSERT_TRUE(again);
    EXPECT_NE(again, disclaimer);

    window.ShowView("Tambrel.Shell", "DisclaimerView", again);
    EXPECT_EQ(window.TextOf("disclaimer"), u"Test system: data is reset every night."_s);
    window.SaveScreenshot("shellframes/disclaimer");
    window.Device().SetTheme(Theme::Dark);
    window.SaveScreenshot("shellframes/disclaimer-dark");
    window.Click("closeDisclaimer");
    EXPECT_EQ(strip->View(), nullptr);
    EXPECT_EQ(strip->Disclaimer(), std::nullopt);
}

TEST(PermanentNotificationTest, HidesTheStripWithoutADisclaimerButNotForAnEmptyOne) {
    EXPECT_EQ(Make<PermanentNotification>(nullptr, std::nullopt)->View(), nullptr);
    const auto empty =
        std::dynamic_pointer_cast<DisclaimerViewModel>(Make<PermanentNotification>(nullptr, u""_s)->View());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Disclaimer(), u""_s);
}

} // namespace
} // namespace Korvid
