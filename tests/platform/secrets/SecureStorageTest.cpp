/*
 * Holds SecureStorage to one set of expectations with two stores: a file, chosen in the settings,
 * and the desktop's keyring, used with empty settings. One helper checks that secrets are kept and
 * another that calls fail, and both tests go through them. The keyring test starts itself again in
 * a separate desktop session, where it decides when a keyring exists and when it is locked.
 */
#include "platform/secrets/SecureStorage.h"

#include "foundation/settings/InstallationSettings.h"
#include "platform/TestFolder.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>

namespace Korvid {
namespace {

/// A bus that starts no services by itself, so that there is a keyring only once the test starts one.
constexpr auto BusConfiguration = R"(<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>
    <policy context="default"><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/></policy>
    </busconfig>)";

class SecureStorageTest : public testing::Test {
protected:
    // Each call makes a new storage, so a secret found through a second one was really stored and
    // not just remembered.
    SecureStorage Open(const QByteArray& settings, const QString& dataFolder = {}) const {
        return {InstallationSettings::FromJson(settings), folder(dataFolder)};
    }

    // Expects a store without "user" and a log that is still empty. It leaves `secret` stored
    // under "user", which the later steps of both tests build on.
    void ExpectKeepsSecrets(const QByteArray& settings) {
        SecureStorage storage = Open(settings);
        EXPECT_EQ(Await(storage.GetAsync("user")), std::nullopt);
        EXPECT_FALSE(Await(storage.RemoveAsync("user")));
        // Neither of these is awaited. The calls must take effect in the order in which they were
        // made, or "older" could win over `secret` in the check further down.
        Detach(storage.SetAsync("user", "older"));
        Detach(storage.SetAsync("user", secret));
        Await(storage.SetAsync("other", "x"));
        EXPECT_TRUE(Await(storage.RemoveAsync("other")));
        EXPECT_EQ(Await(storage.GetAsync("other")), std::nullopt);
        // Asking for or removing an unknown key is ordinary use and logs no error.
        EXPECT_EQ(log.Text(), "");

        EXPECT_THROW(Await(storage.SetAsync("user", QString())), ArgumentException);
        EXPECT_TRUE(log.Contains("Tried to set key: 'user'\nAlso the value is null or empty..."));
        for (const QString blank : {"", "  "}) {
            EXPECT_THROW(Await(storage.SetAsync(blank, secret)), ArgumentException);
            // Drops what the refused SetAsync logged, so the line found next comes from GetAsync,
            // which answers nothing for a blank key instead of throwing.
            log.Clear();
            EXPECT_EQ(Await(storage.GetAsync(blank)), std::nullopt);
            EXPECT_TRUE(log.Contains(Format("Tried to set key: '{}'", blank)));
        }
        // Also shows that the refused empty value did not replace the stored secret.
        EXPECT_EQ(Await(Open(settings).GetAsync("user")), secret);
        EXPECT_EQ(Await(Open(settings, "elsewhere").GetAsync("user")), std::nullopt);
    }

    void ExpectEveryCallFails(const QByteArray& settings, const QString& message) {
        SecureStorage storage = Open(settings);
        EXPECT_THROWS(Await(storage.GetAsync("user")), SecureStorageException, message);
        EXPECT_THROWS(Await(storage.SetAsync("user", secret)), SecureStorageException, message);
        EXPECT_THROWS(Await(storage.RemoveAsync("user")), SecureStorageException, message);
        // "t0ken" is part of the secret passed to SetAsync above; a failure must not carry it into
        // the log.
        EXPECT_FALSE(log.Contains("t0ken"));
        // ExpectKeepsSecrets requires an empty log and may run next.
        log.Clear();
    }

    /// Runs the current test again, in a desktop session of its own.
    void RerunInOwnSession() const {
        QProcess session;
        // Starts empty, so the child gets just the variables inserted here and nothing else of the
        // surrounding session.
        QProcessEnvironment environment;
        // Tells the child that it already has its session; without it the child would start
        // another one in turn.
        environment.insert("TAMBREL_OWN_SESSION", "1");
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR"})
            environment.insert(name, folder());
        for (const char* name : {"PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
            environment.insert(name, qEnvironmentVariable(name));
        session.setProcessEnvironment(environment);
        session.setProcessChannelMode(QProcess::MergedChannels);
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        session.start("dbus-run-session", {"--config-file", folder.Write("bus.conf", BusConfiguration), "--",
                                           QCoreApplication::applicationFilePath(),
                                           Format("--gtest_filter={}.{}", test.test_suite_name(), test.name())});
        ASSERT_TRUE(session.waitForFinished(120'000));
        const QByteArray output = session.readAll();
        // The exit code alone is not enough, as a run whose filter matches no test can end with 0
        // too.
        EXPECT_TRUE(session.exitCode() == 0 && output.contains("[  PASSED  ] 1 test")) << output.constData();
    }

    // The quotes and the "ü" show whether a store returns text unchanged.
    const QString secret = R"({"name": "Jürgen", "token": "t0ken"})";
    TestFolder folder;
    LogCapture log{LogLevel::Error};
};

TEST_F(SecureStorageTest, TheFileIsForItsOwnerOnlyAndItsDamageIsAnError) {
    const QByteArray settings = R"({"secretStore": "file"})";
    ExpectKeepsSecrets(settings);
    EXPECT_EQ(QFile::permissions(folder("secrets.json")) & (QFile::ReadGroup | QFile::ReadOther), 0);

    // Cut short by two bytes, empty, and valid JSON of the wrong kind. The good file is read once,
    // before the loop overwrites it.
    for (const QByteArray& damaged : {folder.Read("secrets.json").chopped(2), QByteArray(), QByteArray("[]")}) {
        folder.Write("secrets.json", damaged);
        ExpectEveryCallFails(settings, "secrets.json");
        // Not even SetAsync may overwrite a file that could not be read.
        EXPECT_EQ(folder.Read("secrets.json"), damaged);
    }
}

TEST_F(SecureStorageTest, AMissingOrLockedKeyringIsNeverTakenForAnEmptyOne) {
    if (!qEnvironmentVariableIsSet("TAMBREL_OWN_SESSION"))
        return RerunInOwnSession();
    const QString service = "org.freedesktop.secrets";
    // The session's bus starts no services, so there is no keyring yet.
    ExpectEveryCallFails("{}", "The keyring cannot be used");

    QProcess keyring;
    keyring.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    keyring.write("password");
    // The daemon reads the password up to the end of its input, so the channel has to be closed.
    keyring.closeWriteChannel();
    WaitUntil([&] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(service).value(); });
    ExpectKeepsSecrets("{}");
    // With the keyring in use, nothing is written to the data folder.
    EXPECT_THAT(folder.Files(), testing::IsEmpty());

    const QList<QDBusObjectPath> login{QDBusObjectPath("/org/freedesktop/secrets/collection/login")};
    QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(service, "/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "Lock")
        << QVariant::fromValue(login));
    // "user" is still in the locked keyring, so answering that there is no such secret would be
    // wrong.
    ExpectEveryCallFails("{}", "The keyring cannot be used");

    keyring.kill();
    keyring.waitForFinished();
}

} // namespace
} // namespace Korvid
