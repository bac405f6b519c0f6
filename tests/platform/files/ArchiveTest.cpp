#include "foundation/logging/Logger.h"
#include "platform/TestFolder.h"
#include "platform/files/FileManager.h"
#include "platform/files/ZipArchive.h"
#include "platform/files/ZipWriter.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"

#include <QScopeGuard>

#include <sys/resource.h>

#include <csignal>
#include <thread>

namespace Korvid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ArchiveTest : public testing::Test {
protected:
    /// Each entry holds its own name, many times.
    static QByteArray Zip(const QStringList& names) {
        const TestFolder scratch;
        ZipWriter writer(scratch("a.zip"));
        for (const QString& name : names)
            writer.AddBytes(name, name.endsWith(u'/') ? QByteArray() : name.toUtf8().repeated(1000));
        writer.Commit();
        return scratch.Read("a.zip");
    }

    void Extract(const QByteArray& zip) {
        ZipArchive archive = ZipArchive::FromBytes(zip);
        files.ExtractArchiveToDirectory(archive, folder("out"));
    }

    TestFolder folder;
    FileManager files{folder()};
};

TEST_F(ArchiveTest, ExtractsFoldersAndNeverOverwrites) {
    Extract(Zip({"index.js", "empty/", "a/b/grün.json", "win\\style.txt"}));

    EXPECT_THAT(folder.Files(), ElementsAre("out/a/b/grün.json", "out/index.js", "out/win/style.txt"));
    EXPECT_TRUE(files.DirectoryExists(folder("out/empty")));
    EXPECT_EQ(folder.Read("out/index.js"), QByteArray("index.js").repeated(1000));

    folder.Write("out/index.js", "mine");
    EXPECT_THROWS(Extract(Zip({"before", "index.js"})), IOException, "index.js");
    EXPECT_EQ(folder.Read("out/index.js"), "mine");
    EXPECT_TRUE(files.FileExists(folder("out/before")));
}

TEST_F(ArchiveTest, AnExtractionThatRunsOutOfRoomSaysWhy) {
    // A size limit stands in for a full disk: the system takes a write only in part, as when the disk fills up during
    // it, and refuses the rest. The part came without a reason, and the failure read "Unknown error".
    const QByteArray zip = Zip({"small.txt", "index.js"});
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{5000, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &usual); });
    EXPECT_THROWS(Extract(zip), IOException, "Could not write: File too large");
    // Direct writes, large and small, alike.
    for (const qsizetype size : {6000, 300'000}) {
        const auto file = files.OpenFile(folder(Format("direct-{}", size)), FileMode::CreateNew, FileAccess::Write);
        EXPECT_THROWS(WriteAll(*file, QByteArray(size, 'x')), IOException, "Could not write: File too large");
    }
    EXPECT_THROWS(Await(files.WriteToFileAsync(folder("saved"), QByteArray(6000, 'x'))), IOException,
                  Format("Could not write '{}': File too large", folder("saved")));
}

TEST_F(ArchiveTest, AnEntryThatLeadsOutsideFailsBeforeAnythingIsWritten) {
    files.CreateDirectory(folder("out"));
    files.CreateDirectory(folder("out-sibling"));
    QFile::link(folder("out-sibling"), folder("out/link"));

    for (const QString& name : {u"../evil"_s, u"a/../../evil"_s, u"..\\evil"_s, folder("evil"), u"link/evil"_s}) {
        EXPECT_THROWS(Extract(Zip({"harmless", name})), IOException, "outside");
        EXPECT_THAT(folder.Files(), IsEmpty());
    }
}

TEST_F(ArchiveTest, DamageIsAnError) {
    const QByteArray zip = Zip({"index.js"});
    QByteArray flipped = zip;
    flipped[50] = char(~flipped[50]);

    for (const QByteArray& damaged : {QByteArray(), zip.chopped(10), flipped})
        EXPECT_THROWS(Extract(damaged), IOException, "cannot be read");
    EXPECT_THAT(folder.Files(), IsEmpty());
}

TEST_F(ArchiveTest, ZipsOneFileButNotOverAnother) {
    const LogCapture log;
    const FileInfo photo(folder.Write("deep/photo.jpg", "pixels"));

    Await(files.ZipFileInfoAsync(photo, folder("a.zip")));

    EXPECT_THROW(Await(files.ZipFileInfoAsync(photo, folder("a.zip"))), IOException);
    EXPECT_TRUE(log.Contains("Zipping of file failed."));
    EXPECT_EQ(ZipArchive::FromFile(folder("a.zip")).ReadEntry("photo.jpg"), "pixels");
}

TEST_F(ArchiveTest, LogArchiveHoldsTheLogFilesOldestFirst) {
    const LogCapture log(LogLevel::Warn, folder("logs"));
    const auto entries = [&] { return ZipArchive::FromFile(Await(files.ZipLogFilesAsync()).value()).EntryNames(); };

    EXPECT_EQ(Await(files.ZipLogFilesAsync()), std::nullopt);
    EXPECT_TRUE(log.Contains("Log files could not be found."));
    EXPECT_TRUE(log.Contains("The archive with log files could not be created."));

    folder.Write("logs/other.TXT", "");
    EXPECT_THAT(entries(), IsEmpty());

    const QFileInfo oldest(folder.Write("logs/z.txt", "old"));
    WaitUntil([&] { return QFileInfo(folder.Write("logs/log.txt", "")).lastModified() > oldest.lastModified(); });
    EXPECT_THAT(entries(), ElementsAre("z.txt", "log.txt"));
}

TEST_F(ArchiveTest, TheLogArchiveLeavesOutTheLinesOfUsageEventsWhichNameControlsByTheirRecords) {
    const LogCapture log(LogLevel::Warn, folder("logs"));
    // As the telemetry writes a usage event: its private properties, such as a card's order, stay on the device.
    folder.Write("logs/log.txt",
                 "10:31:10 [INF] Sync started\n"
                 "10:31:11 [INF] Tracking Event: Cards\\nCard Name: 9f2c\\nCard Name: orders.Pump 4711\n"
                 "10:31:12 [INF] Sync done, 3 records\r\n"
                 "10:31:13 [INF] Tracking Event: Tabs\\nTab: Parts");
    ZipArchive archive = ZipArchive::FromFile(Await(files.ZipLogFilesAsync()).value());
    EXPECT_EQ(archive.ReadEntry(u"log.txt"_s), "10:31:10 [INF] Sync started\n10:31:12 [INF] Sync done, 3 records\r\n");
}

TEST_F(ArchiveTest, TheLogIsZippedWhileItGrowsAndRolls) {
    const auto logger = std::make_shared<Logger>(
        Logger::Options{.LogFile = {.Path = folder("logs"), .Size = 20'000, .MaxArchiveSize = 4}, .Version = "1"});
    const auto previous = Log::SetInstance(logger);
    const auto restore = qScopeGuard([&] { Log::SetInstance(previous); });
    Log::LogFatal("A line");
    std::atomic<int> written = 0;
    const std::jthread writer([&](std::stop_token stop) {
        while (!stop.stop_requested())
            Log::LogFatal("A line, number {}", ++written); // Fatal waits for the file, so no backlog builds up.
    });

    for (int round = 0; round < 20 || written < 2000; ++round) {
        const std::optional<QString> path = Await(files.ZipLogFilesAsync());
        ASSERT_TRUE(path);
        ZipArchive archive = ZipArchive::FromFile(*path);
        QByteArray text;
        for (const QString& name : archive.EntryNames())
            text += archive.ReadEntry(name).value();
        ASSERT_TRUE(text.contains("A line"));
    }
}

} // namespace
} // namespace Korvid
