/*
 * Checks how the logout message is joined from objections and an offline warning, and how
 * LogoutRequestedArgs collects objections that are given at once or through tasks.
 */
#include "auth/states/LogoutConditions.h"

#include "auth/facades/LogoutRequestedArgs.h"
#include "foundation/texts/Texts.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "support/core/Await.h"

namespace Korvid {
namespace {

TEST(LogoutConditions, PutsAnEmptyLineBetweenTheObjectionsAndTheOfflineWarning) {
    const QString offline = Texts::General("LoggedInUserInfo_Offline_Dialog_Text");
    const struct {
        QStringList Objections;
        bool Offline;
        QString Message;
    } cases[] = {
        {{}, true, offline},
        {{"Unsent changes.", "Uploads."}, false, "Unsent changes.\n\nUploads."},
        {{"Unsent changes."}, true, "Unsent changes.\n\n" + offline},
    };
    for (const auto& example : cases)
        EXPECT_EQ(LogoutConditions::ComposeMessage(example.Objections, example.Offline), example.Message);
}

TEST(LogoutRequestedArgs, GivesTheObjectionsThatSaySomethingInTheirOrder) {
    LogoutRequestedArgs args;
    EXPECT_EQ(Await(args.GetMessagesAsync()), QStringList());

    const TaskCompletionSource<std::optional<QString>> later;
    const TaskCompletionSource<std::optional<QString>> nothing;
    args.PossiblyRequestCancel(later.GetTask());
    args.PossiblyRequestCancel(nothing.GetTask());
    args.RequestCancel(u"x"_s);
    // The messages are asked for while both tasks are open, and then only the second is completed,
    // without a text. The list must go on waiting for the first, whose text still comes ahead of
    // x: the order follows the calls, not the moment of completion.
    const Task<QStringList> messages = args.GetMessagesAsync();
    nothing.SetResult(std::nullopt);
    EXPECT_FALSE(messages.IsCompleted());
    later.SetResult(u"first"_s);
    EXPECT_EQ(Await(messages), QStringList({"first", "x"}));
}

} // namespace
} // namespace Korvid
