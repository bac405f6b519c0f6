#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"
#include "framework/tasks/WorkFence.h"

#include <QMap>

class QIODevice;

namespace Korvid {

class HttpBody;
class IFileManager;
class Value;
struct DownloadRequest;

/// By business-object type, how many records of its preserved answer are in the database.
using DownloadProgress = QMap<QString, qint64>;

/// The folder "hubDataResponses", from which an interrupted download goes on: a file with the complete answer for each
/// type, and a manifest that says what was asked for and how far storing got. Owned by the synchronization thread.
class PreservedResponses : public LifetimeBound {
public:
    explicit PreservedResponses(std::shared_ptr<IFileManager> files);

    /// Makes the folder ready for `request`. Answers stay only if they were given to the same action, model version
    /// and user. Gives the saved progress, once: it would be wrong for an answer that is fetched anew. A folder that
    /// cannot be made ready fails nothing: until the next call, nothing is preserved and nothing is taken from it.
    Task<DownloadProgress> RestoreProgressAsync(DownloadRequest request);
    /// Whether answers can be preserved for the download that the last `RestoreProgressAsync` made ready.
    bool CanPreserve() const;
    Task<> SaveProgressAsync(DownloadRequest request, DownloadProgress progress);

    // These throw `ArgumentException` for a type whose name would lead out of the folder.

    bool Contains(const QString& businessObjectType) const;
    /// The file gets its name only when it is complete, and only while `fence` (if any) lets it through. A failure
    /// leaves the other types' answers alone.
    Task<> PreserveToFileSystemAsync(QString businessObjectType, std::shared_ptr<HttpBody> answer,
                                     CancellationToken token, std::shared_ptr<WorkFence> fence = {});
    std::unique_ptr<QIODevice> Open(const QString& businessObjectType) const;

    /// Never fails.
    Task<> DeletePreservedResponsesAndProgressAsync();

private:
    /// Nothing when the folder's content is of no use for `request`.
    Task<std::optional<DownloadProgress>> ReadManifestAsync(DownloadRequest request);
    Task<> PrepareFolderAsync(DownloadRequest request, bool keepsAnswers);
    QString PathOf(const QString& businessObjectType, const QString& prefix = {}) const;

    const std::shared_ptr<IFileManager> files_;
    const QString folder_;
    const QString manifestPath_;
    bool isUsable_ = true;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
