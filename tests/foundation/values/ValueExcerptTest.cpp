/*
 * Pins how Excerpt shortens a value for quoting in a message: a short one appears whole, a long
 * one as its start followed by its full size. The inputs are huge or deeply nested on purpose, and
 * the result must stay near the length limit for each of them.
 */
#include "foundation/values/ValueExcerpt.h"

#include "foundation/values/Json.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

TEST(ValueExcerpt, QuotesShortValuesWholeAndTheStartOfLongOnesWithTheirSize) {
    ValueList million;
    million.resize(1'000'000, Value(7));
    ValueMap wide;
    const QString text(1'000'000, u'x');
    for (int i = 0; i < 1'000; ++i)
        wide.Append(Format("member{}", i), text);
    const QString pair = u"😀"_s;
    // Only start and end are compared, since the middle of a long excerpt is mere filling. In the
    // pair case the text has 299 + 2 + 1 = 302 characters; the cut at 300 would split the pair, so
    // the excerpt stops after 299.
    const struct {
        const char* Name;
        Value Given;
        QString Start;
        QString End;
    } cases[] = {
        {"short text", u"Pump 7"_s, u"Pump 7"_s, u"Pump 7"_s},
        {"long text", QString(100'000'000, u'a'), QString(ExcerptLength, u'a'), u"… (100000000 characters)"_s},
        // A cut through a pair of surrogates would leave half a character.
        {"pair at the cut", QString(ExcerptLength - 1, u'a') + pair + u'b', QString(ExcerptLength - 1, u'a'),
         u"a… (302 characters)"_s},
        {"small map", ValueMap{{"id", 7}, {"tags", ValueList{u"a"_s}}}, u"{\"id\":7,\"tags\":[\"a\"]}"_s,
         u"[\"a\"]}"_s},
        {"long list", million, u"[7,7,7,"_s, u",7… (an array of 1000000 entries)"_s},
        {"map of long texts", wide, u"{\"member0\":\"xxx"_s, u"xxx… (an object of 1000 members)"_s},
        {"number", 1.5, u"1.5"_s, u"1.5"_s},
    };
    for (const auto& each : cases) {
        const QString excerpt = Excerpt(each.Given);
        EXPECT_TRUE(excerpt.startsWith(each.Start)) << each.Name << ": " << excerpt.first(80).toStdString();
        EXPECT_TRUE(excerpt.endsWith(each.End)) << each.Name << ": " << excerpt.right(80).toStdString();
        // The 40 leaves room for the size remark; the one for the long list takes 31 characters.
        EXPECT_LE(excerpt.size(), ExcerptLength + 40) << each.Name;
    }

    // A message or a stack is quoted at a length of its own, which a refusal that quotes a value still fits.
    const QString message = u"needs a number, not "_s + Excerpt(QString(1'000, u'w'));
    // The quoted value already carries its own size remark, and a second cut would remove it.
    EXPECT_EQ(Excerpt(message, MessageExcerptLength), message);
    EXPECT_EQ(Excerpt(QString(5'000, u'm'), MessageExcerptLength),
              QString(MessageExcerptLength, u'm') + u"… (5000 characters)"_s);

    Value deep = ValueList{};
    for (int i = 0; i < 10'000; ++i)
        deep = ValueList{deep};
    // A value nested 10,001 levels deep is not quoted even in part; only the remark with its size
    // remains.
    EXPECT_EQ(Excerpt(deep), "(an array of 1 entry)");
}

} // namespace
} // namespace Korvid
