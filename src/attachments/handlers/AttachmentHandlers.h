#pragma once

#include "attachments/handlers/AttachmentHandler.h"
#include "framework/support/UniqueFunction.h"
#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QHash>
#include <QStringList>

namespace Korvid {

/// The one map from attachment uid to handler. A single lookup answers at once; changes, and work that reads and
/// changes it in several steps, take their turn. UI thread.
class AttachmentHandlers {
public:
    using Map = QHash<QString, std::shared_ptr<AttachmentHandler>>;

    /// Runs `code` on the map while nothing else changes it. `code` must use only the map it is given: the turn is not
    /// re-entrant.
    Task<> ExecuteSynchronizedAsync(UniqueFunction<Task<>(Map&)> code);

    /// Keeps an existing entry, and drops `handler` then. Gives the handler kept: only that one may go into a queue.
    Task<std::shared_ptr<AttachmentHandler>> AddAttachmentHandlerAsync(QString uid,
                                                                       std::shared_ptr<AttachmentHandler> handler);
    Task<> RemoveAttachmentHandlerAsync(QString uid);
    Task<QStringList> GetAttachmentHandlerUIdsAsync();
    /// The uid exactly as given.
    bool ContainsAttachmentHandler(const QString& uid) const;
    /// Whether `handler` is the one kept for its uid, and not one removed meanwhile: the outcome of a transfer that
    /// ended after its handler was removed must not bring it back.
    bool Keeps(const std::shared_ptr<AttachmentHandler>& handler) const;

    /// The handler of a uid, also of a file name made of it and an extension, or of a full path to such a file; null
    /// when there is none.
    std::shared_ptr<AttachmentHandler> GetAttachmentHandler(const QString& uid) const;
    /// The handler other than that of `uid` that owns one of the files (`OwnedFiles`) that `uid` would own with
    /// its file `fileName`; null when there is none. Two records can ask for one name, as "X" with the extension "log"
    /// and "X.log" with none do, or "X" with the extension "png" and "X.jpg", whose previews are both "X.jpg".
    std::shared_ptr<AttachmentHandler> RivalOf(const QString& uid, const QString& fileName) const;
    /// As many as given, in their order; an unknown one is null and logged.
    std::vector<std::shared_ptr<AttachmentHandler>> GetAttachmentHandlers(const QStringList& uids) const;
    /// The same, after the change that is under way.
    Task<std::shared_ptr<AttachmentHandler>> GetAttachmentHandlerAsync(QString uid);
    Task<std::vector<std::shared_ptr<AttachmentHandler>>> GetAttachmentHandlersAsync(QStringList uids);

    /// Every handler, in no particular order.
    std::vector<std::shared_ptr<AttachmentHandler>> All() const;
    qsizetype Count() const { return map_.size(); }
    /// Empties the map once a change under way has ended, so that nothing it adds outlives the clearing.
    Task<> ClearAsync();

    /// The uid that a file name or path of an attachment file stands for.
    static QString KeyOf(const QString& uidOrFile);
    /// The uids that a file of the attachments or thumbnails folder may belong to: its name cut at each of its dots,
    /// and whole (`OwnedFiles::UidsOf`).
    static QStringList UidsOfFile(const QString& fileName);

private:
    Task<std::shared_ptr<AttachmentHandler>> AddAsync(QString uid, std::shared_ptr<AttachmentHandler> handler);

    Map map_;
    Quillmark::AsyncMutex mutex_;
    ThreadAffinity thread_;
};

} // namespace Korvid
