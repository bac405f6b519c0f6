/*
 * Runs scripts against the files module over a real FileManager in a temporary folder and checks
 * each answer together with the state of the disk. The fixture points the XDG variables and HOME
 * into that folder, so the places which the module protects lie beside an ordinary folder,
 * "outside", that scripts may use. Tests prepare files and links directly through Qt, let the
 * script act on them, and then read the disk back, since an error message alone does not prove
 * that nothing was changed. Picker and attachment store are fakes that the tests fill or inspect.
 */
#include "script_api/files/CustomizingFilesService.h"

#include "platform/files/FileManager.h"
#include "platform/instance/SingleInstance.h"
#include "script_api/ScopedEnvironment.h"
#include "script_api/files/FakeAttachmentStore.h"
#include "support/navigation/FakeViewServices.h"
#include "support/scripting/TestEngine.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

// The refusals are compared with this whole text, so a path that fails for another reason, such as
// a file that does not exist, does not pass for a refused one.
constexpr auto Forbidden = "access to app internal files is forbidden";

// Gives a marker text for a file that cannot be opened, so a deleted file and an emptied one look
// different in a failed comparison.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces the content and creates the file, but not its folder, which the caller has to make
// first. A failed ASSERT leaves only this helper: the test is marked as failed, yet it runs on.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Answers the file picker with whatever the test has put into Picked; while that is unset, the
// picker returns no file.
class PickingViewServices : public FakeViewServices {
public:
    Task<std::optional<FileInfo>> SelectFileAsync(std::optional<QString> category, QString action) override {
        // Category and action end up in one string, so 'Text' and 'Load' are recorded as
        // "Text|Load"; an absent category is written as <any>.
        Requests.append(category.value_or(u"<any>"_s) + u'|' + action);
        co_return Picked;
    }

    std::optional<FileInfo> Picked;
    QStringList Requests;
};

// The order of the members matters. The folder comes first because the others derive their paths
// from it, then the variables, and the engine last; the constructor body makes the service once
// all of them are set. Destruction runs the other way: the engine goes first, then the variables
// are restored, and the folder is removed at the end.
class FilesModule : public testing::Test {
protected:
    FilesModule() {
        // Only these three folders are made here. Cache, config, share and home do not exist until
        // a test creates them, and some tests below depend on that.
        QDir().mkpath(Data());
        QDir().mkpath(Outside());
        QDir().mkpath(Runtime());
        // The XDG rules want the runtime folder to be accessible to its owner alone, mode 0700,
        // and Qt checks this before it uses the folder.
        QFile::setPermissions(Runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        js.Register(std::make_shared<CustomizingFilesService>(std::make_shared<FileManager>(Data()), attachments, views,
                                                              CustomizingFilesService::Options{}));
        js.SetGlobal(u"outside"_s, Outside());
        js.SetGlobal(u"data"_s, Data());
        js.SetGlobal(u"cache"_s, Cache());
        js.Load(u"var files = require('files/v1');"_s);
    }

    // Data and Outside are siblings, so outside + '/../data' is a way from the one into the other.
    QString Data() const { return root.filePath(u"data"_s); }
    QString Outside() const { return root.filePath(u"outside"_s); }
    QString Cache() const { return root.filePath(u"cache"_s); }
    QString Keyrings() const { return root.filePath(u"share/keyrings"_s); }
    QString Units() const { return root.filePath(u"config/systemd/user"_s); }
    QString Runtime() const { return root.filePath(u"runtime"_s); }
    QString Home() const { return root.filePath(u"home"_s); }

    QTemporaryDir root;
    // Read when the service is made.
    ScopedEnvironment cacheHome{"XDG_CACHE_HOME", Cache().toUtf8()};
    ScopedEnvironment dataHome{"XDG_DATA_HOME", root.filePath(u"share"_s).toUtf8()};
    ScopedEnvironment configHome{"XDG_CONFIG_HOME", root.filePath(u"config"_s).toUtf8()};
    ScopedEnvironment runtime{"XDG_RUNTIME_DIR", Runtime().toUtf8()};
    ScopedEnvironment home{"HOME", Home().toUtf8()};
    std::shared_ptr<FakeAttachmentStore> attachments =
        std::make_shared<FakeAttachmentStore>(root.filePath(u"attachments"_s));
    std::shared_ptr<PickingViewServices> views = std::make_shared<PickingViewServices>();
    TestEngine js;
};

TEST_F(FilesModule, RefusesEveryWayIntoTheDataFolder) {
    WriteBytes(Data() + u"/data.db"_s, "secret");
    ASSERT_TRUE(QFile::link(Data(), Outside() + u"/link"_s));
    ASSERT_TRUE(QFile::link(Data() + u"/data.db"_s, Outside() + u"/file-link"_s));
    // A link to where a file could be created, so that writing through it would put a file into the data folder.
    ASSERT_TRUE(QFile::link(Data() + u"/new.txt"_s, Outside() + u"/dangling"_s));

    // These are script expressions, not paths: each is pasted into the call and evaluated there.
    // They cover the file itself, the folder itself, a detour over '..', a linked folder, a linked
    // file, and a mixture of link and '..'.
    for (const QString& path :
         {u"data + '/data.db'"_s, u"data"_s, u"outside + '/../data/data.db'"_s, u"outside + '/link/data.db'"_s,
          u"outside + '/file-link'"_s, u"outside + '/link/../data/./data.db'"_s}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(js.ErrorOf(u"await files.readTextFileAsync("_s + path + u")"_s), Forbidden);
        EXPECT_EQ(js.ErrorOf(u"await files.doesFileExistAsync("_s + path + u")"_s), Forbidden);
        EXPECT_EQ(js.ErrorOf(u"await files.deleteFileAsync("_s + path + u")"_s), Forbidden);
    }
    // The target of this link does not exist yet, so the place has to be worked out from the
    // link's text; asking only for an existing file's real path would find nothing to refuse.
    EXPECT_EQ(js.ErrorOf(u"await files.writeTextFileAsync(outside + '/dangling', 'x')"_s), Forbidden);
    EXPECT_EQ(js.ErrorOf(u"await files.getDirectoryContentAsync(outside + '/link')"_s), Forbidden);
    EXPECT_EQ(js.ErrorOf(u"await files.getAsAttachmentAsync(outside + '/file-link')"_s), Forbidden);
    // combinePath only tidies its result; the next call looks where it really leads.
    EXPECT_EQ(js.Eval(u"files.combinePath(outside, '..', 'data', 'data.db')"_s), Data() + u"/data.db"_s);
    EXPECT_EQ(js.ErrorOf(u"await files.readTextFileAsync(files.combinePath(outside, 'link', 'data.db'))"_s), Forbidden);
    EXPECT_EQ(js.ErrorOf(u"files.combinePath('relative', 'x')"_s), "path must be a root path");
    EXPECT_EQ(js.ErrorOf(u"await files.readTextFileAsync('data.db')"_s), "path must be a root path");

    // Deleting was tried for each of the paths above, so the content has to be looked at as well
    // as the messages.
    EXPECT_EQ(ReadBytes(Data() + u"/data.db"_s), "secret");
    EXPECT_FALSE(QFile::exists(Data() + u"/new.txt"_s));
    // A sibling whose name merely begins alike is someone else's.
    js.Run(u"await files.writeTextFileAsync(data + 'X/sibling.txt', 'mine')"_s);
    // Here the folder is "dataX" next to "data": the comparison has to end at a folder boundary,
    // not after the same leading characters.
    EXPECT_EQ(ReadBytes(Data() + u"X/sibling.txt"_s), "mine");
}

TEST_F(FilesModule, RefusesAPathWithANulThatTheSystemWouldCutShort) {
    // The system would write "a" and report the write of "a\0b.txt" done.
    for (const char* call :
         {"writeTextFileAsync(outside + '/a\\u0000b.txt', 'x')", "readTextFileAsync(outside + '/a\\u0000b.txt')",
          "deleteFileAsync(outside + '/a\\u0000')", "doesFileExistAsync(outside + '/a\\u0000')",
          "getDirectoryContentAsync(outside + '\\u0000')"}) {
        SCOPED_TRACE(call);
        EXPECT_EQ(js.ErrorOf(u"await files."_s + QString::fromUtf8(call)), "path must not contain a NUL character");
    }
    // A system call would have stopped at the NUL and created "a" here.
    EXPECT_TRUE(QDir(Outside()).isEmpty());
}

TEST_F(FilesModule, RefusesTheClientsCacheAndTheSecretStore) {
    const QString compiled = Cache() + u"/tambrel/qmlcache/ShellView.qmlc"_s;
    // This file exists and new.qmlc does not, so the loop tries overwriting, creating, and
    // reaching the same file through a link.
    QDir().mkpath(QFileInfo(compiled).path());
    WriteBytes(compiled, "compiled");
    QDir().mkpath(Keyrings());
    WriteBytes(Keyrings() + u"/login.keyring"_s, "tokens");
    ASSERT_TRUE(QFile::link(Cache(), Outside() + u"/cache-link"_s));

    for (const QString& path : {u"cache + '/tambrel/qmlcache/ShellView.qmlc'"_s, u"cache + '/tambrel/new.qmlc'"_s,
                                u"outside + '/cache-link/tambrel/qmlcache/ShellView.qmlc'"_s}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(js.ErrorOf(u"await files.writeTextFileAsync("_s + path + u", 'planted')"_s), Forbidden);
        EXPECT_EQ(js.ErrorOf(u"await files.deleteFileAsync("_s + path + u")"_s), Forbidden);
    }
    // XDG_DATA_HOME points to "share" beside "outside", so this detour ends in the folder of the
    // keyrings.
    EXPECT_EQ(js.ErrorOf(u"await files.readTextFileAsync(outside + '/../share/keyrings/login.keyring')"_s), Forbidden);
    EXPECT_EQ(js.ErrorOf(u"await files.getDirectoryContentAsync(outside + '/../share/keyrings')"_s), Forbidden);
    EXPECT_EQ(ReadBytes(compiled), "compiled");
    EXPECT_FALSE(QFile::exists(Cache() + u"/tambrel/new.qmlc"_s));

    // A file that the user picks on another machine is copied into the cache, and the script reads that copy.
    const QString copy = Cache() + u"/tambrel/attachmentsTemp/remote.csv"_s;
    QDir().mkpath(QFileInfo(copy).path());
    WriteBytes(copy, "a;b");
    // This path comes from the picker and not from the script, so it is read although it lies
    // under cache/tambrel, where the script's own writes have just been refused.
    views->Picked = FileInfo(copy);
    EXPECT_EQ(js.Eval(u"(await files.selectAndReadTextFileAsync()).content"_s), Value("a;b"));
}

TEST_F(FilesModule, RefusesWhatTheClientOwnsOutsideItsFolders) {
    // The user's service manager runs what the background units say, as this user, at its next reload.
    QDir().mkpath(Units());
    WriteBytes(Units() + u"/tambrel-background.service"_s, "[Service]\nExecStart=tambrel -background\n");
    ASSERT_TRUE(QFile::link(Units(), Outside() + u"/units"_s));
    js.SetGlobal(u"units"_s, Units());
    // Worked out from the same data folder that the service's FileManager has, so it names the
    // socket belonging to this client.
    js.SetGlobal(u"instance"_s, SingleInstance::SocketPath(Data()));

    // Only the first of these files exists. The others would be new ones: a timer, a drop-in
    // folder, an entry in a wants folder, and the socket.
    for (const QString& path : {u"units + '/tambrel-background.service'"_s, u"units + '/tambrel-background.timer'"_s,
                                u"units + '/tambrel-background.service.d/override.conf'"_s,
                                u"units + '/timers.target.wants/tambrel-background.timer'"_s,
                                u"outside + '/units/tambrel-background.service'"_s, u"instance"_s}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(js.ErrorOf(u"await files.writeTextFileAsync("_s + path + u", '[Service]\\nExecStart=/bin/sh')"_s),
                  Forbidden);
        EXPECT_EQ(js.ErrorOf(u"await files.deleteFileAsync("_s + path + u")"_s), Forbidden);
    }
    EXPECT_EQ(ReadBytes(Units() + u"/tambrel-background.service"_s), "[Service]\nExecStart=tambrel -background\n");
    // Writing creates the folders on the way to a file, as a later test shows, so the refusal has
    // to come before that step. Otherwise tambrel-background.service.d would be listed here
    // although no file was written into it.
    EXPECT_EQ(QDir(Units()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{u"tambrel-background.service"_s});
}

TEST_F(FilesModule, RefusesWhatOtherProgramsRunAsTheUser) {
    QDir().mkpath(Home());
    // The config folder does not exist at this point, so this link leads nowhere yet and a path
    // through it still has to be recognised by its target.
    ASSERT_TRUE(QFile::link(root.filePath(u"config"_s), Outside() + u"/config-link"_s));
    js.SetGlobal(u"config"_s, root.filePath(u"config"_s));
    js.SetGlobal(u"share"_s, root.filePath(u"share"_s));
    js.SetGlobal(u"runtime"_s, Runtime());
    js.SetGlobal(u"home"_s, Home());

    for (const QString& path : {
             // The user's service manager takes each of these in place of, or on top of, the client's units.
             u"config + '/systemd/user.control/tambrel-background.service'"_s,
             u"config + '/systemd/user/tambrel-.service.d/override.conf'"_s,
             u"config + '/systemd/user/service.d/override.conf'"_s,
             u"config + '/systemd/user/other.service'"_s,
             u"config + '/systemd/user.conf'"_s,
             u"config + '/environment.d/preload.conf'"_s,
             u"share + '/systemd/user/other.service'"_s,
             u"runtime + '/systemd/transient/other.service'"_s,
             // Under the home folder's usual place too, which the manager uses when it was started without the
             // environment of this process.
             u"home + '/.config/systemd/user/other.service'"_s,
             u"outside + '/config-link/systemd/user/other.service'"_s,
             // The session's start, what opens a file, and what the session bus starts.
             u"config + '/autostart/helper.desktop'"_s,
             u"config + '/mimeapps.list'"_s,
             u"share + '/applications/viewer.desktop'"_s,
             u"share + '/dbus-1/services/org.example.Helper.service'"_s,
             // The shells' start files and the programs they find first.
             u"home + '/.bashrc'"_s,
             u"home + '/.profile'"_s,
             u"home + '/.zshrc'"_s,
             u"config + '/fish/config.fish'"_s,
             u"home + '/.local/bin/ls'"_s,
             u"home + '/bin/ls'"_s,
             u"home + '/.bash_aliases'"_s,
             // The login's and the X session's start.
             u"home + '/.xsessionrc'"_s,
             u"home + '/.xserverrc'"_s,
             // What runs at a login over the secure shell, and who may log in.
             u"home + '/.ssh/rc'"_s,
             u"home + '/.ssh/authorized_keys'"_s,
             u"home + '/.k5login'"_s,
             // What every Python program runs at its start.
             u"home + '/.local/lib/python3.11/site-packages/start.pth'"_s,
             u"home + '/.local/lib/python3/site-packages/usercustomize.py'"_s,
             // The renderer's compiled shaders.
             u"cache + '/qtshadercache-x86_64-little_endian-lp64/3ba1c2'"_s,
             u"cache + '/mesa_shader_cache/index'"_s,
             u"cache + '/mesa_shader_cache_db/part0/mesa_cache.db'"_s,
             u"home + '/.cache/mesa_shader_cache/index'"_s,
         }) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(js.ErrorOf(u"await files.writeTextFileAsync("_s + path + u", '[Service]\\nExecStart=/bin/sh')"_s),
                  Forbidden);
        // None of these files exists. Deleting an absent file is quietly accepted elsewhere, so
        // the error shows that the place is judged before the file is looked for.
        EXPECT_EQ(js.ErrorOf(u"await files.deleteFileAsync("_s + path + u")"_s), Forbidden);
    }
    // Checked before the loop below, which writes permitted files into four of these folders.
    const QStringList everything = {root.filePath(u"config"_s), root.filePath(u"share"_s), Runtime(), Home(), Cache()};
    // Hidden entries are included because names such as .bashrc and .ssh begin with a dot. A
    // folder that was never created gives an empty list too, which is just as good a result here.
    for (const QString& folder : everything)
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList())
            << folder.toStdString();

    // Another program's own settings stay the scripts' to write, and so do the names that merely begin like one of
    // those above.
    for (const QString& path : {
             // Plain paths below the temporary folder this time, not script expressions. Each sits
             // close to a protected name: .profile-notes to .profile, .sshfs to .ssh, binder.txt
             // to bin, applications.txt to the applications folder.
             u"config/other-program/settings.ini"_s,
             u"home/binaries/tool"_s,
             u"home/.local/binder.txt"_s,
             u"home/.profile-notes"_s,
             u"home/.sshfs/mount.txt"_s,
             u"home/.local/lib/node/module.js"_s,
             u"config/autostart-disabled/helper.desktop"_s,
             u"config/fishing/log.txt"_s,
             u"config/systemd-notes.txt"_s,
             u"share/applications.txt"_s,
             u"cache/qtshadercache"_s,
             u"cache/mesa/readme.txt"_s,
         }) {
        SCOPED_TRACE(path.toStdString());
        // Handed over as a global, so the path needs no quoting inside the script.
        js.SetGlobal(u"path"_s, root.filePath(path));
        js.Run(u"await files.writeTextFileAsync(path, 'a=1')"_s);
        EXPECT_EQ(ReadBytes(root.filePath(path)), "a=1");
    }
}

TEST_F(FilesModule, RefusesTheEntriesOfItsOwnProcess) {
    // The kernel serves each thread under its own id too; the script thread is one of them.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    // The main thread's id equals the process id, so any other entry is a further thread; the last
    // one found is used.
    QString thread;
    for (const QString& task : QDir(u"/proc/self/task"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (task != pid)
            thread = task;
    // Without a second thread the paths below would contain an empty name and would test something
    // else.
    ASSERT_FALSE(thread.isEmpty());
    // The system resolves /proc/self for whoever opens it, so this link leads back to the process
    // that runs the test.
    ASSERT_TRUE(QFile::link(u"/proc/self"_s, Outside() + u"/me"_s));
    js.SetGlobal(u"pid"_s, pid);
    js.SetGlobal(u"thread"_s, thread);

    // The same process under its number, a thread's number, the two "self" names, the task folder,
    // detours over '.' and '..', and a link from outside.
    for (const QString& path :
         {u"'/proc/self/environ'"_s, u"'/proc/' + pid + '/environ'"_s, u"'/proc/' + thread + '/environ'"_s,
          u"'/proc/thread-self/environ'"_s, u"'/proc/self/task/' + thread + '/environ'"_s,
          u"'/proc/self/../self/cmdline'"_s, u"'/proc/./' + pid + '/cmdline'"_s, u"outside + '/me/environ'"_s}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(js.ErrorOf(u"await files.readTextFileAsync("_s + path + u")"_s), Forbidden);
        EXPECT_EQ(js.ErrorOf(u"await files.writeTextFileAsync("_s + path + u", 'x')"_s), Forbidden);
    }
    // The entries of this folder stand for the files that the process has open, so the list alone
    // would already reveal them.
    EXPECT_EQ(js.ErrorOf(u"await files.getDirectoryContentAsync('/proc/self/fd')"_s), Forbidden);
    // Through the process's own root, the data folder is still the data folder.
    EXPECT_EQ(js.ErrorOf(u"await files.readTextFileAsync('/proc/self/root' + data + '/data.db')"_s), Forbidden);
    // What the system says of itself stays readable.
    EXPECT_EQ(js.Eval(u"await files.doesFileExistAsync('/proc/cpuinfo')"_s), Value(true));
}

TEST_F(FilesModule, ProtectsFurtherFoldersThatStartUpNames) {
    TestEngine other;
    // Same data folder and fakes as in the fixture; only the additional folder in the options
    // differs. With empty options the other tests use "outside" freely, so the refusal can come
    // only from that entry.
    other.Register(std::make_shared<CustomizingFilesService>(std::make_shared<FileManager>(Data()), attachments, views,
                                                             CustomizingFilesService::Options{{Outside()}}));
    other.SetGlobal(u"outside"_s, Outside());
    EXPECT_EQ(other.ErrorOf(u"await require('files/v1').doesFileExistAsync(outside + '/a')"_s), Forbidden);
}

TEST_F(FilesModule, WritesReadsListsAndDeletes) {
    // Neither a nor b exists yet; the write makes both.
    js.Run(u"await files.writeTextFileAsync(outside + '/a/b/c.txt', 'long text ä')"_s);
    js.Run(u"await files.writeTextFileAsync(outside + '/a/b/c.txt', 'ö')"_s);
    // The second text is shorter than the first, so leftovers would show if the file were not
    // emptied before writing. "ö" takes two bytes in UTF-8, c3 b6, and nothing is put before or
    // after them.
    EXPECT_EQ(ReadBytes(Outside() + u"/a/b/c.txt"_s), QByteArray("\xc3\xb6"));
    EXPECT_EQ(js.Eval(u"await files.readTextFileAsync(outside + '/a/b/c.txt')"_s), Value(u"ö"_s));

    // A folder does not count as a file, and two lines below a file does not count as a folder.
    EXPECT_EQ(js.Eval(u"await files.doesFileExistAsync(outside + '/a')"_s), Value(false));
    EXPECT_EQ(js.Eval(u"await files.doesDirectoryExistAsync(outside + '/a')"_s), Value(true));
    EXPECT_EQ(js.Eval(u"await files.doesDirectoryExistAsync(outside + '/a/b/c.txt')"_s), Value(false));

    WriteBytes(Outside() + u"/a/report.txt"_s, "");
    WriteBytes(Outside() + u"/a/notes.md"_s, "");
    // The pattern is script text with its own comma: ", 'o'" makes the call
    // getDirectoryContentAsync(outside + '/a', 'o'), and an empty one leaves the argument out. The
    // result is sorted, so the test does not depend on the order of the listing.
    const auto list = [this](const QString& pattern) {
        return js.Eval(u"(await files.getDirectoryContentAsync(outside + '/a'"_s + pattern +
                       u")).map(e => e.name + ':' + e.type).sort().join(',')"_s);
    };
    // Only direct entries are listed: c.txt inside b does not appear.
    EXPECT_EQ(list({}), Value(u"b:directory,notes.md:file,report.txt:file"_s));
    // The pattern may match anywhere in a name: "notes.md" and "report.txt" contain an o, while
    // "b" does not and drops out.
    EXPECT_EQ(list(u", 'o'"_s), Value(u"notes.md:file,report.txt:file"_s));
    // Four backslashes here become two in the script's text and one in the pattern, which then
    // asks for a real dot before txt.
    EXPECT_EQ(list(u", '^r.*\\\\.txt$'"_s), Value(u"report.txt:file"_s));
    EXPECT_EQ(js.Eval(u"(await files.getDirectoryContentAsync(outside + '/a'))[0].path.startsWith(outside)"_s),
              Value(true));

    // The second call names a file that was never there; deleting it is no error.
    js.Run(u"await files.deleteFileAsync(outside + '/a/notes.md'); await files.deleteFileAsync(outside + '/none')"_s);
    EXPECT_FALSE(QFile::exists(Outside() + u"/a/notes.md"_s));
}

TEST_F(FilesModule, ActsOnALinkAsGivenAndNotOnItsTarget) {
    QDir().mkpath(Outside() + u"/real"_s);
    WriteBytes(Outside() + u"/real/photo.jpg"_s, "12345");
    WriteBytes(Outside() + u"/target.txt"_s, "kept");
    ASSERT_TRUE(QFile::link(Outside() + u"/real"_s, Outside() + u"/linked"_s));
    // The link ends in .jpeg and its target in .jpg, so the description shows which of the two
    // names was used.
    ASSERT_TRUE(QFile::link(Outside() + u"/real/photo.jpg"_s, Outside() + u"/picture.jpeg"_s));
    ASSERT_TRUE(QFile::link(Outside() + u"/target.txt"_s, Outside() + u"/link.txt"_s));

    // A linked folder's entries lie under the path given.
    EXPECT_EQ(js.Eval(u"(await files.getDirectoryContentAsync(outside + '/linked')).map(e => e.path).join()"_s),
              Value(Outside() + u"/linked/photo.jpg"_s));
    // An attachment made through a link is named as the link, with the link's extension.
    const Value description = js.Eval(u"await files.getAsAttachmentAsync(outside + '/picture.jpeg')"_s);
    EXPECT_EQ(description["Title"], Value("picture.jpeg"));
    EXPECT_EQ(description["FileExtension"], Value("jpeg"));
    // The size is that of the target's five bytes, not of the link itself.
    EXPECT_EQ(description["ContentSize"].AsDouble(), 5);
    // Writing through a link changes the file that it names, and the link stays a link.
    js.Run(u"await files.writeTextFileAsync(outside + '/link.txt', 'changed')"_s);
    EXPECT_EQ(ReadBytes(Outside() + u"/target.txt"_s), "changed");
    // Writing a new file and renaming it over the path would have replaced the link with an
    // ordinary file.
    EXPECT_TRUE(QFileInfo(Outside() + u"/link.txt"_s).isSymLink());

    // Deleting a link deletes the link and keeps its target.
    js.Run(u"await files.deleteFileAsync(outside + '/link.txt')"_s);
    EXPECT_FALSE(QFileInfo(Outside() + u"/link.txt"_s).isSymLink());
    EXPECT_EQ(ReadBytes(Outside() + u"/target.txt"_s), "changed");
}

TEST_F(FilesModule, RefusesALinkThatLivesInTheDataFolderThoughItLeadsOut) {
    // Acted on as given, such a link would be deleted out of the data folder.
    WriteBytes(Outside() + u"/free.txt"_s, "free");
    // The opposite of the links in the first test: the link lies inside the data folder and its
    // target outside. Judged by the target alone, this path would be permitted, so the place of
    // the link itself has to count too.
    ASSERT_TRUE(QFile::link(Outside() + u"/free.txt"_s, Data() + u"/way-out"_s));
    EXPECT_EQ(js.ErrorOf(u"await files.deleteFileAsync(data + '/way-out')"_s), Forbidden);
    EXPECT_TRUE(QFileInfo(Data() + u"/way-out"_s).isSymLink());
    EXPECT_EQ(ReadBytes(Outside() + u"/free.txt"_s), "free");
}

TEST_F(FilesModule, RefusesAFileAboveTheLimitWithItsSize) {
    // Sparse: six gigabytes that take no room.
    const QString huge = Outside() + u"/huge.csv"_s;
    {
        QFile file(huge);
        // 6 << 30 is 6 * 1073741824 = 6442450944, which does not fit into a 32-bit int, hence the
        // cast. The block closes the file before the script asks for it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64(6) << 30));
    }
    // The service in the fixture was made without limits of its own, so this is the default: 16 *
    // 1024 * 1024 = 16777216 bytes.
    const QString refusal =
        Format("The file '{}' is 6442450944 bytes, more than the 16777216 bytes that \"scripts.maximumFileBytes\" "
               "allows; it was not read.",
               huge);
    EXPECT_EQ(js.ErrorOf(u"await files.readTextFileAsync(outside + '/huge.csv')"_s), refusal);
    // The picker's way reports the same text, so the user learns the size there too and not just
    // that something failed.
    views->Picked = FileInfo(huge);
    EXPECT_EQ(js.ErrorOf(u"await files.selectAndReadTextFileAsync()"_s), refusal);

    // A file that does not tell its size stops at the limit.
    TestEngine limited;
    limited.Register(std::make_shared<CustomizingFilesService>(
        std::make_shared<FileManager>(Data(), nullptr, ReadLimits{.ScriptFile = {100, u"scripts.maximumFileBytes"_s}}),
        attachments, views, CustomizingFilesService::Options{}));
    // Files under /proc report the size 0 although they have content. A check of the size before
    // reading lets them pass, so the bytes have to be counted while reading; that is why the
    // message below gives no size.
    ASSERT_EQ(QFileInfo(u"/proc/cpuinfo"_s).size(), 0);
    EXPECT_EQ(limited.ErrorOf(u"await require('files/v1').readTextFileAsync('/proc/cpuinfo')"_s),
              "The file '/proc/cpuinfo' is more than the 100 bytes that \"scripts.maximumFileBytes\" allows; it was "
              "not read further.");
    // Exactly 100 bytes under a limit of 100: the limit itself is still allowed.
    WriteBytes(Outside() + u"/fits.txt"_s, QByteArray(100, 'x'));
    limited.SetGlobal(u"outside"_s, Outside());
    EXPECT_EQ(limited.Eval(u"(await require('files/v1').readTextFileAsync(outside + '/fits.txt')).length"_s),
              Value(100));
}

TEST_F(FilesModule, ExplainsWhatItCannotDo) {
    WriteBytes(Outside() + u"/file"_s, "x");
    // Each pair is a call and the exact message that it must give.
    const std::pair<QString, QString> cases[] = {
        {u"await files.readTextFileAsync(outside + '/none')"_s, u"path is not pointing to a valid file"_s},
        {u"await files.getAsAttachmentAsync(outside)"_s, u"path is not pointing to a valid file"_s},
        {u"await files.getDirectoryContentAsync(outside + '/file')"_s, u"path is not pointing to a valid directory"_s},
        {u"await files.writeTextFileAsync(outside, 'x')"_s, u"path is targeting a directory"_s},
        {u"await files.writeTextFileAsync(outside + '/file/sub/x.txt', 'x')"_s,
         u"part of the path is targeting an existing file"_s},
    };
    for (const auto& [call, message] : cases)
        EXPECT_EQ(js.ErrorOf(call), message) << call.toStdString();
    // "file" is an ordinary file, so no folder can be made below it.
    EXPECT_FALSE(QFile::exists(Outside() + u"/file/sub"_s));

    // A content that was left out or misspelt emptied the file.
    EXPECT_EQ(js.ErrorOf(u"await files.writeTextFileAsync(outside + '/file')"_s),
              "The argument 'content' of writeTextFileAsync must be a text; it is undefined.");
    EXPECT_EQ(js.ErrorOf(u"await files.writeTextFileAsync(outside + '/file', null)"_s),
              "The argument 'content' of writeTextFileAsync must be a text; it is null.");
    // The argument is checked before the file is opened for writing, since opening it would
    // already have emptied it.
    EXPECT_EQ(ReadBytes(Outside() + u"/file"_s), QByteArray("x"));
}

TEST_F(FilesModule, TurnsAFileIntoAnAttachmentAndKeepsTheSource) {
    WriteBytes(Outside() + u"/photo.jpg"_s, "12345");
    const Value description = js.Eval(u"await files.getAsAttachmentAsync(outside + '/photo.jpg')"_s);
    // Has to stop the test if nothing was saved, because the next line uses the first entry.
    ASSERT_EQ(attachments->Saved.size(), 1);
    // The script gets only the name of the stored copy, not the path where it lies.
    EXPECT_EQ(description["$binaryData"], Value(QFileInfo(attachments->Saved[0]).fileName()));
    EXPECT_EQ(description["FileExtension"], Value("jpg"));
    EXPECT_EQ(description["ContentSize"].AsDouble(), 5);
    EXPECT_EQ(description["Title"], Value("photo.jpg"));
    // The file is copied into the store, not moved there.
    EXPECT_TRUE(QFile::exists(Outside() + u"/photo.jpg"_s));
}

TEST_F(FilesModule, ReadsThePickedFileOrGivesUndefined) {
    // Nothing has been picked yet. typeof is taken inside the script because it tells undefined
    // from null, for which it would give "object".
    EXPECT_EQ(js.Eval(u"typeof await files.selectAndReadTextFileAsync({formatCategory: 'Text', actionText: 'Load'})"_s),
              Value("undefined"));
    EXPECT_EQ(views->Requests, QStringList{u"Text|Load"_s});

    WriteBytes(Outside() + u"/picked.csv"_s, "a;b");
    views->Picked = FileInfo(Outside() + u"/picked.csv"_s);
    // Called without options this time; they may be left out.
    const Value read = js.Eval(u"await files.selectAndReadTextFileAsync()"_s);
    EXPECT_EQ(read["content"], Value("a;b"));
    EXPECT_EQ(read["fileName"], Value("picked.csv"));
    EXPECT_EQ(read["contentSize"].AsDouble(), 3);

    // The picker names a file that does not exist, so the failure comes only when it is read. This
    // way has a message of its own, unlike readTextFileAsync for a path without a file.
    views->Picked = FileInfo(Outside() + u"/vanished.csv"_s);
    EXPECT_EQ(js.ErrorOf(u"await files.selectAndReadTextFileAsync()"_s),
              "Something gone wrong. File Extension maybe not supported!");
}

} // namespace
} // namespace Korvid
