/*
 * Exercises FileManager on real files and on a stub HTTP server, comparing what it returns, throws
 * and logs with what is left on disk. Each test gets a new fixture, writes its starting files
 * through `folder`, calls `files`, and then reads contents or the list of files back through
 * `folder`, so a wrong side effect shows even when a call reports success. Failures are told apart
 * by exception type and by a piece of text such as the path. Asynchronous calls are awaited before
 * the next step, since later steps build on the files they leave.
 */
#include "platform/files/FileManager.h"

#include "platform/TestFolder.h"
#include "platform/files/DiskFullException.h"
#include "platform/files/FileNotFoundException.h"
#include "platform/files/FileStream.h"
#include "platform/http/HttpClientProvider.h"
#include "platform/http/HttpExceptions.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/http/StubHttpServer.h"
#include "support/logging/LogCapture.h"

#include <sys/resource.h>

#include <csignal>

namespace Korvid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

class FileManagerTest : public testing::Test {
protected:
    // Members are built in the order of declaration, and `files` takes its root from `folder`, so
    // `folder` has to stay first. Destruction runs the other way round, which ends the manager
    // before its folder.
    TestFolder folder;
    FileManager files{folder(), std::make_shared<HttpClientProvider>()};
    LogCapture log{LogLevel::Warn};
};

TEST_F(FileManagerTest, TellsFilesFromFolders) {
    const QString file = folder.Write("sub/a.txt", "x");

    EXPECT_TRUE(files.FileExists(file));
    // The null path names nothing. The last path holds a NUL after the name of an existing file:
    // cut at the NUL, as a system call would do, it would wrongly count as existing.
    for (const QString& path : {folder("sub"), folder("missing"), QString(), file + QChar() + "tail"})
        EXPECT_FALSE(files.FileExists(path)) << path.toStdString();
    EXPECT_TRUE(Await(files.FileExistsAsync(folder("sub"), "a.txt")));
    EXPECT_FALSE(Await(files.FileExistsAsync(folder(), "sub")));
    EXPECT_TRUE(Await(files.DirectoryExistsAsync(folder("sub"))));
    EXPECT_FALSE(Await(files.DirectoryExistsAsync(file)));
}

TEST_F(FileManagerTest, OpensByMode) {
    const QString path = folder("a.txt");
    // The stream is a temporary that dies at the end of its statement. So the text has reached the
    // file, and the file is free again, before the contents are read back.
    const auto write = [&](FileMode mode, const char* text) {
        files.OpenFile(path, mode, FileAccess::Write)->write(text);
        return folder.Read("a.txt");
    };

    EXPECT_THROWS(write(FileMode::Open, ""), IOException, path);
    EXPECT_THROWS(write(FileMode::Truncate, ""), IOException, path);
    EXPECT_EQ(write(FileMode::CreateNew, "12345"), "12345");
    EXPECT_THROWS(write(FileMode::CreateNew, ""), IOException, path);
    // The calls build on one another. OpenOrCreate keeps the old contents and writes from the
    // start, so "ab" over "12345" gives "ab345"; Append then adds "6" at the end. Create and
    // Truncate both drop what was there, but Truncate needs an existing file, as the failure above
    // shows.
    EXPECT_EQ(write(FileMode::OpenOrCreate, "ab"), "ab345");
    EXPECT_EQ(write(FileMode::Append, "6"), "ab3456");
    EXPECT_EQ(write(FileMode::Create, "new"), "new");
    EXPECT_EQ(write(FileMode::Truncate, "t"), "t");
    EXPECT_THROWS(files.OpenFile(folder(), FileMode::Open, FileAccess::Read), IOException, "folder");
}

TEST_F(FileManagerTest, TellsAMissingFileAndAFullDiskFromOtherFailures) {
    const QString file = folder.Write("a.txt", "x");
    // On Linux /dev/full can be opened like a file, but writing to it fails with "no space left".
    // The link brings it into the folder under an ordinary path.
    ASSERT_TRUE(QFile::link("/dev/full", folder("full")));
    // Handlers are tried in order, so the general IOException stands last; placed first, it would
    // also take the kinds derived from it.
    const auto kindOf = [](const std::function<void()>& failing) -> std::string {
        try {
            failing();
        } catch (const DiskFullException&) {
            return "full";
        } catch (const FileNotFoundException&) {
            return "missing";
        } catch (const IOException&) {
            return "other";
        }
        return "none";
    };
    // A missing parent folder counts as missing too, even for Create, which would make the file
    // itself. Using the file a.txt as a folder is a different failure, because the path is there
    // but of the wrong kind.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"missing", [&] { files.OpenFile(folder("missing.txt"), FileMode::Open, FileAccess::Read); }},
        {"missing", [&] { files.OpenFile(folder("missing/a.txt"), FileMode::Create, FileAccess::Write); }},
        {"missing", [&] { files.RenameFile(folder("missing.txt"), folder("b.txt")); }},
        {"other", [&] { files.OpenFile(file + "/b.txt", FileMode::Create, FileAccess::Write); }},
        {"full",
         [&] {
             const auto full = files.OpenFile(folder("full"), FileMode::Open, FileAccess::Write);
             WriteAll(*full, "x");
             // A single byte can wait in the stream's buffer, so the full disk may show only when
             // the buffer is flushed.
             Flush(*full);
         }},
    };
    for (const auto& [kind, failing] : cases)
        EXPECT_EQ(kindOf(failing), kind);
}

TEST_F(FileManagerTest, SharesOnlyWhatTheOpenerAllows) {
    const QString path = folder.Write("a.txt", "kept");
    {
        // OpenFile shares with nobody, even when it only reads. The block ends this hold before
        // the next open. The refused Create must also fail before it empties the file, since
        // "kept" is read back below.
        const auto exclusive = files.OpenFile(folder(), "a.txt", FileMode::Open, FileAccess::Read);
        EXPECT_THROWS(files.OpenFile(path, FileMode::Create, FileAccess::Write), IOException, "in use");
    }
    // GetFileStream lets other readers in while this one is open, but still refuses anyone who
    // wants to write.
    const auto reader = files.GetFileStream(path, FileMode::Open, FileAccess::Read);

    EXPECT_EQ(files.GetFileStream(path, FileMode::Open, FileAccess::Read)->readAll(), "kept");
    EXPECT_THROWS(files.GetFileStream(path, FileMode::Open, FileAccess::ReadWrite), IOException, "in use");
}

TEST_F(FileManagerTest, WritingReplacesTheWholeFileOrNothing) {
    const QString path = folder.Write("a.txt", "a much longer text");
    const QByteArray large(3'000'000, 'x');
    const auto rest = std::shared_ptr(OpenMemoryStream("skip:" + large));
    // Writing starts at the stream's current position: 5 skips "skip:", so exactly the 3,000,000
    // bytes of `large` must arrive.
    rest->seek(5);
    Await(files.WriteToFileAsync(path, rest));
    EXPECT_TRUE(folder.Read("a.txt") == large);
    // A shorter text after a long one would leave the old tail behind if the file were merely
    // overwritten from its start.
    Await(files.WriteToFileAsync(path, "short"));

    const CancellationSource cancelled;
    cancelled.Cancel();
    EXPECT_THROW(Await(files.WriteToFileAsync(path, "other", cancelled.Token())), OperationCanceledException);

    // A size limit stands in for a full disk.
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit tight{1000, limit.rlim_max};
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error instead. The limit holds for the whole process, so it is put back
    // before anything else is checked; keeping `rlim_max` is what allows raising it again.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    // Both sizes pass the limit of 1000 bytes. The smaller may fit into a buffer and fail late,
    // while the larger needs writing out on the way.
    for (const int size : {2000, 2'000'000})
        EXPECT_THROWS(Await(files.WriteToFileAsync(path, large.left(size))), IOException, path);
    setrlimit(RLIMIT_FSIZE, &limit);

    // One cancelled and two failed writes later, the last complete text is still there, and no
    // partial or temporary file lies beside it.
    EXPECT_EQ(folder.Read("a.txt"), "short");
    EXPECT_THAT(folder.Files(), ElementsAre("a.txt"));

    // The system ends a name at its NUL: the write would land in another file, "a".
    EXPECT_THROW(Await(files.WriteToFileAsync(folder() + u"/a\0b.txt"_s, "other")), IOException);
    EXPECT_THAT(folder.Files(), ElementsAre("a.txt"));
}

TEST_F(FileManagerTest, ReadsTextFromPathsUrisAndServers) {
    // The percent sign, hash and question mark mean something in a URL, so the path and its file
    // URL differ and both must lead to this file. The contents are a UTF-8 byte order mark, which
    // must not show in the text, and "grün".
    const QString path = folder.Write("50% #1?.txt", "\xEF\xBB\xBFgr\xC3\xBCn");
    StubHttpServer server;
    server.On("/a", StubHttpServer::Answer(200, "grün"));

    // The second file is UTF-16, little endian: two bytes of byte order mark and four characters
    // of two bytes each. The length 10 is given because the literal contains NULs, at which it
    // would otherwise end.
    for (const QString& source : {path, QUrl::fromLocalFile(path).toString(), server.Url("/a").toString(),
                                  folder.Write("wide.txt", QByteArray("\xFF\xFEg\0r\0\xFC\0n\0", 10))})
        EXPECT_EQ(Await(files.ReadAllTextFromFileAsync(source)), "grün") << source.toStdString();
    // The server has no answer set for "/b". Unlike a plain GetAsync, which returns error statuses
    // as answers, reading text turns one into an exception.
    EXPECT_THROW(Await(files.ReadAllTextFromFileAsync(server.Url("/b").toString())), HttpRequestException);
    EXPECT_THROWS(Await(files.ReadAllTextFromFileAsync("http://[")), NotSupportedException, "Cannot read file");
    EXPECT_THROWS(files.ReadAllTextFromFile(folder("missing")), IOException, "missing");
}

TEST_F(FileManagerTest, ListsAndDescribes) {
    for (const char* name : {"b.json", "a[1].json", ".hidden", "c.JSON", "sub.json/d.json"})
        folder.Write(name, "123");

    // Matching is case-sensitive, so c.JSON stays out, and the folder sub.json is no file although
    // its name fits.
    EXPECT_THAT(files.GetFileNames(folder(), "*.json"), ElementsAre(folder("a[1].json"), folder("b.json")));
    // Square brackets stand for themselves and the question mark for one character. Read as a
    // character set, "a[?]" would miss a[1].json.
    EXPECT_THAT(files.GetFileNames(folder(), "a[?].*"), ElementsAre(folder("a[1].json")));
    // Without a pattern the hidden file counts as well: b.json, a[1].json, .hidden and c.JSON.
    EXPECT_EQ(files.GetFileNames(folder()).size(), 4);
    EXPECT_THROW(files.GetFileNames(folder("missing")), IOException);

    const auto listing = Await(files.GetDirectoryListingAsync(folder()));
    // The listing adds the folder sub.json to the four files, but not the d.json inside it.
    ASSERT_EQ(listing.size(), 5u);
    EXPECT_EQ(listing[2].Length(), 3);
    EXPECT_EQ(listing[4].Type(), FileInfo::FileType::Directory);
    EXPECT_THROW(listing[4].Extension(), NotSupportedException);

    // A description can be had for a file that does not exist. Its name is split at the last dot,
    // so "report.v2.pdf" gives "report.v2" and ".pdf"; the length needs the file itself and
    // throws.
    const FileInfo missing = Await(files.GetFileInfoAsync(folder("report.v2.pdf")));
    EXPECT_EQ(missing.DisplayName(), "report.v2");
    EXPECT_EQ(missing.Extension(), ".pdf");
    EXPECT_EQ(missing.DirectoryName(), folder());
    EXPECT_THROW(missing.Length(), IOException);

    const DiskInfos disk = Await(files.GetDiskInfosAsync(folder()));
    EXPECT_GT(disk.Capacity, disk.FreeSpace);
    EXPECT_DOUBLE_EQ(disk.FreePercent, disk.FreeSpace / disk.Capacity * 100);
}

TEST_F(FileManagerTest, NeverReplacesATargetUnlessAsked) {
    const QString a = folder.Write("a", "A");
    const QString b = folder.Write("b", "B");
    folder.Write("full/c", "C");
    files.CreateDirectory(folder("x/y/empty"));

    EXPECT_THROWS(files.RenameFile(a, b), IOException, "already exists");
    EXPECT_THROWS(Await(files.CopyFileAsync(a, b, CopyMode::KeepExisting)), IOException, "already exists");
    EXPECT_THROW(Await(files.CreateFileAsync(b)), IOException);
    // The target is an empty folder on purpose: a POSIX rename silently replaces an empty
    // directory, so the refusal cannot be left to the system call.
    EXPECT_THROWS(files.MoveDirectory(folder("full"), folder("x/y/empty")), IOException, "already exists");
    EXPECT_TRUE(log.Contains("Could not move directory from " + folder("full")));
    EXPECT_EQ(folder.Read("b"), "B");

    // With Replace, b now holds "A", and that is what arrives under the name "renamed".
    Await(files.CopyFileAsync(a, b, CopyMode::Replace));
    files.RenameFile(b, folder("renamed"));
    files.MoveDirectory(folder("full"), folder("moved"));
    EXPECT_EQ(folder.Read("renamed"), "A");
    EXPECT_THAT(folder.Files(), ElementsAre("a", "moved/c", "renamed"));
}

TEST_F(FileManagerTest, CopiesATreeOverTheOldOneButNotOverItsSource) {
    folder.Write("source/deep/a", "A");
    // This file must be gone afterwards: the copy replaces the target tree and does not merge into
    // it.
    folder.Write("target/stale", "");

    Await(files.CopyAllRecursiveAsync(folder("source"), folder("target")));

    // The source itself, a folder inside it, and the folder around it. Clearing the last one to
    // make room would delete the source before it was copied.
    for (const char* target : {"source", "source/deep/inner", "."})
        EXPECT_THROW(Await(files.CopyAllRecursiveAsync(folder("source"), folder(target))), IOException);
    // A missing source has to be noticed before the old target is removed; target/deep/a is still
    // there below.
    EXPECT_THROW(Await(files.CopyAllRecursiveAsync(folder("missing"), folder("target"))), IOException);
    EXPECT_THAT(folder.Files(), ElementsAre("source/deep/a", "target/deep/a"));
}

TEST_F(FileManagerTest, DeletesWithoutFollowingLinks) {
    folder.Write("outside/kept", "");
    folder.Write("work/deep/a", "");
    // Following this link while clearing "work" would delete outside/kept, which the last check
    // expects to find.
    QFile::link(folder("outside"), folder("work/link"));

    // Every form of deleting a file keeps one contract: a missing file is gone either way, one that stays fails. Only
    // the blocking delete, whose caller expected the file, says that it found none.
    Await(files.DeleteFileAsync(folder("missing")));
    EXPECT_TRUE(files.DeleteFileSafe(folder("missing")));
    // For the forms that report by their result, a folder counts as a missing file: the answer is
    // true and the folder stays. DeleteFileAsync throws for a folder instead.
    EXPECT_TRUE(files.DeleteFileSafe(folder("work")));
    EXPECT_TRUE(Await(files.DeleteFileSafeAsync(folder("missing"))));
    EXPECT_TRUE(Await(files.DeleteFileSafeAsync(folder("work"))));
    EXPECT_THROW(files.ClearDirectory(folder("missing")), IOException);
    // Qt takes an empty path for the current directory, so an unset path must be refused before
    // anything is cleared.
    EXPECT_THROW(files.ClearDirectory({}), IOException);
    EXPECT_THAT(log.Messages(), IsEmpty());
    files.DeleteFile(folder("missing"));
    EXPECT_EQ(log.Messages().size(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "Path " + folder("missing") + " could not be found")) << log.Text();
    log.Clear();
    // A check for existence follows the link and finds nothing, yet the link itself is there and
    // has to go.
    QFile::link(folder("gone"), folder("dangling"));
    EXPECT_TRUE(files.DeleteFileSafe(folder("dangling")));
    EXPECT_FALSE(QFileInfo(folder("dangling")).isSymLink());
    // /proc/version exists, but the kernel lets nobody delete it, so this failure does not depend
    // on the user who runs the test.
    EXPECT_THROWS(Await(files.DeleteFileAsync("/proc/version")), IOException, "/proc/version");
    EXPECT_THROWS(files.DeleteFile("/proc/version"), IOException, "/proc/version");
    EXPECT_FALSE(files.DeleteFileSafe("/proc/version"));
    EXPECT_FALSE(Await(files.DeleteFileSafeAsync(u"/proc/version"_s)));
    // The error alone, which names the path: no message of its own before it.
    EXPECT_TRUE(log.Text(LogLevel::Error).contains("-\nCould not delete '/proc/version'")) << log.Text();
    EXPECT_THROW(Await(files.DeleteFileAsync(folder("work/deep"))), IOException) << "a folder is no file";
    // Without the recursive flag a folder must be empty to be deleted, which is why the same call
    // succeeds after ClearDirectory.
    EXPECT_THROW(files.DeleteDirectory(folder("work"), false), IOException);

    files.ClearDirectory(folder("work"));
    files.DeleteDirectory(folder("work"), false);
    EXPECT_THAT(folder.Files(), ElementsAre("outside/kept"));
}

TEST_F(FileManagerTest, OpensALocalDictionary) {
    for (const char* name : {"a.json", "b.geojson", "a.JSON"})
        folder.Write(name, name);

    const StreamDictionary streams = Await(files.ReadInLocalDictionaryAsync(folder(), "json"));

    // The pattern "json" also takes b.geojson and, being case-sensitive, leaves out a.JSON. Keys
    // are names without extension.
    EXPECT_THAT(streams, ElementsAre(Key("a"), Key("b")));
    EXPECT_EQ(streams.at("b")->readAll(), "b.geojson");
    // Without a pattern a.json and a.JSON both lead to the key "a", which is an error and not a
    // silent loss of one of them.
    EXPECT_THROWS(Await(files.ReadInLocalDictionaryAsync(folder())), ArgumentException, "twice");
}

TEST_F(FileManagerTest, DownloadsWhatAnIndexPageLists) {
    StubHttpServer server;
    // Names come from the text of the links, not from href: nested tags are dropped, and a line
    // break inside a tag does no harm. The two dot entries and the name without an extension are
    // passed over.
    server.On("/dir",
              StubHttpServer::Answer(200, "<a href=x><b>a.json</b></a><a\n>b#1.txt</a><a>.</a><a>..</a><a>readme</a>"));
    server.On("/dir/a.json", StubHttpServer::Answer(200, "A"));
    // The hash must be encoded in the request; left as it is, it would start a fragment and the
    // server would be asked for "/dir/b".
    server.On("/dir/b%231.txt", StubHttpServer::Answer(200, "B"));
    server.On("/none", StubHttpServer::Answer(204));
    const auto read = [&](const char* path, const char* wildcard = "") {
        return Await(files.ReadInOnlineDictionaryAsync(server.Url(path), "A", wildcard));
    };

    EXPECT_THAT(read("/dir"), ElementsAre(Key("a.json"), Key("b#1.txt")));
    EXPECT_THAT(read("/dir", "json"), ElementsAre(Key("a.json")));
    EXPECT_EQ(read("/dir").at("b#1.txt")->readAll(), "B");
    EXPECT_THROWS(read("/missing"), Exception, "The website to download from is not available");
    // A 204 is a success without a page to read, so it fails with a message other than that for an
    // error status.
    EXPECT_THROWS(read("/none"), Exception, "Request successful, HTTP response: NoContent");
}

} // namespace
} // namespace Korvid
