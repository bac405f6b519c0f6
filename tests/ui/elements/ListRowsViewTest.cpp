#include "ui/elements/ElementsTest.h"

#include <QRegularExpression>

namespace Korvid {
namespace {

/// One element of each kind that repeats rows, with buttons on the rows where a kind has them: `element(true)` with
/// two rows and their buttons, `element(false)` with the first row only, without its buttons or data.
constexpr auto Elements = R"(
    var action = id => ({ type: 'action', id, icon: 'stock-Phone', actionAsync: () => {} });
    var rows = full => full ? ['a', 'b'] : ['a'];
    var actions = (full, id) => full ? [action('call_' + id)] : [];
    var properties = type => full => ({ type, list: rows(full).map(id => ({ id: type + '_' + id,
        caption: 'Caption ' + id, value: 'Value ' + id, actions: actions(full, type + '_' + id) })) });
    var tags = full => rows(full).map(id => ({ id: 'tag_' + id, caption: 'Tag ' + id, colorStyle: 'positive' }));
    var elements = {
        ...Object.fromEntries(['list', 'tableList', 'inline', 'tableInline'].map(type => [type,
            full => Uiv1.create('propertyListElement', { id: 'e', title: type, properties: properties(type)(full) })])),
        dataTable: full => Uiv1.create('dataTableElement', { id: 'e', title: 'Parts', rowsPerPage: 5,
            columns: [{ id: 'name', title: 'Part', format: part => String(part.name) },
                      { id: 'go', title: 'Go', format: part => ({ type: 'buttonCell',
                          props: { actions: full ? [action('go_' + part.name)] : [] } }) }],
            rows: rows(full).map(id => ({ id, data: full ? { name: id } : [] })) }),
        contactList: full => Uiv1.create('contactListElement', { id: 'e', title: 'Contacts',
            contacts: rows(full).map(id => ({ id: 'contact_' + id, caption: 'Contact ' + id,
                actions: actions(full, 'contact_' + id) })) }),
        overview: full => Uiv1.create('overviewElement', { id: 'e', title1: 'Order', tags: tags(full),
            remarks: rows(full).map(id => ({ id: 'remark_' + id, icon: 'stock-Information', caption: 'Remark ' + id })) }),
        searchResult: full => Uiv1.create('searchResultElement', { id: 'e', title: 'Hit',
            details: rows(full).map(id => ({ id: 'detail_' + id, caption: 'Detail ' + id, value: id })) }),
        table: full => Uiv1.create('tableElement', { id: 'e', title: 'Tables',
            tables: rows(full).map(id => ({ id: 'table_' + id, columns: [{ caption: 'Name', width: 10 }],
                rows: full ? [{ values: [id] }, { values: [id + '2'] }] : [] })) }),
        tag: full => Uiv1.create('tagElement', { id: 'e', title: 'Tags', tags: tags(full) }),
    };
)";

class ListRowsViewTest : public ElementsTest, public testing::WithParamInterface<const char*> {
protected:
    ListRowsViewTest() { js.Load(QString::fromUtf8(Elements)); }

    static QString Element(bool full) {
        return u"elements.%1(%2)"_s.arg(QString::fromUtf8(GetParam()), full ? u"true"_s : u"false"_s);
    }

    /// Whether a text of the row "b" is on show, in whichever words its kind puts it.
    bool ShowsRowB() {
        static const QRegularExpression rowB(uR"((^|[\s>])b($|[\s<]))"_s);
        const QStringList texts = window.TextsIn();
        return std::ranges::any_of(texts, [](const QString& text) { return rowB.match(text).hasMatch(); });
    }
};

// An element updated in place drops the rows and buttons that its update takes away without a warning (the test
// window fails on any), and so does a view that its host keeps for the next view-model of its kind.
TEST_P(ListRowsViewTest, RowsAndTheirButtonsThatAnUpdateTakesAwayLeaveNoViewBehind) {
    const auto slot = SlotOf(Element(true));
    ShowElements({factory->GetViewModel(slot)});
    EXPECT_TRUE(ShowsRowB()) << window.TextsIn().join(" | ").toStdString();
    for (const bool full : {false, true, false}) {
        Await(slot->UpdateAsync(js.Snapshot(Element(full)), 0, nullptr));
        window.Settle();
        EXPECT_EQ(ShowsRowB(), full) << window.TextsIn().join(" | ").toStdString();
        EXPECT_EQ(window.TakeWarnings(), QStringList());
    }

    const auto other = SlotOf(Element(true));
    const auto viewModel = factory->GetViewModel(other);
    QQuickItem* const root = window.ShowQml(
        "Item { id: root; property QtObject shown; ViewHost { width: root.width; viewModel: root.shown } }",
        {{"shown", QVariant::fromValue(static_cast<QObject*>(viewModel.get()))}});
    EXPECT_TRUE(ShowsRowB());
    root->setProperty("shown", QVariant::fromValue(static_cast<QObject*>(factory->GetViewModel(slot).get())));
    window.Settle();
    EXPECT_FALSE(ShowsRowB());
    root->setProperty("shown", QVariant::fromValue(static_cast<QObject*>(nullptr)));
    window.Settle();
    EXPECT_EQ(window.TextsIn(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(, ListRowsViewTest,
                         testing::Values("list", "tableList", "inline", "tableInline", "dataTable", "contactList",
                                         "overview", "searchResult", "table", "tag"));

} // namespace
} // namespace Korvid
