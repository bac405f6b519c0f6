#include "foundation/settings/SettingsStorageProvider.h"
#include "platform/http/HttpClientProvider.h"
#include "screens/diagnostic_report/DiagnosticReportDialogProvider.h"
#include "screens/feedback/FeedbackInShellFixture.h"
#include "screens/feedback/RecordingNotifications.h"
#include "support/attachments/AttachmentStubs.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

struct BackKey {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

/// The report as the feedback page opens it, over the feedback page in the shell: a page of the navigation lies
/// beneath the modal report, and the back key takes the application's way.
class DiagnosticReportBackKeyTest : public FeedbackInShellFixture, public testing::TestWithParam<BackKey> {
protected:
    DiagnosticReportBackKeyTest() {
        ShowShellWithFeedback(reports, *logging);
        OpenFeedback();
    }

    /// Until it has risen into place.
    void OpenReport() {
        window.Click("DiagnosticReportBtn");
        WaitUntil(
            [&] { return window.IsShown("SendReportBtn") && window.BoundsOf("DiagnosticReportPage").top() == 0; });
    }

    std::shared_ptr<LoggerSettings> logging = std::make_shared<LoggerSettings>(
        std::make_shared<SettingsStorageProvider>(folder.path()), std::make_shared<RecordingNotifications>(), clock);
    std::shared_ptr<DiagnosticReportDialogProvider> reports = std::make_shared<DiagnosticReportDialogProvider>(
        signIn, std::make_shared<AttachmentManagerStub>(), std::make_shared<FileManager>(folder.path()),
        std::make_shared<HttpClientProvider>(), std::vector<std::shared_ptr<IApplicationInfoDetailsProvider>>{},
        nullptr, nullptr, nullptr, DiagnosticReportDialogProvider::Options{});
};

TEST_P(DiagnosticReportBackKeyTest, ClosesTheReportAndLeavesThePageBeneathAsItWas) {
    OpenReport();

    window.PressKey(GetParam().Key, GetParam().Modifiers);
    window.WaitUntilGone("DiagnosticReportPage");
    EXPECT_EQ(navigation->GetCurrentNavigationUri()->Action(), NavigationPageType::Feedback);
    EXPECT_TRUE(window.IsShown("ExtendedLogSwitch"));

    // Once closed, the page opens again, and the next back key leaves the feedback page.
    OpenReport();
    window.Click(window.Find("backButton", window.Find("DiagnosticReportPage")));
    window.WaitUntilGone("DiagnosticReportPage");
    window.PressKey(GetParam().Key, GetParam().Modifiers);
    WaitUntil([&] { return navigation->GetCurrentNavigationUri()->Action() == NavigationPageType::Dashboard; });
}

INSTANTIATE_TEST_SUITE_P(, DiagnosticReportBackKeyTest,
                         testing::Values(BackKey{"Escape", Qt::Key_Escape, Qt::NoModifier},
                                         BackKey{"AltLeft", Qt::Key_Left, Qt::AltModifier},
                                         BackKey{"Back", Qt::Key_Back, Qt::NoModifier}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Korvid
