#include "foundation/launch/CommandLineArguments.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/Logger.h"
#include "framework/tasks/BackgroundTaskQueue.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "platform/crashes/CrashCapture.h"
#include "support/core/Await.h"
#include "support/logging/LogCapture.h"
#include "telemetry/PendingCrashReports.h"
#include "telemetry/TelemetryRig.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <iostream>
#include <stdexcept>
#include <thread>

namespace Korvid {
namespace {

// The child's side: it installs the handlers and crashes as it is told.

[[gnu::noinline]] void WriteThroughNull() {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
}

/// Ends only by the overflow, which the depth would never reach.
[[gnu::noinline]] int OverflowTheStack(int depth) {
    volatile char room[1024] = {};
    room[0] = static_cast<char>(depth);
    return depth == INT_MAX ? 0 : OverflowTheStack(depth + 1) + room[0];
}

[[gnu::noinline]] int DivideByZero(int divisor) {
    volatile int by = divisor;
    return 1 / by;
}

[[gnu::noinline]] void ThrowToNobody() {
    throw std::runtime_error("nobody catches this");
}

/// Leaves the stack pointer where nothing is mapped and then faults: unwinding that stack faults inside the handler.
[[gnu::noinline]] void LoseTheStack() {
#if defined(__x86_64__)
    asm volatile("xor %%ebp, %%ebp\n\txor %%esp, %%esp\n\tud2" ::: "memory");
#endif
}

[[gnu::noinline]] void WaitForever() {
    for (;;)
        ::pause();
}

[[gnu::noinline]] void WaitForTheSignal() {
    std::cout << "\n> waiting <\n" << std::flush;
    for (;;)
        ::pause();
}

/// Not a test of its own: the process that `CrashReportTest` starts and that crashes.
TEST(CrashReportChild, DISABLED_Crashes) {
    ASSERT_TRUE(CrashCapture::Install({.Folder = qEnvironmentVariable("TAMBREL_CRASH_FOLDER"), .Version = "7.1.0"}));
    const QString kind = qEnvironmentVariable("TAMBREL_CRASH_KIND");
    if (kind == "null")
        WriteThroughNull();
    else if (kind == "overflow")
        OverflowTheStack(0);
    else if (kind == "queue overflow") {
        BackgroundTaskQueue queue(u"js"_s);
        queue.GetExecutor()->Post([] { OverflowTheStack(0); });
        WaitForever();
    } else if (kind == "pool overflow") {
        Executor::Pool()->Post([] { OverflowTheStack(0); });
        WaitForever();
    } else if (kind == "lost stack")
        LoseTheStack();
    else if (kind == "divide")
        DivideByZero(0);
    else if (kind == "abort")
        std::abort();
    else if (kind == "unhandled")
        std::thread(ThrowToNobody).join();
    else if (kind == "logged") {
        // As in the client, whose log starts after the handlers and hands an unhandled exception on to them.
        const auto logger = std::make_shared<Logger>(Logger::Options{{qEnvironmentVariable("TAMBREL_CRASH_FOLDER")}});
        Log::SetInstance(logger);
        std::thread(ThrowToNobody).join();
    } else if (kind == "signal")
        WaitForTheSignal();
    FAIL() << "still alive after " << kind.toStdString();
}

bool UnderAddressSanitizer() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

/// Runs the child to its crash, which leaves its report in `folder`; "signal" waits to be sent SIGSEGV.
void Crash(const QString& folder, const QString& kind, int expectedSignal) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"TAMBREL_CRASH_FOLDER"_s, folder);
    environment.insert(u"TAMBREL_CRASH_KIND"_s, kind);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {u"--gtest_filter=CrashReportChild.*"_s, u"--gtest_also_run_disabled_tests"_s});
    ASSERT_TRUE(child.waitForStarted());
    if (kind == "signal") {
        QByteArray output;
        while (!output.contains("> waiting <")) {
            ASSERT_TRUE(child.waitForReadyRead(static_cast<int>(TestPatience.count()))) << output.toStdString();
            output += child.readAll();
        }
        ::kill(static_cast<pid_t>(child.processId()), SIGSEGV);
    }
    ASSERT_TRUE(child.waitForFinished(static_cast<int>(TestPatience.count())));
    // The crash takes its course: the process ends by the signal, as it would without the handlers.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAll().toStdString();
    EXPECT_EQ(child.exitCode(), expectedSignal) << kind.toStdString();
}

std::vector<TelemetryRecord> TakeAll(const QString& folder) {
    std::vector<TelemetryRecord> taken;
    Await(PendingCrashReports(folder).HandOverPendingAsync([&taken](TelemetryRecord record) {
        taken.push_back(std::move(record));
        return Task<>();
    }));
    return taken;
}

class CrashReportTest : public testing::Test {
protected:
    void SetUp() override {
        if (UnderAddressSanitizer())
            GTEST_SKIP() << "the address sanitizer catches crashes itself";
    }

    QTemporaryDir folder;
};

TEST_F(CrashReportTest, EachCrashLeavesAReportThatNamesItsSignalAndTheCrashingFunction) {
    struct Case {
        const char* Kind;
        int Signal;
        const char* Type;
        const char* Message;
        const char* Function;
    };
    const auto parent = QString::number(QCoreApplication::applicationPid());
    for (const Case& crash : {
             Case{"null", SIGSEGV, "SIGSEGV", "SIGSEGV at address 0x0", "WriteThroughNull"},
             Case{"overflow", SIGSEGV, "SIGSEGV", "SIGSEGV at address 0x", "OverflowTheStack"},
             Case{"queue overflow", SIGSEGV, "SIGSEGV", "SIGSEGV at address 0x", "OverflowTheStack"},
             Case{"pool overflow", SIGSEGV, "SIGSEGV", "SIGSEGV at address 0x", "OverflowTheStack"},
             Case{"divide", SIGFPE, "SIGFPE", "SIGFPE at address 0x", "DivideByZero"},
             Case{"abort", SIGABRT, "SIGABRT", "SIGABRT, sent by process", "DISABLED_Crashes"},
             Case{"unhandled", SIGABRT, "std::runtime_error", "exception of type std::runtime_error", "ThrowToNobody"},
             Case{"signal", SIGSEGV, "SIGSEGV", "SIGSEGV, sent by process ", "WaitForTheSignal"},
         }) {
        SCOPED_TRACE(crash.Kind);
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        Crash(folder.path(), QString::fromLatin1(crash.Kind), crash.Signal);
        EXPECT_TRUE(PendingCrashReports(folder.path()).HasPending());

        const auto records = TakeAll(folder.path());
        ASSERT_EQ(records.size(), 1u);
        const TelemetryRecord& record = records[0];
        EXPECT_EQ(record.RecordKind, TelemetryRecord::Kind::Crash);
        EXPECT_EQ(record.ExceptionType, QString::fromLatin1(crash.Type));
        EXPECT_TRUE(record.ExceptionMessage.contains(QString::fromLatin1(crash.Message))) << record.ExceptionMessage;
        EXPECT_TRUE(record.ExceptionMessage.endsWith(u"(version 7.1.0)"_s)) << record.ExceptionMessage;
        EXPECT_EQ(record.Name, record.ExceptionMessage);
        EXPECT_GE(record.Time.ToUnixMilliseconds() / 1000, before);
        EXPECT_LE(record.Time.ToUnixMilliseconds() / 1000, QDateTime::currentSecsSinceEpoch());
        // The frames are named, with their source lines, down from the crash.
        const QStringList frames = record.StackTrace.split(u'\n');
        const auto crashing = std::ranges::find_if(
            frames, [&](const QString& frame) { return frame.contains(QString::fromLatin1(crash.Function)); });
        ASSERT_NE(crashing, frames.end()) << record.StackTrace;
        EXPECT_TRUE(crashing->contains(u"CrashReportTest.cpp:"_s)) << *crashing;
        EXPECT_LT(crashing - frames.begin(), 12) << record.StackTrace;
        if (QString::fromLatin1(crash.Kind) == u"signal"_s)
            EXPECT_TRUE(record.ExceptionMessage.contains(parent)) << record.ExceptionMessage;

        EXPECT_FALSE(PendingCrashReports(folder.path()).HasPending());
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }
}

TEST_F(CrashReportTest, AnExceptionThatTheLogSawEndsInAReportOfItsTypeWithTheLogsLineAboutIt) {
    Crash(folder.path(), u"logged"_s, SIGABRT);
    PendingCrashReports::KeepLogOfCrashedRun(folder.path(), folder.filePath(u"log.txt"_s));

    const auto records = TakeAll(folder.path());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].ExceptionType, u"std::runtime_error"_s);
    EXPECT_TRUE(records[0].LogText.contains(u"unhandled domain exception"_s)) << records[0].LogText;
    EXPECT_TRUE(records[0].LogText.contains(u"nobody catches this"_s)) << records[0].LogText;
}

TEST_F(CrashReportTest, AFaultInsideTheHandlerKeepsTheReportAndEndsWithTheFirstSignal) {
#if !defined(__x86_64__)
    GTEST_SKIP() << "the child loses its stack with x86-64 instructions";
#endif
    // The unwinding of a stack that is not there faults; the process still ends as the crash would have.
    Crash(folder.path(), u"lost stack"_s, SIGILL);

    const auto records = TakeAll(folder.path());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].ExceptionType, u"SIGILL"_s);
    EXPECT_TRUE(records[0].ExceptionMessage.endsWith(u"(version 7.1.0)"_s)) << records[0].ExceptionMessage;
}

TEST_F(CrashReportTest, AModuleChangedSinceTheCrashNamesNoneOfItsFrames) {
    Crash(folder.path(), u"null"_s, SIGSEGV);
    const QString id = CrashReportFolder(folder.path()).Ids().value(0);
    auto dump = CrashReportFolder(folder.path()).Read(id);
    ASSERT_TRUE(dump);
    dump->Time = QDateTime(QDate(2001, 1, 1), QTime(0, 0)).toSecsSinceEpoch(); // before any of them was built

    const QString trace = PendingCrashReports::ToRecord(*dump).StackTrace;
    EXPECT_TRUE(trace.contains(u"(telemetry_tests+0x"_s)) << trace;
    EXPECT_FALSE(trace.contains(u" in "_s)) << trace;
    EXPECT_EQ(trace.count(u"changed since the crash"_s), static_cast<qsizetype>(dump->Frames.size())) << trace;
}

TEST_F(CrashReportTest, AReportKeepsTheCrashedRunsLogWithoutTheLinesOfUsageEvents) {
    const QString log = folder.filePath(u"log.txt"_s);
    const auto writeLog = [&](const QByteArray& content) {
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    writeLog("12:00 Info Sync started\r\n12:01 Info Tracking Event: Buttons\\nButton Name: Pump 4711\r\n"
             "12:02 Info Order 17 saved\r\n");
    const QString reports = folder.filePath(u"crashes"_s);
    Crash(reports, u"null"_s, SIGSEGV);

    PendingCrashReports::KeepLogOfCrashedRun(reports, log);
    // A start that leaves the question unanswered does not give the report the log of its own run.
    writeLog("13:00 Info Starting Session\r\n");
    PendingCrashReports::KeepLogOfCrashedRun(reports, log);

    const auto records = TakeAll(reports);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].LogText, u"12:00 Info Sync started\r\n12:02 Info Order 17 saved"_s);
}

TEST_F(CrashReportTest, OnlyTheNewestReportsAreKeptAndLeftoversOfUnfinishedOnesGo) {
    for (int crash = 0; crash < 2; ++crash)
        Crash(folder.path(), u"null"_s, SIGSEGV);
    QFile leftover(folder.filePath(u"crash-000000000001-7.frames"_s));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    const QStringList ids = CrashReportFolder(folder.path()).Ids();
    ASSERT_EQ(ids.size(), 2);
    for (int copy = 0; copy < CrashReportFolder::MaxReports; ++copy)
        QFile::copy(folder.filePath(ids[0] + u".report"_s),
                    folder.filePath(u"crash-0000000000%1-1.report"_s.arg(copy + 10)));

    PendingCrashReports::KeepLogOfCrashedRun(folder.path(), folder.filePath(u"log.txt"_s));
    const QStringList kept = CrashReportFolder(folder.path()).Ids();
    EXPECT_EQ(kept.size(), CrashReportFolder::MaxReports);
    EXPECT_EQ(kept.last(), ids[1]);
    EXPECT_FALSE(leftover.exists());
}

/// The telemetry manager over the reports of real crashes, at the start after each.
class CrashAnswersTest : public CrashReportTest {
protected:
    void StartAfterCrash() {
        Crash(folder.path(), u"null"_s, SIGSEGV);
        rig.Crashes = std::make_shared<PendingCrashReports>(folder.path());
        rig.Restart();
        CommandLineArguments arguments;
        rig.Manager->NotifyApplicationInitialized(arguments, QDir());
    }

    bool HasPending() const { return PendingCrashReports(folder.path()).HasPending(); }

    std::vector<TelemetryRecord> SentCrashes() const {
        std::vector<TelemetryRecord> crashes;
        for (const auto& record : rig.Channel->Records())
            if (record.RecordKind == TelemetryRecord::Kind::Crash)
                crashes.push_back(record);
        return crashes;
    }

    TelemetryRig rig;
};

TEST_F(CrashAnswersTest, SendAndAlwaysSendDeliverTheReportDontSendDeletesItAndNoAnswerKeepsIt) {
    struct Case {
        UserConfirmation Answer;
        std::size_t Sent;
        bool AlwaysSend;
    };
    for (const Case& answer : {Case{UserConfirmation::Send, 1, false}, Case{UserConfirmation::DontSend, 0, false},
                               Case{UserConfirmation::AlwaysSend, 1, true}}) {
        SCOPED_TRACE(static_cast<int>(answer.Answer));
        const std::size_t before = SentCrashes().size();
        const int questions = rig.CrashQuestions;
        StartAfterCrash();
        WaitUntil([&] { return rig.CrashQuestions == questions + 1; });
        // Closed without an answer, the question comes again at the next start.
        rig.Restart();
        CommandLineArguments arguments;
        rig.Manager->NotifyApplicationInitialized(arguments, QDir());
        WaitUntil([&] { return rig.CrashQuestions == questions + 2; });
        EXPECT_TRUE(HasPending());

        rig.Manager->NotifyUserCrashConfirmation(answer.Answer);
        WaitUntil([&] { return !HasPending(); });
        WaitUntil([&] { return SentCrashes().size() == before + answer.Sent; });
        rig.Settle();
        EXPECT_EQ(SentCrashes().size(), before + answer.Sent);
        EXPECT_EQ(rig.Manager->AutomaticallySendCrashReports(), answer.AlwaysSend);
        if (answer.Sent)
            EXPECT_EQ(SentCrashes().back().ExceptionType, u"SIGSEGV"_s);
    }
}

TEST_F(CrashAnswersTest, AReportWhoseRecordCannotBeQueuedStaysUntilItIs) {
    StartAfterCrash();
    WaitUntil([&] { return rig.CrashQuestions == 1; });
    rig.Channel->Full = true;
    const LogCapture log;
    rig.Manager->NotifyUserCrashConfirmation(UserConfirmation::Send);
    WaitUntil([&] { return log.Contains(u"could not be queued and waits for the next start"_s); });
    EXPECT_TRUE(HasPending());
    EXPECT_TRUE(SentCrashes().empty());

    rig.Channel->Full = false;
    rig.Manager->NotifyUserCrashConfirmation(UserConfirmation::Send);
    WaitUntil([&] { return !HasPending(); });
    EXPECT_EQ(SentCrashes().size(), 1u);
}

/// Reports whose deletion has not reached the disk when the next call comes, as on a slow disk.
class SlowlyDeletedCrashes final : public IPendingCrashReports {
public:
    bool HasPending() const override { return true; }
    Task<> HandOverPendingAsync(std::function<Task<>(TelemetryRecord)> store) override {
        ++Taken;
        return store({.RecordKind = TelemetryRecord::Kind::Crash});
    }
    void DeletePending() override { ++Deleted; }

    std::atomic<int> Taken = 0;
    std::atomic<int> Deleted = 0;
};

TEST_F(CrashAnswersTest, DontSendDeletesTheReportsWithoutReadingThem) {
    const auto crashes = std::make_shared<SlowlyDeletedCrashes>();
    rig.Crashes = crashes;
    rig.Restart();
    rig.Settle();
    rig.Manager->NotifyUserCrashConfirmation(UserConfirmation::DontSend);
    rig.Settle();
    EXPECT_EQ(crashes->Deleted, 1);
    EXPECT_EQ(crashes->Taken, 0);
    EXPECT_TRUE(SentCrashes().empty());
}

TEST_F(CrashAnswersTest, AfterAlwaysSendLaterCrashesGoUnaskedUntilTheSwitchTurnsItOff) {
    rig.Settle(); // the first run's consents are stored
    Await(rig.Settings->SaveSettingsAsync(TelemetrySettings{.AutomaticallySendCrashReports = true}));
    // At once after the start, while the stored consents may still be on their way.
    StartAfterCrash();
    WaitUntil([&] { return SentCrashes().size() == 1 || rig.CrashQuestions > 0; });
    EXPECT_EQ(rig.CrashQuestions, 0);
    EXPECT_EQ(SentCrashes().size(), 1u);
    // The report goes once its record is queued, which the channel may send before that.
    WaitUntil([&] { return !HasPending(); });

    rig.Manager->SetAutomaticallySendCrashReports(false);
    rig.Settle();
    StartAfterCrash();
    WaitUntil([&] { return rig.CrashQuestions == 1; });
    rig.Settle();
    EXPECT_EQ(SentCrashes().size(), 1u);
    EXPECT_TRUE(HasPending());
}

TEST_F(CrashAnswersTest, AQuestionClosedUnansweredComesAgainAtTheSignInScreenOneAtATimeAndNotAfterAnAnswer) {
    std::vector<TaskCompletionSource<>> questions;
    rig.CrashQuestion = [&] { return questions.emplace_back().GetTask(); };
    StartAfterCrash();
    WaitUntil([&] { return rig.CrashQuestions == 1; });

    // The sign-in screen's flow waits while the question is open, and asks again once it has closed without an answer.
    const Task<> signInScreen = rig.Manager->AskAboutPendingCrashesAsync();
    rig.Settle();
    EXPECT_EQ(rig.CrashQuestions, 1);
    EXPECT_FALSE(signInScreen.IsCompleted());
    questions[0].TrySetCompleted();
    WaitUntil([&] { return rig.CrashQuestions == 2; });

    rig.Manager->NotifyUserCrashConfirmation(UserConfirmation::Send);
    questions[1].TrySetCompleted();
    Await(signInScreen);
    WaitUntil([&] { return SentCrashes().size() == 1; });
    Await(rig.Manager->AskAboutPendingCrashesAsync());
    EXPECT_EQ(rig.CrashQuestions, 2);
}

} // namespace
} // namespace Korvid
