/*
 * Checks the parts of the hub client that need no server: the formatting of parameters and
 * headers, the Multimap, the merging and validation of a Configuration, and the text, JSON and
 * hash of the wire models. The tests share no state, and each builds its own inputs. Many of the
 * cases concern the difference between null, empty and set, because these give different requests.
 */
#include "hub/client/ClientUtils.h"

#include "hub/models/HubServerErrorMessage.h"
#include "hub/models/ObjectRecord.h"
#include "hub/models/QueryHubDataRequestBody.h"
#include "hub/models/QueryHubDataResponseBody.h"
#include "support/core/ExpectThrows.h"

#include <QSet>
#include <QTemporaryDir>

namespace Korvid {
namespace {

using namespace ClientUtils;

TEST(ClientUtilsTest, FormatsParameters) {
    const DateTime time = DateTime::Parse(u"2025-04-13T08:15:30+02:00");
    // Null leaves an empty place between two commas, so the positions of the other values stay
    // readable. Without a configuration a time is written with seven decimals and its offset.
    EXPECT_EQ(ParameterToString(ValueList{1, true, nullptr, time}), "1,true,,2025-04-13T08:15:30.0000000+02:00");
    Configuration configuration;
    configuration.SetDateTimeFormat("yyyy-MM-dd HH:mm");
    // The format has no offset, and the time is written as the clock of its own offset shows it:
    // 08:15, not 06:15 in UTC.
    EXPECT_EQ(ParameterToString(time, configuration), "2025-04-13 08:15");
    EXPECT_EQ(SanitizeFilename("a/b\\c.txt"), "c.txt");
    // Each space becomes three characters, 98,301 in all; a plus sign would not do.
    EXPECT_EQ(UrlEncode(QString(32767, u' ')), QString(32767, u' ').replace(u" "_s, u"%20"_s));
    EXPECT_EQ(UrlEncode(u""_s), "");
    // Null is refused while the empty text above is encoded. QString compares the two as equal, so
    // only isNull() tells them apart.
    EXPECT_THROWS(UrlEncode(QString()), ArgumentException, "Value cannot be null. (Parameter 'input')");
}

TEST(ClientUtilsTest, PrefersJsonMediaTypes) {
    for (const char* type :
         {"Application/JSON; charset=utf-8", "application/vnd.api+json", "application/json-patch+json"})
        EXPECT_TRUE(IsJsonMime(type)) << type;
    // The match covers the whole subtype: "jsonp" merely begins like JSON, and "text/json" has
    // another main type.
    for (const char* type : {"text/json", "application/jsonp", " "})
        EXPECT_FALSE(IsJsonMime(type)) << type;
    EXPECT_EQ(SelectHeaderContentType({"text/plain", "application/problem+json"}), "application/problem+json");
    EXPECT_EQ(SelectHeaderContentType({"text/plain", "text/xml"}), "text/plain");
    EXPECT_EQ(SelectHeaderAccept({"text/plain", "Application/JSON"}), "application/json");
    // Without JSON, Accept offers all the types, whereas a content type can name just one and
    // takes the first.
    EXPECT_EQ(SelectHeaderAccept({"text/plain", "text/xml"}), "text/plain,text/xml");
    EXPECT_TRUE(SelectHeaderAccept({}).isNull());
}

TEST(MultimapTest, CollectsValuesButRefusesToJoinMapsWithACommonKey) {
    Multimap map;
    map.Add("a", "1");
    map.Add("a", "");
    map.Add("b", QString());
    map.Add("c", QStringList());
    // Only "a" has become a key. An empty text counts as a value, but a null text and an empty
    // list add nothing.
    EXPECT_EQ(map.Count(), 1);
    EXPECT_EQ(map["a"], (QStringList{"1", ""}));
    EXPECT_THROWS(map.Add(Multimap(map)), InvalidOperationException, "Could not add values to Multimap.");
}

TEST(ConfigurationTest, LaysTheSecondOverTheFirst) {
    Configuration first({{"A", "first"}, {"B", "first"}}, {{"id", "key"}}, {}, "https://first");
    first.AccessToken = "token";
    Configuration second({{"B", "second"}}, {}, {{"id", "Basic"}}, "https://second");
    second.Timeout = 0ms;
    second.ClientCertificates = {"certificate"};

    const Configuration merged = Configuration::MergeConfigurations(first, second);

    EXPECT_EQ(merged.DefaultHeaders, (Configuration::TextMap{{"A", "first"}, {"B", "second"}}));
    EXPECT_EQ(merged.BasePath, "https://second");
    EXPECT_EQ(merged.AccessToken, "token");
    // The key comes from the first configuration and its prefix from the second; they meet under
    // the same id.
    EXPECT_EQ(merged.GetApiKeyWithPrefix("id"), "Basic key");
    EXPECT_EQ(merged.Timeout, 0ms);
    EXPECT_TRUE(merged.ClientCertificates.isEmpty());
}

TEST(ConfigurationTest, ChecksItsSettings) {
    EXPECT_THROWS(Configuration({}, {}, {}, "  "), ArgumentException, "The provided basePath is invalid.");

    const QTemporaryDir folder;
    Configuration configuration;
    configuration.SetTempFolderPath(folder.filePath("new"));
    EXPECT_TRUE(QDir(folder.filePath("new")).exists());
    // /dev/null is a device, so no folder can be made below it. The failure must leave the earlier
    // path in place, which is returned with a closing separator.
    EXPECT_THROW(configuration.SetTempFolderPath("/dev/null/new"), IOException);
    EXPECT_EQ(configuration.TempFolderPath(), folder.filePath("new/"));
}

TEST(WireModelTest, DescribesEveryMemberButWritesOnlyThoseThatAreSet) {
    const HubServerErrorMessage error({}, {}, "Down", 17);
    EXPECT_EQ(error.ToString(), "class HubServerErrorMessage {\n  Uuid: \n  Time: \n  Message: Down\n  Code: 17\n}\n");
    EXPECT_EQ(error.ToJson(), "{\n  \"message\": \"Down\",\n  \"code\": 17\n}");

    const QueryHubDataResponseBody answer{
        .SyncType = QueryHubDataResponseBody::SyncTypeEnum::Full, .Timestamp = "7", .Finished = true};
    EXPECT_EQ(answer.ToString(), "class QueryHubDataResponseBody {\n  SyncType: full\n  Records: []\n  Timestamp: 7\n"
                                 "  StatusUpdates: []\n  Finished: True\n}\n");
}

TEST(WireModelTest, HashesEqualModelsAlike) {
    const auto record = [](Value hours, QString hashId) {
        return ObjectRecord{.Type = "Order", .Uid = "o1", .HashId = hashId, .Fields = {{"hours", hours}}};
    };
    // The hash must agree only for models that compare equal, so that is established first. The
    // integer 2 and the double 2.0 are equal values of different types; with different hashes, the
    // set below could hold both.
    ASSERT_EQ(record(2, "h"), record(2.0, "h"));
    EXPECT_EQ(qHash(record(2, "h")), qHash(record(2.0, "h")));
    EXPECT_EQ(QSet<ObjectRecord>({record(2, "h"), record(2.0, "h"), record(2, "g")}).size(), 2);
    EXPECT_NE(qHash(BusinessObjectQuery("Order")), qHash(BusinessObjectQuery("Site")));
}

} // namespace
} // namespace Korvid
