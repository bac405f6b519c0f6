/*
 * Checks how UserManagerTimer installs and removes a systemd user timer, and how BackgroundUnits
 * writes the unit texts. The timer writes its files into a temporary folder and calls a fake
 * service manager on a private bus, which records the calls and fails those that a test names.
 * Registering writes, reloads, enables and restarts; unregistering stops, disables, deletes and
 * reloads. The reload is recorded with whether the timer file existed, which ties the file work to
 * the order of the calls.
 */
#include "platform/background/UserManagerTimer.h"

#include "platform/FakeServiceManager.h"
#include "platform/PrivateBus.h"
#include "platform/TestFolder.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The space in the program's path makes the quotes in the expected ExecStart line necessary.
const BackgroundCommand Command{.Program = u"/opt/Tambrel 1/bin/tambrel"_s,
                                .Arguments = {u"-background"_s},
                                .Environment = {u"XDG_DATA_HOME=/home/maya/.local/share"_s}};

class UserManagerTimerTest : public testing::Test {
protected:
    // The manager is not offered by the fixture itself, so a test that leaves this out has a bus
    // without a service manager.
    void OfferManager() { bus_.Offer(u"org.freedesktop.systemd1"_s, u"/org/freedesktop/systemd1"_s, manager_); }

    QString Unit(const char* name) const { return units_(QString::fromLatin1(name)); }

    PrivateBus bus_;
    // Must come before the manager and the timer, whose initializers already ask for paths in this
    // folder.
    const TestFolder units_;
    FakeServiceManager manager_{Unit(BackgroundUnits::TimerName)};
    UserManagerTimer timer_{bus_.Client, units_(), Command};
};

TEST_F(UserManagerTimerTest, RegisteringWritesTheUnitsThenEnablesAndRestartsTheTimer) {
    OfferManager();

    AwaitCompletion(timer_.RegisterAsync(15min));

    // The files must be there before the reload, or the manager would not know the units that it
    // is asked to enable and start.
    EXPECT_THAT(manager_.Calls,
                ElementsAre(u"Reload with the units"_s,
                            Format("EnableUnitFiles {} runtime=false force=true", Unit(BackgroundUnits::TimerName)),
                            u"RestartUnit tambrel-background.timer replace"_s));
    // OnActiveSec brings the first run 15 minutes after the timer starts; OnUnitActiveSec repeats
    // it 15 minutes after the service was last started. With the first alone there would be one
    // run.
    EXPECT_EQ(units_.Read(u"tambrel-background.timer"_s), "[Unit]\n"
                                                          "Description=Tambrel's background synchronization\n"
                                                          "\n"
                                                          "[Timer]\n"
                                                          "OnActiveSec=15min\n"
                                                          "OnUnitActiveSec=15min\n"
                                                          "Unit=tambrel-background.service\n"
                                                          "\n"
                                                          "[Install]\n"
                                                          "WantedBy=timers.target\n");
    EXPECT_EQ(units_.Read(u"tambrel-background.service"_s),
              "[Unit]\n"
              "Description=Tambrel's background synchronization, one run\n"
              "\n"
              "[Service]\n"
              "Type=exec\n"
              "Environment=\"XDG_DATA_HOME=/home/maya/.local/share\"\n"
              "ExecStart=\"/opt/Tambrel 1/bin/tambrel\" \"-background\"\n"
              "RuntimeMaxSec=60min\n");
}

TEST_F(UserManagerTimerTest, UnregisteringStopsDisablesAndRemovesTheUnits) {
    OfferManager();
    AwaitCompletion(timer_.RegisterAsync(15min));
    // The fake manager makes no links when it enables a unit, so the test puts one there.
    // Unregistering has to remove it as well.
    units_.Write(u"timers.target.wants/tambrel-background.timer"_s, "a link that the manager made");
    manager_.Calls.clear();
    // Stopping a timer that the manager has not loaded, as after a reboot without the user's login.
    manager_.Failures[u"StopUnit"_s] = u"org.freedesktop.systemd1.NoSuchUnit"_s;

    AwaitCompletion(timer_.UnregisterAsync());

    // The final reload finds no timer file, so the units are deleted before it. Disabling takes
    // the unit's name, while enabling took its full path.
    EXPECT_THAT(manager_.Calls,
                ElementsAre(u"StopUnit tambrel-background.timer replace"_s,
                            u"DisableUnitFiles tambrel-background.timer runtime=false"_s, u"Reload without them"_s));
    EXPECT_TRUE(units_.Files().isEmpty()) << units_.Files().join(u' ').toStdString();
}

TEST_F(UserManagerTimerTest, WithoutAManagerNothingIsWrittenAndWhatIsLeftIsRemoved) {
    // The manager is looked for before the files are written, so a failed registration leaves
    // nothing behind.
    EXPECT_THROWS(Await(timer_.RegisterAsync(15min)), NotSupportedException, "no service manager");
    EXPECT_TRUE(units_.Files().isEmpty());

    units_.Write(u"tambrel-background.timer"_s, "left by an earlier login");
    units_.Write(u"tambrel-background.service"_s, "left by an earlier login");
    units_.Write(u"other.service"_s, "the user's own");
    // Cleaning up needs no manager and does not throw without one. It removes the two units by
    // name and spares the other service in the same folder.
    AwaitCompletion(timer_.UnregisterAsync());
    EXPECT_THAT(units_.Files(), ElementsAre(u"other.service"_s));

    UserManagerTimer withoutBus(QDBusConnection(u"none"_s), units_(), Command);
    EXPECT_THROWS(Await(withoutBus.RegisterAsync(15min)), NotSupportedException, "no service manager");
}

TEST_F(UserManagerTimerTest, AFailureOfTheManagerNamesIt) {
    OfferManager();
    manager_.Failures[u"EnableUnitFiles"_s] = u"org.freedesktop.systemd1.UnitNotFound"_s;

    EXPECT_THROWS(Await(timer_.RegisterAsync(15min)), IOException,
                  "org.freedesktop.systemd1.UnitNotFound: the service manager's EnableUnitFiles failed: refused by the "
                  "test");
    // The fake records a call before it fails it, so the two are Reload and the failing
    // EnableUnitFiles. RestartUnit is never reached.
    EXPECT_EQ(manager_.Calls.size(), 2) << "Nothing is started after the failure.";

    // The assignment drops the earlier failure. Stopping may fail with NoSuchUnit, as shown above,
    // but not with a denied access.
    manager_.Failures = {{u"StopUnit"_s, u"org.freedesktop.DBus.Error.AccessDenied"_s}};
    EXPECT_THROWS(Await(timer_.UnregisterAsync()), IOException, "AccessDenied");
}

TEST_F(UserManagerTimerTest, AMaskedTimerOrARefusingPolicyDeniesTheBackground) {
    OfferManager();
    // A masked unit or a denied access turns into BackgroundAccessDeniedException whichever call
    // meets it, unlike the UnitNotFound above, which stays an IOException.
    const std::pair<const char*, const char*> cases[] = {
        {"EnableUnitFiles", "org.freedesktop.systemd1.UnitMasked"},
        {"RestartUnit", "org.freedesktop.systemd1.UnitMasked"},
        {"Reload", "org.freedesktop.DBus.Error.AccessDenied"},
    };
    for (const auto& [method, error] : cases) {
        manager_.Failures = {{QString::fromLatin1(method), QString::fromLatin1(error)}};
        try {
            Await(timer_.RegisterAsync(15min));
            // Reached when nothing was thrown. An exception of another type leaves the test and
            // fails it too.
            ADD_FAILURE() << method << " refused with " << error << " did not deny the background.";
        } catch (const BackgroundAccessDeniedException& denied) {
            EXPECT_EQ(denied.Status(), QString::fromLatin1(error));
            EXPECT_THAT(denied.Message().toStdString(), HasSubstr(method));
        }
    }
}

TEST_F(UserManagerTimerTest, TheUsersMaskInTheUnitFolderStaysThroughRegisteringAndUnregistering) {
    OfferManager();
    for (const char* masked : {BackgroundUnits::TimerName, BackgroundUnits::ServiceName}) {
        // A link to /dev/null in the place of a unit is how systemd marks it as masked. Writing
        // the unit here would replace the user's choice.
        ASSERT_TRUE(QFile::link(u"/dev/null"_s, Unit(masked)));

        try {
            Await(timer_.RegisterAsync(15min));
            ADD_FAILURE() << "A mask of " << masked << " did not deny the background.";
        } catch (const BackgroundAccessDeniedException& denied) {
            EXPECT_EQ(denied.Status(), u"org.freedesktop.systemd1.UnitMasked"_s);
        }
        // The mask is found in the folder before the manager is called at all.
        EXPECT_TRUE(manager_.Calls.isEmpty()) << manager_.Calls.join(u", "_s).toStdString();
        // A manager that refuses to disable the masked unit must not make unregistering fail.
        manager_.Failures[u"DisableUnitFiles"_s] = u"org.freedesktop.systemd1.UnitMasked"_s;
        AwaitCompletion(timer_.UnregisterAsync());

        EXPECT_EQ(QFileInfo(Unit(masked)).symLinkTarget(), u"/dev/null"_s) << masked;
        // The mask is the one file left: the other unit was not written, or did not stay.
        EXPECT_THAT(units_.Files(), ElementsAre(QString::fromLatin1(masked)));
        // Removes the link and not its target, so the second round starts with an empty folder and
        // masks the service alone.
        QFile::remove(Unit(masked));
        manager_.Calls.clear();
        manager_.Failures.clear();
    }
}

TEST(BackgroundUnits, TakeEveryWordLiterally) {
    const struct {
        QString Word;
        const char* Argument;
        const char* Assignment;
    } cases[] = {
        {u"-background"_s, R"("-background")", R"("-background")"},
        {u"a \"b\" \\c"_s, R"("a \"b\" \\c")", R"("a \"b\" \\c")"},
        // Specifiers everywhere, and variables in a command's arguments, would be expanded.
        {u"100% $HOME"_s, R"("100%% $$HOME")", R"("100%% $HOME")"},
        {u"Ärger"_s, R"("Ärger")", R"("Ärger")"},
    };
    // The same word goes in as an argument and as an environment entry, because the two escape
    // differently: "$HOME" is doubled in the argument and stays single in the assignment.
    for (const auto& [word, argument, assignment] : cases) {
        const BackgroundUnits units =
            BackgroundUnits::For({.Program = u"/usr/bin/tambrel"_s, .Arguments = {word}, .Environment = {word}}, 15min);
        // The line breaks at both ends make this match a whole line, so extra words after the
        // argument would fail.
        EXPECT_THAT(units.Service.toStdString(),
                    HasSubstr(Format("\nExecStart=\"/usr/bin/tambrel\" {}\n", argument).toStdString()));
        EXPECT_THAT(units.Service.toStdString(), HasSubstr(Format("\nEnvironment={}\n", assignment).toStdString()));
    }
    // A line break in a word would end the ExecStart line and turn the rest into a line of its
    // own, so it is refused.
    EXPECT_THROWS(BackgroundUnits::For({.Program = u"/usr/bin/tambrel"_s, .Arguments = {u"a\nb"_s}}, 15min),
                  ArgumentException, "control character");
}

TEST(BackgroundUnits, NameTheProgramThatIsThereWhateverItsPathHolds) {
    // The manager never expands variables in the program's own path: a doubled "$" there names another file.
    const TestFolder folder;
    const QString program = folder(u"Tambrel $HOME 100%/tambrel"_s);
    QDir().mkpath(QFileInfo(program).path());
    // A real executable has to lie at this path, because the check by systemd-analyze looks for
    // it.
    ASSERT_TRUE(QFile::copy(u"/bin/true"_s, program));
    const BackgroundUnits units = BackgroundUnits::For({.Program = program, .Arguments = {u"$HOME"_s}}, 15min);
    // The percent sign is doubled in the path and the dollar sign is not, so the folder reads
    // "Tambrel $HOME 100%%", while the argument becomes "$$HOME". The path is copied first because
    // replace changes the string it is called on.
    const QString line = u"\nExecStart=\""_s + QString(program).replace(u"%"_s, u"%%"_s) + u"\" \"$$HOME\"\n"_s;
    EXPECT_THAT(units.Service.toStdString(), HasSubstr(line.toStdString()));

    // The manager's own check of a unit finds the program.
    const QString analyze = QStandardPaths::findExecutable(u"systemd-analyze"_s);
    // The text has been checked by now, so a machine without the tool skips just the second
    // opinion.
    if (analyze.isEmpty())
        GTEST_SKIP() << "This machine has no systemd-analyze to check the unit with.";
    const QString unit = folder.Write(QString::fromLatin1(BackgroundUnits::ServiceName), units.Service);
    QProcess check;
    check.start(analyze, {u"verify"_s, unit});
    ASSERT_TRUE(check.waitForFinished(60'000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
}

TEST(BackgroundUnits, TheCommandOfThisProgramKeepsItsFolders) {
    // An optional tells a variable that was not set from one that was set to nothing, so it can be
    // put back exactly.
    const std::optional<QByteArray> previous =
        qEnvironmentVariableIsSet("XDG_DATA_HOME") ? std::optional(qgetenv("XDG_DATA_HOME")) : std::nullopt;
    qputenv("XDG_DATA_HOME", "/tmp/folders of the test");
    const BackgroundCommand command = BackgroundCommand::OfThisProgram();
    // Restored before the first check, so that a failing one cannot leave the changed folder to
    // the tests that follow.
    if (previous)
        qputenv("XDG_DATA_HOME", *previous);
    else
        qunsetenv("XDG_DATA_HOME");

    EXPECT_EQ(command.Program, QCoreApplication::applicationFilePath());
    EXPECT_EQ(command.Arguments, QStringList{u"-background"_s});
    // The value keeps its spaces without quotes here; quoting happens when the unit is written.
    EXPECT_TRUE(command.Environment.contains(u"XDG_DATA_HOME=/tmp/folders of the test"_s))
        << command.Environment.join(u' ').toStdString();
}

} // namespace
} // namespace Korvid
