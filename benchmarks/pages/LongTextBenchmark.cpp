#include "support/Measuring.h"
#include "support/StallMeter.h"
#include "ui/pages/kinds/PageKindsTest.h"

#include <QFile>
#include <QQuickItem>

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace Korvid {
namespace {

double ResidentMegabytes() {
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(getpagesize()) / (1024 * 1024) : 0;
}

/// An order's details page, whose description is `globalThis.description`.
constexpr auto OrderDetails = R"(async props => ({ type: 'detailsPage',
    props: { id: 'order', header: { type: 'detailed', titles: ['4711 · In progress', 'Leaking pump'] } },
    children: [{ type: 'tab', props: { id: 'overview', caption: 'Overview' }, children: [
        { type: 'descriptionElement', id: 'description', props: { description: globalThis.description } },
        { type: 'noteCard', id: 'due', props: { title: 'Due', text: 'Monday' } }] }] }))";

/// Opening an order in the real window, from the navigation's request until its page has settled.
class OrderPage : public PageKindsTest {
public:
    OrderPage() : PageKindsTest({.Size = {1280, 800}}) {}
    void TestBody() override {}

    struct Opening {
        double LongestStallMilliseconds;
        double ResidentMegabytes;
    };

    /// With a description of `length` characters: sentences of an order's notes, in paragraphs.
    Opening Open(qsizetype length) {
        data.Js.Load(uR"(globalThis.description = (() => {
            const sentence = 'Replace the seal of the main pump and test the pressure at every valve. ';
            const paragraph = sentence.repeat(8) + '\n';
            return paragraph.repeat(Math.ceil(%1 / paragraph.length)).slice(0, %1);
        })();)"_s.arg(length));
        shown.reset();
        host.reset();
        window.Settle();
        StallMeter stalls;
        host = OpenPage(QString::fromUtf8(OrderDetails));
        shown = ShowInWindow(host);
        WaitUntil([&] { return window.IsShown(u"description"_s); });
        Settle(host);
        window.Grab();
        return {.LongestStallMilliseconds = stalls.LongestMilliseconds(), .ResidentMegabytes = ResidentMegabytes()};
    }

    std::shared_ptr<CustomPageModel> host;
    std::shared_ptr<CustomPage> shown;
};

void LongTextPage(benchmark::State& state) {
    for (auto _ : state) {
        OrderPage page;
        // The first opening brings the engine, the views and the renderer's caches to their size.
        page.Open(200);
        const OrderPage::Opening shortText = page.Open(200);
        const OrderPage::Opening longText =
            page.Open(qEnvironmentVariableIntValue("LONG") ? qEnvironmentVariableIntValue("LONG") : 10'000'000);
        state.counters["long_text_page_stall_ms"] = longText.LongestStallMilliseconds;
        state.counters["short_text_page_stall_ms"] = shortText.LongestStallMilliseconds;
        state.counters["long_text_page_rss_over_short_mb"] = longText.ResidentMegabytes - shortText.ResidentMegabytes;
    }
}
BENCHMARK(LongTextPage)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvid
