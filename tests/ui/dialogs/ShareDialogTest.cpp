/*
 * Opens the share dialog in a test window and checks its texts and the answer that each tap gives.
 * The fixture puts a page into the window first, and ShowAsync then lays the provider's popup over
 * it and hands back the still open task. A tap ends that task, and ShareDialog::TargetOf turns the
 * option it carries into a target.
 */
#include "ui/dialogs/selection/ShareDialog.h"

#include "support/ui/TestWindow.h"
#include "ui/dialogs/selection/PopUpDialogProvider.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// The share dialog as the user sees it, over a page, answered by taps.
class ShareDialogTest : public testing::TestWithParam<FormFactor> {
protected:
    ShareDialogTest()
        : window_({.Size = GetParam() == FormFactor::Phone ? QSize(390, 760) : QSize(800, 600), .Idiom = GetParam()}) {
        window_.ShowQml(R"(Rectangle { color: Theme.General_IntensityWhite
                                       AppLabel { x: 16; y: 16; text: "Order 4711" } })");
    }

    Task<std::optional<DialogOption>> ShowAsync() {
        auto answer =
            provider_.ShowSelectionAsync(u"Service report 4711"_s, ShareDialog::Message(), ShareDialog::Options());
        // Returning only at progress 1 means that texts, pictures and taps meet a fully opened
        // popup.
        WaitUntil([&] { return window_.Property("popUpDialog.popup", "progress").toDouble() == 1; });
        return answer;
    }

    TestWindow window_;
    PopUpDialogProvider provider_;
};

TEST_P(ShareDialogTest, OffersEachWayOfPassingTheFileOnAndTellsWhichTheUserTapped) {
    auto answer = ShowAsync();
    EXPECT_EQ(window_.TextOf("title"), "Service report 4711");
    EXPECT_EQ(window_.TextOf("message"), "How do you want to pass this file on?");
    EXPECT_EQ(window_.TextOf("Share_Mail"), "Send by mail");
    EXPECT_EQ(window_.TextOf("Share_OpenWith"), "Open with…");
    window_.SaveInBothThemes(GetParam() == FormFactor::Phone ? "dialogs/share-phone" : "dialogs/share-desktop");

    const struct {
        QString Tapped;
        // Empty for the cancel button, which names no target.
        std::optional<ShareTarget> Target;
    } cases[] = {
        {u"Share_Mail"_s, ShareTarget::Mail},
        {u"Share_OpenWith"_s, ShareTarget::OpenWith},
        {u"Share_SaveCopy"_s, ShareTarget::SaveCopy},
        {u"cancel"_s, std::nullopt},
    };
    for (const auto& [tapped, target] : cases) {
        SCOPED_TRACE(tapped.toStdString());
        // The dialog opened at the top of the test still waits for its answer, so the first case
        // taps that one.
        if (tapped != u"Share_Mail"_s)
            answer = ShowAsync();
        window_.Click(tapped);
        EXPECT_EQ(ShareDialog::TargetOf(Await(answer)), target);
        // The old popup has to be gone before the next round, or its progress of 1 could be taken
        // for that of the new one.
        window_.WaitUntilGone("popUpDialog.popup");
    }
}

INSTANTIATE_TEST_SUITE_P(, ShareDialogTest, testing::Values(FormFactor::Desktop, FormFactor::Phone));

} // namespace
} // namespace Korvid
