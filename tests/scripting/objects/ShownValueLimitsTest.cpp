/*
 * Applies the limits for shown values to a snapshot of a whole page, then reads the cut page and
 * the log. Captions, headings, descriptions and option lists are shortened with a warning, while
 * values and ids, which go back to the data, must keep their full length.
 */
#include "scripting/objects/ShownValueLimits.h"

#include "scripting/objects/CachedJsObject.h"
#include "support/logging/LogCapture.h"
#include "support/scripting/TestEngine.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

JsObjectPtr Member(const JsObjectPtr& object, const char* name) {
    return AsJsObject(object->GetProperty(name));
}

TEST(ShownValueLimits, CutsWhatIsShownButNothingThatGoesBackToTheData) {
    TestEngine js;
    const LogCapture log(LogLevel::Warn);
    // 99,999 characters and an emoji across the cut, which must not be split.
    const JsObjectPtr page = ShownValueLimits::Apply(js.Snapshot(uR"(({ type: 'detailsPage', props: { id: 'p' },
        children: [
            { type: 'dropdownEdit', id: 'kind', props: { id: 'kind', caption: 'k'.repeat(99999) + '\u{1F527}',
                value: 'v'.repeat(2e5), options: Array.from({ length: 3000 }, (_, i) => ({ id: 'o' + i,
                value: i ? i : 'w'.repeat(2e5) })) } },
            { type: 'descriptionElement', id: 'notes', props: { description: 'd'.repeat(2e5), heading: 'h'.repeat(2e5) } },
            { type: 'descriptionElement', id: 'long', props: { description: 'd'.repeat(2e6) } },
            ...Array.from({ length: 3000 }, (_, i) => ({ type: 'tagElement', id: 't' + i,
                props: { id: i ? 't' + i : 'i'.repeat(2e5) } })),
        ] }))"_s),
                                                     u"<new>"_s);
    // The order is that of the script: the edit, the two descriptions, then the 3000 tags, none of
    // which is dropped.
    const ValueList children = Member(page, "children")->ToArray();
    ASSERT_EQ(children.size(), 3003);
    const JsObjectPtr edit = Member(AsJsObject(children[0]), "props");
    // The emoji counts as two characters, which makes 100,001. A cut at 100,000 would split it, so
    // 99,999 remain.
    EXPECT_EQ(edit->Get<QString>("caption"), QString(99999, u'k'));
    EXPECT_EQ(edit->Get<QString>("value").size(), 200'000);
    const ValueList options = Member(edit, "options")->ToArray();
    // The list is cut from 3000 to 2000 entries, but the 200,000 characters of the first entry's
    // value stay.
    ASSERT_EQ(options.size(), ShownValueLimits::MaxEntries);
    EXPECT_EQ(AsJsObject(options.front())->Get<QString>("value").size(), 200'000);
    EXPECT_EQ(Member(AsJsObject(children[1]), "props")->Get<QString>("description").size(), 200'000)
        << "a description element lays out only what comes into sight";
    // A description has the higher limit of 1,000,000, so the 200,000 characters above pass and
    // these 2,000,000 do not.
    EXPECT_EQ(Member(AsJsObject(children[2]), "props")->Get<QString>("description").size(),
              ShownValueLimits::MaxLongTextLength);
    EXPECT_EQ(Member(AsJsObject(children[3]), "props")->Get<QString>("id").size(), 200'000);
    // The whole list is compared, so a warning about a value, an id or the tags would fail here
    // too.
    EXPECT_EQ(
        log.Messages(LogLevel::Warn),
        (QStringList{"Page 'p': 'caption' of the dropdownEdit 'kind' has 100001 characters; the first 100000 "
                     "are shown.",
                     "Page 'p': 'options' of the dropdownEdit 'kind' has 3000 entries; the first 2000 are "
                     "shown.",
                     "Page 'p': 'heading' of the descriptionElement 'notes' has 200000 characters; the first 100000 "
                     "are shown.",
                     "Page 'p': 'description' of the descriptionElement 'long' has 2000000 characters; the first "
                     "1000000 are shown."}));
}

} // namespace
} // namespace Korvid
