#include "support/Measuring.h"
#include "support/StallMeter.h"
#include "ui/pages/kinds/EditPageTest.h"
#include "ui/pages/kinds/PageKindsTest.h"
#include "ui/theme/hosting/PageContext.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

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

/// An order's details, with a note to type above the order's description, `globalThis.description`, on cards.
constexpr auto NoteOverDescription = R"(() => ({ type: 'detailsPage',
    props: { id: 'order', header: { type: 'detailed', titles: ['4711 · In progress', 'Leaking pump'] } },
    children: [{ type: 'tab', props: { id: 'work', caption: 'Work' }, children: [
        { type: 'textEdit', id: 'note', props: { caption: 'Note' } },
        { type: 'descriptionElement', id: 'description', props: { title: 'Notes', description: globalThis.description } },
        { type: 'noteCard', id: 'due', props: { title: 'Due', text: 'Monday' } }] }] }))";

/// A page with a long description in the real window, as the shell shows it: opened, typed into elsewhere, and
/// scrolled through.
class DescriptionPage : public EditPageTest {
public:
    explicit DescriptionPage(qsizetype length) : EditPageTest({.Size = {1280, 800}}) {
        data.Js.Load(uR"(globalThis.description = (() => {
            const sentence = 'Replace the seal of the main pump and test the pressure at every valve. ';
            const paragraph = sentence.repeat(8) + '\n';
            return paragraph.repeat(Math.ceil(%1 / paragraph.length)).slice(0, %1);
        })();)"_s.arg(length));
    }
    void TestBody() override {}

    /// The longest stall from the request until the page has settled.
    double Open() {
        StallMeter stalls;
        host = OpenPage(QString::fromUtf8(NoteOverDescription));
        shown = Make<CustomPage>(Make<CustomPageViewModel>(host));
        stack->Top = shown;
        QQuickItem* view = window.ShowPage(u"Tambrel.Pages"_s, u"CustomPageView"_s, shown);
        context->SetBackButtonType(BackButtonType::Close);
        context->ProvideTo(*view);
        shown->NotifyGetVisible();
        WaitUntil([&] { return window.IsShown(u"description"_s) && window.IsShown(u"textEdit"_s); });
        Settle(host);
        window.Grab();
        return stalls.LongestMilliseconds();
    }

    /// The longest stall over `keys` keys typed into the note, each with the frame that shows it.
    double Type(int keys) {
        window.Click(u"textEdit"_s);
        window.Settle();
        StallMeter stalls;
        for (int key = 0; key < keys; ++key) {
            QTest::sendKeyEvent(QTest::Click, &window.Window(), Qt::Key_X, u"x"_s, {});
            NextFrame();
        }
        return stalls.LongestMilliseconds();
    }

    /// The longest stall while the page scrolls down by half a window a frame, to its end or `steps` times.
    double Scroll(int steps) {
        QQuickItem* const scroll = window.Find(u"ScrollView"_s);
        StallMeter stalls;
        for (int step = 0; step < steps; ++step) {
            const double end = scroll->property("contentHeight").toReal() - scroll->height();
            const double y = scroll->property("contentY").toReal();
            if (y >= end)
                break;
            scroll->setProperty("contentY", std::min(end, y + 400));
            NextFrame();
        }
        return stalls.LongestMilliseconds();
    }

    void NextFrame() {
        bool drawn = false;
        const QMetaObject::Connection swapped =
            QObject::connect(&window.Window(), &QQuickWindow::frameSwapped, [&] { drawn = true; });
        window.Window().update();
        const QDeadlineTimer deadline(std::chrono::seconds(5));
        while (!drawn && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        QObject::disconnect(swapped);
    }

    std::shared_ptr<PageContext> context = Make<PageContext>();
    std::shared_ptr<CustomPage> shown;
};

/// Descriptions of 4,000, 50,000 and 500,000 characters, whole: the longest stall of the UI thread while the page
/// opens, while 30 keys are typed into an edit above the text, and while the page scrolls through 60 steps of it.
void LongDescriptionPage(benchmark::State& state) {
    for (auto _ : state) {
        {
            // Brings the engine, the views and the renderer's caches to their size.
            DescriptionPage warm(200);
            warm.Open();
        }
        for (const qsizetype length : {4'000, 50'000, 500'000}) {
            DescriptionPage page(length);
            const std::string name = "description_" + std::to_string(length);
            state.counters[name + "_open_stall_ms"] = page.Open();
            state.counters[name + "_typing_stall_ms"] = page.Type(30);
            state.counters[name + "_scroll_stall_ms"] = page.Scroll(60);
        }
    }
}
BENCHMARK(LongDescriptionPage)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvid
