#include "scripting/objects/ShownValueLimits.h"
#include "support/logging/LogCapture.h"
#include "ui/pages/kinds/PageKindsTest.h"
#include "ui/pages/segments/footers/ElementFooterFactory.h"

#include <time.h>

namespace Korvid {
namespace {

/// A runaway value of a script in one place of a page: the page's children (the tab's elements, or its tabs), and
/// the line that must tell what was cut.
struct HugeValue {
    const char* Name;
    /// Of N entries or characters.
    const char* Children;
    const char* Told;
    double Size = 1e5;
    bool IsText = false;
};

void PrintTo(const HugeValue& value, std::ostream* out) {
    *out << value.Name;
}

/// The processor time that the calling thread has used. A page holds the window's thread while it builds, and this
/// counts that work alone: not the waiting of a machine that runs other tests or sanitizers at the same time.
qint64 ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

// `many(n)` gives n entries with every member that a list of the reference reads.
const HugeValue HugeValues[] = {
    {"Tags", "[{ type: 'tagElement', id: 'h', props: { title: 'Skills', tags: many(N) } }]",
     "Page 'huge': 'tags' of the tagElement 'h' has 100000 entries; the first 2000 are shown."},
    {"OverviewTags", "[{ type: 'overviewElement', id: 'h', props: { title: 'Order', tags: many(N) } }]",
     "Page 'huge': 'tags' of the overviewElement 'h' has 100000 entries"},
    {"OverviewRemarks", "[{ type: 'overviewElement', id: 'h', props: { title: 'Order', remarks: many(N) } }]",
     "Page 'huge': 'remarks' of the overviewElement 'h' has 100000 entries"},
    {"OverviewProperties", "[{ type: 'overviewElement', id: 'h', props: { title: 'Order', properties: many(N) } }]",
     "Page 'huge': 'properties' of the overviewElement 'h' has 100000 entries"},
    {"PropertyRows",
     "[{ type: 'propertyListElement', id: 'h', props: { title: 'Site', properties: { type: 'list', "
     "list: many(N) } } }]",
     "Page 'huge': 'properties.list' of the propertyListElement 'h' has 300000 entries; the first 2000 are shown.",
     3e5},
    {"ItemTags", "[{ type: 'itemElement', id: 'h', props: { heading: 'Pump', tags: many(N) } }]",
     "Page 'huge': 'tags' of the itemElement 'h' has 100000 entries"},
    {"Contacts", "[{ type: 'contactListElement', id: 'h', props: { title: 'On site', contacts: many(N) } }]",
     "Page 'huge': 'contacts' of the contactListElement 'h' has 100000 entries"},
    {"ResultDetails", "[{ type: 'searchResultElement', id: 'h', props: { title: 'Pump', details: many(N) } }]",
     "Page 'huge': 'details' of the searchResultElement 'h' has 100000 entries"},
    {"TableRows",
     "[{ type: 'tableElement', id: 'h', props: { title: 'Readings', tables: [{ id: 'r', columns: [{ "
     "caption: 'Meter', width: 12 }], rows: Array.from({ length: N }, (_, i) => ({ values: ['m' + i] "
     "})) }] } }]",
     "Page 'huge': 'tables[0].rows' of the tableElement 'h' has 100000 entries"},
    {"NotificationParts",
     "[{ type: 'notificationElement', id: 'h', props: { title: 'Note', description: "
     "Array.from({ length: N }, (_, i) => 'part ' + i) } }]",
     "Page 'huge': 'description' of the notificationElement 'h' has 100000 entries"},
    {"DropdownOptions", "[{ type: 'dropdownEdit', id: 'h', props: { id: 'h', caption: 'Pump', options: many(N) } }]",
     "Page 'huge': 'options' of the dropdownEdit 'h' has 100000 entries"},
    {"ChoiceOptions",
     "[{ type: 'singleSelectionEdit', id: 'h', props: { id: 'h', caption: 'Pump', options: many(N) } }]",
     "Page 'huge': 'options' of the singleSelectionEdit 'h' has 100000 entries"},
    {"LevelOptions",
     "[{ type: 'multiDropdownEdit', id: 'h', props: { id: 'h', dropDowns: [{ id: 'l', caption: "
     "'Kind' }], options: many(N) } }]",
     "Page 'huge': 'options' of the multiDropdownEdit 'h' has 100000 entries"},
    {"MenuEntries", "[{ type: 'buttonElement', id: 'h', props: { caption: 'More', menuItems: many(N) } }]",
     "Page 'huge': 'menuItems' of the buttonElement 'h' has 100000 entries"},
    {"Description", "[{ type: 'descriptionElement', id: 'h', props: { title: 'Notes', description: 'x'.repeat(N) } }]",
     "Page 'huge': 'description' of the descriptionElement 'h' has 100000000 characters; the first 1000000 are shown.",
     1e8, true},
    {"Caption", "[{ type: 'buttonElement', id: 'h', props: { caption: 'x'.repeat(N) } }]",
     "Page 'huge': 'caption' of the buttonElement 'h' has 100000000 characters", 1e8, true},
    {"Tabs",
     "Array.from({ length: N }, (_, i) => ({ type: 'tab', props: { id: 't' + i, caption: 'Tab ' + i }, "
     "children: [] }))",
     "Page 'huge': 'children' of the detailsPage 'huge' has 100000 entries"},
};

/// Each runaway value on a real page in the real window: the page shows in bounded time and the log says what was cut.
class HugeValuesPageTest : public PageKindsTest, public testing::WithParamInterface<HugeValue> {
protected:
    HugeValuesPageTest() : PageKindsTest({.Size = {900, 900}}) {
        data.Js.Load(uR"(
            var many = n => Array.from({ length: n }, (_, i) => ({ id: 'e' + i, caption: 'Entry ' + i, value: 'v' + i,
                                                                   icon: 'stock-Information', avatar: 'Ada' }));)"_s);
    }

    /// How long the page holds the window's thread from its request to its last card, with N for the size.
    qint64 Show(double size) {
        data.Js.Load(u"var N = "_s + QString::number(size, 'f', 0) + u";"_s);
        const qint64 started = ThreadMilliseconds();
        hosts.push_back(OpenPage(u"(props, options) => ({ type: 'detailsPage', props: { id: 'huge', header: { type: "
                                 "'simple', title: 'Huge' } }, children: "_s +
                                 QString::fromUtf8(GetParam().Children) + u" })"_s));
        pages.push_back(ShowInWindow(hosts.back()));
        Settle(hosts.back());
        WaitForCards();
        window.Settle();
        return ThreadMilliseconds() - started;
    }

    std::vector<std::shared_ptr<CustomPageModel>> hosts;
    std::vector<std::shared_ptr<CustomPage>> pages;

    ScopedService elementFooters{Service::UiElementFooterFactory, std::make_shared<ElementFooterFactory>()};
};

TEST_P(HugeValuesPageTest, IsCutToWhatAPageCanShowAndSaysSo) {
    const LogCapture log(LogLevel::Warn);
    const double cap = GetParam().IsText ? ShownValueLimits::MaxTextLength : ShownValueLimits::MaxEntries;
    const qint64 atTheCap = Show(cap);
    EXPECT_FALSE(log.Contains(u" are shown."_s)) << log.Text();
    // Uncut, 100,000 tags hold the window's thread for over half a minute; cut, copying them costs a little more.
    // The script builds the values on its own thread, which this does not count.
    const qint64 huge = Show(GetParam().Size);
    EXPECT_LT(huge, 3 * atTheCap + 5'000) << "with " << cap << " the window's thread worked " << atTheCap << " ms";
    EXPECT_TRUE(log.Contains(LogLevel::Warn, QString::fromUtf8(GetParam().Told))) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Pages, HugeValuesPageTest, testing::ValuesIn(HugeValues),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Korvid
