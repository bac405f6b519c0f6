#include "support/core/Await.h"
#include "support/core/TestPaths.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <csignal>

namespace Korvid {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The real executable with a home of its own.
class Program : public testing::Test {
protected:
    ~Program() override {
        client_.kill();
        client_.waitForFinished();
    }

    void Start(const QByteArray& installation, const QStringList& arguments = {},
               const QString& platform = "offscreen") {
        QDir(home_.path()).mkpath("config/tambrel");
        QFile file(home_.filePath("config/tambrel/installation.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(installation) > 0 && file.flush());
        Prepare(client_, platform);
        client_.start(BuildPath("bin/tambrel"), arguments);
    }

    /// Another start over the same folders, to its end.
    void RunAnother(QProcess& process, const QStringList& arguments) const {
        Prepare(process);
        process.start(BuildPath("bin/tambrel"), arguments);
        ASSERT_TRUE(process.waitForFinished(20000));
    }

    void Prepare(QProcess& process, const QString& platform = "offscreen", const QString& display = {}) const {
        QDir(home_.path()).mkpath("runtime");
        QFile::setPermissions(home_.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        environment.insert("XDG_DATA_HOME", home_.filePath("data"));
        environment.insert("XDG_CACHE_HOME", home_.filePath("cache"));
        environment.insert("XDG_RUNTIME_DIR", home_.filePath("runtime"));
        environment.insert("QT_QPA_PLATFORM", platform);
        environment.insert("QT_QUICK_BACKEND", "software");
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        process.setProcessEnvironment(environment);
    }

    void WaitForLog(const std::string& text) const {
        WaitUntil([&] { return LogText().find(text) != std::string::npos; });
    }

    qsizetype Count(const char* text) const { return QString::fromStdString(LogText()).count(QLatin1String(text)); }

    std::string LogText() const {
        QFile file(home_.filePath("data/tambrel/logs/log.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
    }

    QTemporaryDir home_;
    QProcess client_;
};

TEST_F(Program, StartsItsViewAndItsLogInAPrivateFolder) {
    Start(R"({"formFactor": "phone"})");

    WaitUntil([&] { return LogText().find("Application resumed") != std::string::npos; });

    EXPECT_EQ(client_.state(), QProcess::Running);
    EXPECT_THAT(LogText(), Not(HasSubstr(".qml")));
    EXPECT_FALSE(QFile::permissions(home_.filePath("data/tambrel")) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Program, LoadsNothingOfTheBrowserOrOfTheMediaUntilTheyAreUsed) {
    Start("{}");
    WaitForLog("Application resumed");

    QFile maps(u"/proc/%1/maps"_s.arg(client_.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QStringList mapped = QString::fromUtf8(maps.readAll()).split(u'\n');
    for (const QString& library : {u"WebEngine"_s, u"Multimedia"_s, u"tambrel_media_devices"_s})
        EXPECT_THAT(mapped.filter(library), testing::IsEmpty()) << library;
}

TEST_F(Program, ABadSettingEndsItWithTheFileAndTheKey) {
    Start(R"({"formFactor": "watch"})");

    ASSERT_TRUE(client_.waitForFinished());

    EXPECT_EQ(client_.exitCode(), 1);
    const auto namesBoth = testing::AllOf(HasSubstr("tambrel/installation.json"), HasSubstr("formFactor"));
    EXPECT_THAT(client_.readAllStandardError().toStdString(), namesBoth);
    EXPECT_THAT(LogText(), namesBoth);
}

TEST_F(Program, OpensItsWindowOnAnXServer) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "This needs an X server, as under xvfb-run.";
    Start(R"({"formFactor": "desktop"})", {}, "xcb");
    WaitForLog("OnWindowVisibilityChanged true");

    // The window is drawn a little after it is shown. Its logo is light on a dark ground, where the screen is black.
    const QString path = BuildPath("screenshots/app/window-on-x.png");
    QDir().mkpath(QFileInfo(path).path());
    QImage shot;
    WaitUntil([&] {
        QProcess grab;
        Prepare(grab, "xcb");
        grab.start(BuildPath("bin/grab_screen"), {path});
        grab.waitForFinished();
        shot = QImage(path);
        return !shot.isNull() && shot.pixelColor(shot.width() / 2, shot.height() / 2) != QColor(Qt::black);
    });
    EXPECT_EQ(client_.state(), QProcess::Running);
}

TEST_F(Program, ALaterStartHandsItsLinkToTheFirstAndEnds) {
    Start("{}");
    WaitForLog("Application resumed");

    QProcess second;
    RunAnother(second, {"tambrel://page?id=7"});
    QProcess redirect;
    RunAnother(redirect, {"tambrelauth://callback?code=S3CRET"});

    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(redirect.exitCode(), 0);
    WaitForLog("Application link: a sign-in redirect");
    const std::string log = LogText();
    EXPECT_THAT(log, HasSubstr("Application link: tambrel://page?id=7"));
    EXPECT_THAT(log, Not(HasSubstr("S3CRET")));
    EXPECT_EQ(QString::fromStdString(log).count("Starting Session"), 1) << "The later starts opened no log.";
    EXPECT_EQ(client_.state(), QProcess::Running);
}

TEST_F(Program, AStartAfterACrashServesTheFolderAgain) {
    Start("{}");
    WaitForLog("Application resumed, continue");
    client_.kill();
    ASSERT_TRUE(client_.waitForFinished());

    Start("{}");

    WaitUntil([&] { return QString::fromStdString(LogText()).count("Starting Session") == 2; });
    WaitUntil([&] { return QString::fromStdString(LogText()).count("Application resumed, continue") == 2; });
    EXPECT_EQ(client_.state(), QProcess::Running);
}

TEST_F(Program, ALinkAtAColdStartIsFollowedOnceTheWindowIsShown) {
    Start("{}", {"-logLevel", "Info", "tambrel://page?id=7"});

    WaitForLog("Application link: tambrel://page?id=7");

    const std::string log = LogText();
    EXPECT_LT(log.find("OnWindowVisibilityChanged true"), log.find("Application link"));
    EXPECT_THAT(log, HasSubstr("Command line arguments: -logLevel Info \r\n"));
}

/// A test's own X server, with xdotool to find and work the windows on it.
class ProgramOnScreen : public Program {
protected:
    void SetUp() override {
        const QString server = QStandardPaths::findExecutable("Xvfb");
        xdotool_ = QStandardPaths::findExecutable("xdotool");
        if (server.isEmpty() || xdotool_.isEmpty())
            GTEST_SKIP() << "This needs Xvfb and xdotool.";
        // Without -noreset the server resets whenever its last client leaves, and drops a client that connects in that
        // moment, as a start right after an xdotool call.
        screen_.start(server, {"-displayfd", "1", "-noreset", "-screen", "0", "800x600x24", "-nolisten", "tcp"});
        WaitUntil([&] { return screen_.canReadLine(); });
        display_ = ":" + QString::fromLatin1(screen_.readLine()).trimmed();
    }
    ~ProgramOnScreen() override {
        screen_.kill();
        screen_.waitForFinished();
    }

    void StartOnScreen(QProcess& process) const {
        Prepare(process, "xcb", display_);
        process.start(BuildPath("bin/tambrel"), QStringList{});
    }
    QString Xdotool(const QStringList& arguments) const {
        QProcess tool;
        Prepare(tool, "xcb", display_);
        tool.start(xdotool_, arguments);
        tool.waitForFinished();
        return QString::fromLatin1(tool.readAllStandardOutput()).trimmed();
    }
    /// The first window of that title, waiting for one.
    QString WindowNamed(const QString& title) const {
        return Xdotool({"search", "--sync", "--name", "^" + title + "$"}).section(u'\n', 0, 0);
    }
    void WaitForError(QProcess& process, const QByteArray& text) const {
        QByteArray said;
        WaitUntil([&] { return (said += process.readAllStandardError()).contains(text); });
    }
    void Grab(const QString& path) const {
        QDir().mkpath(QFileInfo(path).path());
        QProcess grab;
        Prepare(grab, "xcb", display_);
        grab.start(BuildPath("bin/grab_screen"), {path});
        grab.waitForFinished();
    }

private:
    QProcess screen_;
    QString display_;
    QString xdotool_;
};

// A start from the desktop shows nobody its standard error output, so a first process that is stuck has to be told in
// a box, which stays until the user closes it.
TEST_F(ProgramOnScreen, ALaterStartThatIsNotAnsweredSaysSoInABoxUntilTheUserClosesIt) {
    Start("{}");
    WaitForLog("Application resumed");
    ASSERT_GT(client_.processId(), 0) << "a signal to process 0 would reach the whole group";
    ::kill(static_cast<pid_t>(client_.processId()), SIGSTOP);
    QProcess later;
    StartOnScreen(later);
    WaitForError(later, "and does not answer.");

    const QString box = WindowNamed("Tambrel");
    ASSERT_FALSE(box.isEmpty());
    EXPECT_EQ(later.state(), QProcess::Running) << "It waits for the user.";
    Grab(BuildPath("screenshots/app/start-failure.png"));

    Xdotool({"windowfocus", "--sync", box, "key", "Return"});
    ASSERT_TRUE(later.waitForFinished(10000));
    EXPECT_EQ(later.exitCode(), 1);
}

// Every start that fails before its window says why in the box; while it waits for the user, the folder is free.
TEST_F(ProgramOnScreen, AStartThatFailsHoldsNoFolderWhileItsBoxIsShown) {
    Start(R"({"formFactor": "watch"})");
    ASSERT_TRUE(client_.waitForFinished());
    QProcess failed;
    StartOnScreen(failed);
    WaitForError(failed, "formFactor");
    ASSERT_FALSE(WindowNamed("Tambrel").isEmpty());

    QProcess next;
    RunAnother(next, {});
    EXPECT_EQ(next.exitCode(), 1) << "It served the folder itself and failed as well, instead of handing over.";
    EXPECT_THAT(next.readAllStandardError().toStdString(), HasSubstr("formFactor"));
    EXPECT_EQ(failed.state(), QProcess::Running);
}

TEST_F(Program, ATerminationSignalClosesItInOrder) {
    // SIGTERM alone, as the window manager or a user sends it; SIGTERM and SIGHUP at once, as the login manager ends
    // the session; SIGHUP alone, as a terminal that goes sends it.
    const std::vector<std::vector<int>> ways{{SIGTERM}, {SIGTERM, SIGHUP}, {SIGHUP}};
    for (const auto& signals : ways) {
        SCOPED_TRACE(testing::PrintToString(signals));
        const qsizetype startsBefore = Count("Application resumed");
        const qsizetype closesBefore = Count("SyncThread Disposed");
        Start("{}");
        WaitUntil([&] { return Count("Application resumed") > startsBefore; });

        ASSERT_GT(client_.processId(), 0) << "a signal to process 0 would reach the whole group";
        for (const int number : signals)
            ::kill(static_cast<pid_t>(client_.processId()), number);

        ASSERT_TRUE(client_.waitForFinished(20000));
        EXPECT_EQ(client_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(client_.exitCode(), 0);
        EXPECT_EQ(Count("SyncThread Disposed"), closesBefore + 1);
    }
}

// Signals that keep coming while it closes, as a session's end or an impatient user sends them, change nothing: the
// close goes on in order up to the process's end, whichever moment of it each one meets.
TEST_F(Program, TerminationSignalsDuringTheCloseLeaveItToEndInOrder) {
    Start("{}");
    WaitForLog("Application resumed");

    const auto process = static_cast<pid_t>(client_.processId());
    ASSERT_GT(process, 0) << "a signal to process 0 would reach the whole group";
    const int signals[] = {SIGTERM, SIGHUP, SIGINT};
    bool ended = false;
    for (int sent = 0; !ended && sent < 30000; ++sent) {
        ::kill(process, signals[sent % std::size(signals)]);
        ended = client_.waitForFinished(1);
    }

    ASSERT_TRUE(ended);
    EXPECT_EQ(client_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client_.exitCode(), 0);
    EXPECT_EQ(Count("SyncThread Disposed"), 1);
}

} // namespace
} // namespace Korvid
