/*
 * Checks how nested script options become value maps, and how the ids of a target tab and element
 * are looked up in such maps.
 */
#include "ui/pages/frame/host/PageOptions.h"

#include "support/scripting/TestEngine.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

TEST(PageOptionsTest, ScriptObjectsAndArraysBecomeDictionariesAtAnyDepthButTheSharedContextStays) {
    TestEngine js;
    const JsSnapshot options = js.Snapshot(
        u"({ filter: { status: 'open', tags: ['a', 'b'] }, count: 2, sharedContextWorkaround: { keep: true } })"_s);
    const ValueMap converted = PageOptions::ConvertJsDictionary(options->ToDictionary());

    ASSERT_TRUE(converted[u"filter"_s].IsMap());
    const ValueMap filter = converted[u"filter"_s].AsMap();
    EXPECT_EQ(filter[u"status"_s], "open");
    ASSERT_TRUE(filter[u"tags"_s].IsMap());
    // An array turns into a map keyed by index as text, plus its length: ['a', 'b'] gives "1" →
    // "b" and "length" → 2.
    EXPECT_EQ(filter[u"tags"_s][u"1"_s], "b");
    EXPECT_EQ(filter[u"tags"_s][u"length"_s], 2);
    EXPECT_EQ(converted[u"count"_s], 2);
    // This one key keeps its script object, although filter, an object as well, was converted.
    EXPECT_NE(AsJsObject(converted[u"sharedContextWorkaround"_s]), nullptr);
}

TEST(PageOptionsTest, TheTargetTabComesFromTheTargetElseFromTheTopLevel) {
    // A target that is present decides alone: the third case yields no tab despite "t3" at the top
    // level. A tab id that is a number, or a target that is plain text, also yields an empty
    // string.
    const struct {
        ValueMap Options;
        QString TabId;
    } cases[] = {
        {{{u"target"_s, ValueMap{{u"tabId"_s, u"t2"_s}}}}, u"t2"_s},
        {{{u"tabId"_s, u"t2"_s}}, u"t2"_s},
        {{{u"target"_s, ValueMap{{u"elementId"_s, u"e1"_s}}}, {u"tabId"_s, u"t3"_s}}, QString()},
        {{{u"target"_s, ValueMap{{u"tabId"_s, 4}}}}, QString()},
        {{{u"target"_s, u"t2"_s}}, QString()},
        {{}, QString()},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.TabId.toStdString());
        EXPECT_EQ(PageOptions::GetTargetTabId(each.Options), each.TabId);
    }
    // The element id is only read at the top level.
    EXPECT_EQ(PageOptions::GetTargetElementId({{u"target"_s, ValueMap{{u"elementId"_s, u"e1"_s}}}}), QString());
    // An explicit null reads like a missing id.
    EXPECT_EQ(PageOptions::GetTargetElementId({{u"elementId"_s, Value::Null()}}), QString());
}

} // namespace
} // namespace Korvid
