#include "framework/tasks/Executor.h"
#include "framework/tasks/Timers.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

void SetUnlessGiven(const char* variable, const char* value) {
    if (!qEnvironmentVariableIsSet(variable))
        qputenv(variable, value);
}

/// Lets the work that the last test left on a short delay, such as a page settling, resume on this thread before the
/// application goes. Once this thread no longer runs its work, a delay that ends while the process exits drops that
/// work on the timer thread, which then destroys this thread's objects there.
void EndShortDelays() {
    using namespace std::chrono_literals;
    const auto endsSoon = [] {
        const auto times = Quillmark::Timers::Current()->DueTimes();
        return !times.empty() && times.front() < Quillmark::SteadyNow() + 1s;
    };
    const QDeadlineTimer deadline(3s);
    // The timer thread posts the resumptions; the poll wakes this loop when it posts none.
    QTimer poll;
    poll.start(2ms);
    while (endsSoon() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // QT_QPA_PLATFORM=xcb lets you watch a test.
    SetUnlessGiven("QT_QPA_PLATFORM", "offscreen");
    SetUnlessGiven("QT_QUICK_BACKEND", "software");
    SetUnlessGiven("QT_MEDIA_BACKEND", "ffmpeg");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    const QGuiApplication application(argc, argv);
    const int failed = RUN_ALL_TESTS();
    EndShortDelays();
    Quillmark::Executor::EndPool();
    return failed;
}
