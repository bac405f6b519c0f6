#include "support/ui/TestWindow.h"
#include "ui/pages/frame/views/CustomPage.h"
#include "ui/pages/frame/views/CustomPageViewModel.h"
#include "ui/pages/frame/views/ScriptPageView.h"
#include "ui/pages/segments/tabs/ITabModel.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <ctime>
#include <limits>
#include <stdexcept>

namespace Korvid {
namespace {

/// `notes(count, first)`: a section of `count` note cards c0, c1, ..., after a card "first" when that is given.
constexpr char Notes[] = R"(
    var notes = (count, first) => [{ type: 'section', props: { id: 'notes', title: 'Notes', titleStyle: 'medium' },
        children: (first ? [{ type: 'noteCard', id: first, props: { title: 'New', text: 'Line of ' + first } }] : [])
            .concat(Array.from({ length: count }, (_, i) =>
                ({ type: 'noteCard', id: 'c' + i, props: { title: 'Card ' + i, text: 'Line of c' + i } }))) }];
)";

constexpr auto NotesPage = R"((async () => ({ type: 'notePage', props: { id: 'notes' }, children: notes(1000) })))";

/// A shown page whose one section holds 1,000 cards, and the UI thread's work to apply a new structure of its tab:
/// the sections and slots, the layout handed to the cards, the slots' own updates, and the frame after it.
class SectionUpdate : public PageHostTest {
public:
    SectionUpdate() {
        data.Js.Load(QString::fromUtf8(Notes));
        host_ = Open({.Generator = QString::fromUtf8(NotesPage)});
        page_ = Make<CustomPage>(Make<CustomPageViewModel>(host_));
        window_.ShowPage("Tambrel.Pages", "CustomPageView", page_);
        WaitUntil([&] { return window_.IsShown(u"container_noteCard:c0"_s); });
        WaitForCards();
        window_.Settle();
    }

    void TestBody() override {}

    /// The least time that the UI thread spent, of ten applications of `children` to the unchanged structure of
    /// 1,000 cards. Its own time, not the clock's: waiting for the cards' updates is no work of the thread. Fails
    /// unless each application shows the card `added`, where one is named, so that no figure is of an update that did
    /// nothing.
    double Milliseconds(const QString& children, const QString& added = {}) {
        const JsSnapshot unchanged = data.Js.Snapshot(u"notes(1000)"_s);
        double least = std::numeric_limits<double>::max();
        for (int run = 0; run < 10; ++run) {
            const JsSnapshot next = data.Js.Snapshot(children);
            const double start = ThreadMilliseconds();
            Tab()->Update(next, {}, nullptr);
            WaitForCards();
            window_.Window().grabWindow();
            least = std::min(least, ThreadMilliseconds() - start);
            if (!added.isEmpty() && !window_.IsShown(u"container_noteCard:"_s + added))
                throw std::runtime_error("the card " + added.toStdString() + " was not added");
            Tab()->Update(unchanged, {}, nullptr);
            WaitForCards();
            window_.Settle();
        }
        return least;
    }

private:
    static double ThreadMilliseconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    std::shared_ptr<ITabModel> Tab() const { return host_->Model()->Tabs().at(0); }

    PageFrameFactories factories_;
    TestWindow window_;
    std::shared_ptr<CustomPageModel> host_;
    std::shared_ptr<CustomPage> page_;
};

void OneCardInsertedAtTheTopOfAThousand(benchmark::State& state) {
    for (auto _ : state) {
        try {
            SectionUpdate section;
            const double unchanged = section.Milliseconds(u"notes(1000)"_s);
            const double inserted = section.Milliseconds(u"notes(1000, 'first')"_s, u"first"_s);
            state.counters["section_unchanged_1000_ms"] = unchanged;
            state.counters["section_insert_top_1000_ms"] = inserted;
            state.counters["section_insert_top_1000_vs_unchanged"] = inserted / unchanged;
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}
BENCHMARK(OneCardInsertedAtTheTopOfAThousand)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvid
