#include "support/Measuring.h"
#include "support/StallMeter.h"
#include "ui/pages/kinds/PageKindsTest.h"

#include <QQuickItem>

#include <benchmark/benchmark.h>

namespace Korvid {
namespace {

/// A details page with one "tableElement" whose table has `globalThis.table`'s columns and rows: each column asks
/// for `width` units, each cell holds `cell` characters.
constexpr auto TablePage = R"(async props => ({ type: 'detailsPage',
    props: { id: 'order', header: { type: 'detailed', titles: ['4711 · In progress', 'Leaking pump'] } },
    children: [{ type: 'tab', props: { id: 'overview', caption: 'Overview' }, children: [
        { type: 'tableElement', id: 'parts', props: { title: 'Parts', tables: [globalThis.table] } },
        { type: 'noteCard', id: 'due', props: { title: 'Due', text: 'Monday' } }] }] }))";

bool HasDescendant(const QQuickItem* item, const QString& name) {
    if (item->objectName() == name)
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::ranges::any_of(children, [&](const QQuickItem* child) { return HasDescendant(child, name); });
}

/// Opening an order whose card holds a large table, in the real window, from the navigation's request until its page
/// has settled.
class TablePageOpening : public PageKindsTest {
public:
    TablePageOpening() : PageKindsTest({.Size = {1280, 800}}) {}
    void TestBody() override {}

    struct Opening {
        double Seconds;
        double LongestStallMilliseconds;
    };

    Opening Open(int columns, int rows, int width, int cell) {
        data.Js.Load(uR"(globalThis.table = { id: 'grid',
            columns: Array.from({ length: %1 }, (_, c) => ({ caption: 'Column ' + c, width: %3 })),
            rows: Array.from({ length: %2 }, (_, r) => ({
                values: Array.from({ length: %1 }, (_, c) => ('r' + r + 'c' + c + ' ').repeat(%4).slice(0, %4)) })) };)"_s
                         .arg(columns)
                         .arg(rows)
                         .arg(width)
                         .arg(cell));
        shown.reset();
        host.reset();
        window.Settle();
        const auto start = std::chrono::steady_clock::now();
        StallMeter stalls;
        host = OpenPage(QString::fromUtf8(TablePage));
        shown = ShowInWindow(host);
        // A large table's lines come in over several frames, the 50th last, which may lie below the window.
        const QString last = rows && width > 1 ? u"c0r%1"_s.arg(std::min(rows, 50) - 1) : u"grid"_s;
        WaitUntil([&] { return window.IsShown(u"grid"_s) && HasDescendant(window.Find(u"grid"_s), last); });
        Settle(host);
        window.Grab();
        return {.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                .LongestStallMilliseconds = stalls.LongestMilliseconds()};
    }

    std::shared_ptr<CustomPageModel> host;
    std::shared_ptr<CustomPage> shown;
};

/// Tables as large as a script can give them: 2,000 columns (the most that a page keeps of a list) of 50 rows, in
/// columns of 10 units; of 2, the most columns that show something; of 1, too narrow to show anything; and of cells
/// of 10,000 characters.
void LargeTablePage(benchmark::State& state) {
    const int columns = qEnvironmentVariableIntValue("COLUMNS") ? qEnvironmentVariableIntValue("COLUMNS") : 2000;
    for (auto _ : state) {
        TablePageOpening page;
        // The first opening brings the engine, the views and the renderer's caches to their size.
        page.Open(3, 3, 10, 10);
        const TablePageOpening::Opening small = page.Open(3, 3, 10, 10);
        const TablePageOpening::Opening wide = page.Open(columns, 50, 10, 10);
        const TablePageOpening::Opening narrow = page.Open(columns, 50, 2, 10);
        const TablePageOpening::Opening tiny = page.Open(columns, 50, 1, 10);
        const TablePageOpening::Opening texts = page.Open(columns, 50, 10, 10'000);
        state.counters["table_3x3_page_ms"] = small.Seconds * 1000;
        state.counters["table_2000x50_page_ms"] = wide.Seconds * 1000;
        state.counters["table_2000x50_stall_ms"] = wide.LongestStallMilliseconds;
        state.counters["table_2000x50_narrow_stall_ms"] = narrow.LongestStallMilliseconds;
        state.counters["table_2000x50_tiny_stall_ms"] = tiny.LongestStallMilliseconds;
        state.counters["table_2000x50_long_cells_stall_ms"] = texts.LongestStallMilliseconds;
    }
}
BENCHMARK(LargeTablePage)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvid
