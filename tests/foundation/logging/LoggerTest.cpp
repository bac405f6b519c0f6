/*
 * Runs the real Logger on a file in a temporary folder and checks what reaches the disk, with one
 * test each for the line layout and the sinks alone. The fixture installs the logger behind Log,
 * and Written() waits for the queued lines before it reads the file. Three tests let a child
 * process die and then read what it left in a folder that both share through an environment
 * variable.
 */
#include "foundation/logging/Logger.h"

#include "foundation/launch/CommandLineArguments.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogSinks.h"
#include "framework/commands/Commands.h"
#include "framework/observables/Observe.h"
#include "support/core/Await.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

namespace Korvid {
namespace {

class LoggerTest : public testing::Test {
protected:
    // Puts back what the whole process shares: the installed logger, the minimum level and the
    // variable for child processes. Left behind, they would change the outcome of later tests.
    ~LoggerTest() override {
        Stop();
        Log::SetMinLogLevel(LogLevel::Info);
        qunsetenv("TAMBREL_TEST_LOGS");
    }

    void Start() {
        logger_ = std::make_shared<Logger>(Logger::Options{file_, "1.2.3"});
        Log::SetInstance(logger_);
    }

    void Stop() {
        // Log lets go first, so that no new line comes in through it while the fixture drops its
        // own reference.
        Log::SetInstance(nullptr);
        logger_.reset();
    }

    QString Written() const {
        // The recent lines are asked for only to wait: the answer comes after the lines queued
        // before it, so the file is up to date when it is read. Without a logger there is nothing
        // to wait for.
        if (logger_)
            Await(Log::GetLastLinesAsync());
        QFile file(file_.AbsoluteName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void Initialize(const QStringList& switches) {
        auto arguments = CommandLineArguments::GetCommandLineArguments(switches);
        logger_->NotifyApplicationInitialized(arguments, QDir());
    }

    /// A death test runs in a new process, which must write where this one looks.
    void ShareFolderWithChild() {
        // In this style the child starts the test program anew and runs the test from its
        // beginning, so it builds a fixture with a temporary folder of its own. It therefore takes
        // the path from the variable, which it inherits from the parent that set it on the way
        // through here.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        if (qEnvironmentVariableIsSet("TAMBREL_TEST_LOGS"))
            file_.Path = qEnvironmentVariable("TAMBREL_TEST_LOGS");
        qputenv("TAMBREL_TEST_LOGS", file_.Path.toUtf8());
    }

    // The order of these members counts: file_ takes its path from root_, and as destruction runs
    // backwards, the folder goes last.
    QTemporaryDir root_;
    LogFile file_{root_.filePath("logs")};
    std::shared_ptr<Logger> logger_;
};

TEST(LogLayout, PadsTheCallSiteAndIndentsContinuationLines) {
    // March 4th, 19:05:02 and 71 ms become "Mar-04/19:05:02:071". The 80 columns include "--F|",
    // which leaves 76 for the call site, and a line break in the message is followed by eight
    // spaces.
    const QDateTime time(QDate(2025, 3, 4), QTime(19, 5, 2, 71));
    EXPECT_EQ(RenderLogLine({LogLevel::Warn, "a\nb", {"Load", "Store.cpp", 180}}, time, AppExecutionState::Foreground),
              "Mar-04/19:05:02:071|W-" + u"--F|Load(Store.cpp:180)"_s.leftJustified(80) + "|a\n        b ");
}

TEST_F(LoggerTest, StartsWithTheHeaderAndTagsLinesWithTheLifecycle) {
    Start();
    Log::LogInfo("Größe");
    logger_->NotifyApplicationPaused();
    Log::LogError("while paused");
    Stop();

    // The 19 characters in front are the time stamp. The state letter is N at first and already S
    // on the line that announces the pause, so the state must change before that line is written.
    // Header and pause line have a blank call site.
    const QRegularExpression expected(
        R"(^[A-Z][a-z]{2}-\d\d/\d\d:\d\d:\d\d:\d{3}\|I---N\| {76}\|\n {8}\*{200}\n {8}Starting Session\n)"
        R"( {8}Date/Time .+\n {8}App Version 1\.2\.3\n {8}Device Linux .+\n {8}\*{200} \r\n)"
        R"(.{19}\|I---N\|TestBody\(LoggerTest.cpp:\d+\) +\|Größe \r\n)"
        R"(.{19}\|I---S\| +\|Application pausing \r\n)"
        R"(.{19}\|E---S\|.+\|while paused \r\n$)");
    EXPECT_TRUE(expected.match(Written()).hasMatch()) << Written();
}

TEST_F(LoggerTest, RollsAtFiveMegabytesAndKeepsSixteenArchives) {
    Start();
    const QString filler(1'000'000, u'x'); // Five to a file.
    // Fatal lines are waited for. Stopping would give up on a backlog of this size on a slow machine.
    for (int line = 0; line < 18 * 5; ++line)
        Log::LogFatal("<{}>{}", line, filler);
    Stop();

    const auto files = QDir(file_.Path).entryInfoList(QDir::Files);
    ASSERT_EQ(files.size(), 1 + 16);
    for (const auto& file : files) {
        EXPECT_EQ(file.suffix(), "txt");
        EXPECT_THAT(file.size(), testing::AllOf(testing::Gt(5'000'000), testing::Le(5242880)));
    }
    EXPECT_TRUE(Written().contains("<89>"));
    file_.Name = "log.16.txt";
    EXPECT_TRUE(Written().contains("<5>"));
}

TEST_F(LoggerTest, RollsOnlyWithTheLineThatWouldNotFit) {
    Start();
    // Leaves 5,242,880 - 5,235,000 = 7,880 bytes, less the header. A hundred lines of about 130
    // bytes need some 13,000, so the file must roll among them, and the archive must end less than
    // one such line below the limit.
    Log::LogFatal(QString(5'235'000, u'x'));
    for (int line = 0; line < 100; ++line)
        Log::LogFatal("about 130 bytes");
    EXPECT_THAT(QFileInfo(file_.Path + "/log.1.txt").size(),
                testing::AllOf(testing::Gt(5242880 - 130), testing::Le(5242880)));
}

TEST_F(LoggerTest, LogsAFailingChangeHandler) {
    Start();
    Observable<int> number;
    const auto observer = Observe([&] { return number.Get(); }, [] { throw IOException("broken handler"); });
    // Set has to return normally although the handler throws; the failure shows up in the log
    // only.
    number.Set(1);
    EXPECT_TRUE(Written().contains(QRegularExpression(R"(\|E-.*IOException: broken handler)"))) << Written();
}

TEST_F(LoggerTest, AFatalLineSurvivesAnImmediateKill) {
    ShareFolderWithChild();
    // The backlog keeps the writer busy, so LogFatal must not return before its line is written:
    // SIGKILL leaves no chance to flush anything. The child removes its own temporary folder
    // first, because it writes to the shared one and no destructor will run after the kill.
    EXPECT_EXIT(
        {
            root_.remove();
            Start();
            for (int line = 0; line < 5000; ++line)
                Log::LogInfo("backlog {}", line);
            Log::LogFatal("last words");
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(Written().endsWith("|last words \r\n"));
}

TEST_F(LoggerTest, AnExceptionThatEndsTheProcessIsLogged) {
    ShareFolderWithChild();
    // The error is thrown on a second thread, where nothing catches it and the process terminates.
    // Thrown in the statement itself, it would be caught by the test framework. EXPECT_DEATH
    // matches the text on stderr, so it must appear there as well as in the log.
    EXPECT_DEATH(
        {
            root_.remove();
            Start();
            std::thread([] { throw IOException("disk on fire"); }).join();
        },
        "disk on fire");
    EXPECT_TRUE(Written().contains("|unhandled domain exception"));
    EXPECT_TRUE(Written().contains("|IOException: disk on fire"));
}

// Elsewhere a cancellation is no fault; one that nobody catches ends the process, and the log must say why.
TEST_F(LoggerTest, ACancellationThatEndsTheProcessIsAFatalLine) {
    ShareFolderWithChild();
    EXPECT_DEATH(
        {
            root_.remove();
            Start();
            std::thread([] { throw OperationCanceledException("nobody waited"); }).join();
        },
        "nobody waited");
    EXPECT_TRUE(Written().contains(QRegularExpression(R"(\|F-.*\|unhandled domain exception)"))) << Written();
    EXPECT_TRUE(Written().contains("|OperationCanceledException: nobody waited"));
}

TEST_F(LoggerTest, LogsTheFailuresOfCommandsTasksAndTheEventLoopAsFatal) {
    Start();
    const auto error = std::make_exception_ptr(Exception("boom"));
    MakeCommand([&] { std::rethrow_exception(error); })->Execute();
    // Nobody awaits this task, so its error would vanish if detaching did not report it.
    Detach(Task<>::FromException(error));
    // The mark is a static setting and is therefore taken back right after the one call that needs
    // it.
    Logger::SetMarkUnhandledExceptionsAsHandled(true);
    EXPECT_TRUE(Logger::LogNativeException(error, "In an event"));
    Logger::SetMarkUnhandledExceptionsAsHandled(false);

    for (const char* message :
         {"Exception in command", "unhandled task exception", R"(In an event \*+ THIS EXCEPTION)"})
        EXPECT_TRUE(Written().contains(QRegularExpression(uR"(\|F-.*\|)"_s + message))) << message;
}

TEST_F(LoggerTest, TheLevelFollowsTheSwitchAndExtendedLogging) {
    Start();
    // An unknown name leaves the level alone and logs the allowed ones. In the next call "error"
    // is accepted in lower case and reported as 'Error'.
    Initialize({"-logLevel", "verbose"});
    EXPECT_EQ(Log::MinLogLevel(), LogLevel::Info);
    EXPECT_TRUE(Written().contains("Could not set log level to 'verbose'. Allowed values are Trace, Debug,"));

    Initialize({"-logLevel", "error"});
    EXPECT_EQ(Log::MinLogLevel(), LogLevel::Error);
    EXPECT_TRUE(Written().contains("Setting log level to 'Error' on user request via command line"));

    // Even Trace lines pass from here on. The reset then goes to Info and not back to the Error
    // that the switch had set.
    Logger::SetMinimumSensitiveLogLevel();
    Log::LogTrace("shown");
    Logger::SetDefaultLogLevel();
    Log::LogTrace("hidden");
    EXPECT_TRUE(Written().contains("|shown"));
    EXPECT_TRUE(Written().endsWith("|Reset log level to 'Info' \r\n"));
}

TEST_F(LoggerTest, TheRecentLinesReachBackIntoThePreviousRun) {
    Start();
    for (int line = 0; line < 1200; ++line)
        Log::LogInfo("first run {}", line);
    // The 1200 lines exceed what is kept in memory, so only the latest 1000 come back.
    EXPECT_EQ(Await(Log::GetLastLinesAsync()).size(), 1000);
    Stop();

    Start();
    // After the restart the list begins with the tail of the old file, about 45,000 bytes of it,
    // followed by the new header, which the measurement leaves out. The tail may fall short by
    // part of a line, since it has to start with a whole one.
    const auto lines = Await(Log::GetLastLinesAsync());
    // The file's lines end in "\r\n", which the recent lines leave out.
    EXPECT_THAT(lines.first(lines.size() - 1).join(u"\r\n"_s).size(),
                testing::AllOf(testing::Gt(44800), testing::Le(45000)));
    // The first bar stands right after a complete time stamp, so the line was not cut at its
    // start.
    EXPECT_EQ(lines.first().indexOf(u'|'), 19) << lines.first();
    EXPECT_EQ(lines.filter("first run 1199").size(), 1);
    EXPECT_TRUE(lines.last().contains("Starting Session"));
    EXPECT_FALSE(lines.first().endsWith(u'\r'));

    Await(logger_->ClearLogsAsync());
    EXPECT_TRUE(Await(Log::GetLastLinesAsync()).isEmpty());
}

TEST(LogSinks, AFullDiskCutsNoLineInTwo) {
    QTemporaryDir folder;
    const LogFile file{folder.path()};
    LogSinks sinks(file, false);
    const auto line = [](int number) { return Format("line {} {}", number, QString(300, u'x')); };
    {
        // No file may grow beyond this, as on a disk that is full.
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // A write beyond the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the write fail with an error, as a full disk would.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = saved;
        // Only the soft limit is lowered, so the process may raise it again afterwards.
        full.rlim_cur = 5000;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
        // A line takes about 309 bytes, so some 16 of the 40 fit into 5000 and the next one would
        // fit only in part.
        for (int number = 0; number < 40; ++number)
            sinks.Write(line(number));
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    sinks.Write(u"room again"_s);

    QFile written(file.AbsoluteName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(written.readAll()).split(u"\r\n"_s);
    ASSERT_GT(lines.size(), 3);
    EXPECT_LT(lines.size(), 40);
    EXPECT_EQ(lines.last(), "");
    EXPECT_EQ(lines[lines.size() - 2], "room again");
    // Apart from "room again" and the empty rest after the last line break, the lines must count
    // up from 0 without a gap or a fragment.
    for (qsizetype index = 0; index < lines.size() - 2; ++index)
        EXPECT_EQ(lines[index], line(int(index))) << index;
}

TEST_F(LoggerTest, GoesOnWithoutItsFileAndPicksItUpAgain) {
    // A plain file takes the place of the log folder, so the folder cannot be made and the logger
    // starts without its file.
    QFile obstacle(file_.Path);
    ASSERT_TRUE(obstacle.open(QIODevice::WriteOnly));
    Start();
    Log::LogFatal("only in memory");
    EXPECT_TRUE(Await(Log::GetLastLinesAsync()).last().contains("only in memory"));

    obstacle.remove();
    Log::LogInfo("on disk");
    // Lines logged after this are dropped, so "on disk" must remain the last one in the file.
    logger_->Dispose();
    Log::LogFatal("too late");
    // A thread that logs as the logger closes meets a closed queue: its line is dropped, and its call goes on.
    EXPECT_NO_THROW(logger_->Write({LogLevel::Fatal, u"too late, from another thread"_s}));
    Stop();
    EXPECT_TRUE(Written().endsWith("|on disk \r\n"));
}

} // namespace
} // namespace Korvid
