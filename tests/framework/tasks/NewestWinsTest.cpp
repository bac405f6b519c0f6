/*
 * Checks that of several overlapping requests the newest alone delivers. Begin hands out a ticket
 * and overtakes the one before, cancelling its token; the ticket's Guard then awaits the request's
 * task and throws a cancellation if the ticket was overtaken meanwhile. Shelf uses this as a real
 * loader would, with its state changed only after Guard has returned. The tests settle the sources
 * in different orders, so the outcome cannot hang on who answers first.
 */
#include "framework/tasks/NewestWins.h"

#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"

namespace Quillmark {
namespace {

// Holds the ticket by value in the coroutine, so that it lasts for the whole wait.
Task<QString> GuardedAsync(NewestWins::Ticket ticket, Task<QString> source) {
    co_return co_await ticket.Guard(std::move(source));
}

/// Shows what the newest load gave, as a list that its source may change again while a load runs.
struct Shelf {
    Task<> LoadAsync(Task<QString> source) {
        const NewestWins::Ticket load = loads.Begin();
        tokens.push_back(load.Token());
        // For an overtaken load this throws, so neither shown nor stored is touched, even if its
        // source did deliver a value.
        shown = co_await load.Guard(std::move(source));
        ++stored;
    }

    NewestWins loads;
    std::vector<CancellationToken> tokens;
    QString shown;
    // Counts the loads that got past Guard; shown alone would not reveal an older value that was
    // stored and then overwritten.
    int stored = 0;
};

TEST(NewestWins, ABegunRequestOvertakesTheOneBeforeWhicheverAnswersFirst) {
    for (const bool olderAnswersFirst : {true, false}) {
        SCOPED_TRACE(olderAnswersFirst);
        Shelf shelf;
        const TaskCompletionSource<QString> older, newer;
        const Task<> first = shelf.LoadAsync(older.GetTask());
        const Task<> second = shelf.LoadAsync(newer.GetTask());
        // Starting the second load was enough to cancel the first one's token; neither source has
        // answered yet.
        EXPECT_TRUE(shelf.tokens[0].IsCancellationRequested());
        EXPECT_FALSE(shelf.tokens[1].IsCancellationRequested());

        if (olderAnswersFirst)
            older.SetResult(u"older"_s);
        newer.SetResult(u"newer"_s);
        if (!olderAnswersFirst)
            older.SetResult(u"older"_s);
        Await(second);
        // Awaiting the newer load does not prove that the older one has resumed, so its queued
        // continuation gets its turn before the checks.
        RunQueuedWork();

        EXPECT_TRUE(first.IsCanceled());
        EXPECT_EQ(shelf.shown, u"newer"_s);
        EXPECT_EQ(shelf.stored, 1);
    }
}

TEST(NewestWins, AnOvertakenRequestEndsAsCancelledWhateverItsTaskDid) {
    struct Case {
        const char* Name;
        Task<QString> Source;
    };
    const TaskCompletionSource<QString> running;
    // Not const, because each case's task is moved out below.
    for (Case& given : std::vector<Case>{
             {"succeeded", TaskFromResult(u"value"_s)},
             {"failed", Task<QString>::FromException(std::make_exception_ptr(IOException("lost")))},
             {"still running", running.GetTask()},
         }) {
        SCOPED_TRACE(given.Name);
        NewestWins loads;
        const NewestWins::Ticket overtaken = loads.Begin();
        (void)loads.Begin();
        EXPECT_FALSE(overtaken.IsCurrent());
        EXPECT_THROW(overtaken.ThrowIfOvertaken(), OperationCanceledException);

        // The value and the error are both replaced by the cancellation, and the source that never
        // answers must not keep the wait open.
        EXPECT_THROW(Await(GuardedAsync(overtaken, std::move(given.Source))), OperationCanceledException);
    }
}

TEST(NewestWins, ACurrentRequestGetsItsTasksResultOrError) {
    NewestWins loads;
    const NewestWins::Ticket current = loads.Begin();
    EXPECT_EQ(Await(GuardedAsync(current, TaskFromResult(u"value"_s))), u"value"_s);
    EXPECT_THROWS(
        Await(GuardedAsync(current, Task<QString>::FromException(std::make_exception_ptr(IOException("lost"))))),
        IOException, "lost");
    // Neither a delivered result nor an error uses the ticket up; it takes a newer request, End or
    // a cancelled token.
    EXPECT_TRUE(current.IsCurrent());
}

TEST(NewestWins, EndingOrTheGivenTokenOvertakesWithoutANewRequest) {
    NewestWins loads;
    const NewestWins::Ticket ended = loads.Begin();
    loads.End();
    EXPECT_FALSE(ended.IsCurrent());

    const CancellationSource closing;
    // The token passed in here can end the request from outside, with no call on loads.
    const NewestWins::Ticket closed = loads.Begin(closing.Token());
    EXPECT_TRUE(closed.IsCurrent());
    closing.Cancel();
    EXPECT_FALSE(closed.IsCurrent());

    std::optional<NewestWins> owner;
    const NewestWins::Ticket orphaned = owner.emplace().Begin();
    owner.reset();
    // The ticket outlives the object that issued it and may still be asked.
    EXPECT_FALSE(orphaned.IsCurrent());
    // A ticket that no Begin issued has nothing to be overtaken by.
    EXPECT_TRUE(NewestWins::Ticket().IsCurrent());
}

TEST(NewestWins, AnOvertakenDetachedRequestLogsNothing) {
    // Static, so that the handler can count without capturing anything.
    static int reported = 0;
    const DetachedFailureHandler previous =
        SetDetachedFailureHandler([](const std::exception_ptr&, std::source_location) { ++reported; });
    Shelf shelf;
    const TaskCompletionSource<QString> older;
    Detach(shelf.LoadAsync(older.GetTask()));
    Detach(shelf.LoadAsync(TaskFromResult(u"newer"_s)));
    // Fails after the newer load has begun, so Guard has to turn the failure into a cancellation,
    // which a detached task does not report.
    older.SetException(std::make_exception_ptr(IOException("late failure")));
    RunQueuedWork();
    SetDetachedFailureHandler(previous);

    EXPECT_EQ(reported, 0);
    EXPECT_EQ(shelf.shown, u"newer"_s);
}

} // namespace
} // namespace Quillmark
