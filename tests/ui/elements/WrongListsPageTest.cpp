#include "support/logging/LogCapture.h"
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
    const char* Name;
    /// The page's children.
    const char* Children;
    const char* Told;
};

void PrintTo(const WrongList& list, std::ostream* out) {
    *out << list.Name;
}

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
    {"OverviewRemarks", "[{ type: 'overviewElement', id: 'o', props: { title: 'Order', remarks: 'Ring twice' } }]",
     "Page 'lists': 'remarks' of the overviewElement 'o' must be an array; it is a text, and is skipped."},
    {"Tags", "[{ type: 'tagElement', id: 'skills', props: { title: 'Skills', tags: { welding: 'Welding' } } }]",
     "Page 'lists': 'tags' of the tagElement 'skills' must be an array; it is an object, and is skipped."},
    {"PropertyRows",
     "[{ type: 'propertyListElement', id: 'site', props: { title: 'Site', properties: { type: 'list', list: { gate: "
     "'North' } } } }]",
     "Page 'lists': 'properties.list' of the propertyListElement 'site' must be an array; it is an object, and is "
     "skipped."},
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
    {"TableRowEntry",
     "[{ type: 'dataTableElement', id: 't', props: { title: 'Parts', rowsPerPage: 5, columns: [{ id: 'name', title: "
     "'Part' }], rows: [{ id: 'r1', data: ['Pump'] }, () => 'r2'] } }]",
     "Page 'lists': 'rows[1]' of the dataTableElement 't' must be an object; it is a function, and is skipped."},
};

class ListsPageTest : public PageKindsTest {
protected:
    std::shared_ptr<CustomPageModel> Open(const QString& children) {
        auto host = OpenPage(u"(props, options) => ({ type: 'detailsPage', props: { id: 'lists', header: { type: "
                             "'simple', title: 'Lists' } }, children: "_s +
                             children + u" })"_s);
        Settle(host);
        WaitForCards();
        return host;
    }

    /// The model of the element at `index` of the page's only tab.
    template <class Model>
    static std::shared_ptr<Model> ElementAt(const std::shared_ptr<CustomPageModel>& host, qsizetype index) {
        return std::dynamic_pointer_cast<Model>(
            ModelOf<BasePageModel>(host)->Tabs().at(0)->CustomModels().at(index)->Model());
    }

    ScopedService elementFooters{Service::UiElementFooterFactory, std::make_shared<ElementFooterFactory>()};
};

class WrongListsPageTest : public ListsPageTest, public testing::WithParamInterface<WrongList> {};

TEST_P(WrongListsPageTest, IsNamedOnceInTheLogWithItsPageElementAndMember) {
    const LogCapture log(LogLevel::Warn);
    const auto host = Open(QString::fromUtf8(GetParam().Children));
    const QString told = QString::fromUtf8(GetParam().Told);
    EXPECT_EQ(log.Messages(LogLevel::Warn).count(told), 1) << log.Text();
    // A page that runs again says it no more.
    Open(QString::fromUtf8(GetParam().Children));
    EXPECT_EQ(log.Messages(LogLevel::Warn).count(told), 1) << log.Text();
}

TEST_F(ListsPageTest, OnlyTheEntriesOfTheWrongKindAreSkipped) {
    const LogCapture log(LogLevel::Warn);
    const auto host = Open(
        u"[{ type: 'overviewElement', id: 'o', props: { title: 'Order', menuItems: [{ id: 'call', caption: 'Call' }, "
        "null, { id: 'route', caption: 'Route' }] } }, { type: 'dataTableElement', id: 't', props: { title: 'Parts', "
        "rowsPerPage: 5, columns: [{ id: 'name', title: 'Part' }], rows: [{ id: 'r1', data: ['Pump'] }, 'r2', "
        "{ id: 'r3', data: ['Valve'] }] } }]"_s);
    EXPECT_EQ(ElementAt<OverviewElementModel>(host, 0)->PopupMenuItems().size(), 2);
    const auto table = ElementAt<DataTableElementModel>(host, 1);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->RowsCount(), 2);
    EXPECT_EQ(table->Rows().at(1)->Id, u"r3"_s);
    EXPECT_EQ(log.Messages(LogLevel::Warn),
              QStringList({u"Page 'lists': 'menuItems[1]' of the overviewElement 'o' must be an object; it is null, "
                           "and is skipped."_s,
                           u"Page 'lists': 'rows[1]' of the dataTableElement 't' must be an object; it is a text, and "
                           "is skipped."_s}));
}

INSTANTIATE_TEST_SUITE_P(Pages, WrongListsPageTest, testing::ValuesIn(WrongLists),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Korvid
