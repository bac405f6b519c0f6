/*
 * Checks LogindSleepInhibitor and SessionLifecycle against a login manager played on a private
 * bus. A lock is a file descriptor sent over the bus: it is held for as long as someone keeps a
 * copy open, which the fake sees at the other end of a pipe. The inhibitor takes an idle lock that
 * blocks, and the lifecycle a sleep lock that only delays. PrepareForSleep, sent by the test,
 * drives both.
 */
#include "platform/background/LogindSleepInhibitor.h"

#include "platform/PrivateBus.h"
#include "platform/background/SessionLifecycle.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"

#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace Korvid {
namespace {

/// The login manager's inhibitor locks, each the write end of a pipe whose read end the test watches.
class FakeLoginManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    ~FakeLoginManager() override {
        if (ReadEnd >= 0)
            ::close(ReadEnd);
    }

    /// Whether the last lock is still held by someone. The bus closes its own copy of a sent descriptor in its own
    /// time, so a release shows only after a while: wait for it with `WaitUntilLetGo`.
    bool IsHeld() const {
        // Nothing is ever written to the pipe. While a write end is open, the read fails with
        // EAGAIN; once the last one is closed, it returns 0 for the end of the file, and the lock
        // counts as released.
        char byte;
        return ::read(ReadEnd, &byte, 1) < 0 && errno == EAGAIN;
    }

    void WaitUntilLetGo() const {
        WaitUntil([this] { return !IsHeld(); });
    }

    bool Refuse = false;
    QStringList Calls;
    // Stays -1 until a lock has been handed out.
    int ReadEnd = -1;

public Q_SLOTS:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why, const QString& mode) {
        Calls << QStringList{what, who, why, mode}.join(u'|');
        if (Refuse) {
            // After an error reply Qt sends no normal one, so the empty descriptor returned next
            // goes nowhere.
            sendErrorReply(QDBusError::AccessDenied, u"Permission denied"_s);
            return {};
        }
        int ends[2];
        // Without O_NONBLOCK the read in IsHeld would block for as long as the lock is held.
        if (::pipe2(ends, O_NONBLOCK) != 0)
            throw IOException(u"no pipe"_s);
        // Only the newest lock is watched, so the read end of the one before is closed.
        if (ReadEnd >= 0)
            ::close(ReadEnd);
        ReadEnd = ends[0];
        QDBusUnixFileDescriptor lock(ends[1]); // A copy of it.
        ::close(ends[1]);
        return lock;
    }
};

class LogindSleepInhibitorTest : public testing::Test {
protected:
    // Members are built before this body runs, so the inhibitor exists before the service is
    // offered and has to look for it when it is asked for a lock.
    LogindSleepInhibitorTest() { bus_.Offer(u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s, manager_); }

    // The signal carries true before the system sleeps and false after it has woken.
    void Sleep(bool starting) {
        QDBusMessage signal = QDBusMessage::createSignal(u"/org/freedesktop/login1"_s,
                                                         u"org.freedesktop.login1.Manager"_s, u"PrepareForSleep"_s);
        signal << starting;
        bus_.Server.send(signal);
    }

    PrivateBus bus_;
    FakeLoginManager manager_;
    LogindSleepInhibitor inhibitor_{bus_.Client};
};

TEST_F(LogindSleepInhibitorTest, HoldsALockAgainstIdleSleepUntilReleased) {
    int revocations = 0;
    std::optional<Subscription> hold = Await(inhibitor_.InhibitAsync(u"Background Task"_s, [&] { ++revocations; }));
    ASSERT_TRUE(hold);
    EXPECT_EQ(manager_.Calls, QStringList{u"idle|Tambrel|Background Task|block"_s});
    EXPECT_TRUE(manager_.IsHeld());
    // Resetting the subscription releases the lock and ends the interest in sleeps: the one that
    // follows must not count as a revocation.
    hold->Reset();
    manager_.WaitUntilLetGo();
    Sleep(true);
    RunQueuedWork();
    EXPECT_EQ(revocations, 0);
}

TEST_F(LogindSleepInhibitorTest, ASleepThatComesAllTheSameRevokesTheHoldOnce) {
    int revocations = 0;
    std::optional<Subscription> hold = Await(inhibitor_.InhibitAsync(u"Sync"_s, [&] { ++revocations; }));
    Sleep(false); // Waking up is no revocation.
    Sleep(true);
    Sleep(true);
    // Waits for more than zero and not for exactly one, so that a second revocation from the
    // repeated signal would show in the check below.
    WaitUntil([&] { return revocations > 0; });
    RunQueuedWork();
    EXPECT_EQ(revocations, 1);
}

// A refusal is an answer and gives an empty optional. A missing service or bus means that the
// feature does not exist here and throws.
TEST_F(LogindSleepInhibitorTest, TellsARefusalFromAMissingService) {
    manager_.Refuse = true;
    EXPECT_EQ(Await(inhibitor_.InhibitAsync(u"Sync"_s, [] {})), std::nullopt);

    bus_.Server.unregisterService(u"org.freedesktop.login1"_s);
    EXPECT_THROWS(Await(inhibitor_.InhibitAsync(u"Sync"_s, [] {})), NotSupportedException,
                  "The login manager is not available");
    LogindSleepInhibitor nowhere(QDBusConnection(u"never connected"_s));
    EXPECT_THROWS(Await(nowhere.InhibitAsync(u"Sync"_s, [] {})), NotSupportedException, "There is no system bus.");
}

TEST_F(LogindSleepInhibitorTest, TheSleepWaitsUntilTheApplicationHasHeardOfIt) {
    SessionLifecycle session(bus_.Client);
    QStringList heard;
    // The handler looks at the lock while it is being told. It must still be held then, or the
    // system could fall asleep before the handler is done.
    const Subscription suspending = session.Suspending.Subscribe(
        [&] { heard << (manager_.IsHeld() ? u"suspending, held"_s : u"suspending, let go"_s); });
    const Subscription resuming = session.Resuming.Subscribe([&] { heard << u"resuming"_s; });
    WaitUntil([&] { return manager_.ReadEnd >= 0 && manager_.IsHeld(); });
    EXPECT_EQ(manager_.Calls, QStringList{u"sleep|Tambrel|Pausing the work in progress|delay"_s});

    Sleep(true);
    WaitUntil([&] { return !heard.isEmpty(); });
    manager_.WaitUntilLetGo(); // Once told, the application lets the sleep go on.

    Sleep(false);
    // A delay lock serves one sleep. After waking, a second one has to be taken, so a second call
    // is expected and its new pipe must be held.
    WaitUntil([&] { return manager_.Calls.size() == 2 && manager_.IsHeld(); });
    EXPECT_EQ(heard, (QStringList{u"suspending, held"_s, u"resuming"_s}));
}

TEST_F(LogindSleepInhibitorTest, WithoutALockTheSessionIsStillFollowed) {
    manager_.Refuse = true;
    const LogCapture log;
    SessionLifecycle session(bus_.Client);
    int suspensions = 0;
    const Subscription suspending = session.Suspending.Subscribe([&] { ++suspensions; });
    // The refusal has to have arrived before the sleep is announced, so that the signal meets a
    // session that knows it has no lock.
    WaitUntil([&] { return log.Contains(u"without waiting for the application"_s); });

    Sleep(true);

    WaitUntil([&] { return suspensions == 1; });
}

} // namespace
} // namespace Korvid

#include "LogindSleepInhibitorTest.moc"
