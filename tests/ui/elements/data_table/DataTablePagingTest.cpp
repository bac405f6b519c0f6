/*
 * Checks paging, column widths and scroll requests on the table's view-model, without showing a
 * window's content, and then the underlying geometry functions on plain numbers. The view-model
 * tests create the slot first, fetch its view-model once and keep it, so each redefinition of the
 * table has to reach that same view-model. Page numbers count from 0, while the row text counts
 * rows from 1.
 */
#include "ui/elements/data_table/DataTableGeometry.h"
#include "ui/elements/data_table/DataTableTest.h"

namespace Korvid {
namespace {

using DataTablePagingTest = DataTableTest;

// Keeps the order of the rows, so that comparing the lists checks the order as well as the
// content.
QStringList IdsOf(const QList<std::shared_ptr<DataTableRowViewModel>>& rows) {
    QStringList ids;
    for (const auto& row : rows)
        ids.append(row->Id());
    return ids;
}

TEST_F(DataTablePagingTest, PagesThroughTheRowsAndStopsAtBothEnds) {
    TableSlot();
    const auto viewModel = ViewModel();
    EXPECT_TRUE(viewModel->ShowPagingButtons());
    const char* const texts[] = {"1-5 of 12", "6-10 of 12", "11-12 of 12"};
    // The expectations come before the step, so Forward runs three times from page 0: to page 1,
    // to page 2, and once more on the last page, where it must change nothing.
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(viewModel->CurrentPage(), page);
        EXPECT_EQ(viewModel->RowText(), texts[page]);
        EXPECT_EQ(viewModel->IsBackwardPossible(), page > 0);
        EXPECT_EQ(viewModel->IsForwardPossible(), page < 2);
        viewModel->Forward()->Execute({});
    }
    EXPECT_EQ(viewModel->CurrentPage(), 2) << "Forward on the last page does nothing";
    EXPECT_EQ(IdsOf(viewModel->CurrentRows()), QStringList({"p11", "p12"}));
    // One step more than needed: from page 2 to 1, to 0, and a third that must stay at 0.
    for (int step = 0; step < 3; ++step)
        viewModel->Backward()->Execute({});
    EXPECT_EQ(viewModel->CurrentPage(), 0);
    EXPECT_EQ(IdsOf(viewModel->CurrentRows()), QStringList({"p1", "p2", "p3", "p4", "p5"}));

    // Rows that fill the last page exactly: no empty page after it.
    Redefine(u"{ rows: parts(10) }"_s);
    // Ten rows at five a page end at page 1, so the first Forward reaches the last page and the
    // second has nowhere to go.
    viewModel->Forward()->Execute({});
    EXPECT_EQ(viewModel->RowText(), "6-10 of 10");
    EXPECT_FALSE(viewModel->IsForwardPossible());
    viewModel->Forward()->Execute({});
    EXPECT_EQ(viewModel->CurrentPage(), 1);

    // As many rows as a page holds need no paging.
    Redefine(u"{ rows: parts(5) }"_s);
    EXPECT_FALSE(viewModel->ShowPagingButtons());
}

TEST_F(DataTablePagingTest, MovesToAPageWithRowsWhenTheRowsChange) {
    TableSlot();
    const auto viewModel = ViewModel();
    // With an unchanged page size, the page stays at 2 or drops to the last one that has rows: 11
    // rows still reach page 2, 10 only page 1. No rows give page 0 and the text "1-0 of 0", since
    // the start is counted as usual and the end is 0. A new page size goes back to page 0,
    // although 12 rows at ten a page would also fill a page 1.
    const struct {
        int Rows;
        int PerPage;
        int ExpectedPage;
        const char* Text;
    } cases[] = {
        {12, 5, 2, "11-12 of 12"}, {11, 5, 2, "11-11 of 11"}, {10, 5, 1, "6-10 of 10"},
        {7, 5, 1, "6-7 of 7"},     {0, 5, 0, "1-0 of 0"},     {12, 10, 0, "1-10 of 12"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Rows);
        // Each case starts again from twelve rows at five a page, because a redefinition builds on
        // the defaults and not on the case before; only then is there a page 2 to go to.
        Redefine(u"{ rows: parts(12) }"_s);
        viewModel->SetCurrentPage(2);
        // Holding the old rows keeps them alive, so a new row cannot get the address of an old one
        // and pass for it in the comparison below.
        const auto before = viewModel->CurrentRows();
        Redefine(Format("{{ rows: parts({}), rowsPerPage: {} }}", each.Rows, each.PerPage));
        EXPECT_EQ(viewModel->CurrentPage(), each.ExpectedPage);
        EXPECT_EQ(viewModel->RowText(), each.Text);
        // The case with no rows has no first row to compare.
        if (!before.isEmpty() && !viewModel->CurrentRows().isEmpty())
            EXPECT_NE(viewModel->CurrentRows()[0], before[0]) << "new rows have new view-models";
    }
}

TEST_F(DataTablePagingTest, GivesColumnsTheirWidthsAndScrollsOnlyToCellsOfThePage) {
    TableSlot();
    const auto viewModel = ViewModel();
    // Column 2 is the quantity with its 6 chars, so 14 is the text size: 14 × 6 + 32 = 116.
    EXPECT_EQ(viewModel->Columns()[2]->Width(), 14 * 6 + 32) << "Body1 × chars + 32";
    // A stretch column has no width of its own; its real width appears in ColumnWidths once the
    // available width is known.
    EXPECT_EQ(viewModel->Columns()[0]->Width(), 0);
    EXPECT_TRUE(viewModel->Columns()[0]->property("IsFirst").toBool());

    viewModel->SetAvailableWidth(1000);
    const QList<double> wide = viewModel->ColumnWidths();
    EXPECT_EQ(wide[2], 116);
    EXPECT_DOUBLE_EQ(viewModel->TableWidth(), 1000) << "the stretch column takes the rest";
    // 100 is less than the quantity column alone needs, so nothing is left to share and the table
    // grows past its room.
    viewModel->SetAvailableWidth(100);
    const QList<double> narrow = viewModel->ColumnWidths();
    EXPECT_LT(narrow[0], wide[0]);
    EXPECT_GT(narrow[0], 32) << "a stretch column keeps its text's width";
    EXPECT_GT(viewModel->TableWidth(), 100);

    QList<std::pair<int, int>> requests;
    QObject::connect(viewModel.get(), &DataTableElementViewModel::scrollToCellRequested,
                     [&](int row, int column) { requests.append({row, column}); });
    viewModel->OnScrollTheElementEvent(u"c_qty_r_p3"_s);
    viewModel->OnScrollTheElementEvent(u"c_qty_r_p7"_s);
    viewModel->OnScrollTheElementEvent(u"c_none_r_p1"_s);
    // The quantity is column 2 and p3 is row 2 of the page, both counted from 0; p7 stands on the
    // next page.
    EXPECT_EQ(requests, (QList<std::pair<int, int>>{{2, 2}})) << "cells of other pages and unknown cells are not found";
    // The serial column after it is 14 × 14 + 32 = 228 wide, more than the 100 in view, so the
    // table's end does not hold the quantity back from the left edge.
    EXPECT_DOUBLE_EQ(viewModel->ScrollPositionForColumn(2, 0), viewModel->ColumnStarts()[2]) << "wider than the view";
}

TEST(DataTableGeometry, SharesTheRestAmongStretchColumnsAndScrollsACellToTheLeftEdge) {
    using enum DataTableColumnSizeMode;
    using DataTableGeometry::ColumnRequest;
    // The fixed and auto columns leave 600 - 172 - 80 = 348, which is 174 for each stretch column,
    // more than either one's own minimum.
    EXPECT_EQ(DataTableGeometry::Widths({{Fixed, 172}, {Stretch, 50}, {Auto, 80}, {Stretch, 150}}, 600),
              QList<double>({172, 174, 80, 174}));
    // Each share is (300 - 172) / 2 = 64. The last column needs 150 and takes it, yet the other
    // keeps its 64, so the widths add up to 386, more than the room.
    EXPECT_EQ(DataTableGeometry::Widths({{Fixed, 172}, {Stretch, 50}, {Stretch, 150}}, 300),
              QList<double>({172, 64, 150}));
    // Each start is the sum of the widths before it, as in 172 + 64 = 236; the table's end is not
    // in the list.
    EXPECT_EQ(DataTableGeometry::Starts({172, 64, 150}), QList<double>({0, 172, 236}));

    // In a view 300 wide on a table 1000 wide, the position is the column's start, but at most
    // 1000 - 300 = 700.
    const struct {
        double Left, Expected;
    } scrolls[] = {
        {0, 0},     // the first column: the table's start
        {120, 120}, // also one already in view goes to the left edge
        {700, 700}, // the last place the table can stand
        {900, 700}, // never beyond the table's end
    };
    for (const auto& each : scrolls)
        EXPECT_DOUBLE_EQ(DataTableGeometry::ScrollPositionFor(each.Left, 300, 1000), each.Expected) << each.Left;
}

} // namespace
} // namespace Korvid
