/*
 * Runs two or three instances on one data folder inside this process and checks what the later
 * ones get back from the first. The fixture points XDG_RUNTIME_DIR at a folder of its own before
 * an instance exists, so the socket lands there and not in the user's session. Construction order
 * decides the roles: the instance built first holds the folder, and the others hand over to it. A
 * hand-over blocks its caller until it is answered, so it runs on a second thread while the test
 * thread serves the first instance's socket. Two derived fixtures take away the runtime folder or
 * make its path too long for a socket.
 */
#include "platform/instance/SingleInstance.h"

#include "platform/TestFolder.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"

#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <future>

namespace Korvid {
namespace {

/// A runtime folder of the test's own, for the socket.
class OneProcessPerFolder : public testing::Test {
protected:
    // The body runs after the members are initialised, so previous_ has already kept the old value
    // when the variable is overwritten. The folder is narrowed to its owner because Qt expects a
    // runtime folder that nobody else can enter.
    explicit OneProcessPerFolder(const QString& runtimeName = u"runtime"_s) : runtime_(folders_(runtimeName)) {
        FileSystem::CreateDirectories(runtime_);
        QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FileSystem::CreateDirectories(folders_(u"data"_s));
        qputenv("XDG_RUNTIME_DIR", runtime_.toUtf8());
    }
    ~OneProcessPerFolder() override { qputenv("XDG_RUNTIME_DIR", previous_); }

    /// Hands the link over from another thread, as a later process would, while this one answers.
    static SingleInstance::Answer HandOver(const SingleInstance& later, const QString& link) {
        return Answered([&] { return later.HandOver(link, std::chrono::seconds(5)); });
    }
    static SingleInstance::Answer HandOverBackgroundRun(const SingleInstance& later) {
        return Answered([&] { return later.HandOverBackgroundRun(std::chrono::seconds(5)); });
    }
    /// The socket that the first start listens on.
    QString SocketPath() const {
        // Sockets are listed only under QDir::System; without that filter the list would be empty.
        // With no match, value(0) yields an empty string rather than reading past the end, and the
        // expectation above has already recorded the failure.
        const QStringList sockets = QDir(runtime_).entryList({u"tambrel-*"_s}, QDir::System);
        EXPECT_EQ(sockets.size(), 1);
        return JoinPath(runtime_, sockets.value(0));
    }
    template <class Ask>
    static SingleInstance::Answer Answered(Ask ask) {
        // The async policy is needed: a deferred task would start only at get(), and wait_for
        // would never report it ready. The zero wait merely polls, so this thread stays free to
        // answer between polls.
        auto handed = std::async(std::launch::async, ask);
        WaitUntil([&] { return handed.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        return handed.get();
    }

    const QByteArray previous_ = qgetenv("XDG_RUNTIME_DIR");
    const TestFolder folders_;
    const QString runtime_;
};

TEST_F(OneProcessPerFolder, ALaterStartHandsItsLinkToTheFirst) {
    SingleInstance first(folders_(u"data"_s));
    QStringList links;
    const Subscription receiving = first.Activated.Subscribe([&](const QString& link) { links << link; });
    const SingleInstance later(folders_(u"data"_s));
    ASSERT_TRUE(first.IsPrimary());
    EXPECT_FALSE(later.IsPrimary());

    // The line break inside the link is dropped on the way, since an end of line is what finishes
    // a hand-over. The first therefore hears one link, "…id=7second line", and not two.
    EXPECT_EQ(HandOver(later, u"tambrel://page?id=7\nsecond line"_s), SingleInstance::Answer::Taken);
    // An empty link is still an activation: subscribers are called with an empty string, which is
    // the second entry expected below.
    EXPECT_EQ(HandOver(later, {}), SingleInstance::Answer::Taken);

    EXPECT_EQ(links, (QStringList{u"tambrel://page?id=7second line"_s, QString()}));
}

TEST_F(OneProcessPerFolder, TheFirstTakesABackgroundRunOfALaterStart) {
    SingleInstance first(folders_(u"data"_s));
    int requested = 0;
    QStringList links;
    const Subscription running = first.BackgroundRunRequested.Subscribe([&] { ++requested; });
    const Subscription receiving = first.Activated.Subscribe([&](const QString& link) { links << link; });
    const SingleInstance later(folders_(u"data"_s));

    EXPECT_EQ(HandOverBackgroundRun(later), SingleInstance::Answer::Taken);

    EXPECT_EQ(requested, 1);
    EXPECT_TRUE(links.isEmpty()) << "A background run brings no window up.";
}

TEST_F(OneProcessPerFolder, ARunWithoutAWindowSendsALaterStartToWaitForItsEnd) {
    // Held in an optional so that the test can end this instance halfway through while the later
    // one lives on.
    std::optional<SingleInstance> first(std::in_place, folders_(u"data"_s));
    first->SendLaterStartsAway();
    int waiting = 0;
    int requested = 0;
    const Subscription sending = first->LaterStartWaiting.Subscribe([&] { ++waiting; });
    const Subscription running = first->BackgroundRunRequested.Subscribe([&] { ++requested; });
    // A start that is told to wait keeps its link, so the first must not raise Activated for it as
    // well.
    const Subscription receiving = first->Activated.Subscribe([](const QString&) { ADD_FAILURE(); });
    SingleInstance later(folders_(u"data"_s));

    EXPECT_EQ(HandOver(later, u"tambrel://page?id=7"_s), SingleInstance::Answer::Wait);
    EXPECT_EQ(waiting, 1);
    EXPECT_EQ(HandOverBackgroundRun(later), SingleInstance::Answer::Taken) << "The same run.";
    EXPECT_EQ(requested, 1);
    // The first still holds the folder, so the wait runs out after 100 ms and leaves the later
    // instance as it was, able to try again below.
    EXPECT_FALSE(later.WaitToBePrimary(std::chrono::milliseconds(100)));

    first.reset();
    ASSERT_TRUE(later.WaitToBePrimary(std::chrono::seconds(5)));
    EXPECT_TRUE(later.IsPrimary());
    QStringList links;
    const Subscription taking = later.Activated.Subscribe([&](const QString& link) { links << link; });
    const SingleInstance third(folders_(u"data"_s));
    EXPECT_EQ(HandOver(third, {}), SingleInstance::Answer::Taken) << "It listens now.";
    EXPECT_EQ(links, QStringList{QString()});
}

TEST_F(OneProcessPerFolder, RefusesAHandOverWithoutAnEndOfLineOnceItIsTooLong) {
    const LogCapture log;
    SingleInstance first(folders_(u"data"_s));
    QStringList links;
    const Subscription receiving = first.Activated.Subscribe([&](const QString& link) { links << link; });

    QLocalSocket flood;
    flood.connectToServer(SocketPath());
    WaitUntil([&] { return flood.state() == QLocalSocket::ConnectedState; });
    // One mebibyte without an end of line never completes a hand-over. The receiver has to give up
    // by itself and disconnect, which is what the next wait observes from the sender's side.
    flood.write(QByteArray(1024 * 1024, 'a'));
    WaitUntil([&] { return flood.state() == QLocalSocket::UnconnectedState; }, std::chrono::seconds(10));

    EXPECT_TRUE(log.Contains(LogLevel::Warn, u"Refused a later start's hand-over"_s)) << log.Text().toStdString();
    EXPECT_TRUE(links.isEmpty());
    const SingleInstance later(folders_(u"data"_s));
    EXPECT_EQ(HandOver(later, u"tambrel://page?id=8"_s), SingleInstance::Answer::Taken) << "It still listens.";
    EXPECT_EQ(links, QStringList{u"tambrel://page?id=8"_s});
}

TEST_F(OneProcessPerFolder, ClosesConnectionsThatSayNothingAndNeverLetsThemKeepALaterStartOut) {
    const LogCapture log;
    ManualTimers timers;
    SingleInstance first(folders_(u"data"_s));
    QStringList links;
    const Subscription receiving = first.Activated.Subscribe([&](const QString& link) { links << link; });
    const auto connectSilently = [&] {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(SocketPath());
        WaitUntil([&] { return socket->state() == QLocalSocket::ConnectedState; });
        return socket;
    };
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int each = 0; each < SingleInstance::MaxWaitingConnections; ++each) {
        silent.push_back(connectSilently());
        // Accepted, and its patience runs.
        WaitUntil([&] { return timers.PendingDelays().size() == silent.size(); });
    }
    const auto isClosed = [](const auto& socket) { return socket->state() == QLocalSocket::UnconnectedState; };

    // With every place taken by silence, a later start is still heard at once: it takes the place of the one that
    // has waited longest. So does a further silent one, once the places are full again.
    const SingleInstance later(folders_(u"data"_s));
    // The hand-over pushes out silent[0] and gives its place back when it is done, so one place is
    // free afterwards.
    EXPECT_EQ(HandOver(later, u"tambrel://page?id=8"_s), SingleInstance::Answer::Taken);
    EXPECT_EQ(links, QStringList{u"tambrel://page?id=8"_s});
    WaitUntil([&] { return isClosed(silent[0]); });
    // The first of these two fills the free place and the second pushes out silent[1]. The
    // connections from index 2 onwards stay open.
    for (int more = 0; more < 2; ++more)
        silent.push_back(connectSilently());
    WaitUntil([&] { return isClosed(silent[1]); });
    EXPECT_TRUE(std::ranges::none_of(silent.begin() + 2, silent.end(), isClosed));
    EXPECT_TRUE(log.Contains(LogLevel::Warn, u"Closed the connection that had waited longest"_s))
        << log.Text().toStdString();

    // The others are closed once their patience is over, and one that speaks at once is not closed after it.
    timers.Advance(SingleInstance::ConnectionPatience);
    WaitUntil([&] { return std::ranges::all_of(silent, isClosed); });
    EXPECT_TRUE(log.Contains(LogLevel::Warn, u"Closed a connection that handed nothing over within 5 s"_s))
        << log.Text().toStdString();
    EXPECT_EQ(HandOver(later, u"tambrel://page?id=9"_s), SingleInstance::Answer::Taken);
    EXPECT_EQ(links, (QStringList{u"tambrel://page?id=8"_s, u"tambrel://page?id=9"_s}));
    timers.Advance(SingleInstance::ConnectionPatience);
    // MaxWaitingConnections + 2 silent sockets were opened and two were pushed out, so exactly
    // MaxWaitingConnections ran out of patience. A higher count would mean that the hand-over of
    // id=9 was also timed out by the second advance.
    EXPECT_EQ(log.Text().count(u"handed nothing over"_s), SingleInstance::MaxWaitingConnections);
}

/// No runtime folder that the user can use, and a temporary folder that all may write.
class OneProcessPerFolderWithoutRuntimeFolder : public OneProcessPerFolder {
protected:
    OneProcessPerFolderWithoutRuntimeFolder() {
        FileSystem::CreateDirectories(shared_);
        // Qt's permission flags use one hexadecimal digit each for owner, user, group and others,
        // so this value grants reading, writing and entering to everybody.
        QFile::setPermissions(shared_, QFileDevice::Permissions(0x7777));
        // The desktop names no runtime folder, and where one would be made in the temporary folder, something else
        // is, as when another user was first there.
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", shared_.toUtf8());
        // A plain file under the name that Qt would use for its fallback folder makes that folder
        // impossible to create, so Qt reports no runtime location.
        QFile(JoinPath(shared_, u"runtime-"_s + QString::fromLocal8Bit(::getpwuid(::getuid())->pw_name)))
            .open(QIODevice::WriteOnly);
    }
    ~OneProcessPerFolderWithoutRuntimeFolder() override { qputenv("TMPDIR", previousTemporary_); }

    const QByteArray previousTemporary_ = qgetenv("TMPDIR");
    const QString shared_ = folders_(u"shared"_s);
};

TEST_F(OneProcessPerFolderWithoutRuntimeFolder, TheSocketStaysInTheUsersOwnFolder) {
    // Without this precondition the test would pass for the wrong reason, with the socket in an
    // ordinary runtime folder.
    ASSERT_TRUE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty());
    const SingleInstance first(folders_(u"data"_s));
    const SingleInstance later(folders_(u"data"_s));
    ASSERT_TRUE(first.IsPrimary());

    EXPECT_EQ(HandOver(later, {}), SingleInstance::Answer::Taken);
    EXPECT_THAT(QDir(shared_).entryList({u"tambrel-*"_s}, QDir::AllEntries | QDir::System), testing::IsEmpty());
}

/// A runtime folder whose path is too long for a socket's.
class OneProcessPerFolderWithoutSocket : public OneProcessPerFolder {
protected:
    // Linux limits a socket's path to 108 bytes, while a single folder name may have 255. A name
    // of 120 characters can therefore be created, but no socket inside it can be bound.
    OneProcessPerFolderWithoutSocket() : OneProcessPerFolder(QString(120, u'r')) {}
};

TEST_F(OneProcessPerFolderWithoutSocket, TheFirstStartStillServesTheFolder) {
    const LogCapture log;
    const SingleInstance first(folders_(u"data"_s));
    const SingleInstance later(folders_(u"data"_s));

    EXPECT_TRUE(first.IsPrimary()) << "It holds the folder, though a later start cannot reach it.";
    EXPECT_TRUE(log.Contains(LogLevel::Warn, u"A later start cannot reach this one"_s)) << log.Text().toStdString();
    EXPECT_FALSE(later.IsPrimary());
    // Called directly and not through the helper: nobody listens, so this thread has nothing to
    // answer meanwhile, and the call ends with its 200 ms.
    EXPECT_EQ(later.HandOver({}, std::chrono::milliseconds(200)), SingleInstance::Answer::NoAnswer);
}

} // namespace
} // namespace Korvid
