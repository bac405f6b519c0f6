/*
 * Shows a whole page with a data table below a long note and checks that one scroll request moves
 * both the page, until the row is on screen, and the table inside it, until the column is. The
 * single test runs once in a desktop window and once in a phone window, and only the phone is too
 * narrow for the table. Its steps build on each other: the sideways position left by the first
 * request is what the second must not change, and going back to 0 then brings out the fade at the
 * table's end.
 */
#include "support/logging/LogCapture.h"
#include "ui/elements/ElementsPageTest.h"

namespace Korvid {
namespace {

/// An order's parts as a package lists them: a data table of twelve parts at five a page below a long note, out of
/// sight at first, and wider than a phone.
constexpr auto OrderParts = R"((props, options) => ({ type: 'detailsPage',
    props: { id: 'order', header: { type: 'simple', title: 'Order 4711' } },
    children: [
        { type: 'descriptionElement', id: 'notes', props: { title: 'Before you start',
            description: 'Ring twice.\n'.repeat(40) } },
        Uiv1.create('dataTableElement', { id: 'parts', title: 'Parts', icon: 'stock-Tool', rowsPerPage: 5,
            columns: [
                { id: 'name', title: 'Part', size: { mode: 'stretch' }, format: part => part.name },
                { id: 'code', title: 'Code', format: part => part.code },
                { id: 'serial', title: 'Serial number', size: { mode: 'fixed', chars: 14 }, format: part => part.serial },
                { id: 'qty', title: 'Quantity', alignment: 'right', size: { mode: 'fixed', chars: 6 },
                  format: part => String(part.qty) },
            ],
            rows: Array.from({ length: 12 }, (_, index) => ({ id: 'p' + (index + 1), data: { name: 'Part ' + (index + 1),
                code: 'ELE-10' + index, serial: 'SN-' + (4400 + index), qty: index + 1 } })) }),
    ] }))";

class DataTablePageTest : public ElementsPageTest {
protected:
    DataTablePageTest() : ElementsPageTest(std::make_shared<MenuPageViews>()) {}
};

TEST_P(DataTablePageTest, TheRemoteControlsScrollToACellBringsItIntoViewOnThePage) {
    Show(QString::fromUtf8(OrderParts));
    // The cell counts as shown once it has a view, even while it lies below the window's edge,
    // which the next expectation relies on.
    WaitUntil([&] { return window.IsShown(u"c_qty_r_p3"_s); });
    QQuickItem* const grid = window.Find(u"TableGrid"_s);
    const QRectF screen(QPointF(0, 0), window.Window().size());
    EXPECT_FALSE(screen.contains(window.BoundsOf(u"c_qty_r_p3"_s))) << "below the note at first";

    // The capture has to exist before the request, or the log line would be missed.
    LogCapture log;
    Await(shown->ScrollTheElementByIdAsync(u"dataTableElement:parts"_s, u"c_qty_r_p3"_s));
    // The awaited call may return while the table still glides sideways, so positions are read
    // only after the glide has ended and the window has settled.
    WaitUntil([&] { return !grid->property("gliding").toBool(); });
    window.Settle();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ListController -> RunScrollTheElementAsync: View found with id "
                                             "dataTableElement:parts, ready to scroll"))
        << log.Text();
    const QRectF cell = window.BoundsOf(u"c_qty_r_p3"_s);
    const QRectF view = window.BoundsOf(grid);
    EXPECT_TRUE(screen.contains(cell)) << "the page scrolled to the row";
    EXPECT_GE(cell.left(), view.left() - 0.5);
    EXPECT_LE(cell.right(), view.right() + 0.5);
    const bool phone = GetParam().Window.Idiom == FormFactor::Phone;
    // The desktop window has room for the whole table, so its position stays at 0 there; only the
    // phone has a way to go.
    EXPECT_EQ(grid->property("contentX").toDouble() > 0, phone);
    SaveForm(u"data-table-page"_s);

    // A cell of another page moves nothing.
    const double scrolled = grid->property("contentX").toDouble();
    // At five rows a page, p7 is the second row of the second page, while the first page is
    // showing.
    Await(shown->ScrollTheElementByIdAsync(u"dataTableElement:parts"_s, u"c_qty_r_p7"_s));
    window.Settle();
    EXPECT_EQ(grid->property("contentX").toDouble(), scrolled);

    // Back at its start, the table's end fades into its card's white, not into the page's grey around the card.
    grid->setProperty("contentX", 0);
    window.Settle();
    EXPECT_EQ(window.IsShown(u"fadingEdge"_s), phone);
    if (phone) {
        const QRectF edge = window.BoundsOf(u"fadingEdge"_s);
        const QRectF table = window.BoundsOf(u"dataTableElement:parts"_s);
        // Compares a pixel just inside the table's right edge, where the fade is strongest, with
        // one in the card's top right corner.
        EXPECT_EQ(window.ColorAt({window.BoundsOf(grid).right() - 1, edge.center().y()}),
                  window.ColorAt({table.right() - 2, table.top() + 2}));
    }
}

INSTANTIATE_TEST_SUITE_P(, DataTablePageTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 700}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 760}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
