/*
 * Keeps the handlers by uid and splits access in two: what changes the map first waits for
 * `mutex_`, while the plain lookups read it directly. All of it belongs to one thread, so a direct
 * lookup cannot meet a half-done insert, yet it can see the map between two steps of a longer
 * change. Callers that need such a change finished use the awaiting forms. The search for a rival
 * relies on `OwnedFiles` for the names.
 */
#include "attachments/handlers/AttachmentHandlers.h"

#include "attachments/handlers/OwnedFiles.h"
#include "foundation/logging/Log.h"
#include "framework/contracts/DbC.h"

#include <QFileInfo>

namespace Korvid {

Task<> AttachmentHandlers::ExecuteSynchronizedAsync(UniqueFunction<Task<>(Map&)> code) {
    thread_.Check();
    const auto guard = co_await mutex_.LockAsync();
    // `guard` lives in this coroutine until `code` has ended, even by an exception, so the turn
    // also covers the points where `code` suspends.
    co_await code(map_);
}

// A plain function and not a coroutine, so both checks run at the call itself; `AddAsync` does the
// waiting.
Task<std::shared_ptr<AttachmentHandler>>
AttachmentHandlers::AddAttachmentHandlerAsync(QString uid, std::shared_ptr<AttachmentHandler> handler) {
    thread_.Check();
    DbC::AssureArgumentNotNull(uid, "uid");
    return AddAsync(std::move(uid), std::move(handler));
}

Task<std::shared_ptr<AttachmentHandler>> AttachmentHandlers::AddAsync(QString uid,
                                                                      std::shared_ptr<AttachmentHandler> handler) {
    const auto guard = co_await mutex_.LockAsync();
    if (const auto kept = map_.find(uid); kept != map_.end())
        co_return *kept;
    map_.insert(uid, handler);
    co_return handler;
}

Task<> AttachmentHandlers::RemoveAttachmentHandlerAsync(QString uid) {
    thread_.Check();
    const auto guard = co_await mutex_.LockAsync();
    map_.remove(uid);
}

Task<> AttachmentHandlers::ClearAsync() {
    thread_.Check();
    const auto guard = co_await mutex_.LockAsync();
    map_.clear();
}

Task<QStringList> AttachmentHandlers::GetAttachmentHandlerUIdsAsync() {
    thread_.Check();
    const auto guard = co_await mutex_.LockAsync();
    co_return map_.keys();
}

bool AttachmentHandlers::ContainsAttachmentHandler(const QString& uid) const {
    thread_.Check();
    return !uid.isEmpty() && map_.contains(uid);
}

bool AttachmentHandlers::Keeps(const std::shared_ptr<AttachmentHandler>& handler) const {
    thread_.Check();
    // Compares pointers, not uids: once a newer handler stands under the same uid, the older one
    // is no longer kept. An unknown uid gives null here, which cannot equal a handler that passed
    // the first test.
    return handler && map_.value(handler->Uid()) == handler;
}

QString AttachmentHandlers::KeyOf(const QString& uidOrFile) {
    return QFileInfo(uidOrFile).completeBaseName();
}

QStringList AttachmentHandlers::UidsOfFile(const QString& fileName) {
    // The folder is taken off first, as a dot in its name would be cut at too: "/a.b/X.log" gives
    // "X.log" and "X".
    return OwnedFiles::UidsOf(QFileInfo(fileName).fileName());
}

std::shared_ptr<AttachmentHandler> AttachmentHandlers::GetAttachmentHandler(const QString& uid) const {
    thread_.Check();
    if (uid.isEmpty())
        return nullptr;
    // A uid may hold a dot of its own, so it is taken whole before a last extension is cut off.
    if (const auto exact = map_.find(uid); exact != map_.end())
        return *exact;
    return map_.value(KeyOf(uid));
}

std::shared_ptr<AttachmentHandler> AttachmentHandlers::RivalOf(const QString& uid, const QString& fileName) const {
    thread_.Check();
    const OwnedFiles files = OwnedFiles::Of(uid, fileName);
    if (files.File.isEmpty())
        return nullptr;
    // Every name that a handler owns begins with its uid up to a dot, so only the uids that one of these names begins
    // with can own it: a lookup for each, and no walk through the map.
    QStringList names = files.Thumbnails();
    // `Thumbnails()` holds the file itself only for a picture, so it is added here for the others.
    names.append(files.File);
    for (const QString& name : names) {
        for (const QString& candidate : OwnedFiles::UidsOf(name)) {
            if (candidate == uid)
                continue;
            const auto holder = map_.constFind(candidate);
            // Holding a candidate uid is not enough: "X.jpg" with the file "X.jpg.pdf" owns
            // nothing named "X.jpg", so it is no rival of "X".
            if (holder != map_.cend() && OwnedFiles::Of(candidate, (*holder)->FileName()).Meets(files))
                return *holder;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<AttachmentHandler>>
AttachmentHandlers::GetAttachmentHandlers(const QStringList& uids) const {
    thread_.Check();
    std::vector<std::shared_ptr<AttachmentHandler>> handlers;
    handlers.reserve(uids.size());
    for (const QString& uid : uids) {
        handlers.push_back(GetAttachmentHandler(uid));
        if (!handlers.back())
            Log::LogWarn("Attachment handler for {} was not found.", uid);
    }
    return handlers;
}

Task<std::shared_ptr<AttachmentHandler>> AttachmentHandlers::GetAttachmentHandlerAsync(QString uid) {
    thread_.Check();
    const auto guard = co_await mutex_.LockAsync();
    co_return GetAttachmentHandler(uid);
}

Task<std::vector<std::shared_ptr<AttachmentHandler>>> AttachmentHandlers::GetAttachmentHandlersAsync(QStringList uids) {
    thread_.Check();
    const auto guard = co_await mutex_.LockAsync();
    co_return GetAttachmentHandlers(uids);
}

std::vector<std::shared_ptr<AttachmentHandler>> AttachmentHandlers::All() const {
    thread_.Check();
    // A copy, so a caller may walk it while the map changes; the shared pointers keep removed
    // handlers alive.
    return {map_.cbegin(), map_.cend()};
}

} // namespace Korvid
