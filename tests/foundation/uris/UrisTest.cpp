/*
 * Checks how addresses are built, escaped and compared. Results are mostly compared as encoded
 * text, because the difference between escaped and raw characters is what matters. The last test
 * covers pages that may be given relative to a base address.
 */
#include "foundation/uris/OnlinePageUri.h"
#include "foundation/uris/UriUtils.h"
#include "support/core/ExpectThrows.h"

namespace Korvid {
namespace {

using namespace UriUtils;

TEST(UriUtils, PutsThePathBelowTheBase) {
    // The path is added below the whole base path, so /api stays. Parameters replace a query in
    // the path, which is why old=1 disappears, while kept=1 remains without them. Values that are
    // already escaped, such as %26, are not escaped again, but a lone % becomes %25.
    const std::pair<QUrl, const char*> cases[] = {
        {GetUri(QUrl("https://h/api"), "data/x"), "https://h/api/data/x"},
        {GetUri(QUrl("https://h/a%2Fb/"), "x?kept=1"), "https://h/a%2Fb/x?kept=1"},
        {GetUri(QUrl("https://h"), ""), "https://h/"},
        {GetUri(QUrl("https://h"), "x?old=1", {{"a", "x%26y%2B"}, {"b", "5% #ä"}}),
         "https://h/x?a=x%26y%2B&b=5%25%20%23%C3%A4"},
    };
    for (const auto& [uri, expected] : cases)
        EXPECT_EQ(uri.toEncoded(), expected);
    EXPECT_THROWS(GetUri(QUrl("api"), "x"), FormatException, "api is not a valid uri!");
    // A full address in place of the path is refused, so a path cannot change the host.
    EXPECT_THROWS(GetUri(QUrl("https://h"), "https://other/x"), FormatException, "not a valid uri!");
}

TEST(UriUtils, EscapesRawParameters) {
    // Here values are raw, so "&+" becomes %26%2B. The new x takes the place of the first old one
    // and the second is dropped; of the two new n the last wins. Untouched parameters and the
    // fragment stay as they were.
    EXPECT_EQ(
        GetUriWithQueryParams(QUrl("https://h/a/b"), "page?x=1&keep=a+b&x=2#top", {{"x", "&+"}, {"n", "1"}, {"n", "2"}})
            .toEncoded(),
        "https://h/a/page?x=%26%2B&keep=a+b&n=2#top");
    EXPECT_EQ(AppendQueryParameterToUri("/p", {{"a", "x&y"}, {"b", "ä"}}), "/p?a=x%26y&b=%C3%A4");
    // The parameter joins the existing query with & and goes before the fragment.
    EXPECT_EQ(AppendQueryParameterToUri("/p?q#f", {{"a", "1"}}), "/p?q&a=1#f");
    // Written in capitals because schemes ignore case, so the refusal must too.
    EXPECT_THROWS(GetRelativeOrAbsoluteHttpUri("FILE:///etc/passwd"), FormatException, "is not a valid uri!");
}

TEST(UriUtils, TellsOneOriginAndEndpointFromAnother) {
    struct Case {
        const char* A;
        const char* B;
        bool OneOrigin;
        bool SameEndpoint;
    };
    // A default port equals a missing one: 443 for https and wss, 80 for http. Scheme and port
    // must both agree, so https on port 80 does not match http. An endpoint also includes the
    // path, but not query or fragment. The ftp row differs only in its default port and still does
    // not match.
    const Case cases[] = {
        {"https://h/x", "https://h/y", true, false},      {"https://h:443/x", "https://h/x", true, true},
        {"HTTPS://H/x", "https://h:443/x", true, true},   {"http://h:80/x", "http://h/x?q#f", true, true},
        {"wss://h:443/x", "wss://h/x", true, true},       {"https://h:8443/x", "https://h/x", false, false},
        {"https://h:80/x", "http://h/x", false, false},   {"http://h:443/x", "https://h/x", false, false},
        {"https://h/x", "https://other/x", false, false}, {"ftp://h:21/x", "ftp://h/x", false, false},
    };
    for (const auto& [a, b, oneOrigin, sameEndpoint] : cases) {
        SCOPED_TRACE(Format("{} against {}", a, b));
        EXPECT_EQ(HaveOneOrigin(QUrl(a), QUrl(b)), oneOrigin);
        EXPECT_EQ(HaveOneOrigin(QUrl(b), QUrl(a)), oneOrigin);
        EXPECT_EQ(IsSameEndpoint(QUrl(a), QUrl(b)), sameEndpoint);
    }
}

TEST(OnlinePageUri, TellsPagesOfTheBackendFromOthers) {
    const QUrl base("https://backend/pages/");
    EXPECT_EQ(OnlinePageUri(base, QUrl("a?b")).Uri(), QUrl("https://backend/pages/a?b"));
    EXPECT_FALSE(OnlinePageUri(base, QUrl("/a")).IsAbsolute());
    EXPECT_TRUE(OnlinePageUri({}, QUrl("https://other/a")).IsAbsolute());
    // Without a scheme, but with a host of its own, so it does not belong to the base.
    EXPECT_TRUE(OnlinePageUri(base, QUrl("//other/a")).IsAbsolute());
    EXPECT_THROWS(OnlinePageUri({}, QUrl("a")), FormatException, ": is not set but uri is relative.");
    EXPECT_THROWS(OnlinePageUri(QUrl("b"), QUrl("a")), FormatException, "b: is relative, but uri is relative too.");
}

} // namespace
} // namespace Korvid
