/*
 * Serves the hub's endpoints and lets its owner inspect and steer the same records and blocks.
 * Handle picks the endpoint by path, authorizes, takes the lock and turns a HubError into an
 * answer. Uploads pass through the ledger into the store; a query copies the store into an answer
 * that is streamed after the lock is released. Public methods take mutex_, and the private ones
 * that use the guarded state rely on their caller for it. The mutex is not recursive, so a method
 * holding it must not call a public one.
 */
#include "devhub/hub/HubService.h"

#include "devhub/Paths.h"
#include "devhub/auth/AuthService.h"
#include "devhub/hub/HubDataAnswer.h"
#include "devhub/hub/HubError.h"

namespace DevHub {
namespace {

QJsonObject JsonBodyOf(const Request& request) {
    if (request.Method != "POST")
        throw HubError{405, HubErrorCode::MalformedBody, "Use POST."};
    // Only the start is compared, so a charset after the media type is accepted.
    if (!request.Header("Content-Type").startsWith("application/json"))
        throw HubError{415, HubErrorCode::MalformedBody, "The body must be application/json."};
    return request.Json();
}

// Replaces whole values: a nested object is not merged, and a null is stored as null.
void Merge(QJsonObject& target, const QJsonObject& members) {
    for (const QString& name : members.keys())
        target[name] = members[name];
}

} // namespace

HubService::HubService(const AuthService& auth, const PackageFiles& package, Seed seed)
    : auth_(auth), package_(package), store_(seed) {}

std::optional<Response> HubService::Handle(const Request& request) {
    const auto endpoint = request.Path == Paths::Package         ? &HubService::ServePackage
                          : request.Path == Paths::HubData       ? &HubService::Query
                          : request.Path == Paths::Modifications ? &HubService::Upload
                                                                 : nullptr;
    // Decided before authorization, so a path of someone else is not refused here.
    if (!endpoint)
        return std::nullopt;
    try {
        // Needs no lock, as it reads only the request and the auth service.
        Authorize(request);
        const std::scoped_lock lock(mutex_);
        return (this->*endpoint)(request);
    } catch (const HubError& error) {
        return error.ToResponse();
    }
}

// The token comes first, because the other checks need its user. A missing hash and an outdated
// one get different codes.
void HubService::Authorize(const Request& request) const {
    const std::optional<User> user = auth_.Authenticate(request);
    if (!user)
        throw HubError{401, HubErrorCode::AccessDenied, "The access token is missing, expired or not ours."};
    if (!request.Query.contains("user_info_hash"))
        throw HubError{400, HubErrorCode::MissingParameter, "user_info_hash is missing."};
    if (request.Query["user_info_hash"] != user->InfoHash())
        throw HubError{400, HubErrorCode::UserInfoOutdated, "The user info hash is outdated."};
    if (request.Query.contains("environment") &&
        !user->MayUse(request.Query["environment"], request.Query.value("scope", "default")))
        throw HubError{400, HubErrorCode::UnknownEnvironment, "The user has no such environment and scope."};
}

Response HubService::ServePackage(const Request& request) {
    const QByteArray tag = '"' + package_.Version.toLatin1() + '"';
    // The header may list several tags or mark them as weak, hence the search. The quotes belong
    // to the tag, so "1.2" is found in W/"1.2" but not in "1.2.3".
    const bool isCurrent = request.Header("If-None-Match").toLatin1().contains(tag);
    return (isCurrent ? Response::Empty(304) : Response::Bytes(200, package_.Archive, "application/zip"))
        .WithHeader("ETag", tag);
}

Response HubService::Query(const Request& request) {
    const QJsonObject body = JsonBodyOf(request);
    if (!body["businessObjects"].isArray() || !body["dataModelVersion"].isString())
        throw HubError{400, HubErrorCode::MalformedBody, "businessObjects and dataModelVersion are required."};
    // Checked before the timestamp, so a client with an old package hears about that first.
    if (body["dataModelVersion"] != package_.Version)
        throw HubError{400, HubErrorCode::DataModelOutdated, "There is a newer package."};
    const std::optional<qint64> since = store_.VersionOf(body["timestamp"].toString());
    // Leaving the timestamp out asks for a full answer, while an unknown one is refused instead of
    // being silently answered in full.
    if (body.contains("timestamp") && !since)
        throw HubError{400, HubErrorCode::FullSyncRequired, "The timestamp is not one of this hub."};

    // Records and block statuses are taken under the same lock and so agree. The shared pointer
    // keeps the answer alive after this call and gives all copies of the body function one common
    // progress.
    const auto answer = std::make_shared<HubDataAnswer>(store_, QueriedPlaces(body["businessObjects"].toArray()), since,
                                                        ledger_.StatusUpdates(body["statusUpdateRequests"].toArray()));
    return Response::Stream([answer] { return answer->NextPiece(); });
}

std::vector<Place> HubService::QueriedPlaces(const QJsonArray& businessObjects) const {
    std::vector<Place> places;
    for (const QJsonValue query : businessObjects) {
        const QString type = query["type"].toString();
        const std::vector<Place> tree = package_.Model.PlacesOf(type);
        // One unknown name refuses the whole query. A name given twice contributes its places
        // twice.
        if (tree.empty())
            throw HubError{400, HubErrorCode::UnknownType, u"There is no business object '%1'."_s.arg(type)};
        places.insert(places.end(), tree.begin(), tree.end());
    }
    return places;
}

Response HubService::Upload(const Request& request) {
    const QJsonValue blocks = JsonBodyOf(request).value("modificationBlocks");
    if (!blocks.isObject())
        throw HubError{400, HubErrorCode::MalformedBody, "modificationBlocks is required."};
    ledger_.Receive(blocks.toObject());
    SettleBlocks();
    // The answer is the same whether blocks were applied, failed or are waiting. The client learns
    // their fate from the status updates of a later query.
    return Response::Json(QJsonObject());
}

// Must run under the lock. While blocks are held it does nothing, and they stay waiting in the
// ledger.
void HubService::SettleBlocks() {
    if (!holdsBlocks_)
        ledger_.Settle(package_.Model, store_);
}

void HubService::Publish(const PackageFiles& package) {
    const std::scoped_lock lock(mutex_);
    // Answers under way keep their own copy of the places. Blocks still waiting will be settled
    // against the new model.
    package_ = Package(package);
}

QString HubService::PackageVersion() const {
    const std::scoped_lock lock(mutex_);
    return package_.Version;
}

std::optional<Record> HubService::Find(const QString& type, const QString& uid) const {
    const std::scoped_lock lock(mutex_);
    return store_.Find(type, uid);
}

QList<Record> HubService::Records(const QString& type) const {
    const std::scoped_lock lock(mutex_);
    return store_.All(type);
}

// Must run under the lock, and asks the store directly because the public Find would lock again.
Record HubService::Require(const QString& type, const QString& uid) const {
    if (const std::optional<Record> record = store_.Find(type, uid))
        return *record;
    throw std::invalid_argument(u"The hub has no %1 '%2'."_s.arg(type, uid).toStdString());
}

void HubService::Put(Record record) {
    const std::scoped_lock lock(mutex_);
    store_.Put(std::move(record));
}

void HubService::Update(const QString& type, const QString& uid, const QJsonObject& fields,
                        const QJsonObject& lookups) {
    const std::scoped_lock lock(mutex_);
    // Reading, merging and storing share one lock, so an upload cannot slip in between and be
    // overwritten.
    Record record = Require(type, uid);
    Merge(record.Fields, fields);
    Merge(record.Lookups, lookups);
    store_.Put(std::move(record));
}

void HubService::Delete(const QString& type, const QString& uid) {
    const std::scoped_lock lock(mutex_);
    // Require is called for its exception when the record does not exist. Only type and uid are
    // stored with the deletion.
    store_.Put({type, Require(type, uid).Uid}, RecordStore::Presence::Deleted);
}

void HubService::MoveOutOfScope(const QString& type, const QString& uid) {
    const std::scoped_lock lock(mutex_);
    store_.Put(Require(type, uid), RecordStore::Presence::OutOfScope);
}

void HubService::ConfirmUploads(const QList<FileStore::Upload>& uploads) {
    const std::scoped_lock lock(mutex_);
    for (const FileStore::Upload& upload : uploads) {
        std::optional<Record> record = upload.Uid.isEmpty() ? std::nullopt : store_.Find("_attachment", upload.Uid);
        // An upload whose record has not arrived yet is skipped, so the call has to be repeated
        // later. A record that already has a string as its Id is left alone, which keeps repeated
        // calls from storing it again.
        if (!record || record->Fields.value("Id").isString())
            continue;
        record->Fields["Id"] = upload.Id;
        store_.Put(std::move(*record));
    }
}

void HubService::RequireFullSync() {
    const std::scoped_lock lock(mutex_);
    store_.InvalidateMarks();
}

QList<Block> HubService::Blocks() const {
    const std::scoped_lock lock(mutex_);
    // Returns a copy, which the caller can read after the lock is released.
    return ledger_.Blocks();
}

void HubService::HoldBlocks() {
    const std::scoped_lock lock(mutex_);
    holdsBlocks_ = true;
}

void HubService::ReleaseBlocks() {
    const std::scoped_lock lock(mutex_);
    // Cleared first, or SettleBlocks would do nothing.
    holdsBlocks_ = false;
    SettleBlocks();
}

void HubService::RejectNextBlock(BlockFailure failure) {
    const std::scoped_lock lock(mutex_);
    ledger_.RejectNext(std::move(failure));
}

void HubService::RetryBlock(const QString& blockId) {
    const std::scoped_lock lock(mutex_);
    // Throws unless the block has failed. If blocks are held, the retried one waits for
    // ReleaseBlocks.
    ledger_.Retry(blockId);
    SettleBlocks();
}

void HubService::LoseNextBlock() {
    const std::scoped_lock lock(mutex_);
    ledger_.LoseNext();
}

QJsonObject HubService::Save() const {
    const std::scoped_lock lock(mutex_);
    // Both parts are taken under one lock, so the changes of a block saved as completed had
    // already been stored. Whether blocks are held is not saved.
    return {{"records", store_.Save()}, {"blocks", ledger_.Save()}};
}

void HubService::Restore(const QJsonObject& saved) {
    const std::scoped_lock lock(mutex_);
    store_.Restore(saved["records"].toObject());
    ledger_.Restore(saved["blocks"].toArray());
}

} // namespace DevHub
