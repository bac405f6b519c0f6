/*
 * Loads small script pages that hold malformed lists and checks two results: the warning that
 * names the page, element and member, and the models built from the entries that remain. A table
 * of wrong pages drives one parameterized test, while plain tests look at row counts, menu items,
 * levels and cells. A page goes in as script text through the fixture, which runs it, lets the
 * host settle and waits for the cards before a test reads the models. Where warnings are checked,
 * the log capture has to exist before the page is opened, because loading is what writes them.
 */
#include "support/logging/LogCapture.h"
#include "ui/edits/multilevel/MultiDropdownEditModel.h"
#include "ui/elements/data_table/DataTableCells.h"
#include "ui/elements/data_table/DataTableElementModel.h"
#include "ui/elements/overview/OverviewElementModel.h"
#include "ui/pages/frame/BasePageModel.h"
#include "ui/pages/kinds/PageKindsTest.h"
#include "ui/pages/segments/footers/ElementFooterFactory.h"
#include "ui/pages/segments/tabs/ITabModel.h"

namespace Korvid {
namespace {

/// A list member of a page or an element that a script got wrong, and the line that must name it.
struct WrongList {
    // Also becomes the last part of the GoogleTest name, so it has to be unique in the table and
    // made of letters, digits or underscores.
    const char* Name;
    /// The page's children.
    const char* Children;
    // Compared with whole messages, not searched for within them. A change to the wording, the
    // quotes or the full stop of a warning therefore has to be made here as well.
    const char* Told;
    /// The whole page function in place of a details page with `Children`.
    const char* Page = nullptr;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failing case would be printed as the raw bytes of the struct instead
// of its name.
void PrintTo(const WrongList& list, std::ostream* out) {
    *out << list.Name;
}

// Each row puts one wrong value into a page that is otherwise in order. The expected line gives
// the path of the member, then its owners from the inside outwards, then the kind that was wanted
// and the kind that was found. Indexes count from zero in the array as the script wrote it: in `[{
// id: 'call' }, 'route']` the text is 'menuItems[1]'. NaN, an invalid Date and a function have
// names of their own in the message, and rows without a fourth value keep `Page` at null.
const WrongList WrongLists[] = {
    {"PageChildren", "{ first: { type: 'descriptionElement', id: 'd', props: { title: 'Notes' } } }",
     "Page 'lists': 'children' of the page must be an array; it is an object, and is skipped."},
    {"TabChildren", "[{ type: 'tab', props: { id: 'parts', caption: 'Parts' }, children: { first: 1 } }]",
     "Page 'lists': 'children' of the tab 'parts' must be an array; it is an object, and is skipped."},
    {"SectionChildren",
     "[{ type: 'tab', props: { id: 'parts', caption: 'Parts' }, children: [{ type: 'section', props: { id: 'used', "
     "title: 'Used', titleStyle: 'medium' }, children: 'none' }] }]",
     "Page 'lists': 'children' of the section 'used' of the tab 'parts' must be an array; it is a text, and is "
     "skipped."},
    {"OverviewMenu", "[{ type: 'overviewElement', id: 'o', props: { title: 'Order', menuItems: { call: 'Call' } } }]",
     "Page 'lists': 'menuItems' of the overviewElement 'o' must be an array; it is an object, and is skipped."},
    {"OverviewMenuEntry",
     "[{ type: 'overviewElement', id: 'o', props: { title: 'Order', menuItems: [{ id: 'call', caption: 'Call' }, "
     "'route'] } }]",
     "Page 'lists': 'menuItems[1]' of the overviewElement 'o' must be an object; it is a text, and is skipped."},
    {"OverviewMenuEntryNaN",
     "[{ type: 'overviewElement', id: 'o', props: { title: 'Order', menuItems: [{ id: 'call', caption: 'Call' }, "
     "NaN] } }]",
     "Page 'lists': 'menuItems[1]' of the overviewElement 'o' must be an object; it is NaN, and is skipped."},
    {"OverviewRemarks", "[{ type: 'overviewElement', id: 'o', props: { title: 'Order', remarks: 'Ring twice' } }]",
     "Page 'lists': 'remarks' of the overviewElement 'o' must be an array; it is a text, and is skipped."},
    {"OverviewRemarksNaN", "[{ type: 'overviewElement', id: 'o', props: { title: 'Order', remarks: NaN } }]",
     "Page 'lists': 'remarks' of the overviewElement 'o' must be an array; it is NaN, and is skipped."},
    {"TagsInvalidDate", "[{ type: 'tagElement', id: 'skills', props: { title: 'Skills', tags: new Date(NaN) } }]",
     "Page 'lists': 'tags' of the tagElement 'skills' must be an array; it is an invalid Date, and is skipped."},
    {"Tags", "[{ type: 'tagElement', id: 'skills', props: { title: 'Skills', tags: { welding: 'Welding' } } }]",
     "Page 'lists': 'tags' of the tagElement 'skills' must be an array; it is an object, and is skipped."},
    {"PropertyRows",
     "[{ type: 'propertyListElement', id: 'site', props: { title: 'Site', properties: { type: 'list', list: { gate: "
     "'North' } } } }]",
     "Page 'lists': 'properties.list' of the propertyListElement 'site' must be an array; it is an object, and is "
     "skipped."},
    {"TabActions",
     "[{ type: 'tab', props: { id: 'parts', caption: 'Parts', actions: { title: 'Order', actions: { id: 'call', type: "
     "'action', caption: 'Call' } } }, children: [] }]",
     "Page 'lists': 'actions.actions' of the tab 'parts' must be an array; it is an object, and is skipped."},
    {"InfoBarRows",
     "[{ type: 'tab', props: { id: 'parts', caption: 'Parts', infoBar: { type: 'list', list: 'none' } }, children: [] "
     "}]",
     "Page 'lists': 'infoBar.list' of the tab 'parts' must be an array; it is a text, and is skipped."},
    {"TileMenu",
     "[{ type: 'tileElement', id: 'files', props: { tiles: [{ id: 'photo', caption: 'Photo', binaryData: 'u1', "
     "menuItems: [[{ id: 'open' }]] }] } }]",
     "Page 'lists': 'menuItems[0]' of the tile 'photo' of the tileElement 'files' must be an object; it is an array, "
     "and is skipped."},
    {"TableColumns",
     "[{ type: 'dataTableElement', id: 't', props: { title: 'Parts', rowsPerPage: 5, columns: [{ id: 'name', title: "
     "'Part' }, 3], rows: [] } }]",
     "Page 'lists': 'columns[1]' of the dataTableElement 't' must be an object; it is a number, and is skipped."},
    {"TableRows",
     "[{ type: 'dataTableElement', id: 't', props: { title: 'Parts', rowsPerPage: 5, columns: [{ id: 'name', title: "
     "'Part' }], rows: { id: 'r1', data: ['Pump'] } } }]",
     "Page 'lists': 'rows' of the dataTableElement 't' must be an array; it is an object, and is skipped."},
    {"TableRowData",
     "[{ type: 'dataTableElement', id: 't', props: { title: 'Parts', rowsPerPage: 5, columns: [{ id: 'name', title: "
     "'Part' }], rows: [{ id: 'r1', data: { name: 'Pump' } }] } }]",
     "Page 'lists': 'data' of the row 'r1' of the dataTableElement 't' must be an array; it is an object, and is "
     "skipped."},
    {"ButtonCellActions",
     "[{ type: 'dataTableElement', id: 't', props: { title: 'Parts', rowsPerPage: 5, columns: [{ id: 'tools', title: "
     "'Tools' }], rows: [{ id: 'r1', data: [{ type: 'buttonCell', props: { actions: { type: 'action', id: 'open', "
     "icon: "
     "'stock-Phone', actionAsync: () => {} } } }] }] } }]",
     "Page 'lists': 'actions' of the buttonCell of the column 'tools' of the row 'r1' of the dataTableElement 't' "
     "must be an array; it is an object, and is skipped."},
    {"ButtonCellActionEntry",
     "[{ type: 'dataTableElement', id: 't', props: { title: 'Parts', rowsPerPage: 5, columns: [{ id: 'tools', title: "
     "'Tools' }], rows: [{ id: 'r1', data: [{ type: 'buttonCell', props: { actions: [{ type: 'action', id: 'open', "
     "icon: "
     "'stock-Phone', actionAsync: () => {} }, 'close'] } }] }] } }]",
     "Page 'lists': 'actions[1]' of the buttonCell of the column 'tools' of the row 'r1' of the dataTableElement 't' "
     "must be an object; it is a text, and is skipped."},
    {"ContactTargets",
     "[{ type: 'contactElement', id: 'c', props: { title: 'Customer', actions: { call: { value: '+49 30 1234' } } } }]",
     "Page 'lists': 'actions.call.value' of the contactElement 'c' must be an array; it is a text, and is skipped."},
    {"SearchValues",
     "[{ type: 'autoCompleteTextEdit', id: 'part', props: { id: 'part', caption: 'Part', getOptionsAsync: async () "
     "=> [{ id: 'pump', caption: 'Pump', additionalSearchValues: 'P-100' }] } }]",
     "Page 'lists': 'additionalSearchValues' of the option 'pump' of the autoCompleteTextEdit 'part' must be an "
     "array; it is a text, and is skipped."},
    {"SearchValueEntry",
     "[{ type: 'autoCompleteTextEdit', id: 'part', props: { id: 'part', caption: 'Part', getOptionsAsync: async () "
     "=> [{ id: 'pump', caption: 'Pump', additionalSearchValues: ['P-100', 100] }] } }]",
     "Page 'lists': 'additionalSearchValues[1]' of the option 'pump' of the autoCompleteTextEdit 'part' must be a "
     "text; it is a number, and is skipped."},
    {"LoadedOptionEntry",
     "[{ type: 'autoCompleteTextEdit', id: 'part', props: { id: 'part', caption: 'Part', getOptionsAsync: async () "
     "=> [{ id: 'pump', caption: 'Pump' }, 'valve'] } }]",
     "Page 'lists': 'getOptionsAsync()[1]' of the autoCompleteTextEdit 'part' must be an object; it is a text, and "
     "is skipped."},
    {"DependsOnEntry",
     "[{ type: 'autoCompleteTextEdit', id: 'part', props: { id: 'part', caption: 'Part', dependsOn: ['site', 7], "
     "getOptionsAsync: async () => [] } }]",
     "Page 'lists': 'dependsOn[1]' of the autoCompleteTextEdit 'part' must be a text; it is a number, and is "
     "skipped."},
    {"InlineEditChildren",
     "[{ type: 'inlineEditElement', id: 'note', props: { title: 'Note', saveAsync: async () => {} }, children: { "
     "type: 'textEdit', id: 'text', props: { id: 'text', caption: 'Text' } } }]",
     "Page 'lists': 'children' of the inlineEditElement 'note' must be an array; it is an object, and is skipped."},
    {"LevelOptionEntry",
     "[{ type: 'multiDropdownEdit', id: 'kind', props: { id: 'kind', dropDowns: [{ id: 'l', caption: 'Kind' }], "
     "options: [{ id: 'pump', caption: 'Pump' }, 'valve'] } }]",
     "Page 'lists': 'options[1]' of the multiDropdownEdit 'kind' must be an object; it is a text, and is skipped."},
    {"LevelEntry",
     "[{ type: 'multiDropdownEdit', id: 'kind', props: { id: 'kind', dropDowns: [{ id: 'l', caption: 'Kind' }, 2], "
     "options: [{ id: 'pump', caption: 'Pump' }] } }]",
     "Page 'lists': 'dropDowns[1]' of the multiDropdownEdit 'kind' must be an object; it is a number, and is "
     "skipped."},
    {"BarcodeFormats",
     "[{ type: 'textEdit', id: 'serial', props: { id: 'serial', caption: 'Serial', barcodeScanner: { barcodeFormats: "
     "['QR_CODE', 'QR'] } } }]",
     "Page 'lists': 'barcodeFormats[1]' of the barcode scanner of the textEdit 'serial' must be the name of a barcode "
     "format; it is a text, and is skipped."},
    {"WelcomeSubtitles", "",
     "Page 'completion': 'subTitle[1]' of the welcome step 'welcome' must be a text; it is a number, and is skipped.",
     "() => ({ type: 'wizardPage', props: { id: 'completion', getSteps: () => [], getFirstContent: async () => ({ "
     "props: { id: 'welcome', caption: 'Completion', subTitle: ['Close the order', 2] }, children: [] }), "
     "getFinalContent: async () => ({ props: { id: 'done', subTitle: ['All done'] }, children: [] }) } })"},
    // A step's content comes after an await, outside the page's own reading: the line names the wizard's page.
    {"StepTableRowEntry", "",
     "Page 'completion': 'rows[1]' of the dataTableElement 't' must be an object; it is a text, and is skipped.",
     "() => ({ type: 'wizardPage', props: { id: 'completion', getSteps: () => [{ id: 'parts', contentAsync: async () "
     "=> ({ props: { caption: 'Parts', validate: () => ({ result: 'valid' }) }, children: [{ type: "
     "'dataTableElement', id: 't', props: { title: 'Parts', rowsPerPage: 5, columns: [{ id: 'name', title: 'Part' "
     "}], rows: [{ id: 'r1', data: ['Pump'] }, 'r2'] } }] }) }] } })"},
    {"TableRowEntry",
     "[{ type: 'dataTableElement', id: 't', props: { title: 'Parts', rowsPerPage: 5, columns: [{ id: 'name', title: "
     "'Part' }], rows: [{ id: 'r1', data: ['Pump'] }, () => 'r2'] } }]",
     "Page 'lists': 'rows[1]' of the dataTableElement 't' must be an object; it is a function, and is skipped."},
    // As a package's build writes it: the element factory makes the rows' cells and leaves the wrong entries to the
    // table.
    {"CreatedTableRowEntry",
     "[Uiv1.create('dataTableElement', { id: 't', title: 'Parts', rowsPerPage: 5, columns: [{ id: 'name', title: "
     "'Part', format: data => data[0] }], rows: [{ id: 'r1', data: ['Pump'] }, 'r2'] })]",
     "Page 'lists': 'rows[1]' of the dataTableElement 't' must be an object; it is a text, and is skipped."},
};

// Shared by the parameterized test and the plain ones. Both `Open` overloads end in `OpenWhole`,
// so the waiting is written once and holds for every page that is opened here.
class ListsPageTest : public PageKindsTest {
protected:
    // Wraps the children in a details page with the id 'lists', which is why most expected lines
    // begin with "Page 'lists'". The text is pasted in unchanged after `children:`, so it has to
    // be a complete JavaScript expression, though not necessarily an array: the row PageChildren
    // passes an object.
    std::shared_ptr<CustomPageModel> Open(const QString& children) {
        return OpenWhole(u"(props, options) => ({ type: 'detailsPage', props: { id: 'lists', header: { type: "
                         "'simple', title: 'Lists' } }, children: "_s +
                         children + u" })"_s);
    }

    // The order matters: the page is opened, its host settles, and then the cards are waited for.
    // Callers may read tabs and elements as soon as this returns, but options from an asynchronous
    // function can still be on their way.
    std::shared_ptr<CustomPageModel> OpenWhole(const QString& page) {
        auto host = OpenPage(page);
        Settle(host);
        WaitForCards();
        return host;
    }

    // A row with a whole page function wins over its children. Those rows leave `Children` empty,
    // and their expected lines carry the id of their own page, 'completion'.
    std::shared_ptr<CustomPageModel> Open(const WrongList& list) {
        return list.Page ? OpenWhole(QString::fromUtf8(list.Page)) : Open(QString::fromUtf8(list.Children));
    }

    /// The model of the element at `index` of the page's only tab.
    template <class Model>
    static std::shared_ptr<Model> ElementAt(const std::shared_ptr<CustomPageModel>& host, qsizetype index) {
        // Elements written straight into the page's children are found under a tab too, so index 0
        // is the first element of the script. The cast gives null when the element has a model of
        // another type, for example an error in place of a table, which lets a test assert the
        // pointer before it reads on.
        return std::dynamic_pointer_cast<Model>(
            ModelOf<BasePageModel>(host)->Tabs().at(0)->CustomModels().at(index)->Model());
    }

    // Being a member, the factory is registered before a test body opens its first page and stays
    // for the whole test.
    ScopedService elementFooters{Service::UiElementFooterFactory, std::make_shared<ElementFooterFactory>()};
};

// Adds the table row as a parameter. The plain tests use the base fixture instead, so they run
// once and not once for each row.
class WrongListsPageTest : public ListsPageTest, public testing::WithParamInterface<WrongList> {};

TEST_P(WrongListsPageTest, IsNamedOnceInTheLogWithItsPageElementAndMember) {
    // Has to come before the page is opened, or the warnings written during loading would be
    // missed.
    const LogCapture log(LogLevel::Warn);
    const auto host = Open(GetParam());
    const QString told = QString::fromUtf8(GetParam().Told);
    // Options that a function gives are read once it has answered.
    WaitUntil([&] { return log.Messages(LogLevel::Warn).contains(told); }, 5s);
    // Counting catches a line that is reported twice as well as one that is missing, and a failure
    // prints the whole log to show what was written instead. Other warnings of the same page do
    // not fail this check.
    EXPECT_EQ(log.Messages(LogLevel::Warn).count(told), 1) << log.Text();
    // A page that runs again says it no more.
    Open(GetParam());
    // The same capture covers both openings, so a count of 1 means that the second one added
    // nothing. A count of 2 would mean that a page repeats its warning at each run.
    EXPECT_EQ(log.Messages(LogLevel::Warn).count(told), 1) << log.Text();
}

TEST_F(ListsPageTest, OnlyTheEntriesOfTheWrongKindAreSkipped) {
    const LogCapture log(LogLevel::Warn);
    // Two elements with one wrong entry each, and each time between two right ones, so that
    // skipping too much would show as well as skipping too little.
    const auto host = Open(
        u"[{ type: 'overviewElement', id: 'o', props: { title: 'Order', menuItems: [{ id: 'call', caption: 'Call' }, "
        "null, { id: 'route', caption: 'Route' }] } }, { type: 'dataTableElement', id: 't', props: { title: 'Parts', "
        "rowsPerPage: 5, columns: [{ id: 'name', title: 'Part' }], rows: [{ id: 'r1', data: ['Pump'] }, 'r2', "
        "{ id: 'r3', data: ['Valve'] }] } }]"_s);
    // Three entries were written and the null in the middle is dropped, which leaves 'call' and
    // 'route'.
    EXPECT_EQ(ElementAt<OverviewElementModel>(host, 0)->PopupMenuItems().size(), 2);
    const auto table = ElementAt<DataTableElementModel>(host, 1);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->RowsCount(), 2);
    // The rows that remain close up: 'r3' was written at index 2 and now stands at 1. The warning
    // below still says 'rows[1]' for the skipped 'r2', because it counts in the array of the
    // script.
    EXPECT_EQ(table->Rows().at(1)->Id, u"r3"_s);
    // Comparing the whole list fixes the number of warnings and their order, which is that of the
    // elements on the page. It also requires null to be called null, although `typeof null` is
    // 'object' in JavaScript.
    EXPECT_EQ(log.Messages(LogLevel::Warn),
              QStringList({u"Page 'lists': 'menuItems[1]' of the overviewElement 'o' must be an object; it is null, "
                           "and is skipped."_s,
                           u"Page 'lists': 'rows[1]' of the dataTableElement 't' must be an object; it is a text, and "
                           "is skipped."_s}));
}

// As a package's build writes the table, the element factory makes the cells: a column that the table skips has none.
TEST_F(ListsPageTest, ACreatedTableKeepsEachCellUnderItsColumn) {
    // The middle column is a text and is skipped. The formats of the other two turn `['Pump', 2]`
    // into 'Pump' and '2'. If the factory made a cell for the skipped column as well, the row
    // would hold three cells and '2' would no longer stand under the column 'count'.
    const auto host = Open(
        u"[Uiv1.create('dataTableElement', { id: 't', title: 'Parts', rowsPerPage: 5, columns: [{ id: 'name', title: "
        "'Part', format: data => data[0] }, 'count', { id: 'count', title: 'Count', format: data => String(data[1]) "
        "}], rows: [{ id: 'r1', data: ['Pump', 2] }] })]"_s);
    const auto table = ElementAt<DataTableElementModel>(host, 0);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->RowsCount(), 1);
    QStringList texts;
    for (const auto& cell : table->Rows().at(0)->Data) {
        // A cell of another type gives a null pointer here. It goes into the list as '<other>' and
        // is not left out, so a failure shows its position.
        const auto text = std::dynamic_pointer_cast<PureTextCell>(cell);
        texts.append(text ? text->Text : u"<other>"_s);
    }
    EXPECT_EQ(texts, QStringList({u"Pump"_s, u"2"_s}));
}

TEST_F(ListsPageTest, KeepsTheRightEntriesOfTheLevelsAndTheButtonCells) {
    const LogCapture log(LogLevel::Warn);
    // Holds three mistakes: a null among the levels, a bare text among the options and an empty
    // array among the actions of a button cell.
    const auto host = Open(
        u"[{ type: 'multiDropdownEdit', id: 'kind', props: { id: 'kind', dropDowns: [{ id: 'l1', caption: 'Kind' }, "
        "null, { id: 'l2', caption: 'Size' }], options: ['pump', { id: 'pump', caption: 'Pump' }] } }, "
        "{ type: 'dataTableElement', id: 't', props: { title: 'Parts', rowsPerPage: 5, columns: [{ id: 'tools', "
        "title: 'Tools' }], rows: [{ id: 'r1', data: [{ type: 'buttonCell', props: { actions: [[], { type: 'action', "
        "id: 'open', icon: 'stock-Phone', actionAsync: () => {} }] } }] }] } }]"_s);
    const auto levels = ElementAt<MultiDropdownEditModel>(host, 0);
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->DropdownModels().size(), 2);
    // The skipped text and the option that stays both read 'pump', so the id alone could not tell
    // them apart. The size shows that just one of them became an option.
    ASSERT_EQ(levels->Options().size(), 1);
    EXPECT_EQ(levels->Options().at(0)->Id(), u"pump"_s);
    const auto table = ElementAt<DataTableElementModel>(host, 1);
    ASSERT_TRUE(table) << log.Text();
    // The row has one column, 'tools', so its button cell is at index 0.
    const auto cell = std::dynamic_pointer_cast<const ButtonCell>(table->Rows().at(0)->Data.at(0));
    ASSERT_TRUE(cell);
    // An array is an object to `typeof`, yet it does not count as an action. Of the two entries
    // only 'open' is left.
    EXPECT_EQ(cell->Actions.size(), 1);
    // One warning for each of the three mistakes. Only the number is checked here, while the
    // wording for wrong levels, options and actions is fixed by the table above.
    EXPECT_EQ(log.Messages(LogLevel::Warn).size(), 3) << log.Text();
}

TEST_F(ListsPageTest, ACorrectPageSaysNothingOfItsLists) {
    // One capture spans both pages below, so a warning from either of them ends up in the final
    // check.
    const LogCapture log(LogLevel::Warn);
    // Children are optional: a page or a tab without them is empty, and no mistake.
    OpenWhole(u"(props, options) => ({ type: 'detailsPage', props: { id: 'empty', header: { type: 'simple', title: "
              "'Empty' } } })"_s);
    // Gives the right form of lists that the table above gets wrong: contact targets, search
    // values, barcode formats and the children of an inline edit. It also has a tab and an inline
    // edit without any children, which must stay silent too.
    Open(u"[{ type: 'tab', props: { id: 'none', caption: 'None' } }, { type: 'tab', props: { id: 'all', caption: "
         "'All' }, children: [{ type: 'contactElement', id: 'c', props: { title: 'Customer', actions: { call: { value: "
         "[{ id: 'office', value: '+49 30 1234' }] } } } }, { type: 'autoCompleteTextEdit', id: 'part', props: { id: "
         "'part', caption: 'Part', getOptionsAsync: async () => [{ id: 'pump', caption: 'Pump', "
         "additionalSearchValues: ['P-100'] }] } }, { type: 'textEdit', id: 'serial', props: { id: 'serial', caption: "
         "'Serial', barcodeScanner: { barcodeFormats: ['QR_CODE'] } } }, { type: 'inlineEditElement', id: 'note', "
         "props: "
         "{ title: 'Note', saveAsync: async () => {} }, children: [{ type: 'textEdit', id: 'text', props: { id: "
         "'text', caption: 'Text' } }] }, { type: 'inlineEditElement', id: 'empty', props: { title: 'Empty' } }] }]"_s);
    WaitForCards();
    // Any warning fails this test, whatever it is about, so new script text in these pages has to
    // be correct in every respect.
    EXPECT_EQ(log.Messages(LogLevel::Warn), QStringList()) << log.Text();
}

// The generator turns each row into a named case such as
// Pages/WrongListsPageTest.IsNamedOnceInTheLogWithItsPageElementAndMember/Tags. A row added to the
// table becomes a test without further work.
INSTANTIATE_TEST_SUITE_P(Pages, WrongListsPageTest, testing::ValuesIn(WrongLists),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Korvid
