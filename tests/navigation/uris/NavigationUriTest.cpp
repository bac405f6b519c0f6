#include "navigation/uris/NavigationUriBuilder.h"
#include "navigation/uris/NavigationUtils.h"
#include "navigation/uris/NavigationValueCodec.h"
#include "support/core/ExpectThrows.h"

namespace Korvid {
namespace {

const QString Base = u"https://navigation.tambrel.invalid"_s;

NavigationUri WithParameters(const ValueMap& parameters) {
    return NavigationUriBuilder(NavigationPageType::Page)
        .SetActionSpecificPath({"Orders"})
        .SetActionSpecificParameters(parameters)
        .Create();
}

TEST(NavigationUri, WritesAndReadsTheTextForm) {
    const NavigationUri error = NavigationUriBuilder(NavigationPageType::ErrorPage)
                                    .SetActionSpecificParameters({{"message", "An Error Occurred"}})
                                    .Create();
    EXPECT_EQ(error.Uri(), Base + u"/errorPage?message=%22An%20Error%20Occurred%22"_s);

    const NavigationUri page = NavigationUriBuilder(NavigationPageType::Page)
                                   .SetActionSpecificPath({"CustomerDetails"})
                                   .SetActionSpecificParameters({{"mode", "edit"}})
                                   .SetActionSpecificState({{"filter", "open"}})
                                   .Create();
    EXPECT_EQ(page.Uri(), Base + u"/page/CustomerDetails?mode=%22edit%22#?filter=%22open%22"_s);

    const NavigationUri read(page.Uri());
    EXPECT_EQ(read.Action(), NavigationPageType::Page);
    EXPECT_EQ(read.ActionSpecificPath(), QStringList{"CustomerDetails"});
    EXPECT_EQ(read.ActionSpecificParameters(), (ValueMap{{"mode", "edit"}}));
    EXPECT_EQ(read.ActionSpecificState(), (ValueMap{{"filter", "open"}}));
    EXPECT_EQ(read.FuturePath(), "");
    EXPECT_EQ(read, page);
    EXPECT_EQ(NavigationUri(u"HTTPS://Host/APPLICATIONINFOPAGE"_s).Action(), NavigationPageType::ApplicationInfoPage);
}

TEST(NavigationUri, ValuesComeBackAsTheirKind) {
    const std::pair<Value, Value> cases[] = {
        {5, 5.0}, // every number reads back as a double
        {qint64(1) << 40, double(qint64(1) << 40)},
        {0.1, 0.1},
        {1e300, 1e300},
        {-2.5e-8, -2.5e-8},
        {true, true},
        {nullptr, nullptr},
        {"", ""},
        {"a=b&c#d?e%f+g h,\"i\":ä😀/", "a=b&c#d?e%f+g h,\"i\":ä😀/"},
        {"true", "true"},
        {"5", "5"},
        {ValueMap{{"a", 1}, {"b", ValueMap{{"c", "x,y"}}}}, ValueMap{{"a", 1}, {"b", ValueMap{{"c", "x,y"}}}}},
    };
    for (const auto& [written, read] : cases) {
        const NavigationUri uri = WithParameters({{"v", written}, {"w", 1}});
        EXPECT_EQ(NavigationUri(uri.Uri()).ActionSpecificParameters(), (ValueMap{{"v", read}, {"w", 1.0}}))
            << uri.Uri().toStdString();
        EXPECT_EQ(NavigationUri(uri.Uri()).ActionSpecificParameters()["v"].Kind(), read.Kind());
    }
    EXPECT_EQ(WithParameters({{"v", 5}}).Parts().Query, "v=5");
    EXPECT_EQ(WithParameters({{"v", 0.1}}).Parts().Query, "v=0.10000000000000001");
    EXPECT_EQ(WithParameters({{"v", ""}}).Parts().Query, "v=%22%22");
    EXPECT_EQ(WithParameters({{"v", Value()}, {"w", 1}}).Parts().Query, "w=1");
}

TEST(NavigationUri, RefusesWhatItCannotWriteOrRead) {
    EXPECT_THROWS(WithParameters({{"list", ValueList{1}}}), ArgumentException,
                  "Could not convert key list: Invalid value type: ");
    const std::pair<const char*, const char*> unreadable[] = {
        {"/page?a=", "Value cannot be null or empty."},
        {"/page?a=[1,2]", "value [1,2] is not of a specified type, check the format."},
        {"/page?a=%7B%22x%22:%7D", "Invalid JSON format in the query string."},
        {"/page?a=-", "'-' was not in a correct format"},
        {"/page?a=1&a=2", "Duplicate key 'a' found in the query string."},
        {"/page?a=1&", "has no key"},
        {"/page?a", "has no key"},
        {"/page#x?a=1?b=2", "There is more than one ? mark in the fragment"},
        {"/", "Parsing of the path failed, please check the uri. It should contain a valid action type."},
        {"/pages/x", "Parsing of the path failed"},
    };
    for (const auto& [path, message] : unreadable)
        EXPECT_THROWS(NavigationUri(Base + QString::fromUtf8(path)), Exception, message) << path;
    EXPECT_THROWS(NavigationUri(u"page/x"_s), FormatException, "no absolute URI");
}

TEST(NavigationUri, KeepsTheFragmentsTwoParts) {
    const std::tuple<const char*, const char*, ValueMap> cases[] = {
        {"/page#?a=1", "", {{"a", 1.0}}},
        {"/page#abc", "#abc", {}},
        {"/page#later?a=%22x%22", "later", {{"a", "x"}}},
    };
    for (const auto& [path, futurePath, state] : cases) {
        const NavigationUri uri(Base + QString::fromUtf8(path));
        EXPECT_EQ(uri.FuturePath(), futurePath) << path;
        EXPECT_EQ(uri.ActionSpecificState(), state) << path;
    }

    NavigationUriBuilder builder(NavigationPageType::Dashboard);
    EXPECT_EQ(builder.SetActionSpecificState({}).ToString(), Base + u"/dashboard"_s);
    EXPECT_EQ(builder.SetActionSpecificState({{"a", true}}).ToString(), Base + u"/dashboard#?a=true"_s);
    EXPECT_EQ(builder.SetFuturePath(u"next step"_s).ToString(), Base + u"/dashboard#next+step?a=true"_s);
    EXPECT_EQ(builder.SetActionSpecificState({{"b", 2}}).ToString(), Base + u"/dashboard#next+step?b=2"_s);

    // Writing the fields leaves the text, and so equality, alone.
    NavigationUri uri = builder.Create();
    const NavigationUri before = uri;
    uri.SetActionSpecificState({{"c", 3}});
    uri.SetFuturePath(u"x"_s);
    EXPECT_EQ(uri, before);
    EXPECT_EQ(uri.ActionSpecificState(), (ValueMap{{"c", 3}}));
}

TEST(NavigationUri, KeepsItsEscapesAsWritten) {
    // A URI library would write the lower-case escape in upper case and so make another text of the same target.
    const QString text = Base + u"/page/a%2fb+c/(id=%22x%22)?k=%22%c3%a4%22#?s=1"_s;
    const NavigationUri uri(text);
    EXPECT_EQ(uri.Uri(), text);
    EXPECT_EQ(uri.ActionSpecificPath(), (QStringList{"a/b c", "(id=\"x\")"}));
    EXPECT_EQ(uri.ActionSpecificParameters(), (ValueMap{{"k", "ä"}}));
    EXPECT_EQ(NavigationUri(Base + u"/page/a b/\"ä\""_s).Uri(), Base + u"/page/a%20b/%22%C3%A4%22"_s);
    EXPECT_EQ(uri.ToString(), Base + u"/page/a%2fb+c/(id=\"x\")?k=\"ä\"#?s=1"_s);
}

TEST(NavigationUri, IdentityIsThePath) {
    const NavigationUri a(Base + u"/page/Orders/?x=1"_s);
    const NavigationUri b(Base + u"/page/Orders#?y=2"_s);
    EXPECT_EQ(NavigationUtils::GetIdentity(a), "page/Orders");
    EXPECT_TRUE(NavigationUtils::HasSameIdentity(a, b));
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(NavigationUtils::HasSameIdentity(&a, nullptr));
    EXPECT_FALSE(NavigationUtils::HasSameIdentity(a, NavigationUri(Base + u"/page/Order"_s)));
    EXPECT_EQ(qHash(NavigationUri(a.Uri())), qHash(a));
}

TEST(NavigationUri, BuilderKeepsTheAttachmentAndDropsBlankSegments) {
    const NavigationUri attached = NavigationUriBuilder(NavigationPageType::Native)
                                       .SetObjectData(42, NavigationUriSerializationBehavior::SetToNull)
                                       .Create();
    const NavigationUri copy = attached.Modify().SetActionSpecificPath({"", QString(), "x"}).Create();
    EXPECT_EQ(copy.Uri(), Base + u"/native/x"_s);
    EXPECT_EQ(copy.SpecialObjectDataSerializationBehavior(), NavigationUriSerializationBehavior::SetToNull);
    EXPECT_EQ(std::any_cast<int>(copy.SpecialObjectData()), 42);
    EXPECT_FALSE(NavigationUri(copy.Uri()).SpecialObjectData().has_value());
    EXPECT_FALSE(NavigationUri::Wrap({}).has_value());
}

TEST(NavigationUtils, EncodesAsFormsDoButLeavesSomeReadable) {
    EXPECT_EQ(NavigationUtils::UrlPathEncode(u"a b=c:\"d\",e/f(g)*ä"_s), "a+b=c:\"d\",e%2ff(g)*%c3%a4");
    EXPECT_EQ(NavigationUtils::UrlPathDecode(u"a+b%2F%u00e4%zz"_s), "a b/ä%zz");
    EXPECT_EQ(NavigationUtils::EscapeDataString(u"a b=c:\"d\",~ä"_s), "a%20b=c:\"d\",~%C3%A4");
    EXPECT_EQ(NavigationUtils::UnescapeDataString(u"a+b%20%C3%A4"_s), "a+b ä");
    EXPECT_TRUE(NavigationUtils::UrlPathEncode({}).isNull());
}

} // namespace
} // namespace Korvid
