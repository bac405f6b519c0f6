/*
 * Checks how a scripted table definition becomes columns, rows and cells, and how wrong
 * definitions are refused. Most tests define a table in a slot, fetch the resulting model and
 * build row view-models from its rows and columns to look at the cells. Failures have two levels:
 * a format that throws or names an unknown cell kind spoils one cell, while an invalid option or
 * an unsupported return value turns the whole element into an error. The last test redefines a
 * live table to see which objects survive an update.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "framework/observables/Observe.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "ui/elements/data_table/DataTableTest.h"
#include "ui/elements/error/ErrorElementModel.h"
#include "ui/theme/icons/Icon.h"
#include "ui/theme/text/Fonts.h"

namespace Korvid {
namespace {

using DataTableModelTest = DataTableTest;

/// The texts of a row's cells, the error cells' messages included.
QStringList TextsOf(const DataTableRowViewModel& row) {
    QStringList texts;
    for (const auto& cell : row.CellList()) {
        // Texts are read as Qt properties by name, so a renamed property gives an empty string
        // here and not a build error. Cells that are neither kind of text, buttons included, take
        // the last branch.
        if (const auto* text = dynamic_cast<const PureTextCellViewModel*>(cell.get()))
            texts.append(text->property("Text").toString());
        else if (const auto* formatted = dynamic_cast<const FormattedTextCellViewModel*>(cell.get()))
            texts.append(formatted->property("Text").toString());
        else
            texts.append(cell->property("Message").toString() + u" ("_s + cell->Kind() + u")"_s);
    }
    return texts;
}

TEST_F(DataTableModelTest, BuildsColumnsAndCellsOfEveryKind) {
    // The capture starts before the table is defined, so it holds what is logged while defining it
    // as well as while making the rows.
    const LogCapture log;
    TableSlot(uR"({ rowsPerPage: 2.5, columns: [
        { id: "name", title: "Part", format: part => part.name },
        { id: "qty", title: "Qty", alignment: "right", size: { mode: "fixed", chars: 6.5 },
          format: part => { if (part.qty > 2) throw new Error("no stock"); return part.qty ? String(part.qty) : null; } },
        { id: "more", title: "", alignment: "center", size: { mode: "auto" }, titleColorStyle: "brand",
          format: part => part.qty === 1 ? { type: "buttonCell", props: { actions: [
                  { type: "action", id: "order", icon: "stock-ShoppingCart", actionAsync: () => {} },
                  { type: "menu", id: "menu", menuItems: [] }] } }
              : part.qty === 2 ? { type: "buttonCell", props: {} } : { type: "imageCell", props: {} } },
    ], rows: [...parts(3), null, 7, "x", { id: "p0", data: { name: "Spare", qty: 0 } }] })"_s);
    const auto model = Model();
    ASSERT_NE(model, nullptr) << slot_->Model()->metaObject()->className();
    EXPECT_EQ(model->RowsPerPage(), 2) << "halves go to the even neighbour";
    ASSERT_EQ(model->Columns().size(), 3);
    const DataTableColumn qty = model->Columns()[1];
    EXPECT_EQ(qty.Alignment, DataTableAlignment::Right);
    EXPECT_EQ(qty.SizeMode, DataTableColumnSizeMode::Fixed);
    // 6.5 becomes 6 just as 2.5 rows became 2; rounding halves up would give 7.
    EXPECT_EQ(qty.Chars, 6);
    // A column without a size has no count at all, which differs from the 0 of a size that leaves
    // out its chars.
    EXPECT_EQ(model->Columns()[0].Chars, std::nullopt);
    EXPECT_EQ(model->Columns()[2].Chars, 0) << "a size without chars counts none";
    EXPECT_EQ(model->Columns()[2].TitleApplicationStyle, ApplicationStyle::Primary_Intensity500);
    EXPECT_EQ(model->Columns()[0].TitleApplicationStyle, ApplicationStyle::Neutral_Intensity900);

    // Seven entries go in: three parts, then null, 7, "x" and p0. The four objects stay, in their
    // order.
    ASSERT_EQ(model->RowsCount(), 4);
    QStringList ids;
    for (const auto& row : model->Rows())
        ids.append(row->Id);
    EXPECT_EQ(ids, QStringList({"p1", "p2", "p3", "p0"})) << "entries that are no rows are dropped";

    const auto first = Make<DataTableRowViewModel>(model->Rows()[0], model->Columns());
    // A cell's id joins the column's and the row's: column "qty" and row "p1" give "c_qty_r_p1".
    // The log entries below name cells the same way.
    EXPECT_EQ(first->CellList()[1]->Id(), "c_qty_r_p1");
    EXPECT_EQ(first->CellList()[1]->Alignment(), int(Qt::AlignRight));
    const auto* buttons = dynamic_cast<const ButtonCellViewModel*>(first->CellList()[2].get());
    ASSERT_NE(buttons, nullptr);
    ASSERT_EQ(buttons->Actions().size(), 2);
    EXPECT_EQ(buttons->Actions()[0]->AutomationId(), "order");
    EXPECT_EQ(buttons->Actions()[1]->Source(), Icon::More) << "a menu without an icon gets the default";
    const auto second = Make<DataTableRowViewModel>(model->Rows()[1], model->Columns());
    // Part 2 returns a button cell with empty props: missing actions mean no buttons, not an
    // error. Casting to a reference throws if the cell is of another kind, so no null check is
    // needed.
    EXPECT_TRUE(dynamic_cast<const ButtonCellViewModel&>(*second->CellList()[2]).Actions().isEmpty());

    // A throwing format and an unknown kind both show "Error", centred; only the log has the reasons.
    const auto third = Make<DataTableRowViewModel>(model->Rows()[2], model->Columns());
    // Part 3 has a quantity above 2, so its qty format throws, and its last column falls through
    // to the unknown "imageCell". The name cell beside them is unaffected.
    EXPECT_EQ(TextsOf(*third), QStringList({"Part 3", "Error (ErrorCellViewModel)", "Error (ErrorCellViewModel)"}));
    // The column is aligned right, so the centring comes from the error cell itself, while the id
    // still follows the usual pattern.
    EXPECT_EQ(third->CellList()[1]->Alignment(), int(Qt::AlignHCenter));
    EXPECT_EQ(third->CellList()[1]->Id(), "c_qty_r_p3");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error in Cell c_qty_r_p3 with the message: no stock")) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unsupported cell type: imageCell, CellId: c_more_r_p3"));

    // Null is an empty text with the column's alignment.
    const auto spare = Make<DataTableRowViewModel>(model->Rows()[3], model->Columns());
    // The spare's quantity of 0 is falsy in the script, so its format returns null.
    EXPECT_EQ(TextsOf(*spare)[1], "");
    EXPECT_EQ(spare->CellList()[1]->Alignment(), int(Qt::AlignRight));
}

TEST_F(DataTableModelTest, FormattedCellsTakeTheirFontAndTheTablesColours) {
    TableSlot();
    const auto row = Make<DataTableRowViewModel>(Model()->Rows()[0], Model()->Columns());
    const auto& kind = dynamic_cast<const FormattedTextCellViewModel&>(*row->CellList()[1]);
    EXPECT_EQ(kind.FontFamily(), Fonts::Bold);
    EXPECT_EQ(kind.property("ApplicationStyle").value<ApplicationStyle>(), ApplicationStyle::Positive_Intensity500);

    // Upper and lower case make no difference, as "Primary" and "ACCENT2" show. An unknown name
    // falls back to Neutral_Intensity900, which is not the shade that "neutral" itself gives.
    const std::pair<const char*, ApplicationStyle> colours[] = {
        {"Primary", ApplicationStyle::Primary_Intensity500},       {"accent1", ApplicationStyle::Accent1_Intensity600},
        {"ACCENT2", ApplicationStyle::Accent2_Intensity400},       {"danger", ApplicationStyle::Danger_Intensity400},
        {"attention", ApplicationStyle::Attention_Intensity500},   {"neutral", ApplicationStyle::Neutral_Intensity700},
        {"no such style", ApplicationStyle::Neutral_Intensity900}, {"", ApplicationStyle::Neutral_Intensity900},
    };
    for (const auto& [name, style] : colours)
        EXPECT_EQ(DataTableColorOf(QString::fromUtf8(name)), style) << name;
    // "card" is refused outright instead of taking the fallback for unknown names; a column's
    // titleColorStyle fails on it too, as the next test shows.
    EXPECT_THROWS(DataTableColorOf(u"card"_s), ArgumentOutOfRangeException, "card");
}

TEST_F(DataTableModelTest, RefusesWrongDefinitionsWithTheirReasons) {
    // Each entry pairs the options under test with a piece of the expected message. 0.4 is refused
    // like 0 and not raised to 1, and NaN fails as no number before any range counts. A format
    // returning 12 or true fails the whole element, unlike one that throws.
    const struct {
        const char* Props;
        const char* Message;
    } cases[] = {
        {"{ rowsPerPage: undefined }", "'rowsPerPage' is missing."},
        {"{ rowsPerPage: 0 }", "'rowsPerPage' must be at least 1."},
        {"{ rowsPerPage: 0.4 }", "'rowsPerPage' must be at least 1."},
        {"{ rowsPerPage: -3 }", "'rowsPerPage' must be at least 1."},
        {"{ rowsPerPage: NaN }", "'rowsPerPage' of 'dataTableElement' must be a number; it is NaN."},
        {"{ columns: [{ id: 'a', size: { mode: 'fixed', chars: NaN }, format: () => '' }] }", "NaN"},
        {"{ rows: undefined }", "undefined"},
        {"{ columns: [{ id: 'a', alignment: 'middle', format: () => '' }] }", "Not supported column alignment: middle"},
        {"{ columns: [{ id: 'a', size: {}, format: () => '' }] }", "Missing size mode."},
        {"{ columns: [{ id: 'a', size: { mode: 'wide' }, format: () => '' }] }",
         "Not supported column size mode: wide"},
        {"{ columns: [{ id: 'a', size: { mode: 'fixed' }, format: () => '' }] }",
         "chars are missing for size mode 'fixed'"},
        {"{ columns: [{ id: 'a', format: () => 12 }] }", "Unsupported data type: "},
        {"{ columns: [{ id: 'a', format: () => true }] }", "Unsupported data type: "},
        {"{ columns: [{ id: 'a', titleColorStyle: 'card', format: () => '' }] }", "card"},
        {"{ columns: [{ id: 'a', format: () => ({ type: 'buttonCell', props: { actions: [{ type: 'link' }] } }) }] }",
         R"(The option 'type' of 'dataTableElement' must be "action" or "menu"; it is 'link'.)"},
        {"{ columns: [{ id: 'a', format: () => ({ type: 'buttonCell', props: { actions: [{ type: 'action', id: 'x', "
         "icon: 'stock-Phone', actionAsync: 42 }] } }) }] }",
         "The option 'actionAsync' of 'dataTableElement' must be a function; it is a number."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Props);
        TableSlot(QString::fromUtf8(each.Props));
        // A refused definition doesn't throw here: the slot ends up with an error model that
        // carries the reason.
        const auto error = std::dynamic_pointer_cast<ErrorElementModel>(slot_->Model());
        ASSERT_NE(error, nullptr);
        EXPECT_THAT(error->ErrorMessage().toStdString(), testing::HasSubstr(each.Message));
    }

    // Without the runtime: no columns, and more values than columns.
    DataTableElementModel model;
    const auto none = js.Snapshot(u"[]"_s);
    EXPECT_THROWS(model.Update(*js.Snapshot(u"({ rowsPerPage: 5 })"_s), *none), JsApiInvalidUsageException,
                  "'columns' must be defined!");
    // Two values for a single column are refused. Fewer are accepted: further down, row r1 comes
    // without any data.
    EXPECT_THROWS(model.Update(*js.Snapshot(u"({ rowsPerPage: 5, columns: [{ id: 'a' }], rows: [{ id: 'r', "
                                            "data: ['x', 'y'] }] })"_s),
                               *none),
                  ArgumentOutOfRangeException, "more values");
    // Absent rows are none, and entries that are no objects are dropped.
    model.Update(*js.Snapshot(u"({ rowsPerPage: 5, columns: [{ id: 'a' }] })"_s), *none);
    // The same model has just failed two updates and still takes a valid one.
    EXPECT_EQ(model.RowsCount(), 0);
    EXPECT_TRUE(model.Rows().isEmpty());
    model.Update(*js.Snapshot(u"({ rowsPerPage: 5, columns: [{ id: 'a' }], rows: [{ id: 'r1' }, 7, 'x', "
                              "{ id: 'r2', data: [null] }] })"_s),
                 *none);
    ASSERT_EQ(model.RowsCount(), 2);
    EXPECT_EQ(model.Rows()[1]->Id, "r2");
    EXPECT_EQ(model.Rows()[1]->Props->Get<QString>("id"), "r2") << "a row keeps the script's row object";
}

TEST_F(DataTableModelTest, KeepsEqualColumnsAndMakesNewRows) {
    TableSlot();
    const auto model = Model();
    const auto viewModel = ViewModel();
    // Copies taken before the update, to compare with what the model and view-model hold
    // afterwards.
    const auto columns = viewModel->Columns();
    const auto rows = model->Rows();
    int columnChanges = 0;
    // The subscription is kept in a variable so that it lasts through both updates. Subscribing
    // must not count as a change, or the first expectation of 0 would fail.
    const Subscription watch = Observe([&] { return model->Columns(); }, [&](const auto&) { ++columnChanges; });

    // Only a title's colour differs: the columns, and their view-models, stay.
    Redefine(uR"({ columns: columns.map(column => ({ ...column, titleColorStyle: "danger" })) })"_s);
    EXPECT_EQ(columnChanges, 0);
    EXPECT_EQ(viewModel->Columns(), columns);
    // Rows are replaced even when the definition changes only columns, so a row pointer must not
    // be taken as a lasting identity; the id serves for that.
    EXPECT_NE(model->Rows()[0], rows[0]) << "rows are made anew";

    Redefine(uR"({ columns: columns.map(column => ({ ...column, title: column.title + "!" })) })"_s);
    // Every column gets a new title, yet the observer hears of it once, because the list changes
    // as a whole.
    EXPECT_EQ(columnChanges, 1);
    EXPECT_EQ(viewModel->Columns()[0]->Title(), "Part!");
}

} // namespace
} // namespace Korvid
