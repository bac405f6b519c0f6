#include "navigation/uris/CustomUri.h"

#include "navigation/uris/NavigationUri.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

TEST(CustomUri, ComposesASimplerForm) {
    const CustomUri uri(
        u"page"_s, u"Orders"_s,
        {{"text", "a b&c"}, {"flag", true}, {"n", 3}, {"nested", ValueMap{{"a", ValueMap{{"b", ValueMap{{"c", 1}}}}}}}},
        {{"tab", "2"}});
    EXPECT_EQ(uri.GetUri(), CustomUri::BaseDomain() +
                                u"/page/Orders?text=a%20b%26c&flag=True&n=3&nested=%7B%22a.b.c%22%3A1%7D#tab=2"_s);
    // Without a '?', the fragment is all future path to a navigation URI.
    const NavigationUri read(CustomUri(u"page"_s, u"Orders"_s, {}, {{"tab", "2"}}).GetUri());
    EXPECT_EQ(read.FuturePath(), "#tab=2");
    EXPECT_TRUE(read.ActionSpecificState().IsEmpty());
    EXPECT_EQ(CustomUri(u"dashboard"_s, u"x"_s).GetUri(), CustomUri::BaseDomain() + u"/dashboard/x"_s);
    // A key that holds a separator stays one key.
    const NavigationUri keys(CustomUri(u"page"_s, u"Orders"_s, {{"a&b=c#d", true}, {"e", 1}}).GetUri());
    EXPECT_EQ(keys.ActionSpecificParameters(), (ValueMap{{"a&b=c#d", true}, {"e", 1.0}}));
}

} // namespace
} // namespace Korvid
