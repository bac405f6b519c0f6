/*
 * Defines table elements through script and checks the model, the view model and the shown card.
 * Define creates the slot on its first call in a test and updates that same slot afterwards, so a
 * test can hold a table or view model and see whether it survives the next definition. Definitions
 * that cannot be read must leave an error element in the slot.
 */
#include "ui/elements/ElementsTest.h"
#include "ui/elements/error/ErrorElementModel.h"
#include "ui/elements/table/TableElementViewModel.h"

namespace Korvid {
namespace {

/// The readings of a visit as tables: `readings(ids)` gives one small table per id.
class TableElementTest : public ElementsTest {
protected:
    // The helper spreads the given props last, so they win over its defaults: "title: undefined"
    // takes the title away. Each table's id is also the caption of its second column, which lets a
    // test find the table on screen by its id.
    TableElementTest() {
        js.Load(uR"(
            var readings = (...ids) => ids.map(id => ({ id,
                columns: [{ caption: "Reading", width: 12 }, { caption: id, width: 6, textAlignment: "right" }],
                rows: [{ values: ["Inlet", "2.4 bar"] }, { values: ["Outlet", "3.1 bar"], colorStyle: "danger" }] }));
            var tables = props => Uiv1.create("tableElement", { id: "readings", title: "Readings", icon: "stock-Tool",
                subTitle: "After ten minutes", ...props });
        )"_s);
    }

    // Returns null when the slot holds another kind of model, such as the error element for a
    // refused definition.
    std::shared_ptr<TableElementModel> Define(const QString& props) {
        if (!slot_)
            slot_ = SlotOf(u"tables("_s + props + u")"_s, u"readings"_s);
        else
            Await(slot_->UpdateAsync(js.Snapshot(u"tables("_s + props + u")"_s), 0, nullptr));
        return std::dynamic_pointer_cast<TableElementModel>(slot_->Model());
    }

    std::shared_ptr<CustomElementModel> slot_;
};

TEST_F(TableElementTest, KeepsTablesByTheirIdsAndGivesTheDescriptionItsMarginOnlyAboveTables) {
    const auto model = Define(u"{ description: 'Measured twice', tables: readings('pump', 'tank') }"_s);
    ASSERT_NE(model, nullptr);
    // Fetched once and then kept, so the later checks show that it follows the model.
    const auto viewModel = std::dynamic_pointer_cast<TableElementViewModel>(factory->GetViewModel(slot_));
    EXPECT_EQ(model->Title()->SubCaption(), "After ten minutes");
    ASSERT_EQ(model->Tables().size(), 2u);
    // The table and its view model are held to be compared by identity after the next definition
    // moves them from the first place to the second.
    const auto pump = model->Tables()[0];
    const auto pumpViewModel = viewModel->Tables()[0];
    EXPECT_TRUE(viewModel->HasDescription());
    EXPECT_EQ(viewModel->DescriptionBottomMargin(), 20);

    // The same id is the same table, in its new place; another id is a new one.
    Define(u"{ description: 'Measured twice', tables: readings('valve', 'pump') }"_s);
    ASSERT_EQ(model->Tables().size(), 2u);
    EXPECT_NE(model->Tables()[0], pump);
    EXPECT_EQ(model->Tables()[1], pump);
    EXPECT_EQ(viewModel->Tables()[1], pumpViewModel);

    // No tables, given or not, and no description.
    for (const char* props :
         {"{ description: 'Nothing measured', tables: [] }", "{ description: 'Nothing measured' }"}) {
        Define(QString::fromUtf8(props));
        EXPECT_TRUE(model->Tables().empty()) << props;
        EXPECT_EQ(viewModel->DescriptionBottomMargin(), 0);
    }
    Define(u"{ tables: readings('pump') }"_s);
    EXPECT_FALSE(viewModel->HasDescription());
}

TEST_F(TableElementTest, FailsForATableWithoutColumnsOrRows) {
    for (const char* table : {"{ id: 'a', rows: [] }", "{ id: 'a', columns: [] }", "7"}) {
        // Clearing the slot makes Define create a new one, so each bad table is met on creation
        // and not as an update of the one before.
        slot_ = nullptr;
        // Doubled braces stand for single ones in the format, so the last case becomes "{ tables:
        // [7] }".
        Define(Format("{{ tables: [{}] }}", table));
        EXPECT_NE(std::dynamic_pointer_cast<ErrorElementModel>(slot_->Model()), nullptr) << table;
    }
}

TEST_F(TableElementTest, ShowsTheTablesThirtyApartUnderTheDescription) {
    Define(u"{ description: 'Measured twice', tables: readings('pump', 'tank') }"_s);
    ShowElements({factory->GetViewModel(slot_)});
    const QRectF description = window.BoundsOf("description");
    // Finds the column caption, which equals the table's id.
    const QRectF pump = window.BoundsOf(window.FindText(u"pump"_s));
    const QRectF tank = window.BoundsOf(window.FindText(u"tank"_s));
    EXPECT_GE(pump.top(), description.bottom());
    // Measured from caption to caption, so the height of the first table is included and 30 is
    // only a lower bound.
    EXPECT_GE(tank.top() - pump.top(), 30);
    EXPECT_EQ(window.FindAll(u"tables"_s).size(), 1);
    EXPECT_EQ(description.top() - window.BoundsOf("TitleWithIcon").bottom(), 20);
    SaveInBothThemes(u"table"_s);

    // Without a title the distance under it goes too: the card starts with its text.
    Define(u"{ title: undefined, description: 'Measured twice', tables: readings('pump') }"_s);
    // The title has to be gone before the window settles, or the description would still be
    // measured below it.
    window.WaitUntilGone("TitleWithIcon");
    window.Settle();
    EXPECT_EQ(window.BoundsOf("description").top(), window.BoundsOf("tableElement:readings").top());
    SaveInBothThemes(u"table-untitled"_s);
}

} // namespace
} // namespace Korvid
