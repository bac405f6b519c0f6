/*
 * Times script pages made of note cards: the way from opening a page to its first card in a frame,
 * for 20 and for 1,000 cards, and the cost of a frame while a long list scrolls and loads. The
 * page kind and its view model are registered at namespace scope, before a benchmark runs. Both
 * measurements drain the parser's background queue after the clock has stopped, so that leftover
 * updates don't run into the next one.
 */
#include "support/Measuring.h"
#include "support/ui/TestWindow.h"
#include "ui/pages/frame/factory/PageKindRegistry.h"
#include "ui/pages/frame/views/BasePage.h"
#include "ui/pages/frame/views/CustomPage.h"
#include "ui/pages/frame/views/CustomPageViewModel.h"
#include "ui/pages/frame/views/ResponsiveLayoutGridController.h"
#include "ui/pages/frame/views/ScriptPageView.h"
#include "ui/pages/segments/tabs/TabViewModel.h"

#include <QQuickItem>

#include <benchmark/benchmark.h>

namespace Korvid {

// The flag exists only to run `AddKind` during static initialization: the comma operator drops the
// call's result and yields true. `Is` answers by `dynamic_cast`, so a model of another kind gives
// null and thus false.
[[maybe_unused]] static const bool NotePageAdded =
    (PageKindRegistry::AddKind(
         u"notePage"_s,
         {.Create = [](const JsObjectPtr& structure, const NavigationUri& uri) -> std::shared_ptr<IBasePageModel> {
              return Make<NotePageModel>(*structure, uri);
          },
          .Is = [](const IBasePageModel& model) { return dynamic_cast<const NotePageModel*>(&model) != nullptr; }}),
     true);
REGISTER_PAGE_VIEW_MODEL(NotePageModel, NotePageViewModel, "Tambrel.Pages", "BasePageView");

namespace {

/// The whole road of a script page, from the navigation's request to the first frame that shows its first card.
class PageRoad : public PageHostTest {
public:
    void TestBody() override {}

    double SecondsToFirstFrame(int count) {
        Fastest fastest;
        for (int run = 0; run < 5; ++run) {
            // Declared outside the timed lambda, so that the page lives on while the background
            // queue drains and its release is not timed.
            std::shared_ptr<CustomPage> page;
            fastest.Run([&] {
                const auto host = Open({.Generator = NoteListGenerator, .Props = {{u"count"_s, count}}});
                page = Make<CustomPage>(Make<CustomPageViewModel>(host));
                window.ShowPage("Tambrel.Pages", "CustomPageView", page);
                // Waits for the first card alone, c0, so the time for 1,000 cards does not ask for
                // the other 999 to be there.
                WaitUntil([&] { return window.IsShown(u"container_noteCard:c0"_s); });
                window.Grab();
            });
            // The rest of the page's element updates, which run after its first frame, end before the next run.
            Await(ContentParser::WaitForBackgroundQueueAsync());
        }
        return fastest.Seconds();
    }

    /// Scrolling through a list of 1,000 cards once 700 are loaded: the mean time of a frame, from a step of the
    /// scroll position to the frame painted, while the list goes on loading ahead. Also gives the cards loaded then.
    std::pair<double, qsizetype> MillisecondsPerScrollFrame() {
        const auto host = Open({.Generator = NoteListGenerator, .Props = {{u"count"_s, 1000}}});
        const auto page = Make<CustomPage>(Make<CustomPageViewModel>(host));
        window.ShowPage("Tambrel.Pages", "CustomPageView", page);
        WaitUntil([&] { return window.IsShown(u"container_noteCard:c0"_s); });
        // Relies on the page's list being a `ResponsiveLayoutGridController` and its tab a
        // `TabViewModel`; both are used directly below.
        const auto list = std::dynamic_pointer_cast<ResponsiveLayoutGridController>(page->Page()->CurrentListView());
        const auto tab = std::dynamic_pointer_cast<TabViewModel>(list->TabViewModel());
        QQuickItem* scroll = list->ScrollView();
        const auto frame = [&](qreal step) {
            // The end is worked out anew for each frame, as the content's height can change while
            // cards load. With a content of 5,000 in a view of 800 it is 4,200, so a step of 400
            // from 4,100 stops at 4,200.
            const qreal end = scroll->property("contentHeight").toReal() - scroll->height();
            scroll->setProperty("contentY", std::min(scroll->property("contentY").toReal() + step, end));
            // Events run before the grab, so that work queued by the new position counts towards
            // this frame.
            QCoreApplication::processEvents();
            window.Window().grabWindow();
        };
        // Larger steps bring the list to at least 700 cards before the clock starts.
        while (tab->Elements().size() < 700)
            frame(400);
        constexpr int Frames = 60;
        const auto start = std::chrono::steady_clock::now();
        for (int index = 0; index < Frames; ++index)
            frame(40);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        // Read before the queue is drained, which could still add cards that the timed frames
        // never had.
        const qsizetype loaded = tab->Elements().size();
        Await(ContentParser::WaitForBackgroundQueueAsync());
        // The mean, not the least: 60 frames in 480 ms give 8 ms each.
        return {spent.count() / Frames, loaded};
    }

    // Declared before the window, so the factories are built before it and destroyed after it.
    PageFrameFactories factories;
    TestWindow window;
};

void ListOfAThousandAgainstTwenty(benchmark::State& state) {
    for (auto _ : state) {
        PageRoad road;
        const double twenty = road.SecondsToFirstFrame(20);
        const double thousand = road.SecondsToFirstFrame(1000);
        state.counters["list_20_first_frame_ms"] = twenty * 1000;
        state.counters["list_1000_first_frame_ms"] = thousand * 1000;
        // A ratio near 1 means that the first frame hardly depends on the list's length: 36 ms
        // against 30 ms gives 1.2.
        state.counters["list_1000_vs_20"] = thousand / twenty;
    }
}
BENCHMARK(ListOfAThousandAgainstTwenty)->Iterations(1)->Unit(benchmark::kSecond);

void ScrollingALongList(benchmark::State& state) {
    for (auto _ : state) {
        PageRoad road;
        const auto [milliseconds, loaded] = road.MillisecondsPerScrollFrame();
        state.counters["list_1000_scroll_frame_ms"] = milliseconds;
        // The card count stands beside the frame time because it tells how large the list was when
        // that time was taken.
        state.counters["list_1000_scroll_loaded_cards"] = double(loaded);
    }
}
BENCHMARK(ScrollingALongList)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvid
