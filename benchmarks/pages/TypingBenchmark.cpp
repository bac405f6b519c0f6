#include "support/Measuring.h"
#include "ui/pages/kinds/EditPageTest.h"
#include "ui/theme/hosting/PageContext.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>

namespace Korvid {
namespace {

/// The work time of an order, as a technician logs it: the minutes and a note of one line.
constexpr auto LogWork = R"(() => ({ type: 'editPage',
    props: { id: 'logTime', title: 'Log work', mode: 'add',
             validate: values => Number(values.minutes) > 0
                 ? { result: 'valid' } : { result: 'invalid', editMessages: [{ id: 'minutes', message: 'No time' }] },
             saveAsync: async values => {} },
    children: [{ type: 'tab', props: { id: 'time', caption: 'Work' }, children: [
        { type: 'durationEdit', id: 'minutes', props: { caption: 'Minutes', value: 60, stepValue: 15, minValue: 15,
                                                         isNullAllowed: false } },
        { type: 'textEdit', id: 'note', props: { caption: 'Note' } }] }] }))";

/// The completion of an order: a summary that must not be empty, which the page checks at every change.
constexpr auto CompleteOrder = R"(() => ({ type: 'editPage',
    props: { id: 'completeOrder', title: 'Complete order', mode: 'add',
             validate: values => String(values.summary ?? '').trim()
                 ? { result: 'valid' } : { result: 'invalid', editMessages: [{ id: 'summary', message: 'Say what was done' }] },
             saveAsync: async values => {} },
    children: [{ type: 'tab', props: { id: 'summary', caption: '4711' }, children: [
        { type: 'longTextEdit', id: 'summary', props: { caption: 'Summary', isNullAllowed: false } }] }] }))";

/// Where a technician types: the page's script, the object name of its input, and what ends the names of its figures,
/// which one map of every benchmark's figures keeps apart.
struct TypedEdit {
    const char* Page;
    QString Input;
    std::string Suffix;
};

/// Typing into an edit in the real window, key by key, as the shell shows an edit page.
class EditTyping : public EditPageTest {
public:
    explicit EditTyping(const TypedEdit& edit) : EditPageTest({.Size = {1280, 800}}) {
        host = OpenPage(QString::fromUtf8(edit.Page));
        shown = Make<CustomPage>(Make<CustomPageViewModel>(host));
        stack->Top = shown;
        QQuickItem* view = window.ShowPage(u"Tambrel.Pages"_s, u"CustomPageView"_s, shown);
        context->SetBackButtonType(BackButtonType::Close);
        context->ProvideTo(*view);
        shown->NotifyGetVisible();
        WaitUntil([&] { return window.IsShown(edit.Input); });
        editor_ = window.Find(edit.Input);
        window.Click(editor_);
    }
    void TestBody() override {}

    /// Types keys until the edit holds `length` characters, sentence after sentence without a line break, as a
    /// technician writes a note or a paragraph.
    void TypeUntil(qsizetype length) {
        static const QString sentence = u"Replaced the seal of the main pump and tested the pressure. "_s;
        while (Length() < length) {
            const qsizetype before = Length();
            Key(sentence[before % sentence.size()]);
            if (Length() != before + 1)
                throw std::runtime_error("the edit did not take a typed key at " + std::to_string(before));
        }
    }

    /// Puts the cursor inside the text, as a technician who goes back to mend a word: from its start, past the first
    /// `characters` characters, or past half the text where that is shorter.
    void PlaceCursorInside(qsizetype characters) {
        Press(Qt::Key_Home, Qt::ControlModifier);
        for (qsizetype step = std::min(characters, Length() / 2); step > 0; --step)
            Press(Qt::Key_Right);
    }

    void PlaceCursorAtEnd() { Press(Qt::Key_End, Qt::ControlModifier); }

    /// The processor time that the UI thread spends on one key: its press, and the work that it queued there. The
    /// thread's own time, not the wall clock's, which every other process on a loaded machine would add to.
    double MillisecondsOfKey() {
        const double start = ThreadMilliseconds();
        Key(u'x');
        return ThreadMilliseconds() - start;
    }

    /// The processor time that the UI thread spends on one key and on the frame that shows it. The software renderer
    /// draws on the UI thread; its own time is counted, not the wait for the window's next frame.
    double MillisecondsOfKeyAndFrame() {
        bool drawn = false;
        const QMetaObject::Connection swapped =
            QObject::connect(&window.Window(), &QQuickWindow::frameSwapped, [&] { drawn = true; });
        const double start = ThreadMilliseconds();
        Key(u'x');
        const QDeadlineTimer deadline(std::chrono::seconds(5));
        while (!drawn && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        QObject::disconnect(swapped);
        if (!drawn)
            throw std::runtime_error("the key's frame was never drawn");
        return ThreadMilliseconds() - start;
    }

    /// The median of `count` keys measured by `measure`, which other processes on the machine disturb the least. As
    /// many keys typed and taken back before bring the caches of what they touch to their size, so that the first keys
    /// of the note pay for no first use.
    /// Fails where the keys did not all reach the edit, whose figure would then be of nothing.
    template <class Measure>
    double MedianMillisecondsOfKeys(int count, Measure measure) {
        for (int key = 0; key < count; ++key)
            Key(u'x');
        for (int key = 0; key < count; ++key)
            Key(u'\b');
        const qsizetype before = Length();
        std::vector<double> times;
        for (int key = 0; key < count; ++key)
            times.push_back(measure());
        if (Length() != before + count)
            throw std::runtime_error("the edit took " + std::to_string(Length() - before) + " of " +
                                     std::to_string(count) + " keys");
        return Median(std::move(times));
    }
    double MedianMillisecondsOfKeys(int count) {
        return MedianMillisecondsOfKeys(count, [this] { return MillisecondsOfKey(); });
    }
    double MedianMillisecondsOfKeysAndFrames(int count) {
        return MedianMillisecondsOfKeys(count, [this] { return MillisecondsOfKeyAndFrame(); });
    }

private:
    static double ThreadMilliseconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    /// The whole text's length: the note's input holds only the part of it around the cursor.
    qsizetype Length() const {
        const QObject* window = editor_->findChild<QObject*>(u"textWindow"_s);
        return (window ? window : editor_)->property("length").toLongLong();
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::sendKeyEvent(QTest::Click, &window.Window(), key, QString(), modifiers);
        RunQueuedWork();
    }

    void Key(QChar character) {
        const auto key = character == u'\n'   ? Qt::Key_Return
                         : character == u'\b' ? Qt::Key_Backspace
                                              : Qt::Key(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &window.Window(), key, character == u'\b' ? QString() : QString(character),
                            {});
        RunQueuedWork();
    }

    std::shared_ptr<PageContext> context = Make<PageContext>();
    std::shared_ptr<CustomPage> shown;
    QQuickItem* editor_ = nullptr;
};

/// Names a figure of one edit.
using Figure = std::function<void(const std::string& name, double value)>;

/// A key at 20 characters and one at 20,000, with the figure of the two, named as typed `at`.
void Figures(const Figure& figure, const std::string& at, double early, double late) {
    figure("typing_20_key" + at + "_ms", early);
    figure("typing_20000_key" + at + "_ms", late);
    figure("typing_20000_vs_20" + at, late / early);
}

/// The keys from the 10th to the 70th of the text, typed at its end, and as many at the same place of a text 20,000
/// characters on; alone and with the frame that shows each, as the software renderer draws it.
void TypedAtTheEnd(const TypedEdit& edit, const Figure& figure) {
    EditTyping typing(edit);
    typing.TypeUntil(10);
    const double early = typing.MedianMillisecondsOfKeys(60);
    const double earlyFramed = typing.MedianMillisecondsOfKeysAndFrames(60);
    typing.TypeUntil(19'990);
    const double late = typing.MedianMillisecondsOfKeys(60);
    const double lateFramed = typing.MedianMillisecondsOfKeysAndFrames(60);
    Figures(figure, "", early, late);
    figure("typing_20_key_and_frame_ms", earlyFramed);
    figure("typing_20000_key_and_frame_ms", lateFramed);
    figure("typing_20000_vs_20_with_frame", lateFramed / earlyFramed);
}

/// Keys typed inside the text, near its start: in the middle of 10 characters, and 100 characters into 20,000.
void TypedInside(const TypedEdit& edit, const Figure& figure) {
    EditTyping typing(edit);
    typing.TypeUntil(10);
    typing.PlaceCursorInside(100);
    const double early = typing.MedianMillisecondsOfKeys(60);
    typing.PlaceCursorAtEnd();
    typing.TypeUntil(19'990);
    typing.PlaceCursorInside(100);
    Figures(figure, "_inside", early, typing.MedianMillisecondsOfKeys(60));
}

void TypingALongText(benchmark::State& state, const TypedEdit& edit) {
    const Figure figure = [&](const std::string& name, double value) { state.counters[name + edit.Suffix] = value; };
    for (auto _ : state) {
        try {
            // Each on a page of its own, after the other has closed: a page's services are the process's while open.
            TypedAtTheEnd(edit, figure);
            TypedInside(edit, figure);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}
BENCHMARK_CAPTURE(TypingALongText, LogWorkNote, TypedEdit{LogWork, u"textEdit"_s, "_note"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(TypingALongText, WizardSummary, TypedEdit{CompleteOrder, u"longTextEdit"_s, "_summary"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvid
