/*
 * Measures how long a key takes to reach the screen in an auto-complete edit with 10,000 options,
 * against the same key in a plain text edit of the same window. The fixture puts both edits and a
 * host for the overlay into one scene, and a counter raised by each swapped frame tells the timing
 * loop when to stop. The benchmark types into the auto-complete edit first, then into the text
 * edit, and reports both medians and their ratio.
 */
#include "support/Measuring.h"
#include "support/ui/TestWindow.h"
#include "ui/edits/autocomplete/AutoCompleteEditTest.h"
#include "ui/edits/autocomplete/menu/AutoCompleteEditMenuViewModel.h"
#include "ui/edits/text/TextEditViewModels.h"
#include "ui/elements/base/VirtualCustomElementModel.h"

#include <QQuickItem>
#include <QTest>

#include <benchmark/benchmark.h>

namespace Korvid {
namespace {

using Clock = std::chrono::steady_clock;

/// An auto-complete edit over 10,000 parts above a text edit, in the real window, with the suggestions as an overlay.
class SuggestionTyping : public AutoCompleteEditTest {
public:
    SuggestionTyping() : window({.Size = {1280, 800}}) {
        js.Run(uR"(parts = [];
            for (let i = 1; i <= 10000; ++i)
                parts.push({ id: 'part' + i, caption: 'Part ' + i, value: 'P' + i, description: 'Shelf ' + (i % 40) });)"_s);
        // The options are loaded to the end before the view model is made, so that no measured key
        // pays for loading them.
        auto model = Make<AutoCompleteTextEditModel>();
        Update(*model, u"({ caption: 'Part', getOptionsAsync: getParts })"_s);
        Await(model->WaitForOptionsLoadingAsync());
        suggesting_ = Make<AutoCompleteTextEditViewModel>(Make<VirtualCustomElementModel>(u"part"_s), model);
        auto note = Make<TextEditModel>();
        Update(*note, u"({ caption: 'Note' })"_s);
        plain_ = Make<TextEditViewModel>(Make<VirtualCustomElementModel>(u"note"_s), note);
        root_ = window.ShowQml(R"(import Tambrel.Edits
            Rectangle {
                id: root
                property QtObject part
                property QtObject note
                property QtObject overlay
                color: Theme.General_IntensityWhiteX1
                ViewHost { x: 16; y: 16; width: root.width - 32; viewModel: root.part }
                ViewHost { x: 16; y: root.height - 100; width: root.width - 32; viewModel: root.note }
                ViewHost { anchors.fill: parent; viewModel: root.overlay }
            })",
                               {{u"part"_s, QVariant::fromValue<QObject*>(suggesting_.get())},
                                {u"note"_s, QVariant::fromValue<QObject*>(plain_.get())}});
        // Subscribed only once `root_` is set, since the handler writes to it. The property takes
        // a bare pointer, which keeps no view alive, and an empty `view` sets it to null.
        overlays_ = navigation->OverlayChanged.Subscribe([this](const std::shared_ptr<ObservableObject>& view) {
            root_->setProperty("overlay", QVariant::fromValue<QObject*>(view.get()));
        });
        connect_ = QObject::connect(&window.Window(), &QQuickWindow::frameSwapped, [this] { ++frames_; });
    }
    // The lambda captures `this` and was connected without a context object, so the connection is
    // cut here, while `frames_` and the window still exist.
    ~SuggestionTyping() override { QObject::disconnect(connect_); }
    void TestBody() override {}

    /// The median time from a key to the first frame after it, typing a "1" into the empty input of `input` and
    /// taking it back, `count` times. With suggestions, each "1" matches all 10,000 options anew.
    double MedianMillisecondsToFrame(const QString& input, int count) {
        // Key events are sent to the window, which hands them to the item with focus, so the input
        // is clicked first.
        window.Click(input);
        if (input == u"autoCompleteEdit"_s)
            window.Find(u"dropdownMenuItems"_s);
        std::vector<double> times;
        for (int key = 0; key < count; ++key) {
            times.push_back(MillisecondsToFrame(Qt::Key_1, u"1"_s));
            // Only the "1" is timed. The backspace also waits for its frame, so that the next "1"
            // starts from an empty input with no earlier frame outstanding: a `count` of 40 sends
            // 80 keys and keeps 40 times.
            MillisecondsToFrame(Qt::Key_Backspace, QString());
        }
        return Median(std::move(times));
    }

private:
    double MillisecondsToFrame(Qt::Key key, const QString& text) {
        // Read before the key is sent, so that a frame swapped while the key is still being
        // handled ends the wait too.
        const int before = frames_;
        const auto start = Clock::now();
        QTest::sendKeyEvent(QTest::Click, &window.Window(), key, text, {});
        RunQueuedWork();
        // Asks for a frame even if the key changed nothing visible; the loop below has no deadline
        // and ends only with a swapped frame.
        window.Window().update();
        while (frames_ == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    TestWindow window;
    std::shared_ptr<AutoCompleteEditMenuViewModel> suggesting_;
    std::shared_ptr<TextEditViewModel> plain_;
    QQuickItem* root_ = nullptr;
    Subscription overlays_;
    QMetaObject::Connection connect_;
    int frames_ = 0;
};

void TypingWithSuggestions(benchmark::State& state) {
    for (auto _ : state) {
        SuggestionTyping typing;
        const double suggesting = typing.MedianMillisecondsToFrame(u"autoCompleteEdit"_s, 40);
        const double plain = typing.MedianMillisecondsToFrame(u"textEdit"_s, 40);
        state.counters["autocomplete_key_10000_ms"] = suggesting;
        state.counters["text_key_ms"] = plain;
        state.counters["autocomplete_key_10000_vs_text"] = suggesting / plain;
    }
}
// One iteration is enough, as the fixture repeats the keys itself. The benchmark's own time
// includes building the window and the options, so the counters carry the result.
BENCHMARK(TypingWithSuggestions)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvid
