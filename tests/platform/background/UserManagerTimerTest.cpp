#include "platform/background/UserManagerTimer.h"

#include "platform/FakeServiceManager.h"
#include "platform/PrivateBus.h"
#include "platform/TestFolder.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

const BackgroundCommand Command{.Program = u"/opt/Tambrel 1/bin/tambrel"_s,
                                .Arguments = {u"-background"_s},
                                .Environment = {u"XDG_DATA_HOME=/home/maya/.local/share"_s}};

class UserManagerTimerTest : public testing::Test {
protected:
    void OfferManager() { bus_.Offer(u"org.freedesktop.systemd1"_s, u"/org/freedesktop/systemd1"_s, manager_); }

    QString Unit(const char* name) const { return units_(QString::fromLatin1(name)); }

    PrivateBus bus_;
    const TestFolder units_;
    FakeServiceManager manager_{Unit(BackgroundUnits::TimerName)};
    UserManagerTimer timer_{bus_.Client, units_(), Command};
};

TEST_F(UserManagerTimerTest, RegisteringWritesTheUnitsThenEnablesAndRestartsTheTimer) {
    OfferManager();

    AwaitCompletion(timer_.RegisterAsync(15min));

    EXPECT_THAT(manager_.Calls,
                ElementsAre(u"Reload with the units"_s,
                            Format("EnableUnitFiles {} runtime=false force=true", Unit(BackgroundUnits::TimerName)),
                            u"RestartUnit tambrel-background.timer replace"_s));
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
    units_.Write(u"timers.target.wants/tambrel-background.timer"_s, "a link that the manager made");
    manager_.Calls.clear();
    // Stopping a timer that the manager has not loaded, as after a reboot without the user's login.
    manager_.Failures[u"StopUnit"_s] = u"org.freedesktop.systemd1.NoSuchUnit"_s;

    AwaitCompletion(timer_.UnregisterAsync());

    EXPECT_THAT(manager_.Calls,
                ElementsAre(u"StopUnit tambrel-background.timer replace"_s,
                            u"DisableUnitFiles tambrel-background.timer runtime=false"_s, u"Reload without them"_s));
    EXPECT_TRUE(units_.Files().isEmpty()) << units_.Files().join(u' ').toStdString();
}

TEST_F(UserManagerTimerTest, WithoutAManagerNothingIsWrittenAndWhatIsLeftIsRemoved) {
    EXPECT_THROWS(Await(timer_.RegisterAsync(15min)), NotSupportedException, "no service manager");
    EXPECT_TRUE(units_.Files().isEmpty());

    units_.Write(u"tambrel-background.timer"_s, "left by an earlier login");
    units_.Write(u"tambrel-background.service"_s, "left by an earlier login");
    units_.Write(u"other.service"_s, "the user's own");
    AwaitCompletion(timer_.UnregisterAsync());
    EXPECT_THAT(units_.Files(), ElementsAre(u"other.service"_s));

    UserManagerTimer withoutBus(QDBusConnection(u"none"_s), units_(), Command);
    EXPECT_THROWS(Await(withoutBus.RegisterAsync(15min)), NotSupportedException, "no service manager");
}

TEST_F(UserManagerTimerTest, AFailureOfTheManagerNamesIt) {
    OfferManager();
    manager_.Failures[u"EnableUnitFiles"_s] = u"org.freedesktop.systemd1.UnitMasked"_s;

    EXPECT_THROWS(Await(timer_.RegisterAsync(15min)), IOException,
                  "org.freedesktop.systemd1.UnitMasked: the service manager's EnableUnitFiles failed: refused by the "
                  "test");
    EXPECT_EQ(manager_.Calls.size(), 2) << "Nothing is started after the failure.";

    manager_.Failures = {{u"StopUnit"_s, u"org.freedesktop.DBus.Error.AccessDenied"_s}};
    EXPECT_THROWS(Await(timer_.UnregisterAsync()), IOException, "AccessDenied");
}

TEST(BackgroundUnits, TakeEveryWordLiterally) {
    const struct {
        QString Word;
        const char* Command;
        const char* Assignment;
    } cases[] = {
        {u"/usr/bin/tambrel"_s, R"("/usr/bin/tambrel")", R"("/usr/bin/tambrel")"},
        {u"a \"b\" \\c"_s, R"("a \"b\" \\c")", R"("a \"b\" \\c")"},
        // Specifiers and, in a command, variables would be expanded.
        {u"100% $HOME"_s, R"("100%% $$HOME")", R"("100%% $HOME")"},
        {u"Ärger"_s, R"("Ärger")", R"("Ärger")"},
    };
    for (const auto& [word, command, assignment] : cases) {
        const BackgroundUnits units = BackgroundUnits::For({.Program = word, .Environment = {word}}, 15min);
        EXPECT_THAT(units.Service.toStdString(), HasSubstr(Format("\nExecStart={}\n", command).toStdString()));
        EXPECT_THAT(units.Service.toStdString(), HasSubstr(Format("\nEnvironment={}\n", assignment).toStdString()));
    }
    EXPECT_THROWS(BackgroundUnits::For({.Program = u"/usr/bin/tambrel"_s, .Arguments = {u"a\nb"_s}}, 15min),
                  ArgumentException, "control character");
}

TEST(BackgroundUnits, TheCommandOfThisProgramKeepsItsFolders) {
    const std::optional<QByteArray> previous =
        qEnvironmentVariableIsSet("XDG_DATA_HOME") ? std::optional(qgetenv("XDG_DATA_HOME")) : std::nullopt;
    qputenv("XDG_DATA_HOME", "/tmp/folders of the test");
    const BackgroundCommand command = BackgroundCommand::OfThisProgram();
    if (previous)
        qputenv("XDG_DATA_HOME", *previous);
    else
        qunsetenv("XDG_DATA_HOME");

    EXPECT_EQ(command.Program, QCoreApplication::applicationFilePath());
    EXPECT_EQ(command.Arguments, QStringList{u"-background"_s});
    EXPECT_TRUE(command.Environment.contains(u"XDG_DATA_HOME=/tmp/folders of the test"_s))
        << command.Environment.join(u' ').toStdString();
}

} // namespace
} // namespace Korvid
