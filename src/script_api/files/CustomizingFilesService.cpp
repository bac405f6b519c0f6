/*
 * Gives scripts access to files, each call going through Checked before it hands a script's path
 * to the file manager. Checked asks whether the platform grants file access and then lets guard_
 * judge the path; the CheckedPath it returns supplies the whole path, or its folder and name.
 * SelectAndReadTextFileAsync reads through ReadTextFileAsync, and WriteTextFileAsync makes missing
 * folders through EnsureDirectoryExistsAsync. Misuse is reported as a JsApiInvalidUsageException,
 * whose text is meant for the script.
 */
#include "script_api/files/CustomizingFilesService.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "navigation/IViewServices.h"
#include "platform/files/IFileManager.h"
#include "script_api/files/IAttachmentManager.h"
#include "script_api/files/ScriptAttachment.h"
#include "scripting/modules/ScriptModule.h"
#include "scripting/objects/CachedJsObject.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace Korvid {
namespace {

// Works on the text alone. A root gives itself, which EnsureDirectoryExistsAsync takes as the sign
// to stop climbing.
QString FolderOf(const QString& path) {
    return QFileInfo(path).path();
}

} // namespace

// The guard is built from files_ and not from the parameter, which has been moved from by then;
// files_ must therefore stay declared before guard_.
CustomizingFilesService::CustomizingFilesService(std::shared_ptr<IFileManager> files,
                                                 std::shared_ptr<IAttachmentManager> attachments,
                                                 std::shared_ptr<IViewServices> views, Options options)
    : files_(std::move(files)),
      attachments_(std::move(attachments)),
      views_(std::move(views)),
      guard_(ScriptPathGuard::ApplicationFolders(files_->ApplicationDataPath()) + options.ProtectedFolders,
             options.PickedCopyFolders) {}

std::vector<ScriptModule> CustomizingFilesService::ProvidedInterfaces() {
    using Self = CustomizingFilesService;
    // Checked and EnsureDirectoryExistsAsync are left out, so the module does not offer them to
    // scripts.
    return {{.Name = u"files"_s,
             .Wrapper = u":/script_api/files/files.js"_s,
             .Methods = {
                 {"GetIsAvailable", this, &Self::GetIsAvailable},
                 {"CombinePath", this, &Self::CombinePath},
                 {"DoesDirectoryExistAsync", this, &Self::DoesDirectoryExistAsync},
                 {"DoesFileExistAsync", this, &Self::DoesFileExistAsync},
                 {"GetDirectoryContentAsync", this, &Self::GetDirectoryContentAsync},
                 {"SelectAndReadTextFileAsync", this, &Self::SelectAndReadTextFileAsync},
                 {"ReadTextFileAsync", this, &Self::ReadTextFileAsync},
                 {"WriteTextFileAsync", this, &Self::WriteTextFileAsync},
                 {"DeleteFileAsync", this, &Self::DeleteFileAsync},
                 {"GetAsAttachmentAsync", this, &Self::GetAsAttachmentAsync},
             }}};
}

bool CustomizingFilesService::GetIsAvailable() const {
    return files_->GetHasFullFileSystemAccess();
}

// A new method that takes a path from a script has to call this first and go on with the result.
// Availability is asked on every call and not remembered here.
CheckedPath CustomizingFilesService::Checked(const QString& path) const {
    if (!GetIsAvailable())
        throw JsApiInvalidUsageException(u"File Api not available on this platform"_s);
    return guard_.Check(path);
}

QString CustomizingFilesService::CombinePath(QString base, QString path, QStringList morePaths) const {
    // Called for what it refuses; the returned path is not needed. Without file access even this
    // purely textual method throws.
    Checked(base);
    QString combined = base;
    // Parts are joined from left to right, and a full path discards what came before: "/data",
    // "a", "/tmp/x", "y" gives "/tmp/x/y". With "/data", "a", "../b" the tidying below gives
    // "/data/b".
    for (const QString& part : QStringList{path} + morePaths)
        combined = QDir::isAbsolutePath(part) ? part : combined + u'/' + part;
    // Only tidied: whoever receives the result checks where it really leads.
    return QDir::cleanPath(combined);
}

Task<bool> CustomizingFilesService::DoesDirectoryExistAsync(QString path) {
    return files_->DirectoryExistsAsync(Checked(path).Given());
}

Task<bool> CustomizingFilesService::DoesFileExistAsync(QString path) {
    const CheckedPath file = Checked(path);
    return files_->FileExistsAsync(file.Folder(), file.Name());
}

Task<ValueList> CustomizingFilesService::GetDirectoryContentAsync(QString path, std::optional<QString> namePattern) {
    const CheckedPath folder = Checked(path);
    // Tested first, so that a file or a missing folder is an error the script can tell from an
    // empty folder.
    if (!co_await files_->DirectoryExistsAsync(folder.Given()))
        throw JsApiInvalidUsageException(u"path is not pointing to a valid directory"_s);
    const QRegularExpression pattern(namePattern.value_or(u".*"_s));
    // An invalid expression matches nothing, so without this test a typing error would look like
    // an empty folder.
    if (!pattern.isValid())
        throw JsApiInvalidUsageException(
            Format("namePattern is no valid regular expression: {}", pattern.errorString()));
    ValueList entries;
    for (const FileInfo& entry : co_await files_->GetDirectoryListingAsync(folder.Given())) {
        // The pattern may match anywhere in the name: "txt" accepts both "a.txt" and
        // "txt-notes.md", and only "\.txt$" asks for the ending. Without a pattern, ".*" accepts
        // every name.
        if (!pattern.match(entry.Name()).hasMatch())
            continue;
        // Whatever is not a plain file is reported as a directory.
        entries.append(ValueMap{{u"name"_s, entry.Name()},
                                {u"path"_s, entry.FullName()},
                                {u"type"_s, entry.Type() == FileInfo::FileType::File ? u"file"_s : u"directory"_s}});
    }
    co_return entries;
}

Task<Value> CustomizingFilesService::SelectAndReadTextFileAsync(JsSnapshot options) {
    // Every platform of this client has a file picker, so no platform refuses the selection as unavailable.
    std::optional<QString> actionText;
    std::optional<QString> formatCategory;
    // Without options both values stay unset: the picker then gets no category and an empty action
    // text.
    if (options)
        options->GetProperties("actionText", actionText, "formatCategory", formatCategory);
    std::exception_ptr failure;
    try {
        const std::optional<FileInfo> picked =
            co_await views_->SelectFileAsync(formatCategory, actionText.value_or(QString()));
        // A picker closed without a choice is no error; the script receives undefined.
        if (!picked)
            co_return Value::Undefined();
        // The picked path takes the same way as one the script names itself, with the same check,
        // existence test and size limit.
        const QString content = co_await ReadTextFileAsync(picked->FullName());
        // The size is the file's Length and not the number of characters in the content. It is
        // passed as a double, the number type of scripts, which is exact for whole numbers up to
        // 2^53.
        co_return ValueMap{{u"content"_s, content},
                           {u"fileName"_s, picked->Name()},
                           {u"fileExtension"_s, picked->Extension()},
                           {u"contentSize"_s, double(picked->Length())}};
    } catch (const TooLargeException&) {
        // Not the extension: the script is told the size and the limit, so that it can tell the user.
        throw;
    } catch (...) {
        // This includes the errors of ReadTextFileAsync, so a refused or vanished file reaches the
        // script with the general message below and not with its own.
        failure = std::current_exception();
    }
    // The error that replaces the cause does not carry it, so the cause is written here. The message, wording and
    // all, is what scripts receive for any other failure of this call, and they may match it.
    Log::LogErrorException(failure);
    throw JsApiInvalidUsageException(u"Something gone wrong. File Extension maybe not supported!"_s);
}

Task<QString> CustomizingFilesService::ReadTextFileAsync(QString path) {
    const CheckedPath file = Checked(path);
    if (!co_await files_->FileExistsAsync(file.Folder(), file.Name()))
        throw JsApiInvalidUsageException(u"path is not pointing to a valid file"_s);
    // The limit for script files is handed to the file manager with the read, so the size is not
    // tested separately here.
    co_return co_await files_->ReadAllTextFromFileAsync(file.Given(), files_->Limits().ScriptFile);
}

Task<> CustomizingFilesService::WriteTextFileAsync(QString path, QString content) {
    const CheckedPath file = Checked(path);
    // Comes before the file test, because a directory is not an existing file and would otherwise
    // be treated as a file still to be made.
    if (co_await files_->DirectoryExistsAsync(file.Given()))
        throw JsApiInvalidUsageException(u"path is targeting a directory"_s);
    // An existing file already has its folder, so the climb through the parents is needed only for
    // a new one.
    if (!co_await files_->FileExistsAsync(file.Folder(), file.Name()))
        co_await EnsureDirectoryExistsAsync(file.Folder());
    co_await files_->WriteToFileAsync(file.Given(), content.toUtf8());
}

Task<> CustomizingFilesService::EnsureDirectoryExistsAsync(QString path) {
    // Every level is tested before the first folder is made, so a file in the way leaves no folder behind.
    QStringList missing;
    // Climbs from the wanted folder towards the root. For "/d/a/b" where only "/d" exists, it
    // visits "/d/a/b", "/d/a" and "/d", and leaves "/d/a", "/d/a/b" in the list.
    for (QString folder = path;; folder = FolderOf(folder)) {
        // Goes through the script's own method, so every level visited passes Checked as well
        // before any folder is made.
        if (co_await DoesFileExistAsync(folder))
            throw JsApiInvalidUsageException(u"part of the path is targeting an existing file"_s);
        // The second test ends the climb at a root that does not exist, such as a missing drive,
        // where the loop would otherwise never stop. That root is not added to the list.
        if (co_await DoesDirectoryExistAsync(folder) || folder == FolderOf(folder))
            break;
        missing.prepend(folder);
    }
    // Prepending has put the outermost folder first, so each parent is made before its child.
    for (const QString& folder : std::as_const(missing))
        co_await files_->CreateDirectoryAsync(folder);
}

Task<> CustomizingFilesService::DeleteFileAsync(QString path) {
    const CheckedPath file = Checked(path);
    // A file that is not there is no error, so a script may delete the same path twice.
    if (co_await files_->FileExistsAsync(file.Folder(), file.Name()))
        co_await files_->DeleteFileAsync(file.Given());
}

Task<ValueMap> CustomizingFilesService::GetAsAttachmentAsync(QString path) {
    const CheckedPath file = Checked(path);
    if (!co_await files_->FileExistsAsync(file.Folder(), file.Name()))
        throw JsApiInvalidUsageException(u"path is not pointing to a valid file"_s);
    // Read only after the existence test, so a wrong path gets the script's own error message. The
    // result serves twice: as the source for saving and for the name below.
    const FileInfo info = co_await files_->GetFileInfoAsync(file.Given());
    const AttachmentBaseInfo saved = co_await attachments_->SaveFileAsync(info, false);
    // The description gets the name of the script's file beside the saved record, so it does not
    // depend on the name the store gave its own.
    co_return ScriptAttachment::Describe(saved, info.Name());
}

} // namespace Korvid
