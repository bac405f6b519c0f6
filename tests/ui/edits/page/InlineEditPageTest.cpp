/*
 * Works a page with an editable card and a second edit through clicks and keys, and checks what
 * the card's `saveAsync` was handed. The script's globals are the shared state: tests set
 * `options` and `slowSaves`, the generator reads `options` at each run, and the save functions
 * fill `saved` and `stored`. Options therefore have to be set before `Show` or through `RunAgain`.
 * Saves run asynchronously, so the tests wait for their results.
 */
#include "framework/tasks/ApplicationClosing.h"
#include "support/core/ManualTimers.h"
#include "support/culture/ScopedCulture.h"
#include "ui/edits/inline/InlineEditElementViewModel.h"
#include "ui/edits/page/EditPageTest.h"
#include "ui/elements/error/ErrorElementModel.h"

#include <QScopeGuard>

namespace Korvid {
namespace {

/// A note in an inline-edit card above the technician's name. `saved` lists what `saveAsync` began to save, `stored`
/// holds what a save that finished wrote last; `slowSaves` makes each save wait for `finishSaves()`, which finishes
/// the waiting ones, the latest first. `options` chooses, for the next run, the note's `id`, its read-only flag, a
/// failing save or none.
constexpr char NoteGenerator[] = R"((async () => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'inlineEditElement', id: 'note', props: { title: 'Note ' + (++runs), icon: 'stock-Information',
          description: options.description ?? 'For the office', readOnly: options.readOnly,
          saveAsync: options.noSave ? undefined : options.failing ? failingSave : save },
          children: options.noEdit ? [] : [{ type: options.type ?? 'textEdit', props: { id: options.noteId ?? 'text',
              caption: 'Note', value: options.value ?? 'Leaks under the sink' } }] },
        { type: 'textEdit', id: 'name', props: { caption: 'Technician', value: 'Jana' } },
    ]
})))";

class InlineEditPageTest : public EditPageTest {
protected:
    explicit InlineEditPageTest(const TestWindowOptions& options = {}) : EditPageTest(options) {
        // These globals have to exist before the first run, as the generator names them. Finishing
        // in reverse exposes overlapping saves: were "First" and "Second" waiting together,
        // `stored` would end as "First". `splice(0)` empties the list, so a later call finishes
        // only saves begun since.
        data.Js.Load(uR"(
            var options = {}, saved = [], stored = null, slowSaves = false, waiting = [];
            function save(value) {
                saved.push(value);
                if (!slowSaves) {
                    stored = value;
                    return Promise.resolve();
                }
                return new Promise(resolve => waiting.push(() => { stored = value; resolve(); }));
            }
            function finishSaves() { waiting.splice(0).reverse().forEach(finish => finish()); }
            async function failingSave() { throw new Error('The office is closed'); })"_s);
    }

    void Show() { ShowPage(NoteGenerator, {}, u"inlineEditElement:note"_s); }

    /// Runs the generator again with the options that `assignment` sets.
    void RunAgain(const QString& assignment) {
        data.Js.Run(assignment);
        // Worked out before the update, as the run itself raises the count: after one run the
        // title to wait for is "Note 2".
        const QString title = Format("Note {}", Runs() + 1);
        host->UpdatePage(u"test"_s);
        WaitUntil([&] { return window.TextsIn(window.Find(u"inlineEditElement:note"_s)).contains(title); });
        Settle(host);
    }

    QQuickItem* Note() { return window.Find(u"textEdit"_s, window.Find(u"inlineEditElement:note"_s)); }
    QQuickItem* Name() { return window.Find(u"textEdit"_s, window.Find(u"textEdit:name"_s)); }

    /// Replaces the note's text as the user would, and leaves it for the other edit.
    void TypeAndLeave(const QString& text) {
        window.Click(Note());
        // With everything selected, the typed text replaces the old; the click on the other edit
        // then takes the focus, which commits.
        window.PressKey(Qt::Key_A, Qt::ControlModifier);
        window.Type(text);
        window.Click(Name());
        RunQueuedWork();
    }

    // Queued work runs before the list is read, so an empty list also means that no queued step
    // was about to save. Values are compared as text: a number 4 reads "4".
    QStringList Saved() {
        RunQueuedWork();
        QStringList texts;
        for (const Value& text : data.Js.Eval(u"saved"_s).AsList())
            texts.append(text.ToString());
        return texts;
    }
};

TEST_F(InlineEditPageTest, SavesEachCommittedNoteOnceAndKeepsTheEditThroughARun) {
    Show();
    QQuickItem* const card = window.Find(u"inlineEditElement:note"_s);
    EXPECT_EQ(window.TextOf(window.Find(u"description"_s, card)), "For the office");
    EXPECT_EQ(Note()->property("text").toString(), "Leaks under the sink");
    SaveInBothThemes(u"inline_edit"_s);

    // Typing saves nothing; leaving saves once, and leaving again without a change saves nothing more.
    window.Click(Note());
    window.PressKey(Qt::Key_End);
    window.Type(u" and the tap"_s);
    EXPECT_EQ(Saved(), QStringList());
    window.Click(Name());
    WaitUntil([&] { return !Saved().isEmpty(); });
    window.Click(Note());
    window.Click(Name());
    EXPECT_EQ(Saved(), QStringList({"Leaks under the sink and the tap"}));

    // A run of the generator while typing keeps the same edit with its focus and text.
    QQuickItem* const note = Note();
    window.Click(note);
    window.PressKey(Qt::Key_End);
    window.Type(u"!"_s);
    // Only the description changes, so this run hands the edit "Leaks under the sink" once more;
    // the text typed since has to win over it.
    RunAgain(u"options.description = 'Seen by the office'"_s);
    EXPECT_EQ(window.TextOf(window.Find(u"description"_s, card)), "Seen by the office");
    EXPECT_EQ(Note(), note);
    EXPECT_TRUE(note->hasActiveFocus());
    EXPECT_EQ(note->property("text").toString(), "Leaks under the sink and the tap!");
    window.Click(Name());
    WaitUntil([&] { return Saved().size() == 2; });
    EXPECT_EQ(Saved().last(), "Leaks under the sink and the tap!");
}

TEST_F(InlineEditPageTest, SavesOneAtATimeSoThatTheLaterOfTwoQuickCommitsIsStored) {
    Show();
    data.Js.Run(u"slowSaves = true"_s);
    TypeAndLeave(u"First"_s);
    TypeAndLeave(u"Second"_s);
    WaitUntil([&] { return !Saved().isEmpty(); });
    EXPECT_EQ(Saved(), QStringList({"First"})) << "the second save waits for the first";
    // This call ends "First" and lets "Second" begin; the next one ends "Second". After one call
    // alone, `stored` would still be "First".
    data.Js.Run(u"finishSaves()"_s);
    WaitUntil([&] { return Saved().size() == 2; });
    data.Js.Run(u"finishSaves()"_s);
    RunQueuedWork();
    EXPECT_EQ(data.Js.Eval(u"stored"_s), Value(u"Second"_s));
}

TEST_F(InlineEditPageTest, ClosingThePageWhileTypingSavesTheNote) {
    Show();
    window.Click(Note());
    window.PressKey(Qt::Key_End);
    window.Type(u", call the office"_s);
    // The focus is still in the note, so hiding the page has to commit by itself.
    Await(page->NotifyGetHiddenAsync(true));
    WaitUntil([&] { return !Saved().isEmpty(); });
    EXPECT_EQ(Saved(), QStringList({"Leaks under the sink, call the office"}));
}

TEST_F(InlineEditPageTest, StepsOfANumberThatTheApplicationClosesOnAreSaved) {
    const ScopedCulture culture;
    data.Js.Run(u"options.type = 'numericEdit'; options.value = 2"_s);
    Show();
    QQuickItem* const plus = window.Find(u"plus"_s, window.Find(u"inlineEditElement:note"_s));
    // From here on the steps' commit waits for good, unless the close ends its wait.
    ManualTimers timers;
    // Ends the closing state however the test is left. Declared last, it runs before the timers
    // and the culture are restored.
    const auto ended = qScopeGuard([] { ApplicationClosing::End(); });
    window.Click(plus);
    window.Click(plus);
    EXPECT_EQ(Saved(), QStringList()) << "a burst of steps is committed once it stops";

    ApplicationClosing::Begin();
    WaitUntil([&] { return !Saved().isEmpty(); });
    // Two steps from 2 give 4; the single entry shows that the 3 in between was not saved on its
    // own.
    EXPECT_EQ(Saved(), QStringList({"4"}));
}

TEST_F(InlineEditPageTest, ANoteBeingTypedWhenTheApplicationClosesIsStored) {
    // `save` is replaced before `Show`, so the first run already passes this version to the card.
    data.Js.Run(uR"(save = async value => {
        saved.push(value);
        await data.saveAsync(async api => api.updateAsync(await load('Order', 'o1'), { Subject: value }));
    })"_s);
    Show();
    const auto ended = qScopeGuard([] { ApplicationClosing::End(); });
    window.Click(Note());
    window.PressKey(Qt::Key_End);
    window.Type(u", gate code 4712"_s);
    RunQueuedWork();
    EXPECT_EQ(Saved(), QStringList()) << "the note keeps the focus";

    ApplicationClosing::Begin();
    // `saved` is filled before the write begins, so the row itself has to tell that the note was
    // stored.
    WaitUntil([&] {
        return data.Database.Column(u"SELECT Subject FROM `Order` WHERE `$uid` = 'o1'"_s) ==
               ValueList{u"Leaks under the sink, gate code 4712"_s};
    });
    EXPECT_EQ(Saved(), QStringList({"Leaks under the sink, gate code 4712"}));
}

TEST_F(InlineEditPageTest, ShowsAFailingSaveOnTheErrorPageAndSavesNothingWithoutAFunction) {
    data.Js.Run(u"options.failing = true"_s);
    Show();
    TypeAndLeave(u"Call back"_s);
    WaitUntil([&] { return !views->ErrorPages.isEmpty(); });
    EXPECT_EQ(views->ErrorPages, QStringList({"EditCard.SaveAsync thrown an Exception.|The office is closed"}));
    EXPECT_EQ(Note()->property("text").toString(), "Call back") << "the edit keeps what was committed";

    // The generator tests `noSave` before `failing`, which is still set, so the card now gets no
    // function. As `failingSave` adds nothing to `saved`, the error count staying at 1 is what
    // rules out another failing call.
    RunAgain(u"options.noSave = true"_s);
    TypeAndLeave(u"Call again"_s);
    EXPECT_EQ(views->ErrorPages.size(), 1);
    EXPECT_EQ(Saved(), QStringList());
}

} // namespace
} // namespace Korvid
