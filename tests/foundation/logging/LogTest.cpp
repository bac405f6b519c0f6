/*
 * Drives the static Log functions and checks the captured entries by level, text and call site.
 * Errors travel as exception pointers, and the level they land on depends on the reporting
 * function, on whether the application is closing and on whether the error is a plain
 * cancellation. The closing state is shared by the whole process, so the test that begins a close
 * also has to end it.
 */
#include "foundation/logging/Log.h"

#include "foundation/logging/LoggingUtilities.h"
#include "framework/errors/FailureReport.h"
#include "framework/tasks/ApplicationClosing.h"
#include "framework/tasks/Timers.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"

#include <QScopeGuard>

namespace Korvid {
namespace {

using testing::ElementsAre;

// Puts a framework error around a standard one, so that both kinds of class name show up in the
// rendered chain.
std::exception_ptr NestedError() {
    return std::make_exception_ptr(IOException("outer", std::make_exception_ptr(std::runtime_error("inner"))));
}

TEST(Log, BuildsNothingBelowTheMinimumLevel) {
    const LogCapture log(LogLevel::Info);
    // Counts the runs of the callable. Debug and Trace lie below Info and must not run it, so the
    // Info line gets 1 and the warning 2; a higher number would mean that a discarded message was
    // still built.
    int calls = 0;
    const auto expensive = [&] { return QString::number(++calls); };

    Log::LogDebug(expensive);
    Log::LogTrace("Saved: {}", expensive);
    Log::LogInfo("Saved: {} of {} {}", expensive, 2, u"Aufträge"_s);
    Log::LogWarn(expensive);
    // Without arguments the text is no format, so its braces stay.
    Log::LogError("{} stands as it is");

    EXPECT_THAT(log.Messages(), ElementsAre("Saved: 1 of 2 Aufträge", "2", "{} stands as it is"));
}

TEST(Log, AFailingMessageIsReportedInItsPlace) {
    const LogCapture log;
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void.
    Log::LogInfo("{}", []() -> QString { throw Exception("boom"); });
    EXPECT_THAT(log.Messages(), ElementsAre("<Calculation message threw an exception>: boom"));
}

TEST(Log, RecordsTheCallSite) {
    const LogCapture log;
    // Holds the line of the next statement. The two log calls must stay directly below, one to a
    // line and with nothing between them, as offset then steps from 0 to 1 in the loop.
    const int line = __LINE__ + 1;
    Log::LogInfo("plain");
    [] { Log::LogInfo("{}", "in a lambda"); }();

    int offset = 0;
    for (const auto& entry : log.Entries()) {
        // The call inside the lambda must also name the enclosing function and not operator().
        EXPECT_EQ(entry.CallSite.Member, "TestBody");
        EXPECT_EQ(entry.CallSite.File, "LogTest.cpp");
        EXPECT_EQ(entry.CallSite.Line, line + offset++);
    }
    EXPECT_EQ(offset, 2);
}

TEST(Log, FindsTheMemberNameInASignature) {
    // The cases hold what could mislead a search for the name: parentheses inside a return type,
    // template arguments, an anonymous namespace, a lambda within the function, and a bare name.
    // In the second one the first parenthesis belongs to std::function and not to the parameters
    // of Load.
    for (const char* signature : {"void Load()", "Task<std::function<void (int)>> Korvid::Box::Load(QString) const",
                                  "const char *Korvid::(anonymous namespace)::Box<int>::Load(int) [T = int]",
                                  "auto Korvid::Box::Load(int)::(anonymous class)::operator()() const",
                                  "std::vector<int> &Load<int>(int)", "Load"})
        EXPECT_EQ(LogCallSite::From(signature, "a/b.cpp", 1).Member, "Load") << signature;
}

TEST(Log, WritesAnErrorWithItsInnerErrors) {
    LogCapture log;
    const QString rule = u'\n' + QString(75, u'-');

    Log::LogErrorException(NestedError(), "Upload failed");
    const auto lines = log.Messages(LogLevel::Error);
    // Four entries are the header, the caller's text and then one for each error, from the outside
    // in. ASSERT stops here on a wrong count, since the indexes below would run past the list.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("Exception (handled) in TestBody(")) << lines[0];
    EXPECT_TRUE(lines[0].endsWith("): \n" + QString(54, u'-')));
    EXPECT_THAT(lines.mid(1),
                ElementsAre("Upload failed", "outer\nQuillmark.IOException" + rule, "inner\nstd.runtime_error" + rule));

    log.Clear();
    // With false the header speaks of an unhandled exception. This function packs the whole chain
    // into one entry, and the empty text adds none, which makes two.
    Log::LogFatalException(NestedError(), {}, false);
    ASSERT_EQ(log.Messages(LogLevel::Fatal).size(), 2);
    EXPECT_TRUE(log.Messages()[0].startsWith("Unhandled Exception in TestBody("));
    EXPECT_EQ(log.Messages()[1], "IOException: outer" + rule + "\nruntime_error: inner" + rule + "\n");
    EXPECT_TRUE(Log::ToStringIncludingInnerExceptions(nullptr).contains("exception was null"));
}

/// An error from a script carries its own stack; one whose stack cannot be read throws when asked.
class ScriptLikeError : public Exception {
public:
    ScriptLikeError(QString message, QString stack) : Exception(std::move(message)), stack_(std::move(stack)) {}
    QString StackTrace() const override {
        // A null stack, which {} gives, marks the unreadable case; an empty text that is not null
        // would be returned.
        if (stack_.isNull())
            throw IOException("stack unreadable");
        return stack_;
    }

private:
    QString stack_;
};

TEST(Log, AnErrorsStackStandsInPlaceOfItsClassAndOneThatCannotBeReadStopsNothing) {
    LogCapture log;
    const QString rule = u'\n' + QString(75, u'-');
    const auto unreadable =
        std::make_exception_ptr(IOException("outer", std::make_exception_ptr(ScriptLikeError("broken", {}))));

    Log::LogErrorException(std::make_exception_ptr(ScriptLikeError("from a page", "at page.js:3")));
    Log::LogErrorException(unreadable);
    Log::LogFatalException(unreadable);

    const auto errors = log.Messages(LogLevel::Error);
    // The first call gives entries 0 and 1, the second 2 to 4 and the fatal one 5 and 6, with the
    // headers at 0, 2 and 5.
    ASSERT_EQ(errors.size(), 7) << log.Text();
    EXPECT_EQ(errors[1], "from a page\nat page.js:3" + rule);
    EXPECT_EQ(errors[3], "outer\nQuillmark.IOException" + rule);
    // The unreadable stack costs only the inner error's part: its own entry here, and a
    // placeholder within the single entry of the fatal form below. The outer error is written in
    // full both times.
    EXPECT_EQ(errors[4], "<Calculation message threw an exception>: stack unreadable");
    EXPECT_EQ(errors[6], "IOException: outer" + rule + "\n<issue printing exception details>" + rule + "\n");
}

TEST(Log, TakesInTheMessagesOfQtAndOfTheFramework) {
    const LogCapture log;
    qWarning("from Qt");
    ReportFailure("A handler failed", NestedError());
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "from Qt"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A handler failed")) << log.Text();
}

TEST(Log, AnErrorThatTheCloseCausedIsOneLineAtInfoAndAnyOtherStaysAnError) {
    // The disposed error is the inner one, so the close has to be recognised from the cause and
    // not from the outermost type alone.
    const auto gone = std::make_exception_ptr(
        IOException("The page could not be read.", std::make_exception_ptr(ObjectDisposedException("gone"))));
    const auto cancelled = std::make_exception_ptr(OperationCanceledException());
    LogCapture log;
    ApplicationClosing::Begin();
    // Ends the close even if an exception leaves the test early, as later tests would otherwise
    // see their errors turned into Info lines. On the normal way out End runs a second time, after
    // the call in the body.
    const auto ended = qScopeGuard([] { ApplicationClosing::End(); });
    for (const auto& error : {gone, cancelled}) {
        Log::LogErrorException(error, "Reading failed");
        Log::LogFatalException(error);
        ReportFailure("A handler failed", error);
    }
    EXPECT_EQ(log.Text(LogLevel::Warn), "");
    // Two errors reported in three ways give six entries, so none of them brings a header or a
    // chain along.
    EXPECT_EQ(log.Messages(LogLevel::Info).size(), 6) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Ended by the close in TestBody(")) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "A handler failed Ended by the close:")) << log.Text();

    // Other errors during the close, and the same errors before it, are faults.
    log.Clear();
    Log::LogErrorException(NestedError(), "Saving failed");
    ApplicationClosing::End();
    Log::LogErrorException(gone, "Reading failed");
    ReportFailure("A handler failed", cancelled);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Saving failed"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Reading failed"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A handler failed"));
}

/// Of the shape that views use for work they start and leave: whatever ends it is logged, at Fatal.
Task<> WatchedAsync(Task<> work) {
    try {
        co_await std::move(work);
    } catch (...) {
        Log::LogFatalException(std::current_exception(), u"[watched]"_s);
    }
}

TEST(Log, ACancellationIsOneLineAtDebugButATimeOutStaysAFault) {
    LogCapture log;
    const CancellationSource closed;
    // The hour is not waited out: Cancel ends the delay through the token, and Await then waits
    // for the coroutine to log that and finish.
    const Task<> watched = WatchedAsync(Delay(std::chrono::hours(1), closed.Token()));
    closed.Cancel();
    Await(watched);
    Log::LogErrorException(std::make_exception_ptr(OperationCanceledException()), "Reading failed");
    EXPECT_EQ(log.Text(LogLevel::Info), "");
    EXPECT_EQ(log.Messages(LogLevel::Debug).size(), 2) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "Cancelled in WatchedAsync(")) << log.Text();

    // A time-out derives from the cancellation error, so a check that also accepts derived types
    // would wrongly hide it at Debug.
    struct TimedOut : OperationCanceledException {};
    Log::LogErrorException(std::make_exception_ptr(TimedOut()), "Asking failed");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Asking failed"));
    // Passing false says that nothing handled the error, and then even a plain cancellation stays
    // at Fatal.
    Log::LogFatalException(std::make_exception_ptr(OperationCanceledException()), "Nothing caught it", false);
    EXPECT_TRUE(log.Contains(LogLevel::Fatal, "Nothing caught it"));
}

TEST(Log, WithoutALoggerWritingIsHarmlessButThereIsNoFile) {
    Log::LogInfo("nobody listens");
    // No LogCapture is made in this test, so it relies on earlier tests having taken their loggers
    // out again.
    EXPECT_THROWS(Log::File(), InvalidOperationException, "Logger is initialized too late!");
}

TEST(LoggingUtilities, JoinsListsAndMaps) {
    using namespace LoggingUtilities;
    EXPECT_EQ(ListToString(std::vector{1, 2}), "1, 2");
    EXPECT_EQ(DictionaryToString(std::map<QString, int>{{"a", 1}, {"b", 2}}), "[a: 1], [b: 2]");
    EXPECT_EQ(DictionaryToString(std::map<QString, int>{}), "null or empty");
}

} // namespace
} // namespace Korvid
