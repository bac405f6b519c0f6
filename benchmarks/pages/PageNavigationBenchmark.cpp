#include "support/Measuring.h"
#include "support/ui/TestWindow.h"
#include "ui/pages/frame/factory/PageKindRegistry.h"
#include "ui/pages/frame/views/CustomPage.h"
#include "ui/pages/frame/views/CustomPageViewModel.h"
#include "ui/pages/frame/views/ScriptPageView.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace Korvid {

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
            std::shared_ptr<CustomPage> page;
            fastest.Run([&] {
                const auto host = Open({.Generator = NoteListGenerator, .Props = {{u"count"_s, count}}});
                page = Make<CustomPage>(Make<CustomPageViewModel>(host));
                window.ShowPage("Tambrel.Pages", "CustomPageView", page);
                WaitUntil([&] { return window.IsShown(u"container_noteCard:c0"_s); });
                window.Grab();
            });
            // The rest of the page's element updates, which run after its first frame, end before the next run.
            Await(ContentParser::WaitForBackgroundQueueAsync(std::chrono::seconds(60)));
        }
        return fastest.Seconds();
    }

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
        state.counters["list_1000_vs_20"] = thousand / twenty;
    }
}
BENCHMARK(ListOfAThousandAgainstTwenty)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvid

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QUICK_BACKEND", "software");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
