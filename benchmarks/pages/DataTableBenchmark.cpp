#include "support/Measuring.h"
#include "support/ui/TestWindow.h"
#include "ui/pages/frame/views/CustomPage.h"
#include "ui/pages/frame/views/CustomPageViewModel.h"
#include "ui/pages/frame/views/ScriptPageView.h"

#include <QQuickItem>

#include <benchmark/benchmark.h>

namespace Korvid {
namespace {

/// A "notePage" with one data table of `props.rows` rows, eight columns and ten rows a page, built by the script
/// runtime as a package's would be, each column formatting its cell.
constexpr char TableGenerator[] = R"((async (props) => ({
    type: 'notePage', props: { id: 'parts' },
    children: [Uiv1.create('dataTableElement', {
        id: 'table', title: 'Parts', icon: 'stock-Tool', rowsPerPage: 10,
        columns: Array.from({ length: 8 }, (_, c) => ({ id: 'c' + c, title: 'Column ' + c,
            size: c === 0 ? { mode: 'stretch' } : c === 7 ? { mode: 'fixed', chars: 6 } : undefined,
            alignment: c === 7 ? 'right' : 'left',
            format: c === 3 ? (row => ({ type: 'formattedTextCell', props: { text: row.kind, formatting: 'bold' } }))
                            : (row => row.name + ' ' + c) })),
        rows: Array.from({ length: props.rows }, (_, r) => ({ id: 'r' + r,
            data: { name: 'Part ' + r, kind: r % 2 ? 'Seal' : 'Filter' } })),
    })],
})))";

/// The road of a page with a data table: from the navigation's request to the first frame that shows its first cell,
/// and from a press of the forward button to the frame that shows the next page.
class TableRoad : public PageHostTest {
public:
    void TestBody() override {}

    double SecondsToFirstFrame(int rows) {
        Fastest fastest;
        for (int run = 0; run < 5; ++run) {
            fastest.Run([&] { Show(rows); });
            Await(ContentParser::WaitForBackgroundQueueAsync());
        }
        return fastest.Seconds();
    }

    double SecondsToTurnAPage(int rows) {
        Show(rows);
        Await(ContentParser::WaitForBackgroundQueueAsync());
        Fastest fastest;
        for (int run = 0; run < 5; ++run) {
            fastest.Run([&] {
                window.Click(u"pageForward"_s);
                WaitUntil([&] { return window.IsShown(u"c_c0_r_r10"_s); });
                window.Grab();
            });
            window.Click(u"pageBack"_s);
            WaitUntil([&] { return window.IsShown(u"c_c0_r_r0"_s); });
        }
        return fastest.Seconds();
    }

private:
    void Show(int rows) {
        const auto host = Open({.Generator = TableGenerator, .Props = {{u"rows"_s, rows}}});
        page_ = Make<CustomPage>(Make<CustomPageViewModel>(host));
        window.ShowPage("Tambrel.Pages", "CustomPageView", page_);
        WaitUntil([&] { return window.IsShown(u"c_c0_r_r0"_s); });
        window.Grab();
    }

    PageFrameFactories factories;
    TestWindow window;
    std::shared_ptr<CustomPage> page_;
};

void DataTableOfAThousandAgainstTwenty(benchmark::State& state) {
    for (auto _ : state) {
        TableRoad road;
        const double twenty = road.SecondsToFirstFrame(20);
        const double thousand = road.SecondsToFirstFrame(1000);
        const double turnTwenty = road.SecondsToTurnAPage(20);
        const double turnThousand = road.SecondsToTurnAPage(1000);
        state.counters["data_table_20_first_frame_ms"] = twenty * 1000;
        state.counters["data_table_1000_first_frame_ms"] = thousand * 1000;
        state.counters["data_table_1000_vs_20"] = thousand / twenty;
        state.counters["data_table_20_page_turn_ms"] = turnTwenty * 1000;
        state.counters["data_table_1000_page_turn_ms"] = turnThousand * 1000;
        state.counters["data_table_1000_vs_20_page_turn"] = turnThousand / turnTwenty;
    }
}
BENCHMARK(DataTableOfAThousandAgainstTwenty)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvid
