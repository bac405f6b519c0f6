/*
 * Keeps answers on the disk between runs and decides whether a later download may use them.
 * RestoreProgressAsync has to come first: it compares the manifest with the request, empties the
 * folder on a mismatch, and writes a manifest without counts. Its outcome is isUsable_, which
 * CanPreserve, Contains and SaveProgressAsync obey. PreserveToFileSystemAsync then adds a type's
 * file, Open reads it back, and SaveProgressAsync records how far a cancelled run got. Copying and
 * deleting run on the pool with copies of the paths, while the members stay on one thread.
 */
#include "sync/download/PreservedResponses.h"

#include "foundation/logging/Log.h"
#include "foundation/values/Json.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/TaskCombinators.h"
#include "platform/files/IFileManager.h"
#include "platform/http/HttpBody.h"
#include "sync/download/DownloadRequest.h"

#include <atomic>

namespace Korvid {
namespace {

// No type's name starts with "$", so neither the manifest nor a file being written can be taken for an answer.
const QString ManifestName = u"$manifest.json"_s;
const QString DbSyncProgressProperty = u"DB_Sync_Progress"_s;
const QString DbSyncTypeProperty = u"DB_Sync_Type"_s;
const QString DataSetProperty = u"DB_Sync_DataSet"_s;

/// What the hub server's answers depend on, besides the action and the marks.
QStringList DataSetOf(const DownloadRequest& request) {
    // ReadManifestAsync compares the whole list, order included, so another order or an added item
    // makes folders saved before count as outdated.
    return {request.DataModelVersion, request.User.CustomHash, request.User.Scope, request.User.EnvironmentId};
}

DownloadProgress ReadProgress(const Value& stored) {
    DownloadProgress progress;
    for (const auto& [type, count] : stored.AsMap()) {
        if (count.AsInt64() < 0)
            throw FormatException(Format("The progress of '{}' is negative.", type));
        progress.insert(type, count.AsInt64());
    }
    return progress;
}

Task<> WriteAnswerAsync(std::shared_ptr<IFileManager> files, std::shared_ptr<HttpBody> answer, QString tempPath,
                        QString targetPath, CancellationToken token, std::shared_ptr<WorkFence> fence) {
    // No flush to the disk: what a power cut leaves of the file fails to parse, and is then fetched again.
    try {
        const auto file = files->OpenFile(tempPath, FileMode::Create, FileAccess::Write);
        co_await answer->CopyToAsync(*file, token);
        // Entered only after the copy, so a slow transfer does not hold up the closing of the
        // fence. When the fence turns the write away, the handler below removes the temporary file
        // and targetPath is not touched.
        const AsyncLockGuard pass = fence ? fence->Enter() : AsyncLockGuard();
        files->RenameFile(tempPath, targetPath);
    } catch (...) {
        files->DeleteFileSafe(tempPath);
        throw;
    }
}

void DeleteFolder(IFileManager& files, const QString& folder, const QString& manifestPath) {
    if (!files.DirectoryExists(folder)) {
        Log::LogInfo("Preserved responses were already deleted.");
        return;
    }
    Log::LogInfo("Deleting Preserved responses.");
    // Whatever survives is never used without the manifest.
    files.DeleteFileSafe(manifestPath);
    files.DeleteDirectory(folder, true);
    if (files.DirectoryExists(folder))
        Log::LogError("Preserved responses were NOT deleted. Check Log above this line for Exceptions in FileManager!");
    else
        Log::LogInfo("Preserved responses were deleted.");
}

} // namespace

PreservedResponses::PreservedResponses(std::shared_ptr<IFileManager> files)
    : files_(std::move(files)),
      folder_(JoinPath(files_->ApplicationDataPath(), u"hubDataResponses"_s)),
      manifestPath_(JoinPath(folder_, ManifestName)) {}

Task<DownloadProgress> PreservedResponses::RestoreProgressAsync(DownloadRequest request) {
    thread_.Check();
    // Reset before PrepareFolderAsync runs: left false by an earlier failure, it would make
    // SaveProgressAsync return without writing the new manifest.
    isUsable_ = true;
    // No value means that the folder does not fit the request; an empty map means that it fits but
    // no records are counted as stored.
    const std::optional<DownloadProgress> progress = co_await ReadManifestAsync(request);
    if (const std::exception_ptr error = co_await ErrorOf(PrepareFolderAsync(request, progress.has_value()))) {
        // The next download tries again. Until then the folder may hold outdated answers, and what this one wrote
        // there could be taken for the answers to its question.
        Log::LogErrorException(error, u"The preserved responses cannot be used. This download reads every answer from "
                                      u"the hub server and keeps none."_s);
        isUsable_ = false;
        co_return DownloadProgress();
    }
    co_return progress.value_or(DownloadProgress());
}

Task<> PreservedResponses::PrepareFolderAsync(DownloadRequest request, bool keepsAnswers) {
    if (!keepsAnswers && files_->DirectoryExists(folder_)) {
        co_await DeletePreservedResponsesAndProgressAsync();
        // The deletion swallows its own errors, so a folder that is still there shows that it
        // failed. RestoreProgressAsync turns this exception into a false isUsable_.
        if (files_->DirectoryExists(folder_))
            throw IOException(Format("The outdated answers in '{}' could not be deleted.", folder_));
    }
    if (!keepsAnswers) {
        co_await files_->CreateDirectoryAsync(folder_);
        Log::LogInfo("Directory '{}' created", folder_);
    }
    // Written even when the answers stay, which wipes the saved counts. If this run then ends
    // without saving new ones, the next one finds the files and stores them again from the first
    // record.
    co_await SaveProgressAsync(request, {});
}

bool PreservedResponses::CanPreserve() const {
    thread_.Check();
    return isUsable_;
}

Task<> PreservedResponses::SaveProgressAsync(DownloadRequest request, DownloadProgress progress) {
    thread_.Check();
    if (!isUsable_)
        return {};
    ValueMap counts;
    for (const auto& [type, count] : progress.asKeyValueRange())
        counts.Set(type, count);
    const ValueMap manifest{{DbSyncTypeProperty, NameOf(request.Action)},
                            {DataSetProperty, DataSetOf(request)},
                            {DbSyncProgressProperty, counts}};
    return files_->WriteToFileAsync(manifestPath_, ToJson(manifest, JsonFormat::Indented));
}

bool PreservedResponses::Contains(const QString& businessObjectType) const {
    thread_.Check();
    // isUsable_ is asked first, so a folder that could not be prepared seems empty.
    return isUsable_ && files_->FileExists(PathOf(businessObjectType));
}

Task<> PreservedResponses::PreserveToFileSystemAsync(QString businessObjectType, std::shared_ptr<HttpBody> answer,
                                                     CancellationToken token, std::shared_ptr<WorkFence> fence) {
    thread_.Check();
    const QString targetPath = PathOf(businessObjectType);
    // Each write has a file of its own: a type of an abandoned run may still be writing or deleting its file while the
    // next run writes the same type.
    static std::atomic<quint64> writes;
    // The seventh write, for a type "Order", goes to "$writing-7-Order". PathOf checks only the
    // type name, so the prefix may start with "$".
    const QString tempPath = PathOf(businessObjectType, Format("$writing-{}-", ++writes));
    Log::LogInfo("Preserving response for '{}' to local file system", businessObjectType);
    try {
        // WriteAnswerAsync takes its parameters by value, so its coroutine keeps the file manager,
        // the answer and the fence alive by itself.
        co_await Executor::Pool()->RunAsync(
            std::bind(WriteAnswerAsync, files_, std::move(answer), tempPath, targetPath, token, std::move(fence)));
    } catch (...) {
        // A cancellation is expected and not logged as an error. The exception goes up in both
        // cases, because RecordDownload::FetchAsync asks the hub server again only after an
        // IOException.
        if (!token.IsCancellationRequested()) {
            Log::LogErrorException(std::current_exception(),
                                   u"Storage file for HubResponses could not be created. Responses were not saved"_s);
        }
        throw;
    }
    Log::LogInfo("Writing successful. File renamed from {} to {}", tempPath, targetPath);
}

// Does not look at isUsable_: RecordDownload calls it after Contains or after a successful
// PreserveToFileSystemAsync.
std::unique_ptr<QIODevice> PreservedResponses::Open(const QString& businessObjectType) const {
    thread_.Check();
    return files_->GetFileStream(PathOf(businessObjectType), FileMode::Open, FileAccess::Read);
}

Task<> PreservedResponses::DeletePreservedResponsesAndProgressAsync() {
    thread_.Check();
    // Captures copies instead of this, so the work on the pool does not depend on the object's
    // lifetime.
    return Executor::Pool()->RunAsync([files = files_, folder = folder_, manifestPath = manifestPath_] {
        try {
            DeleteFolder(*files, folder, manifestPath);
        } catch (...) {
            Log::LogErrorException(
                std::current_exception(),
                u"Deletion of Preserved Responses failed. App will try to delete again in future sync cycles."_s);
        }
    });
}

Task<std::optional<DownloadProgress>> PreservedResponses::ReadManifestAsync(DownloadRequest request) {
    if (!files_->FileExists(manifestPath_))
        co_return std::nullopt;
    // Covers ReadProgress too: unreadable JSON and a negative count both end in no value, and
    // RestoreProgressAsync then has the folder deleted.
    try {
        const ValueMap manifest = ParseJson(co_await files_->ReadAllBytesAsync(manifestPath_)).AsMap();
        const Value& action = manifest[DbSyncTypeProperty];
        if (!action.IsString()) {
            Log::LogError("Unexpected progress state. Saved progress will be reset.");
        } else if (action.AsString() != NameOf(request.Action)) {
            Log::LogInfo("Different synchronization action detected (saved action: {}, current action: {}). Preserved "
                         "responses will be deleted.",
                         action.AsString(), NameOf(request.Action));
        } else if (manifest[DataSetProperty] != Value(DataSetOf(request))) {
            Log::LogInfo("The package or the user has changed. Preserved responses will be deleted.");
        } else {
            co_return ReadProgress(manifest[DbSyncProgressProperty]);
        }
    } catch (...) {
        Log::LogError("Error during deserializing. Saved progress will be reset. Exception is:{}",
                      Describe(std::current_exception()));
    }
    co_return std::nullopt;
}

QString PreservedResponses::PathOf(const QString& businessObjectType, const QString& prefix) const {
    // Refuses slashes, backslashes and null characters, ".." anywhere, an empty name, a lone "."
    // and a leading "$". So "Order" passes, while "a..b" and "$Order" throw.
    static const QRegularExpression unsafe(uR"([/\\\x00]|\.\.|^\.?$|^\$)"_s);
    if (businessObjectType.contains(unsafe))
        throw ArgumentException(Format("The type name '{}' cannot be used as a file name.", businessObjectType));
    return JoinPath(folder_, prefix + businessObjectType);
}

} // namespace Korvid
