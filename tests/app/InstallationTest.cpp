/*
 * Installs the build into a temporary folder and checks the result there, first the desktop entry
 * and the icon as files, then the program by running it. The tests share the one installation, so
 * none may change it; the program run keeps its data in a folder of its own.
 */
#include "support/core/Await.h"
#include "support/core/TestPaths.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

/// `cmake --install` into a folder of its own, once for all tests here.
class Installation : public testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix_ = new QTemporaryDir;
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        // The prefix given here replaces the one that the build was configured with, so nothing is
        // written to the system's folders.
        install.start("cmake", {"--install", BuildPath(""), "--prefix", prefix_->path()});
        ASSERT_TRUE(install.waitForFinished(120000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
    }
    static void TearDownTestSuite() { delete std::exchange(prefix_, nullptr); }

    static QString Installed(const QString& path) { return prefix_->filePath(path); }

    static inline QTemporaryDir* prefix_ = nullptr;
};

TEST_F(Installation, MakesTheProgramTheHandlerOfBothLinkSchemes) {
    QFile file(Installed("share/applications/tambrel.desktop"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QMap<QString, QString> entry;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        // Splits at the first equals sign only, so a value may contain more of them: "Exec=tambrel
        // %u" gives "Exec" and "tambrel %u". Group headings have none and are skipped.
        if (line.contains('='))
            entry.insert(line.section('=', 0, 0), line.section('=', 1));
    }

    EXPECT_EQ(entry.value("Exec"), "tambrel %u");
    EXPECT_EQ(entry.value("Icon"), "tambrel");
    EXPECT_EQ(entry.value("MimeType").split(';', Qt::SkipEmptyParts),
              (QStringList{"x-scheme-handler/tambrel", "x-scheme-handler/tambrelauth"}));

    const QImage icon(Installed("share/icons/hicolor/scalable/apps/tambrel.svg"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(128, 128));
    EXPECT_EQ(icon.pixelColor(8, 8).alpha(), 0) << "Rounded corners.";
    EXPECT_EQ(icon.pixelColor(64, 64).alpha(), 255);
    QDir().mkpath(BuildPath("screenshots/app"));
    icon.scaled(256, 256).save(BuildPath("screenshots/app/icon.png"));
}

TEST_F(Installation, TheInstalledProgramStartsFromItsOwnFolder) {
    const QTemporaryDir home;
    QProcess client;
    auto environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        QDir().mkpath(home.filePath(variable));
        environment.insert(variable, home.filePath(variable));
    }
    // A runtime folder must belong to its user alone.
    QFile::setPermissions(home.filePath("XDG_RUNTIME_DIR"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    // Without this the program could find its libraries through the environment of the test run,
    // and a library missing from the installation would go unnoticed.
    environment.remove("LD_LIBRARY_PATH");
    client.setProcessEnvironment(environment);
    client.start(Installed("bin/tambrel"), {});

    // Opens the log anew each time, since it doesn't exist until the program has started it.
    WaitUntil([&] {
        QFile log(home.filePath("XDG_DATA_HOME/tambrel/logs/log.txt"));
        return log.open(QIODevice::ReadOnly) && log.readAll().contains("Application resumed");
    });
    // Asks the program to close rather than killing it, so the exit code covers its shutdown too.
    client.terminate();
    ASSERT_TRUE(client.waitForFinished(20000));
    EXPECT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();
}

} // namespace
} // namespace Korvid
