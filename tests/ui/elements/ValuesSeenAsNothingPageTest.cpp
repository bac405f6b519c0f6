/*
 * Opens whole script pages in which one prop has a value that would look like a missing one after
 * a copy out of the engine, and checks that the log names the prop and the value. Each entry of
 * Values is one test: its page function is opened, and its expected message is then awaited in the
 * captured log. Most entries wrap their elements or edits in one of two page macros, so that only
 * the prop in question differs.
 */
#include "foundation/time/DateTimeService.h"
#include "support/logging/LogCapture.h"
#include "ui/pages/kinds/PageKindsTest.h"
#include "ui/pages/segments/footers/ElementFooterFactory.h"

namespace Korvid {
namespace {

/// A prop given a NaN, an infinity, a symbol or an invalid Date or moment, which a copy out of the engine holds as null
/// or undefined as JSON does, or a moment that no native date holds, and what must refuse it by name rather than take
/// it for a prop not given or fail the whole page.
struct SeenAsNothing {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* Name;
    /// The whole page function.
    const char* Page;
    // Searched for as a part of the captured log, so the wording must match exactly, with the page
    // id and element id that the page function gives.
    const char* Told;
};

// GoogleTest finds this function by argument lookup and prints the short name for a parameter;
// without it the struct would appear as raw bytes.
void PrintTo(const SeenAsNothing& value, std::ostream* out) {
    *out << value.Name;
}

// A macro and not a function, because neighbouring string literals are joined at compile time: the
// argument must itself be a literal, and it brings its own square brackets. The page id visit set
// here returns in the messages that begin with "Page 'visit'".
#define DETAILS(children)                                                                                              \
    "() => ({ type: 'detailsPage', props: { id: 'visit', header: { type: 'simple', title: 'Visit' } }, "               \
    "children: " children " })"
// Takes a single edit without brackets and puts it in the only tab of an edit page. The page's own
// props are all valid, so the edit is what the expected message is about.
#define EDITS(edit)                                                                                                    \
    "() => ({ type: 'editPage', props: { id: 'visit', title: 'Visit', mode: 'edit', validate: () => ({ result: "       \
    "'valid' }), saveAsync: async () => {} }, children: [{ type: 'tab', props: { id: 't1', caption: 'First' }, "       \
    "children: [" edit "] }] })"

// Two kinds of message are expected. A single value is refused with "The option ... must be",
// while a list that is no array is reported with its page and element and skipped.
// DateValueBeyondTheYears uses a valid moment: 253402300800000 milliseconds after 1970 is the
// first instant of the year 10000 in UTC, just past the last year allowed. ComboValueOfAnotherKind
// passes a plain 7, which is told by its type and not by its value. A prop inside a list is named
// by its path, as in tiles[0].properties.
const SeenAsNothing Values[] = {
    // The page and its tabs.
    {"PageId", "() => ({ type: 'detailsPage', props: { id: NaN, header: { type: 'simple', title: 'Visit' } } })",
     "The option 'id' must be a text; it is NaN."},
    {"PageLayout",
     "() => ({ type: 'detailsPage', props: { id: 'visit', pageLayout: Infinity, header: { type: 'simple', title: "
     "'Visit' } } })",
     "The option 'pageLayout' must be a text; it is Infinity."},
    {"ElementStyle",
     "() => ({ type: 'detailsPage', props: { id: 'visit', elementStyle: NaN, header: { type: 'simple', title: "
     "'Visit' } } })",
     "The option 'elementStyle' must be a text; it is NaN."},
    {"PendingDataHandler",
     "() => ({ type: 'detailsPage', props: { id: 'visit', onCloseWithPendingData: Symbol('ask'), header: { type: "
     "'simple', title: 'Visit' } } })",
     "The option 'onCloseWithPendingData' must be a function; it is a symbol."},
    {"TabCaption", DETAILS("[{ type: 'tab', props: { id: 'parts', caption: Symbol('Parts') }, children: [] }]"),
     "The option 'caption' must be a text; it is a symbol."},
    {"TabId", DETAILS("[{ type: 'tab', props: { id: new Date(NaN), caption: 'Parts' }, children: [] }]"),
     "The option 'id' must be a text; it is an invalid Date."},
    // Elements.
    {"ItemProperties", DETAILS("[{ type: 'itemElement', id: 'pump', props: { title: 'Pump', properties: NaN } }]"),
     "The option 'properties' of 'itemElement' must be an array or an object; it is NaN."},
    {"PropertyListProperties",
     DETAILS("[{ type: 'propertyListElement', id: 'site', props: { title: 'Site', properties: Symbol() } }]"),
     "The option 'properties' of 'propertyListElement' must be an array or an object; it is a symbol."},
    {"TileProperties",
     DETAILS("[{ type: 'tileElement', id: 'files', props: { title: 'Files', tiles: [{ id: 'pump', caption: 'Pump', "
             "properties: -Infinity }] } }]"),
     "The option 'tiles[0].properties' of 'tileElement' must be an array or an object; it is -Infinity."},
    {"NotificationDescription",
     DETAILS("[{ type: 'notificationElement', id: 'note', props: { title: 'Note', description: NaN } }]"),
     "The option 'description' of 'notificationElement' must be a text, an object or an array; it is NaN."},
    {"SearchResultDetails",
     DETAILS("[{ type: 'searchResultElement', id: 'hit', props: { heading: 'Pump', details: Symbol() } }]"),
     "Page 'visit': 'details' of the searchResultElement 'hit' must be an array; it is a symbol, and is "
     "skipped."},
    // Edits.
    {"TextValue", EDITS("{ type: 'textEdit', id: 'serial', props: { id: 'serial', value: NaN } }"),
     "The option 'value' of 'textEdit' must be a text; it is NaN."},
    {"CheckboxValue", EDITS("{ type: 'checkboxEdit', id: 'done', props: { id: 'done', value: NaN } }"),
     "The option 'value' of 'checkboxEdit' must be true or false; it is NaN."},
    {"DateValue", EDITS("{ type: 'dateEdit', id: 'day', props: { id: 'day', value: Symbol() } }"),
     "The option 'value' of 'dateEdit' must be a Date or an ISO 8601 text; it is a symbol."},
    {"DateValueInvalidMoment", EDITS("{ type: 'dateEdit', id: 'day', props: { id: 'day', value: moment.invalid() } }"),
     "The option 'value' of 'dateEdit' must be a Date or an ISO 8601 text; it is an invalid Date."},
    {"DateValueBeyondTheYears",
     EDITS("{ type: 'dateEdit', id: 'day', props: { id: 'day', value: moment(253402300800000) } }"),
     "The option 'value' of 'dateEdit' must be a Date or an ISO 8601 text; it is a date outside the years 1 to 9999."},
    {"TimeValue",
     EDITS("{ type: 'timeEdit', id: 'at', props: { id: 'at', stepValue: 15, value: Infinity, isNullAllowed: true } }"),
     "The option 'value' of 'timeEdit' must be a Date or an ISO 8601 text; it is Infinity."},
    {"ComboValue",
     EDITS("{ type: 'autoCompleteComboEdit', id: 'part', props: { id: 'part', value: NaN, getOptionsAsync: async () => "
           "[] } }"),
     "The option 'value' of 'autoCompleteComboEdit' must be a text; it is NaN."},
    {"ComboValueOfAnotherKind",
     EDITS("{ type: 'autoCompleteDropdownEdit', id: 'part', props: { id: 'part', value: 7, getOptionsAsync: async () "
           "=> [] } }"),
     "The option 'value' of 'autoCompleteDropdownEdit' must be a text; it is a number."},
    {"SelectionStyle",
     EDITS("{ type: 'singleSelectionEdit', id: 'kind', props: { id: 'kind', style: NaN, options: [{ id: 'a', caption: "
           "'A', value: 'a' }] } }"),
     "The option 'style' of 'singleSelectionEdit' must be a text; it is NaN."},
    {"Signer",
     EDITS("{ type: 'signatureEdit', id: 'signed', props: { id: 'signed', title: 'Signed', engineer: NaN } }"),
     "The option 'engineer' of 'signatureEdit' must be an object; it is NaN."},
    // Lists, which skip what is no array with a word.
    {"SelectionOptions", EDITS("{ type: 'singleSelectionEdit', id: 'kind', props: { id: 'kind', options: Symbol() } }"),
     "Page 'visit': 'options' of the singleSelectionEdit 'kind' must be an array; it is a symbol, and is skipped."},
    {"LevelValues",
     EDITS("{ type: 'multiDropdownEdit', id: 'kind', props: { id: 'kind', dropDowns: [{ id: 'l1', caption: 'Kind' }], "
           "options: [{ id: 'pump', caption: 'Pump', value: 'pump' }], values: NaN } }"),
     "Page 'visit': 'values' of the multiDropdownEdit 'kind' must be an array; it is NaN, and is skipped."},
    {"SearchValues",
     EDITS("{ type: 'autoCompleteTextEdit', id: 'part', props: { id: 'part', getOptionsAsync: async () => [{ id: "
           "'pump', caption: 'Pump', additionalSearchValues: NaN }] } }"),
     "Page 'visit': 'additionalSearchValues' of the option 'pump' of the autoCompleteTextEdit 'part' must be "
     "an array; it is NaN, and is skipped."},
    {"DependsOn",
     EDITS("{ type: 'autoCompleteTextEdit', id: 'part', props: { id: 'part', dependsOn: Infinity, getOptionsAsync: "
           "async () => [] } }"),
     "Page 'visit': 'dependsOn' of the autoCompleteTextEdit 'part' must be an array; it is Infinity, and is skipped."},
};

#undef DETAILS
#undef EDITS

// Adds to the page fixture the footer factory and the clock that these pages get.
class ValuesSeenAsNothingPageTest : public PageKindsTest, public testing::WithParamInterface<SeenAsNothing> {
protected:
    // Both services are members, so they are registered before the test body opens its page and
    // stay until the fixture is destroyed.
    ScopedService elementFooters{Service::UiElementFooterFactory, std::make_shared<ElementFooterFactory>()};
    ScopedService clock{Service::DateTimeService, std::make_shared<DateTimeService>()};
};

TEST_P(ValuesSeenAsNothingPageTest, AreRefusedByTheirPropsName) {
    // The capture must start before the page opens, since a prop may be refused while it is still
    // opening.
    const LogCapture log(LogLevel::Warn);
    // The host stays in a variable so that it lives on while the test waits; an edit may read its
    // options only afterwards. The SearchValues entry, for one, gives its wrong value in the
    // answer of getOptionsAsync.
    const auto host = OpenPage(QString::fromUtf8(GetParam().Page));
    const QString told = QString::fromUtf8(GetParam().Told);
    // Options that a function gives are read once it has answered.
    try {
        // The wait ends as soon as the message appears, so only a failing case takes the full five
        // seconds. Its timeout is swallowed on purpose: the check below then fails instead and
        // prints the whole log, which tells more than the exception.
        WaitUntil([&] { return log.Text().contains(told); }, 5s);
    } catch (const TimeoutException&) {
    }
    EXPECT_TRUE(log.Text().contains(told)) << log.Text().toStdString();
}

// The name function makes names such as
// Pages/ValuesSeenAsNothingPageTest.AreRefusedByTheirPropsName/PageId, so a single case can be
// picked by a filter, which an index that shifts with the table would make harder.
INSTANTIATE_TEST_SUITE_P(Pages, ValuesSeenAsNothingPageTest, testing::ValuesIn(Values),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Korvid
