/*
 * Tests the hub's protocol through HubCaller, which writes the requests by hand so that an error
 * in the real client can't hide one in the hub. It fetches the package, queries records, uploads
 * blocks of modifications and asks for their status. An upload is only acknowledged; whether a
 * block was applied is learned from a later query. Tests also change the hub directly, as an
 * office user would, and then look at what the caller receives.
 */
#include "devhub/JsonOf.h"
#include "support/devhub/TestBackend.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace DevHub {
namespace {

using Korvid::TestBackend;
using testing::ElementsAre;

/// Speaks to the hub as its first user, without any of the client's code.
class HubCaller {
public:
    // Keeps a reference, so the backend must outlive the caller. The token is fetched once, so
    // after an expiry this caller stays refused.
    explicit HubCaller(TestBackend& backend) : backend_(backend), http_(backend.Url().toStdString()) {
        http_.set_bearer_token_auth(backend.AccessToken().toStdString());
    }

    httplib::Result GetPackage(const std::string& tag) {
        return http_.Get(Target(Paths::Package), {{"If-None-Match", tag}});
    }

    httplib::Result AskForPackageSize() { return http_.Head(Target(Paths::Package)); }

    httplib::Result Query(QJsonObject body = {}) {
        // The type and the version are added to whatever the test passes, such as a timestamp or
        // status requests. The version is read anew for each query, so it stays right after a
        // publication.
        body["businessObjects"] = QJsonArray{QJsonObject{{"type", "Order"}}};
        body["dataModelVersion"] = backend_.DataModelVersion();
        return Post(Paths::HubData, body);
    }

    void Upload(const QString& blockId, const QString& uid, const QJsonObject& fields,
                const QJsonArray& predecessors = {}) {
        // The modification is stored under its uid and the block under its blockId, and each id is
        // repeated inside.
        const QJsonObject update{{"uid", uid}, {"type", "Order"}, {"operationType", "update"}, {"fields", fields}};
        const QJsonObject block{
            {"blockId", blockId}, {"predecessors", predecessors}, {"modifications", QJsonObject{{uid, update}}}};
        // The 200 only says that the hub received the block. A block that waits or fails gets the
        // same answer, so its fate has to be asked for with Statuses.
        EXPECT_EQ(Post(Paths::Modifications, {{"modificationBlocks", QJsonObject{{blockId, block}}}})->status, 200);
    }

    // Sends the ids along with an ordinary query and returns one "id status" text for each update
    // in the answer. A block without an update is simply absent.
    QStringList Statuses(const QJsonArray& blockIds) {
        QStringList statuses;
        for (const QJsonValue update : JsonOf(Query({{"statusUpdateRequests", blockIds}}))["statusUpdates"].toArray())
            statuses << update["blockId"].toString() + ' ' + update["status"].toString();
        return statuses;
    }

private:
    std::string Target(const QString& path) {
        return (path + '?' + EncodeParameters({{"user_info_hash", backend_.UserInfoHash()}})).toStdString();
    }

    httplib::Result Post(const QString& path, const QJsonObject& body) {
        return http_.Post(Target(path), QJsonDocument(body).toJson().toStdString(), "application/json");
    }

    TestBackend& backend_;
    httplib::Client http_;
};

QString SubjectOf(TestBackend& backend, const QString& uid) {
    return backend.Hub().Find("Order", uid).value().Fields["Subject"].toString();
}

TEST(LocalHub, ThePackageIsSentUntilTheClientHasItsTag) {
    TestBackend backend;
    HubCaller hub(backend);
    const auto first = hub.GetPackage("");
    EXPECT_THAT(first->body, testing::StartsWith("PK"));
    EXPECT_EQ(hub.AskForPackageSize()->get_header_value("Content-Length"), std::to_string(first->body.size()));
    // The tag belongs to the package just received, so the hub answers 304. After the publication
    // below, the same tag is out of date and gets the new package.
    EXPECT_EQ(hub.GetPackage(first->get_header_value("ETag"))->status, 304);

    PackageFiles changed = Korvid::BarePackage();
    changed["index.js"] = "console.log('new')";
    backend.Hub().Publish(changed);
    EXPECT_EQ(hub.GetPackage(first->get_header_value("ETag"))->status, 200);

    backend.Auth().ExpireAccessTokens();
    EXPECT_EQ(hub.GetPackage("")->status, 401);
}

TEST(LocalHub, ADeltaHoldsWhatChangedSinceItsMark) {
    TestBackend backend;
    HubCaller hub(backend);
    // The timestamp of a first answer serves as the mark; passing it back asks only for what
    // changed later.
    const QJsonObject since{{"timestamp", JsonOf(hub.Query())["timestamp"]}};
    EXPECT_TRUE(JsonOf(hub.Query(since))["records"].toArray().isEmpty());

    backend.Hub().Update("Order", "Order-1", {{"Subject", "Changed at the office"}});
    backend.Hub().Delete("Order", "Order-2");

    const QJsonDocument delta = JsonOf(hub.Query(since));
    EXPECT_EQ(delta["records"].toArray().size(), 2);
    EXPECT_EQ(delta["records"][0]["fields"]["Subject"].toString(), "Changed at the office");
    // A deleted record still appears in the delta, marked as deleted. If it were left out, a
    // client would keep its old copy.
    EXPECT_TRUE(delta["records"][1]["isDeleted"].toBool());

    backend.Hub().RequireFullSync();
    // The mark worked a moment ago. Once a full sync is required the hub refuses it, and a client
    // has to start without one.
    EXPECT_EQ(hub.Query(since)->status, 400);
}

TEST(LocalHub, ABlockIsAppliedOnceAndAfterItsPredecessors) {
    TestBackend backend;
    HubCaller hub(backend);
    hub.Upload("second", "Order-1", {{"Subject", "later"}}, {"first"});
    // "second" is held back for its predecessor and gets no status yet, while "first" is reported
    // as unknown because it never arrived.
    EXPECT_THAT(hub.Statuses({"first", "second"}), ElementsAre("first unknown"));

    hub.Upload("first", "Order-1", {{"Subject", "earlier"}});
    // The repeat must have no effect. The first upload of this block also released "second", which
    // set the subject to "later"; applying "first" again would turn it back to "earlier".
    hub.Upload("first", "Order-1", {{"Subject", "earlier"}});
    // One field is valid and the other unknown, so the block has to fail as a whole. Otherwise
    // "half of it" would be left as the subject.
    hub.Upload("wrong", "Order-1", {{"Subject", "half of it"}, {"Unknown", 1}});

    EXPECT_THAT(hub.Statuses({"first", "second", "wrong"}),
                ElementsAre("first completed", "second completed", "wrong error"));
    EXPECT_EQ(SubjectOf(backend, "Order-1"), "later");
}

TEST(LocalHub, UploadsSurviveARestartThroughTheStateFile) {
    const QTemporaryDir folder;
    BackendOptions options = Korvid::TestBackendOptions();
    options.StatePath = folder.filePath("state.json");
    {
        // The inner scope ends the first backend before the second one starts with the same state
        // file, as a restart would.
        TestBackend before(options);
        HubCaller(before).Upload("block", "Order-1", {{"Subject", "kept"}});
    }
    TestBackend after(options);

    EXPECT_EQ(SubjectOf(after, "Order-1"), "kept");
    EXPECT_THAT(HubCaller(after).Statuses({"block"}), ElementsAre("block completed"));
}

TEST(LocalHub, TheSameSeedSpoilsTheSameAnswers) {
    TestBackend backend;
    HubCaller hub(backend);
    // Sets the seed again on each call, so the random faults start over. A spoiled answer becomes
    // 'x' and an intact one '.', which makes two runs comparable as text.
    const auto fates = [&](quint32 seed) {
        backend.Faults().AtRandom(seed, 0.5);
        std::string marks;
        for (int query = 0; query < 40; ++query)
            marks += JsonOf(hub.Query())["finished"].toBool() ? '.' : 'x';
        return marks;
    };
    const std::string first = fates(1);
    // At a rate of 0.5, about 20 of 40 answers are spoiled. The wide limits only rule out that
    // nearly none or nearly all are.
    EXPECT_THAT(std::ranges::count(first, 'x'), testing::AllOf(testing::Gt(5), testing::Lt(30)));
    EXPECT_EQ(fates(1), first);
    EXPECT_NE(fates(2), first);
}

TEST(LocalHub, AScriptedFaultSpoilsExactlyOneAnswer) {
    TestBackend backend;
    HubCaller hub(backend);
    const std::pair<const char*, Fault> faults[] = {
        {"status", Fault::Status(503)},       {"error code", Fault::HubError(400, 1006)},
        {"disconnect", Fault::Disconnect()},  {"cut off", Fault::CutOff(100)},
        {"truncated", Fault::Truncated(100)}, {"garbled", Fault::Garbled(100)},
        {"unfinished", Fault::Unfinished()},
    };
    for (const auto& [name, fault] : faults) {
        backend.Faults().Next({Paths::HubData, "Order"}, fault);
        // All these faults can be checked alike, because JsonOf gives null for a broken connection
        // or unreadable body, and "finished" then reads as false. The query after it has to be
        // whole again, as the fault was meant for one answer.
        EXPECT_FALSE(JsonOf(hub.Query())["finished"].toBool()) << name;
        EXPECT_TRUE(JsonOf(hub.Query())["finished"].toBool()) << name;
    }
}

} // namespace
} // namespace DevHub
