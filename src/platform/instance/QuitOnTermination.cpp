#include "platform/instance/QuitOnTermination.h"

#include "foundation/logging/Log.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace Korvid {
namespace {

int signalPipe[2] = {-1, -1};

/// SIGHUP comes with SIGTERM when the login manager ends the session, and alone when the terminal goes; its default
/// would end the process in the middle of the close that SIGTERM began.
constexpr int ClosingSignals[] = {SIGTERM, SIGINT, SIGHUP};

void OnSignal(int number) {
    const char byte = static_cast<char>(number);
    // Only async-signal-safe calls here: the event loop reads the byte.
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

QuitOnTermination::QuitOnTermination() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        Log::LogWarn("Termination signals end the application at once: no socket pair");
        return;
    }
    notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
        Log::LogInfo("Signal {}: the application closes", static_cast<int>(byte));
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : ClosingSignals)
        sigaction(number, &action, nullptr);
}

QuitOnTermination::~QuitOnTermination() {
    // The process is past its event loop and ends in order from here: the application object and the libraries still
    // tear down, the web engine's processes among them, and the log is flushed last. The default action would cut that
    // short at a signal that comes meanwhile, as a session's end sends more than one.
    for (const int number : ClosingSignals)
        std::signal(number, SIG_IGN);
    if (signalPipe[0] >= 0) {
        ::close(signalPipe[0]);
        ::close(signalPipe[1]);
        signalPipe[0] = signalPipe[1] = -1;
    }
}

} // namespace Korvid
