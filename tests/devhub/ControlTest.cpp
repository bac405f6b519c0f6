/*
 * Tests the "/devhub/" commands with which a running backend is steered from outside: publishing,
 * staging failures, healing, expiring tokens and changing records. Most commands are posted with
 * their arguments in the query, and an ordinary request then shows the effect. A staged failure
 * stays in the backend until it is used up or healed, so the order of requests within a test
 * matters.
 */
#include "devhub/Control.h"

#include "devhub/JsonOf.h"
#include "support/core/Await.h"
#include "support/devhub/TestBackend.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <atomic>
#include <future>

namespace DevHub {
namespace {

using Korvid::TestBackend;

/// A backend with its control, serving the bare package from a folder, and a caller that signs in as its first user.
class DevHubControl : public testing::Test {
protected:
    // The members are complete before this body runs, so control_ gets the path of a folder that
    // is still empty. The files only have to be there when something is published.
    DevHubControl() {
        for (const auto& [path, content] : Korvid::BarePackage().asKeyValueRange()) {
            // A file such as "a/b.js" needs its folder "a" first, because opening a file doesn't
            // create folders.
            QDir(folder_.path()).mkpath(QFileInfo(path).path());
            QFile file(folder_.filePath(path));
            // write returns the number of bytes taken, or -1, so a short write fails as well as an
            // error.
            EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        }
        http_.set_bearer_token_auth(backend_.AccessToken().toStdString());
    }

    httplib::Result Post(const std::string& target) { return http_.Post(target, "", "text/plain"); }
    // Sends no tag of a package that the caller already has, so a healthy backend answers with the
    // whole archive.
    httplib::Result GetPackage() {
        const QString query = EncodeParameters({{"user_info_hash", backend_.UserInfoHash()}});
        return http_.Get((Paths::Package + '?' + query).toStdString());
    }

    QTemporaryDir folder_;
    TestBackend backend_;
    // Declared after the folder and the backend that it works with, so that it is created after
    // them and destroyed before them.
    Control control_{backend_, folder_.path()};
    httplib::Client http_{backend_.Url().toStdString()};
};

TEST_F(DevHubControl, EachPublicationIsANewVersionOfTheFolderWithTheMinimumClientItIsGiven) {
    const QString before = backend_.DataModelVersion();

    const QJsonDocument first = JsonOf(Post("/devhub/publish?minimumClientVersion=99.0"));
    const QJsonDocument second = JsonOf(Post("/devhub/publish"));

    EXPECT_EQ(first["metadata"]["minimumClientVersion"].toString(), "99.0");
    // The 99.0 was meant for one publication only. It must not be written into the folder or
    // remembered for the next one.
    EXPECT_EQ(second["metadata"]["minimumClientVersion"].toString(), "1.0.0") << "read from the folder again";
    // The last number counts the publications: this is the second, hence 1.0.2.
    EXPECT_EQ(second["metadata"]["version"].toString(), "1.0.2");
    EXPECT_EQ(second["dataModelVersion"].toString(), backend_.DataModelVersion());
    EXPECT_NE(first["dataModelVersion"], second["dataModelVersion"]);
    EXPECT_NE(first["dataModelVersion"].toString(), before);
}

TEST_F(DevHubControl, AStagedFailureAnswersUntilItIsUsedUpOrHealed) {
    ASSERT_EQ(Post("/devhub/fail?path=/hub/api/v1/customizing&status=503&times=2")->status, 200);
    EXPECT_EQ(GetPackage()->status, 503);
    EXPECT_EQ(GetPackage()->status, 503);
    EXPECT_EQ(GetPackage()->status, 200);

    // With times=0 the failure never runs out, so all three requests get it and only the heal ends
    // it. An intact archive begins with "PK", which the garbled one must not.
    ASSERT_EQ(Post("/devhub/fail?path=/hub/api/v1/customizing&kind=garbled&times=0")->status, 200);
    for (int request = 0; request < 3; ++request)
        EXPECT_THAT(GetPackage()->body, testing::Not(testing::StartsWith("PK")));
    ASSERT_EQ(Post("/devhub/heal")->status, 200);
    EXPECT_THAT(GetPackage()->body, testing::StartsWith("PK"));

    // Comes last, since http_ keeps the token from the constructor and is refused from here on.
    ASSERT_EQ(Post("/devhub/tokens?what=expire")->status, 200);
    EXPECT_EQ(GetPackage()->status, 401);
}

TEST_F(DevHubControl, AChangeOfARecordKeepsItsOtherFieldsAndRefusesAnUnknownRecordOrAnEmptyBody) {
    const QJsonObject before = backend_.Hub().Find("Order", "Order-2").value().Fields;

    const httplib::Result changed = http_.Post("/devhub/change?type=Order&uid=Order-2",
                                               R"({"Subject": "Moved by the office"})", "application/json");

    ASSERT_EQ(changed->status, 200) << changed->body;
    const QJsonObject after = backend_.Hub().Find("Order", "Order-2").value().Fields;
    EXPECT_EQ(after["Subject"].toString(), "Moved by the office");
    // The body named only Subject, so a change has to be merged into the record and not replace
    // its fields.
    EXPECT_EQ(after["Status"], before["Status"]);
    EXPECT_EQ(JsonOf(changed)["Subject"].toString(), "Moved by the office");
    EXPECT_EQ(http_.Post("/devhub/change?type=Order&uid=Order-0", R"({"Subject": "x"})", "application/json")->status,
              400);
    // Post sends an empty body. The record exists, so the missing change is the reason for the
    // refusal.
    EXPECT_EQ(Post("/devhub/change?type=Order&uid=Order-2")->status, 400);
    EXPECT_EQ(backend_.Hub().Find("Order", "Order-2").value().Fields["Subject"].toString(), "Moved by the office");
}

TEST_F(DevHubControl, AttachmentFailuresAreStagedBelowAPathAndTheCrmSessionsCanEnd) {
    const std::string document = (Paths::Documents + "(Attachment-1)/content").toStdString();
    // Without "times" the failure is used once, as the next two requests show. The '*' lets it
    // apply to each path that begins this way.
    ASSERT_EQ(Post("/devhub/fail?path=/document/*&status=500")->status, 200);
    EXPECT_EQ(http_.Get(document)->status, 500);
    EXPECT_EQ(http_.Get(document)->status, 200) << "used up";
    ASSERT_EQ(Post("/devhub/fail?path=/document/*&kind=cutoff&bytes=100")->status, 200);
    // A result without an answer is false, so this tells a broken connection from an answer with
    // an error status.
    EXPECT_FALSE(http_.Get(document)) << "the connection breaks in the body";

    // A held request gets its answer at the next heal.
    ASSERT_EQ(Post("/devhub/fail?path=/document/*&kind=held")->status, 200);
    // The held request blocks its thread, so it gets a client of its own while http_ goes on
    // posting commands.
    httplib::Client waiting(backend_.Url().toStdString());
    waiting.set_bearer_token_auth(backend_.AccessToken().toStdString());
    auto held = std::async(std::launch::async, [&] { return waiting.Get(document)->status; });
    // Waits until the held request has reached the backend, or the heal could come before it. The
    // count is 4: one answered with 500, one with 200, one cut off, and this one.
    Quillmark::WaitUntil([&] { return backend_.Requests({Paths::Documents + "*"}).size() == 4; });
    // A wait of zero only asks whether the request has finished; a timeout means that it is still
    // held.
    EXPECT_EQ(held.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    ASSERT_EQ(Post("/devhub/heal")->status, 200);
    EXPECT_EQ(held.get(), 200);
    // With bytes, the answer begins, and its body stops there until the next heal.
    ASSERT_EQ(Post("/devhub/fail?path=/document/*&kind=held&bytes=10")->status, 200);
    // Atomic, because the receiving thread adds to it while this one waits on it.
    std::atomic<std::size_t> received = 0;
    auto begun = std::async(std::launch::async, [&] {
        return waiting.Get(document, [&](const char*, std::size_t length) {
            received += length;
            return true;
        });
    });
    // Ten bytes are exactly what the command lets through, so once they are here the body has
    // stopped.
    Quillmark::WaitUntil([&] { return received >= 10; });
    EXPECT_EQ(begun.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    ASSERT_EQ(Post("/devhub/heal")->status, 200);
    EXPECT_EQ(begun.get()->status, 200);
    // Read after the request has finished, so more than 10 bytes prove that the rest of the body
    // came after the heal.
    EXPECT_GT(received, 10U);

    ASSERT_EQ(Post("/devhub/fail?path=/sfc/*&kind=errorpage")->status, 200);
    const httplib::Result page = http_.Get((Paths::FileDownload + "Attachment-1").toStdString());
    // The failure looks like a success: status 200 and a JSON type around a page of script. A
    // client can only recognise it by the body.
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_THAT(page->body,
                testing::AllOf(testing::HasSubstr("top.location"), testing::HasSubstr("errorduringprocessing.jsp")));

    ASSERT_EQ(Post("/devhub/fail?path=/services/*&status=400&body=full&contentType=text/plain")->status, 200);
    const httplib::Result refused = http_.Post(Paths::ContentVersion.toStdString(), "", "text/plain");
    EXPECT_EQ(refused->get_header_value("Content-Type"), "text/plain");

    httplib::Client crm(backend_.Url().toStdString());
    crm.set_bearer_token_auth("session!user-ravi");
    // The 400 is about the body, so the token was accepted. The same request gives 401 once the
    // backend's sessions are revoked.
    EXPECT_EQ(crm.Post(Paths::ContentVersion.toStdString(), "{}", "application/json")->status, 400) << "accepted";
    ASSERT_EQ(Post("/devhub/tokens?what=revoke-backend")->status, 200);
    EXPECT_EQ(crm.Post(Paths::ContentVersion.toStdString(), "{}", "application/json")->status, 401);
}

TEST_F(DevHubControl, RefusesWhatItCannotStage) {
    // Each target has one thing wrong, such as an unknown kind, a missing path or a count that is
    // no number. That way a single lenient check is enough to fail the test.
    for (const std::string target :
         {"/devhub/fail?path=/hub&kind=late", "/devhub/fail?kind=status", "/devhub/fail?path=/hub&times=many",
          "/devhub/tokens?what=forget", "/devhub/blocks?what=drop", "/devhub/forge?what=issuer"})
        EXPECT_EQ(Post(target)->status, 400) << target;
    EXPECT_EQ(http_.Get("/devhub/publish")->status, 405);
}

} // namespace
} // namespace DevHub
