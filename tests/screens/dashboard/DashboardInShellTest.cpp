/*
 * Opens the dashboard from the More menu of the running shell, once in a desktop window and once
 * on a phone. The fixture's constructor already shows the shell, so each test starts with the menu
 * on screen and the dashboard closed. Both tests share one path and differ in the window options
 * and the names of their screenshots.
 */
#include "screens/dashboard/DashboardInShellFixture.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using enum ModificationBlockStatus;

class DashboardInShellTest : public DashboardInShellFixture, public testing::Test {
protected:
    explicit DashboardInShellTest(const TestWindowOptions& options = {.Size = {1280, 800}})
        : DashboardInShellFixture(options) {
        // Set before the shell is shown; the two locked blocks are the 2 pending changes expected
        // on the page.
        SetBlocks({std::make_shared<FakeBlock>(Locked), std::make_shared<FakeBlock>(Locked)});
        ShowShell();
    }

    void OpenFromTheMoreMenu(const QString& form) {
        EXPECT_FALSE(window.IsShown("dashboard"));
        OpenMoreMenu();
        window.SaveScreenshot("dashboard/" + form + "-more-menu");
        window.Click("dashboard");
        // The page opens after the click has returned, so its number is awaited before any text is
        // read.
        WaitUntil([&] { return window.IsShown("numberPendingChanges"); });
        EXPECT_EQ(window.TextOf("numberPendingChanges"), "2");
        EXPECT_EQ(window.TextOf("greeting"), "Good Morning, Jane");
        window.SaveInBothThemes("dashboard/" + form + "-in-shell");
    }
};

class DashboardInShellOnPhoneTest : public DashboardInShellTest {
protected:
    // The options travel through both base constructors to the window, where they lead ShowShell
    // to the mobile frame.
    DashboardInShellOnPhoneTest() : DashboardInShellTest({.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(DashboardInShellTest, OpensFromTheMoreMenuWhenThePackageFillsTheBar) {
    OpenFromTheMoreMenu(u"desktop"_s);
}

TEST_F(DashboardInShellOnPhoneTest, OpensFromTheMoreMenuWhenThePackageFillsTheBar) {
    OpenFromTheMoreMenu(u"phone"_s);
}

} // namespace
} // namespace Korvid
