/*
 * Tests the backend's file endpoints over real HTTP and then looks into the backend's own state to
 * see what each request left behind. A document has to be created before it takes content, and
 * only the content gives the matching "_attachment" record its Id. The CRM's download and
 * rendition paths want a session cookie, while its insert of a content version wants a bearer
 * token of its own. Every test gets a new fixture, so a record or a revoked session never reaches
 * the next one.
 */
#include "devhub/JsonOf.h"
#include "devhub/files/CrmFiles.h"
#include "support/devhub/TestBackend.h"

#include <QImage>
#include <QUrl>

#include <gmock/gmock.h>

namespace DevHub {
namespace {

using Korvid::TestBackend;
using testing::HasSubstr;

constexpr char CrmUser[] = "user-ravi";

std::string DocumentPath(const QString& id) {
    // The id is percent-encoded because a '?' in it would otherwise start the query: an id "a?b"
    // gives "(a%3Fb)/content".
    return (Paths::Documents + '(' + QUrl::toPercentEncoding(id) + ")/content").toStdString();
}

SampleAttachment Sample(int index) {
    // The index is not checked, so it must stay below the size of SampleAttachments(). Tests rely
    // on positions in that list, so reordering the samples changes what they test.
    return SampleAttachments()[index];
}

/// A backend with the sample's files, and a caller that knows nothing of the client.
class AttachmentFiles : public testing::Test {
protected:
    // Each request through http_ carries this token. A test of a missing or wrong token therefore
    // needs a client of its own.
    AttachmentFiles() { http_.set_bearer_token_auth(backend_.AccessToken().toStdString()); }

    httplib::Result CreateDocument(const QString& id, const QString& fileName) {
        return http_.Post(Paths::Documents.toStdString(),
                          ToJson(QJsonObject{{"ID", id}, {"fileName", fileName}}).toStdString(), "application/json");
    }

    /// The record that a client's modification would have created, before the backend knows its file.
    void PutUnconfirmedRecord(const QString& uid) {
        // The null Id marks the record as unconfirmed. Tests watch that field to see when the
        // backend has linked a file to the record.
        backend_.Hub().Put({"_attachment", uid, {{"Uid", uid}, {"Id", QJsonValue::Null}}, {}});
    }

    // Trades an access token of the CRM user for a session cookie. The exchange has its own
    // client, so http_ keeps the bearer token that the fixture gave it.
    httplib::Headers SessionCookie() {
        httplib::Client exchange(backend_.Url().toStdString());
        exchange.set_bearer_token_auth(backend_.Auth().IssueAccessToken(CrmUser).toStdString());
        const httplib::Result answer = exchange.Get(Paths::Token2Cookie.toStdString());
        EXPECT_EQ(answer->status, 200);
        // Only the name and value go back to the server: "sid=1; Path=/" becomes "sid=1". The
        // attributes after the first ';' are meant for the browser and don't belong in a Cookie
        // header.
        return {{"Cookie",
                 answer->get_header_value("Set-Cookie").substr(0, answer->get_header_value("Set-Cookie").find(';'))}};
    }

    // Must stay above http_, since members are initialised in the order of their declaration and
    // http_ needs the backend's address.
    TestBackend backend_{SeedSize::Demo()};
    httplib::Client http_{backend_.Url().toStdString()};
};

TEST_F(AttachmentFiles, ADocumentIsCreatedOnceThenTakesItsContentAndGivesItBack) {
    const QString uid = "9b2f6c1e-0000-4000-8000-000000000001";
    PutUnconfirmedRecord(uid);

    ASSERT_EQ(CreateDocument(uid, uid + ".jpg")->status, 201);
    const httplib::Result again = CreateDocument(uid, uid + ".jpg");
    EXPECT_EQ(again->status, 400);
    EXPECT_EQ(again->get_header_value("Content-Type"), "application/json; odata.metadata=minimal");
    EXPECT_THAT(again->body, HasSubstr("Entity already exists"));
    // Creating the document must not confirm the record, otherwise a client would take a file
    // without content for uploaded.
    EXPECT_EQ(backend_.Hub().Find("_attachment", uid)->Fields["Id"], QJsonValue::Null) << "no content yet";
    // Without "/content" the path names the entity and not its bytes. This uid has only hex digits
    // and hyphens, so it needs no escaping here.
    const httplib::Result entity = http_.Get((Paths::Documents + '(' + uid + ')').toStdString());
    EXPECT_EQ(entity->status, 200);
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(entity->body)).object(),
              (QJsonObject{{"ID", uid}, {"fileName", uid + ".jpg"}}));

    const std::string photo = GeneratedPhoto(3, 64, 48).toStdString();
    ASSERT_EQ(http_.Put(DocumentPath(uid), photo, "application/octet-stream")->status, 204);
    const httplib::Result read = http_.Get(DocumentPath(uid));
    EXPECT_EQ(read->status, 200);
    EXPECT_EQ(read->body, photo);
    // The upload was declared as application/octet-stream, so this type can't be an echo of the
    // request.
    EXPECT_EQ(read->get_header_value("Content-Type"), "image/jpeg");
    // A file stored through the document service keeps the key that the caller chose, so the
    // record's Id becomes its own uid.
    EXPECT_EQ(backend_.Hub().Find("_attachment", uid)->Fields["Id"].toString(), uid);
}

TEST_F(AttachmentFiles, TheDocumentServiceRefusesStrangersAndKnowsNoOtherKeys) {
    EXPECT_EQ(http_.Get(DocumentPath("Attachment-99"))->status, 404);
    // Putting content never creates a document; the key must have been created first.
    EXPECT_EQ(http_.Put(DocumentPath("never-created"), "bytes", "application/octet-stream")->status, 404);
    EXPECT_EQ(CreateDocument("", "x.jpg")->status, 400);

    httplib::Client stranger(backend_.Url().toStdString());
    // The document exists, so the 401 comes from the missing token and not from an unknown key.
    // The same holds for the invalid token below.
    EXPECT_EQ(stranger.Get(DocumentPath(Sample(0).Id))->status, 401);
    stranger.set_bearer_token_auth("not-a-token");
    EXPECT_EQ(stranger.Get(DocumentPath(Sample(0).Id))->status, 401);
}

TEST_F(AttachmentFiles, AKeyThatAUrlMustEscapeIsFoundOnlyEscaped) {
    const SampleAttachment odd = Sample(6);
    // Guards the choice of the sample: without a '?' in the id, both requests below would use the
    // same path and the test would lose its point.
    ASSERT_THAT(odd.Id.toStdString(), HasSubstr("?"));

    EXPECT_EQ(http_.Get(DocumentPath(odd.Id))->body, SampleFileOf(odd).ReadAll().toStdString());
    // Unescaped, the path ends at the '?', and the rest of the id together with ")/content"
    // arrives as the query. No document has such a path.
    EXPECT_EQ(http_.Get((Paths::Documents + '(' + odd.Id + ")/content").toStdString())->status, 404);
}

TEST_F(AttachmentFiles, TheSeededRecordsNameTheSizesOfTheFilesThatAreServed) {
    for (const SampleAttachment& attachment : SampleAttachments()) {
        const std::optional<Record> record = backend_.Hub().Find("_attachment", attachment.Uid);
        ASSERT_TRUE(record) << attachment.Uid;
        const httplib::Result file = http_.Get(DocumentPath(attachment.Id));
        ASSERT_EQ(file->status, 200) << attachment.Id;
        // The size in the record is compared with the bytes that really arrive, so changing a
        // sample's content without its recorded size fails here.
        EXPECT_EQ(record->Fields["ContentSize"].toInteger(), qint64(file->body.size())) << attachment.Id;
        EXPECT_EQ(record->Fields["Id"].toString(), attachment.Id);
        // Fetched a second time, because a generated file has to come out identical on each
        // request for its recorded size and any comparison to hold.
        EXPECT_EQ(http_.Get(DocumentPath(attachment.Id))->body, file->body) << "the same bytes every time";
    }
    const QList<Record> links = backend_.Hub().Records("_attachmentLink");
    ASSERT_EQ(links.size(), SampleAttachments().size());
    EXPECT_EQ(links[0].Lookups["Order"].toString(), "Order-2");
    // The link refers to the attachment by its Uid. The Id, which names the file, would not match.
    EXPECT_EQ(links[0].Lookups["_attachment"].toString(), Sample(0).Uid);
}

TEST_F(AttachmentFiles, SampleFilesAreWhatTheyClaimToBe) {
    QImage photo;
    ASSERT_TRUE(photo.loadFromData(SampleFileOf(Sample(0)).ReadAll(), "JPG"));
    EXPECT_EQ(photo.size(), QSize(1600, 1200));
    EXPECT_NE(SampleFileOf(Sample(0)).ReadAll(), SampleFileOf(Sample(1)).ReadAll());

    // The requested size has to be met to the byte, for a small file as well as for one of 12 MB.
    for (const qint64 size : {qint64(2000), qint64(3'000'000), qint64(12'000'000)}) {
        const QByteArray pdf = PaddedPdf("Report", size).ReadAll();
        EXPECT_EQ(pdf.size(), size);
        EXPECT_TRUE(pdf.startsWith("%PDF-1.4\n"));
        EXPECT_TRUE(pdf.endsWith("%%EOF\n"));
        // The cross-reference table must point at its own start.
        const qsizetype table = pdf.lastIndexOf("\nxref\n") + 1;
        // "startxref\n" has 10 characters, so the slice begins at the decimal offset and ends at
        // the next line break. The search for the table includes the newline before "xref", which
        // keeps it from matching inside "startxref"; the added 1 then skips that newline.
        EXPECT_EQ(pdf.mid(pdf.lastIndexOf("startxref\n") + 10).split('\n')[0].toLongLong(), table);
        // If the object is missing, indexOf gives -1 and mid returns the file from its start, so
        // "%PDF-1." is compared and the check fails.
        EXPECT_EQ(pdf.mid(pdf.indexOf("6 0 obj")).left(7), "6 0 obj");
    }
    const QByteArray text = GeneratedText(100'001).ReadAll();
    EXPECT_EQ(text.size(), 100'001);
    EXPECT_TRUE(text.startsWith("2025-04-14 08:00:00 INFO controller: cycle 000000"));
}

TEST_F(AttachmentFiles, TheCrmServletWantsTheBrowsersSessionAndElseSendsTheClientToItsLoginPage) {
    const std::string download = (Paths::FileDownload + Sample(0).Id).toStdString();

    // http_ sends its bearer token here too, and the servlet still refuses: only the session
    // cookie counts. The client doesn't follow redirects by itself, so the 302 is visible and the
    // login page is fetched by hand.
    const httplib::Result refused = http_.Get(download);
    EXPECT_EQ(refused->status, 302);
    EXPECT_THAT(refused->get_header_value("Location"), testing::StartsWith("/content/session"));
    const httplib::Result login = http_.Get(refused->get_header_value("Location"));
    EXPECT_EQ(login->status, 200) << "a login page, not a file";
    EXPECT_THAT(login->get_header_value("Content-Type"), HasSubstr("text/html"));

    const httplib::Headers session = SessionCookie();
    EXPECT_EQ(http_.Get(download, session)->body, SampleFileOf(Sample(0)).ReadAll().toStdString());
    const httplib::Result thumbnail =
        http_.Get((Paths::Rendition + "?rendition=THUMB240BY180&versionId=" + Sample(0).Id).toStdString(), session);
    QImage rendition;
    ASSERT_TRUE(rendition.loadFromData(QByteArray::fromStdString(thumbnail->body), "JPG"));
    // The photo is 1600 by 1200 and thus 4:3 like the requested box, so it fills 240 by 180
    // completely.
    EXPECT_EQ(rendition.size(), QSize(240, 180));
    EXPECT_EQ(
        http_.Get((Paths::Rendition + "?rendition=THUMB240BY180&versionId=" + Sample(2).Id).toStdString(), session)
            ->status,
        404)
        << "a PDF has no picture";

    // The same cookie is sent again afterwards, so the changed answer shows that the server looks
    // the session up and doesn't trust the cookie alone.
    backend_.Crm().RevokeSessions();
    EXPECT_EQ(http_.Get(download, session)->status, 302);
}

TEST_F(AttachmentFiles, AContentVersionIsInsertedWithTheBackendTokenAndConfirmsItsRecord) {
    const QString uid = "9b2f6c1e-0000-4000-8000-000000000002";
    PutUnconfirmedRecord(uid);
    // Each delimiter in the body is the boundary with "--" before it, and the last one also has
    // "--" behind it. The line break before a delimiter belongs to the delimiter and not to the
    // part, so the stored file ends with "line two". The uid appears as the file name's stem and,
    // with a prefix, in "Uid".
    const std::string form = "--b0undary\r\n"
                             "Content-Disposition: form-data; name=\"entity_content\"\r\n"
                             "Content-Type: application/json\r\n\r\n"
                             "{\"PathOnClient\" : \"" +
                             uid.toStdString() + ".txt\", \"Uid\" : \"upload-" + uid.toStdString() +
                             "\"}\r\n"
                             "--b0undary\r\n"
                             "Content-Disposition: form-data; name=\"VersionData\"; filename=\"" +
                             uid.toStdString() +
                             ".txt\"\r\n"
                             "Content-Type: application/octet-stream\r\n\r\n"
                             "line one\r\nline two\r\n"
                             "--b0undary--\r\n";
    const std::string target = Paths::ContentVersion.toStdString();
    const std::string formType = "multipart/form-data; boundary=\"b0undary\"";

    EXPECT_EQ(http_.Post(target, form, formType)->status, 401) << "the hub's token is not the CRM's";
    httplib::Client crm(backend_.Url().toStdString());
    crm.set_bearer_token_auth(("session!" + std::string(CrmUser)));
    // A 400 instead of a 401 shows that the token was accepted and only the body is wrong, as it
    // isn't a multipart form.
    EXPECT_EQ(crm.Post(target, "{}", "application/json")->status, 400);
    const httplib::Result inserted = crm.Post(target, form, formType);

    ASSERT_EQ(inserted->status, 201) << inserted->body;
    const QString id = JsonOf(inserted)["id"].toString();
    // Unlike the document service, the CRM answers with an id of its own, and the record has to
    // take that one.
    EXPECT_EQ(backend_.Hub().Find("_attachment", uid)->Fields["Id"].toString(), id);
    EXPECT_EQ(backend_.Files().Find(id)->ReadAll(), "line one\r\nline two");
    backend_.Crm().RevokeSessions();
    // The same request was answered with 201 before, so the refusal comes from the ended session.
    EXPECT_EQ(crm.Post(target, form, formType)->status, 401);
}

} // namespace
} // namespace DevHub
