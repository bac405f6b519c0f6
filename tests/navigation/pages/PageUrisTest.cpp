/*
 * Writes page addresses and reads them back, checking that names, props, options, titles and
 * errors come out as they went in. A test fills a NavigationUriBuilder through one of the three
 * page helpers, creates the uri and, in many cases, builds a second NavigationUri from the text
 * alone, so that nothing held only in memory can make the comparison pass. Props are split by
 * name: those ending in "Id" go into a parenthesised path segment and make the identity, the
 * others go into the query, and options travel behind the '#'. The page name has to be on the
 * builder before the props, since SetProps throws without it.
 */
#include "foundation/values/Json.h"
#include "navigation/pages/NavigationUriCustomizingError.h"
#include "navigation/pages/NavigationUriCustomizingPage.h"
#include "navigation/pages/NavigationUriOnlinePage.h"
#include "navigation/uris/NavigationUtils.h"
#include "support/core/ExpectThrows.h"

#include <cmath>
#include <limits>

namespace Korvid {
namespace {

namespace CustomizingPage = NavigationUriCustomizingPage;

// Sets the name before the props because SetProps refuses a builder that has none. The uri
// returned may still hold data in memory that its text lacks; a test of the text alone wraps it as
// NavigationUri(uri.Uri()).
NavigationUri ScriptPage(const QString& name, const ValueMap& props) {
    NavigationUriBuilder builder(NavigationPageType::Page);
    CustomizingPage::SetPageName(builder, name);
    return CustomizingPage::SetProps(builder, props).Create();
}

TEST(ScriptPageUri, KeyPropertiesMakeTheIdentity) {
    // customerId ends in "Id" and goes into the path, mode goes into the query. The identity
    // leaves the query out, so the same customer opened with another mode would still be the same
    // page.
    const NavigationUri uri = ScriptPage(u"CustomerDetails"_s, {{"customerId", "C-17"}, {"mode", "edit"}});
    EXPECT_EQ(NavigationUtils::GetIdentity(uri), "page/CustomerDetails/(customerId=%22C-17%22)");
    EXPECT_EQ(uri.Parts().Query, "mode=%22edit%22");
    EXPECT_EQ(CustomizingPage::GetPageName(uri), "CustomerDetails");
    EXPECT_EQ(CustomizingPage::GetProps(NavigationUri(uri.Uri())),
              (ValueMap{{"mode", "edit"}, {"customerId", "C-17"}}));

    // The suffix is matched by case: orderID is not a key property, so the path ends at the page's
    // name. Numbers are read back as doubles, hence 4.0 for the 4 given.
    const NavigationUri plain = ScriptPage(u"Orders"_s, {{"orderID", 4}, {"a", true}});
    EXPECT_EQ(plain.Parts().Path, "/page/Orders");
    EXPECT_EQ(CustomizingPage::GetProps(plain), (ValueMap{{"orderID", 4.0}, {"a", true}}));
    EXPECT_EQ(CustomizingPage::GetPropsFromUriPath(ScriptPage(u"X"_s, {{"numberId", 42}})),
              (ValueMap{{"numberId", 42.0}}));

    // An undefined key property is written with nothing after its '=' and comes back undefined; an undefined
    // parameter is left out. Read as a value, the empty text made the page's props unreadable.
    const NavigationUri undefinedKey(ScriptPage(u"X"_s, {{"aId", Value()}, {"b", Value()}, {"cId", "c"}}).Uri());
    // Segment 0 is the page's name and segment 1 the key properties. The segment is already
    // unescaped here, so its quotes show as such and not as %22.
    EXPECT_EQ(undefinedKey.ActionSpecificPath()[1], "(aId=,cId=\"c\")");
    EXPECT_EQ(CustomizingPage::GetProps(undefinedKey), (ValueMap{{"aId", Value()}, {"cId", "c"}}));
}

TEST(ScriptPageUri, KeyTextsMayHoldSeparators) {
    // Split naively, the comma broke the value in two and the item with a second '=' was dropped.
    const ValueMap props{{"customerId", "a,b"},
                         {"orderId", "x=y"},
                         {"taskId", "(n)"},
                         {"noteId", "say \"hi\", then"},
                         {"filterId", ValueMap{{"k", "v,w"}, {"n", 1}}},
                         {"countId", 3}};
    const NavigationUri uri = ScriptPage(u"Detail"_s, props);
    // Texts are quoted, with a backslash before each quote inside them; maps are written as JSON
    // and numbers bare. The comma in "a,b" therefore lies between quotes and does not part two
    // items.
    EXPECT_EQ(uri.ActionSpecificPath()[1],
              "(customerId=\"a,b\",orderId=\"x=y\",taskId=\"(n)\",noteId=\"say \\\"hi\\\", then\","
              "filterId={\"k\":\"v,w\",\"n\":1},countId=3)");
    // Just the number at the top level is expected in another form: countId goes in as 3 and comes
    // back as 3.0, while the 1 inside filterId is compared as given.
    ValueMap expected = props;
    expected.Set(u"countId"_s, 3.0);
    EXPECT_EQ(CustomizingPage::GetPropsFromUriPath(NavigationUri(uri.Uri())), expected);
}

TEST(ScriptPageUri, AKeyTextEndsBeforeTheNextKeyWhateverThatKeyIsMadeOf) {
    // The names hold a hyphen, a letter outside ASCII, a dot and a dollar sign. A reader that took
    // only letters and digits for a key would not see where the next item starts and would run two
    // texts together.
    const ValueMap props{{"order-Id", "a"}, {"kundenNrÜId", "b"}, {"x.yId", "c"}, {"$Id", "d"}, {"lastId", "e"}};
    EXPECT_EQ(CustomizingPage::GetPropsFromUriPath(NavigationUri(ScriptPage(u"Detail"_s, props).Uri())), props);
}

TEST(ScriptPageUri, EachKindOfValueComesBackFromTheIdentityTheQueryAndTheState) {
    // The map holds a text that looks like the end of one item and the start of another, and a
    // closing bracket inside a list. "[1]" and "{}" are texts that look like JSON: they must come
    // back as texts, not as a list and a map.
    const QList<Value> values{ValueMap{{"k", "a\",bId=\"b\\\""}, {"n", ValueMap{{"list", ValueList{"]", 1}}}}}, "[1]",
                              "{}"};
    for (const Value& given : values) {
        SCOPED_TRACE(ToJsonString(given).toStdString());
        NavigationUriBuilder builder(NavigationPageType::Page);
        CustomizingPage::SetPageName(builder, u"Detail"_s);
        // One address takes the value through all three places: aId through the path, a through
        // the query, and the option a through the state.
        CustomizingPage::SetProps(builder, {{"aId", given}, {"a", given}});
        const NavigationUri uri(CustomizingPage::SetOptions(builder, ValueMap{{"a", given}}).Create().Uri());
        EXPECT_EQ(CustomizingPage::GetProps(uri), (ValueMap{{"a", given}, {"aId", given}}));
        EXPECT_EQ(CustomizingPage::GetOptions(uri), (ValueMap{{"a", given}}));
    }
}

TEST(ScriptPageUri, AddressesWithoutQuotesOrBackslashesInTheirTextsAreWrittenAsBefore) {
    // Compared character by character, so even the case of the hex digits counts. A space becomes
    // '+', while the comma, the parentheses and '=' stay bare; '&', '%', '#' and '?' are escaped,
    // because bare they would end the parameter or the path or start an escape.
    const NavigationUri uri = ScriptPage(u"Detail"_s, {{"orderId", "O-1, (x=y) & 50% #2?"}, {"note", "a,b=c&d"}});
    EXPECT_EQ(uri.Uri(), "https://navigation.tambrel.invalid/page/Detail/"
                         "(orderId=%22O-1,+(x=y)+%26+50%25+%232%3f%22)?note=%22a,b=c%26d%22");
}

TEST(ScriptPageUri, AnAddressGivenFromOutsideReadsAsItIsWritten) {
    const QString page = u"https://navigation.tambrel.invalid/page/Detail/"_s;
    // %5C is a backslash and %22 a quote. In the first case the backslash keeps the quote inside
    // the text, so customerId is part of the value. In the second the doubled backslash stands for
    // one, the quote after it closes the text, and customerId is a key of its own. A backslash
    // before another letter stays: C:\temp is not read as holding a tab.
    const QList<std::pair<QString, ValueMap>> cases{
        // Escaped quotes stay inside the one text.
        {u"(orderId=%22a%5C%22,customerId=%5C%22b%22)"_s, {{"orderId", "a\",customerId=\"b"}}},
        {u"(orderId=%22a%5C%5C%22,customerId=%22b%22)"_s, {{"orderId", "a\\"}, {"customerId", "b"}}},
        // As addresses were written before quotes were escaped: a bare one ends a text only before the next key.
        {u"(noteId=%22say+%22hi%22,+then%22,countId=3)"_s, {{"noteId", "say \"hi\", then"}, {"countId", 3.0}}},
        {u"(pathId=%22C:%5Ctemp%22)"_s, {{"pathId", "C:\\temp"}}},
        {u"(orderId='it%5C's',customerId=%22b%22)"_s, {{"orderId", "it's"}, {"customerId", "b"}}},
        {u"?note=%22a%5C%22b%22&mode=%22x%22%22"_s, {{"note", "a\"b"}, {"mode", "x\""}}},
    };
    for (const auto& [address, props] : cases) {
        SCOPED_TRACE(address.toStdString());
        EXPECT_EQ(CustomizingPage::GetProps(NavigationUri(page + address)), props);
    }
}

// A script names its props and options freely: what an address cannot hold is escaped, so no name or value ends
// another or adds one of its own.
TEST(ScriptPageUri, EveryNameAndValueComesBackAsGiven) {
    // Appended to a name and to a value below, to show that neither is cut off at a NUL.
    const QString nul(QChar(u'\0'));
    // Names made of what has a meaning in an address or in the list of key properties. "a%41"
    // shows unescaping done once too often: it would come back as "aA".
    const QStringList names{u"o'"_s,   u"o\""_s,      u"a,b"_s,       u"a=b"_s,       u"("_s,   u"a)"_s,
                            u"{x}"_s,  u"a\\"_s,      u"a&b"_s,       u"a#b"_s,       u"a?b"_s, u"a+b"_s,
                            u"a%41"_s, u" spaced "_s, u"nul"_s + nul, u"客户 Ünal"_s, u"a/b"_s, u"a:b;c"_s};
    // "{}" and "(n)" must stay texts, and "%41+%2B" would turn into "A +" if it were unescaped
    // twice. The infinities have no number form in JSON, so they need a form of their own in the
    // address.
    const QList<Value> values{u"a\""_s,
                              u"it's"_s,
                              u"a,b"_s,
                              u"x=y"_s,
                              u"{}"_s,
                              u"(n)"_s,
                              u"\\"_s,
                              u"'"_s,
                              u"a\",bId=\"b"_s,
                              u"%41+%2B"_s,
                              u" "_s,
                              u""_s,
                              u"nul"_s + nul,
                              u"客户 Ünal"_s,
                              42.5,
                              -0.0,
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              true,
                              nullptr,
                              ValueMap{{"k'", "v\",w"}, {"n", nullptr}}};
    // One builder serves all rounds, so SetProps and SetOptions have to replace what the previous
    // round set. A key left over would make the maps differ.
    NavigationUriBuilder builder(NavigationPageType::Page);
    CustomizingPage::SetPageName(builder, u"Detail"_s);
    for (const QString& name : names) {
        // With "Id" appended the name is written into the path, without it into the query. The
        // options carry both forms in the state.
        for (const QString& key : {name + u"Id"_s, name}) {
            SCOPED_TRACE(key.toStdString());
            const ValueMap props{{key, u"v"_s}, {"bId", "b"}, {"mode", "m"}};
            CustomizingPage::SetProps(builder, props);
            const NavigationUri uri(CustomizingPage::SetOptions(builder, props).Create().Uri());
            EXPECT_EQ(CustomizingPage::GetProps(uri), props) << uri.Uri().toStdString();
            EXPECT_EQ(CustomizingPage::GetOptions(uri), props) << uri.Uri().toStdString();
        }
    }
    for (const Value& value : values) {
        SCOPED_TRACE(ToJsonString(value).toStdString());
        // bId is written into the path beside aId, so a value read too far would swallow it and a
        // value cut short would add a key.
        const ValueMap props{{"aId", value}, {"a", value}, {"bId", "b"}};
        CustomizingPage::SetProps(builder, props);
        const NavigationUri uri(CustomizingPage::SetOptions(builder, props).Create().Uri());
        EXPECT_EQ(CustomizingPage::GetProps(uri), props) << uri.Uri().toStdString();
        EXPECT_EQ(CustomizingPage::GetOptions(uri), props) << uri.Uri().toStdString();
    }
    // NaN is not equal to itself, so it cannot stand in the list above, whose values are compared
    // with ==.
    const NavigationUri notANumber(ScriptPage(u"Detail"_s, {{"aId", std::nan("")}, {"a", std::nan("")}}).Uri());
    for (const auto& [key, read] : CustomizingPage::GetProps(notANumber))
        EXPECT_TRUE(std::isnan(read.AsDouble())) << key.toStdString();
    // The page's name is the first segment of its address, whatever it holds.
    for (const QString& name : {u"a=b"_s, u"(aId=1)"_s, u"o'Page"_s, u"a/b"_s, u"客户"_s}) {
        // "(aId=1)" looks like a segment of key properties and "a/b" like two segments. Taken for
        // either, the name would be cut short or a prop added, so the props must be bId alone.
        const NavigationUri uri(ScriptPage(name, {{"bId", "b"}}).Uri());
        EXPECT_EQ(CustomizingPage::GetPageName(uri), name);
        EXPECT_EQ(CustomizingPage::GetProps(uri), (ValueMap{{"bId", "b"}})) << name.toStdString();
    }
}

// A value that an address cannot carry is refused by the name that the script gave it.
TEST(ScriptPageUri, RefusesWhatItCannotCarryByItsName) {
    // Half of a surrogate pair. Alone it has no valid UTF-8 form, and so nothing that
    // percent-escaping could write.
    const QString lone(QChar(char16_t(0xD800)));
    // A list is refused as a prop itself, in the path and in the query alike, although a list
    // inside a map is carried, as an earlier test shows.
    for (const QString& key : {u"partsId"_s, u"parts"_s})
        EXPECT_THROWS(ScriptPage(u"X"_s, {{key, ValueList{1}}}), ArgumentException,
                      u"Could not convert key "_s + key + u": Invalid value type: "_s);
    // The expected message stops at the "a", just before the unpaired surrogate in the name.
    for (const QString& key : {u"a"_s + lone + u"Id"_s, u"a"_s + lone})
        EXPECT_THROWS(ScriptPage(u"X"_s, {{key, 1}}), ArgumentException, u"Could not convert key a"_s);
    for (const QString& key : {u"partsId"_s, u"parts"_s})
        EXPECT_THROWS(ScriptPage(u"X"_s, {{key, u"a"_s + lone}}), ArgumentException,
                      u"Could not convert key "_s + key + u": "_s);
}

TEST(ScriptPageUri, KeepsTheSharedContextInMemory) {
    // The context stays with this uri object and never reaches its text, so the uri rebuilt from
    // the text at the end no longer includes it. DontRestorePage marks that loss:
    // PreserveViewStateService leaves pages marked so out of the ones it restores for a module.
    const NavigationUri uri = ScriptPage(u"Edit"_s, {{"sharedContextWorkaround", "context"}, {"a", 1}});
    EXPECT_FALSE(uri.Uri().contains(u"sharedContext"));
    EXPECT_TRUE(CustomizingPage::GetIncludesSharedContextWorkaround(uri));
    EXPECT_EQ(uri.SpecialObjectDataSerializationBehavior(), NavigationUriSerializationBehavior::DontRestorePage);
    EXPECT_EQ(CustomizingPage::GetProps(uri), (ValueMap{{"a", 1.0}, {"sharedContextWorkaround", "context"}}));
    EXPECT_FALSE(CustomizingPage::GetIncludesSharedContextWorkaround(NavigationUri(uri.Uri())));
}

TEST(ScriptPageUri, OptionsAreTheState) {
    // A script object that supplies its own stored form. The text of the address holds what
    // Serialize returns, so "open" comes back in place of the object, at the top level and inside
    // a nested map.
    struct Filter final : IScriptHandle, CustomizingPage::IOptionSerialization {
        bool IsFunction() const override { return false; }
        Value Serialize() const override { return "open"; }
    };
    NavigationUriBuilder builder(NavigationPageType::Page);
    CustomizingPage::SetPageName(builder, u"List"_s);
    CustomizingPage::SetOptions(builder, ValueMap{{"filter", std::make_shared<Filter>()},
                                                  {"nested", ValueMap{{"f", std::make_shared<Filter>()}}}});
    const NavigationUri uri(builder.Create().Uri());
    EXPECT_EQ(CustomizingPage::GetOptions(uri), (ValueMap{{"filter", "open"}, {"nested", ValueMap{{"f", "open"}}}}));
    // Passing nullopt empties the state down to a bare "#?" and leaves everything before the '#'
    // as it was.
    EXPECT_EQ(CustomizingPage::SetOptions(builder, std::nullopt).ToString(), uri.Uri().section(u'#', 0, 0) + u"#?"_s);
    // No page name is given here, and in contrast to SetProps this is accepted: the path simply
    // ends at the page kind.
    EXPECT_EQ(CustomizingPage::GetUriFromProperties({{"a", 1}}, ValueMap{{"b", 2}}).Parts().Path, "/page");
}

TEST(ScriptPageUri, RefusesAMissingPageName) {
    NavigationUriBuilder builder(NavigationPageType::Page);
    EXPECT_THROWS(CustomizingPage::SetProps(builder, {{"a", 1}}), ArgumentException,
                  "There was no page name present in the Uri, please check the Uri");
    // An empty list is refused like a filled one: the kind of the value decides, not its content.
    EXPECT_THROWS(ScriptPage(u"X"_s, {{"listId", ValueList{}}}), ArgumentException, "Invalid value type: ");
}

TEST(ErrorPageUri, CarriesItsTextsAndTheError) {
    NavigationUriBuilder builder(NavigationPageType::ErrorPage);
    NavigationUriCustomizingError::SetException(builder,
                                                std::make_exception_ptr(InvalidOperationException(u"broken"_s)));
    const NavigationUri uri = builder.Create();
    const auto details = NavigationUriCustomizingError::GetMessageDetails(uri);
    // Only the exception was set, so the message and the description are the default texts. The
    // exception's own text, "broken", is reached through GetException.
    EXPECT_EQ(details.Message, "An Error Occurred");
    EXPECT_EQ(details.Description, "We're sorry, but this didn't work");
    EXPECT_EQ(details.Code, std::nullopt);
    EXPECT_EQ(MessageOf(NavigationUriCustomizingError::GetException(uri)), "broken");
    EXPECT_EQ(uri.SpecialObjectDataSerializationBehavior(), NavigationUriSerializationBehavior::SetToNull);

    // With a message of its own, the page gets no default description: the nullopt passed in comes
    // back as nullopt.
    NavigationUriCustomizingError::SetMessageDetails(builder, u"Own"_s, std::nullopt, u"E1"_s);
    const auto own = NavigationUriCustomizingError::GetMessageDetails(builder.Create());
    EXPECT_EQ(own.Message, "Own");
    EXPECT_EQ(own.Description, std::nullopt);
    EXPECT_EQ(own.Code, "E1");

    // Without object data there is simply no error, and GetException returns null. Object data
    // that is not an exception, such as the number 1 below, makes it throw instead.
    const NavigationUri bare = NavigationUriBuilder(NavigationPageType::ErrorPage).Create();
    EXPECT_EQ(NavigationUriCustomizingError::GetMessageDetails(bare).Message, "An Error Occurred");
    EXPECT_EQ(NavigationUriCustomizingError::GetException(bare), nullptr);
    EXPECT_THROWS(NavigationUriCustomizingError::GetException(
                      bare.Modify().SetObjectData(1, NavigationUriSerializationBehavior::SetToNull).Create()),
                  InvalidCastException, "no error");
}

TEST(OnlinePageUri, CarriesTheAddressAsOneSegment) {
    // The address has slashes, a query and a fragment of its own. They must be escaped to fit into
    // one segment, or its "y" would mix with the parameters of the page and "top" with its state.
    const QUrl address(u"https://backend/pages/a b?x=1&y=ä#top"_s);
    NavigationUriBuilder builder(NavigationPageType::OnlinePage);
    NavigationUriOnlinePage::SetUri(builder, address);
    // Set before the title to show that SetTitle does not keep it: afterwards the title is the
    // only parameter.
    builder.SetActionSpecificParameters({{"other", 1}});
    NavigationUriOnlinePage::SetTitle(builder, u"Report"_s);
    const NavigationUri uri(builder.Create().Uri());
    EXPECT_EQ(uri.ActionSpecificPath().size(), 1);
    EXPECT_EQ(NavigationUriOnlinePage::GetUri(uri), address);
    EXPECT_EQ(uri.ActionSpecificParameters(), (ValueMap{{"title", "Report"}}));
    EXPECT_EQ(NavigationUriOnlinePage::GetTitle(uri), "Report");
    EXPECT_EQ(NavigationUriOnlinePage::GetTitle(NavigationUriBuilder(NavigationPageType::OnlinePage).Create()), "");
}

} // namespace
} // namespace Korvid
