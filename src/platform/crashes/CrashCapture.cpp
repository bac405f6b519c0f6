#include "platform/crashes/CrashCapture.h"

#include "framework/tasks/ThreadStart.h"
#include "platform/crashes/CrashReportFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <boost/stacktrace/safe_dump_to.hpp>
#include <cxxabi.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>
#include <mutex>

namespace Korvid {
namespace {

constexpr int CaughtSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t MaxFrames = 100;
/// Unwinding and writing need room of their own after the thread's stack has overflowed.
constexpr std::size_t AlternateStackSize = 256 * 1024;
/// A crash of a second thread while the first one writes waits this long for the process to end.
constexpr int WriterPatienceTenths = 50;

/// Everything the handlers need, prepared at installation; the handlers only read it.
struct Prepared {
    char FactsPath[PATH_MAX];
    char PartialFactsPath[PATH_MAX];
    char FramesPath[PATH_MAX];
    char MapsPath[PATH_MAX];
    char Version[64];
};

Prepared prepared;
std::terminate_handler previousTerminate = nullptr;
/// The thread that writes the report; the first crash wins.
std::atomic<pid_t> writer{0};
std::atomic<bool> written{false};
/// The signal of the first crash, which a fault inside the handler ends the process with.
std::atomic<int> firstSignal{0};

pid_t ThisThread() {
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

bool CopyTo(char (&target)[PATH_MAX], const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.size() >= PATH_MAX)
        return false;
    std::memcpy(target, encoded.constData(), encoded.size() + 1);
    return true;
}

/// Lines of "key value" into a file through a buffer on the stack: no allocation, no locks.
class FactsWriter {
public:
    explicit FactsWriter(int file) : file_(file) {}
    ~FactsWriter() { Flush(); }

    void Text(const char* key, const char* value) {
        Append(key);
        Append(" ");
        Append(value);
        Append("\n");
    }
    void Number(const char* key, unsigned long long value, unsigned base = 10) {
        char digits[24];
        int length = 0;
        do {
            digits[length++] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value != 0);
        char text[28];
        int position = 0;
        if (base == 16) {
            text[position++] = '0';
            text[position++] = 'x';
        }
        while (length > 0)
            text[position++] = digits[--length];
        text[position] = '\0';
        Text(key, text);
    }

private:
    void Append(const char* text) {
        for (; *text != '\0'; ++text) {
            if (used_ == sizeof(buffer_))
                Flush();
            // A key or value never spans lines.
            buffer_[used_++] = *text == '\n' && text[1] != '\0' ? ' ' : *text;
        }
    }
    void Flush() {
        for (std::size_t done = 0; done < used_;) {
            const ssize_t count = ::write(file_, buffer_ + done, used_ - done);
            if (count <= 0)
                break;
            done += static_cast<std::size_t>(count);
        }
        used_ = 0;
    }

    const int file_;
    char buffer_[512];
    std::size_t used_ = 0;
};

const char* NameOf(int signal) {
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    }
    return "unknown";
}

void CopyMemoryMap() {
    const int source = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return;
    const int target = ::open(prepared.MapsPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (target >= 0) {
        char buffer[4096];
        ssize_t count = 0;
        while ((count = ::read(source, buffer, sizeof(buffer))) > 0)
            if (::write(target, buffer, static_cast<std::size_t>(count)) != count)
                break;
        ::close(target);
    }
    ::close(source);
}

void WriteFacts(int signal, const siginfo_t* info, const char* exceptionType) {
    const int file = ::open(prepared.PartialFactsPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return;
    {
        timespec now = {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        FactsWriter facts(file);
        facts.Number("signal", static_cast<unsigned>(signal));
        facts.Text("name", NameOf(signal));
        facts.Number("time", static_cast<unsigned long long>(now.tv_sec));
        facts.Text("version", prepared.Version);
        if (info && info->si_code <= 0) {
            facts.Number("sender", static_cast<unsigned>(info->si_pid));
        } else if (info) {
            facts.Number("code", static_cast<unsigned>(info->si_code));
            facts.Number("address", reinterpret_cast<quintptr>(info->si_addr), 16);
        }
        if (exceptionType)
            facts.Text("exception", exceptionType);
    }
    ::close(file);
    ::rename(prepared.PartialFactsPath, prepared.FactsPath);
}

/// The facts come first and the frames last: unwinding a corrupt stack can fault inside the handler, and then the
/// report still names the crash. Not inlined, so that the frames it skips are always its own and the handler's.
[[gnu::noinline]] void WriteReport(int signal, const siginfo_t* info, const char* exceptionType) {
    WriteFacts(signal, info, exceptionType);
    CopyMemoryMap();
    boost::stacktrace::safe_dump_to(2, MaxFrames, prepared.FramesPath);
}

/// Whether this thread is the one to write; another thread's crash waits for the report, and then for the end. On
/// the writing thread itself a second call is a fault inside the handler.
bool TakeTurn(int signal) {
    const pid_t self = ThisThread();
    pid_t expected = 0;
    if (writer.compare_exchange_strong(expected, self)) {
        firstSignal = signal;
        return true;
    }
    if (expected != self)
        for (int tenth = 0; tenth < WriterPatienceTenths && !written; ++tenth) {
            const timespec pause = {0, 100'000'000};
            ::nanosleep(&pause, nullptr);
        }
    return false;
}

[[noreturn]] void EndWith(int signal) {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    ::raise(signal);
    // Blocked while its handler runs, the signal arrives once the handler has returned; until then nothing else runs.
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal);
    ::sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
    ::_exit(128 + signal);
}

void OnSignal(int signal, siginfo_t* info, void*) {
    if (TakeTurn(signal)) {
        WriteReport(signal, info, nullptr);
        written = true;
    } else if (writer == ThisThread()) {
        // A fault while writing: what was written stays, and the process ends as the first crash would have.
        signal = firstSignal;
    }
    EndWith(signal);
}

void OnTerminate() {
    if (TakeTurn(SIGABRT)) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        WriteReport(SIGABRT, nullptr, type ? type->name() : "");
        written = true;
    }
    // The log's own handler writes what the exception said, and aborts.
    if (previousTerminate)
        previousTerminate();
    std::abort();
}

bool Prepare(const CrashCapture::Options& options) {
    if (!QDir().mkpath(options.Folder))
        return false;
    const QString stem =
        QDir(options.Folder)
            .filePath(u"crash-%1-%2"_s.arg(QDateTime::currentSecsSinceEpoch(), 12, 10, QLatin1Char('0'))
                          .arg(QCoreApplication::applicationPid(), 10, 10, QLatin1Char('0')));
    using namespace CrashReportFiles;
    if (!CopyTo(prepared.FactsPath, stem + QLatin1String(FactsSuffix)) ||
        !CopyTo(prepared.PartialFactsPath, stem + QLatin1String(FactsSuffix) + u".partial"_s) ||
        !CopyTo(prepared.FramesPath, stem + QLatin1String(FramesSuffix)) ||
        !CopyTo(prepared.MapsPath, stem + QLatin1String(MapsSuffix)))
        return false;
    const QByteArray version = options.Version.toUtf8().left(sizeof(prepared.Version) - 1);
    std::memcpy(prepared.Version, version.constData(), version.size() + 1);
    return true;
}

/// This thread's alternate signal stack, with a guard page below it so that the handler's own overflow faults
/// instead of writing over whatever lies there. Released when the thread ends.
class AlternateStack {
public:
    AlternateStack() {
        const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        void* memory =
            ::mmap(nullptr, page + AlternateStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            return;
        ::mprotect(memory, page, PROT_NONE);
        const stack_t stack = {
            .ss_sp = static_cast<char*>(memory) + page, .ss_flags = 0, .ss_size = AlternateStackSize};
        if (::sigaltstack(&stack, nullptr) != 0) {
            ::munmap(memory, page + AlternateStackSize);
            return;
        }
        memory_ = memory;
        length_ = page + AlternateStackSize;
    }
    ~AlternateStack() {
        if (!memory_)
            return;
        const stack_t none = {.ss_sp = nullptr, .ss_flags = SS_DISABLE, .ss_size = 0};
        ::sigaltstack(&none, nullptr);
        ::munmap(memory_, length_);
    }
    AlternateStack(const AlternateStack&) = delete;
    AlternateStack& operator=(const AlternateStack&) = delete;

private:
    void* memory_ = nullptr;
    std::size_t length_ = 0;
};

void UseAlternateStack() {
    thread_local const AlternateStack stack;
}

} // namespace

bool CrashCapture::Install(const Options& options) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#endif
#endif
    static std::once_flag once;
    static bool installed = false;
    std::call_once(once, [&] {
        if (!Prepare(options))
            return;
        UseAlternateStack();
        ThreadStart::SetPreparation(UseAlternateStack);
        for (const int signal : CaughtSignals) {
            struct sigaction action = {};
            action.sa_sigaction = OnSignal;
            sigemptyset(&action.sa_mask);
            // The handler stays and its signal unblocked while it runs, so that a fault inside it comes back to it.
            action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
            ::sigaction(signal, &action, nullptr);
        }
        previousTerminate = std::set_terminate(OnTerminate);
        installed = true;
    });
    return installed;
}

} // namespace Korvid
