/*
 * Checks an edit that selects one of several options, from the script's props through the model to
 * the view-models and the dropdown controller. A test renders props into the edit, acts as the
 * user, the script or a later render, and compares the selection, the value, the options offered
 * and the commits recorded with their source. The rule behind many cases is that a render replaces
 * the options but keeps a choice whose value is still offered, and otherwise resets it. Lists open
 * and close asynchronously, so the dropdown tests run the queued work between a request and its
 * check.
 */
#include "ui/edits/selection/SingleSelectionEditModel.h"

#include "scripting/errors/ScriptOptionException.h"
#include "support/core/ExpectThrows.h"
#include "support/navigation/FakeViewServices.h"
#include "ui/edits/EditsTest.h"
#include "ui/edits/selection/DropdownEditController.h"
#include "ui/edits/selection/SelectionStyleViewModels.h"
#include "ui/edits/selection/SingleSelectionEditViewModel.h"

#include <ctime>

namespace Korvid {
namespace {

/// View services whose dropdown fails to open as often as a test asks.
struct FailingDropdownViews : FakeViewServices {
    // Counts the request before it can fail, so `Shown` includes failed attempts. With `Failures`
    // at 1 the first call throws and leaves 0, and the second finds 0 and opens a menu. As this is
    // a coroutine, the exception goes into the task and reaches whoever awaits it.
    Task<std::shared_ptr<IDropdownMenu>> ShowDropdownAsync(std::shared_ptr<ObservableObject>, QQuickItem*,
                                                           DropdownClosingCallback) override {
        ++Shown;
        if (Failures-- > 0)
            throw InvalidOperationException(u"No room for the list"_s);
        co_return std::make_shared<Menu>(Closed);
    }
    // Menus count their closing in the view services' own counter, held by reference, so the
    // services must outlive them.
    struct Menu : IDropdownMenu {
        explicit Menu(int& closed) : Closed(closed) {}
        Task<> CloseAsync() override {
            ++Closed;
            co_return;
        }
        int& Closed;
    };
    int Failures = 0;
    int Shown = 0;
    int Closed = 0;
};

class SingleSelectionEditModelTest : public EditsTest {
protected:
    // The first render happens here, so the edit comes back with its options and initial value in
    // place. Without a flag it is the general variant, which derives its style from the props; the
    // flags choose the dropdown variant or the checkbox keyword.
    std::shared_ptr<SingleSelectionEditModel> EditOf(const QString& props, bool isDropdown = false,
                                                     bool isCheckbox = false) {
        auto edit = Make<SingleSelectionEditModel>(isDropdown, isCheckbox);
        Update(*edit, props);
        return edit;
    }

    static QStringList IdsOf(const SelectionOptions& options) {
        QStringList ids;
        for (const auto& option : options)
            ids.append(option->Id());
        return ids;
    }

    // Gives a readable text for an edit without selection, so a test can compare ids without a
    // null check.
    static QString SelectedId(const SingleSelectionEditModel& edit) {
        return edit.Selection() ? edit.Selection()->Id() : u"none"_s;
    }

    std::shared_ptr<FailingDropdownViews> views = std::make_shared<FailingDropdownViews>();
    // Members are destroyed in reverse order, so the registration ends before this fixture gives
    // up its hold on the services.
    ScopedService viewServices{Service::ViewServices, views};
};

// Size decides first: nine options make a dropdown where eight make chips, and a caption of 25
// characters does where 24 do not. Asking for chips does not lift the limit of eight, while asking
// for a dropdown works for two short options and in capitals.
TEST_F(SingleSelectionEditModelTest, TheStyleFollowsTheOptionsTheirCaptionsAndTheScriptsWish) {
    struct Case {
        const char* props;
        SingleSelectionStyle style;
    };
    // A checkbox has just two states: an option with the value true and a caption, and an other
    // state without one. That other state is a second option with a blank caption, or the empty
    // selection where only the true option exists. Both together would be three states, so chips
    // are used. The text 'true' is no flag, and an unknown style such as 'tiles' counts as no
    // wish.
    const Case cases[] = {
        {"options: [1,2,3,4,5,6,7,8,9].map(n => ({ caption: 'O' + n, value: n }))", SingleSelectionStyle::Dropdown},
        {"options: [1,2,3,4,5,6,7,8].map(n => ({ caption: 'x'.repeat(24), value: n }))", SingleSelectionStyle::Chips},
        {"options: [{ caption: 'x'.repeat(25), value: 1 }, { caption: 'b', value: 2 }, { value: 3 }]",
         SingleSelectionStyle::Dropdown},
        {"style: 'chips', options: [1,2,3,4,5,6,7,8,9].map(n => ({ caption: 'O', value: n }))",
         SingleSelectionStyle::Dropdown},
        {"style: 'DROPDOWN', options: [{ caption: 'a', value: 1 }, { caption: 'b', value: 2 }]",
         SingleSelectionStyle::Dropdown},
        {"options: [{ caption: 'Yes', value: true }, { caption: '', value: false }]", SingleSelectionStyle::Checkbox},
        {"options: [{ caption: 'Yes', value: true }, { caption: 'No', value: false }]", SingleSelectionStyle::Chips},
        {"options: [{ caption: 'Yes', value: true }, { caption: ' ', value: null }]", SingleSelectionStyle::Checkbox},
        {"isEmptySelectionAllowed: true, options: [{ caption: 'Yes', value: true }, { caption: '', value: false }]",
         SingleSelectionStyle::Chips},
        {"isEmptySelectionAllowed: true, options: [{ caption: 'Yes', value: true }]", SingleSelectionStyle::Checkbox},
        {"options: [{ caption: 'Yes', value: true }]", SingleSelectionStyle::Chips},
        {"style: 'chips', options: [{ caption: 'Yes', value: true }, { caption: '', value: false }]",
         SingleSelectionStyle::Chips},
        {"options: [{ caption: 'Yes', value: 'true' }, { caption: '', value: 'false' }]", SingleSelectionStyle::Chips},
        {"style: 'tiles', options: [{ caption: 'Yes', value: true }, { caption: '', value: false }]",
         SingleSelectionStyle::Checkbox},
    };
    for (const auto& [props, style] : cases)
        EXPECT_EQ(EditOf(u"({ %1 })"_s.arg(QLatin1String(props)))->Style(), style) << props;
}

// Each style is shown by its own view-model, on a slot named after the style, and a render that changes the style or
// the empty-selection mode makes a new one.
TEST_F(SingleSelectionEditModelTest, EachStyleHasAViewModelOnASlotNamedAfterItThatARenderOfAnotherStyleReplaces) {
    const QString three = u"options: [{ caption: 'A', value: 'a' }, { caption: 'B', value: 'b' }, { value: 'c' }]"_s;
    struct Case {
        QString Props;
        SingleSelectionStyle Style;
        const char* Slot;
    };
    // The first two cases share the style and differ only in the empty-selection mode, which
    // changes the slot from "radioButtons" to "chips" and must be enough for a new view-model.
    const Case cases[] = {
        {three, SingleSelectionStyle::Chips, "radioButtons"},
        {u"isEmptySelectionAllowed: true, "_s + three, SingleSelectionStyle::Chips, "chips"},
        {u"options: [{ caption: 'Yes', value: true }, { caption: '', value: false }]"_s, SingleSelectionStyle::Checkbox,
         "checkbox"},
        {u"style: 'dropdown', "_s + three, SingleSelectionStyle::Dropdown, "dropdown"},
    };
    const auto edit = EditOf(u"({ readOnly: %1, valueCommitted: record, %2 })"_s.arg(u"false"_s, three));
    // One view-model serves all the cases, so what changes between them is the inner view-model it
    // hands out after each render.
    const auto viewModel = Make<SingleSelectionEditViewModel>(Make<VirtualCustomElementModel>(u"kind"_s), edit);
    std::shared_ptr<ObservableObject> previous;
    for (const auto& [props, style, slot] : cases) {
        SCOPED_TRACE(props.toStdString());
        Update(*edit, u"({ valueCommitted: record, %1 })"_s.arg(props));
        const auto shown = viewModel->StyleViewModel();
        // The pointer form of the cast gives null for a wrong type, which the assertion reports;
        // the reference form below would throw instead.
        const auto* styled = dynamic_cast<const ISelectionStyleViewModel*>(shown.get());
        ASSERT_NE(styled, nullptr);
        EXPECT_EQ(styled->Style(), style);
        EXPECT_EQ(dynamic_cast<const ElementViewModelBase&>(*shown).Id(), u"virtualElement:"_s + QLatin1String(slot));
        EXPECT_NE(shown, previous) << "a new style, a new view-model";
        // Holding the old view-model keeps its address in use, so a different pointer in the next
        // round proves a different object.
        previous = shown;
    }
    EXPECT_EQ(Make<SelectionDropdownViewModel>(edit)->AutomationId(), u"dropdown"_s);

    // Setting the selection is the user's choice, which a read-only edit ignores.
    const auto radio = Make<SelectionChipsViewModel>(edit);
    // The edit still has the dropdown props of the last case. The chips view-model works on the
    // same edit, so its setter changes the value all the same.
    radio->SetSelection(edit->Options()[1]);
    EXPECT_EQ(edit->Value().ToString(), u"b"_s);
    Update(*edit, u"({ readOnly: true, valueCommitted: record, %1 })"_s.arg(three));
    radio->SetSelection(edit->Options()[0]);
    EXPECT_EQ(edit->Value().ToString(), u"b"_s);
    // One entry for two calls: the choice made while read-only was neither taken nor committed.
    EXPECT_EQ(Committed(), QStringList({u"b/user"_s}));
}

TEST_F(SingleSelectionEditModelTest, AnInitialValueWithoutOptionIsShownAndAPushedOneIsSelectedAndCommitted) {
    const auto edit = EditOf(uR"(({ caption: 'Priority', value: 7, valueCommitted: record,
        options: [1, 2, 3].map(n => ({ id: 'p' + n, caption: 'P' + n, value: n })) }))"_s,
                             true);
    // No option has the value 7, so the edit adds one of its own at the end, with the id "[-]" and
    // the value as its caption. The user sees what the script gave, and no change is recorded for
    // it.
    EXPECT_EQ(IdsOf(edit->Options()), QStringList({u"p1"_s, u"p2"_s, u"p3"_s, u"[-]"_s}));
    EXPECT_EQ(SelectedId(*edit), u"[-]"_s);
    EXPECT_EQ(edit->Selection()->Caption(), u"7"_s);
    EXPECT_TRUE(edit->IsCurrentValueEqualsInitialValue());

    // The general variant takes any value; the dropdown variant, texts and null only.
    const auto general = EditOf(uR"(({ caption: 'Priority', style: 'dropdown', valueCommitted: record,
        options: [1, 2, 3].map(n => ({ id: 'p' + n, caption: 'P' + n, value: n })) }))"_s);
    Await(general->UpdateValueAsync(Value(4.0)));
    // A pushed 4 is not offered either, but its stand-by option is kept beside the list, in
    // AdditionalOption, and not among the options as for an initial value.
    EXPECT_EQ(SelectedId(*general), u"[-]"_s);
    EXPECT_EQ(general->AdditionalOption(), general->Selection());
    EXPECT_EQ(IdsOf(general->Options()), QStringList({u"p1"_s, u"p2"_s, u"p3"_s})) << "not among the options";
    Update(*general, uR"(({ caption: 'Priority', style: 'dropdown', valueCommitted: record,
        options: [1, 2, 3].map(n => ({ id: 'p' + n, caption: 'P' + n, value: n })) }))"_s);
    EXPECT_EQ(SelectedId(*general), u"[-]"_s) << "a pushed value stays across a re-render";
    Await(general->UpdateValueAsync(Value(2.0)));
    EXPECT_EQ(SelectedId(*general), u"p2"_s);
    // The value 2 belongs to a real option, so the additional one is dropped.
    EXPECT_EQ(general->AdditionalOption(), nullptr);
    Await(edit->UpdateValueAsync(Value(u"p9"_s)));
    // The dropdown variant ignores the number without an error: "p9" stays selected, and the
    // commits below hold no entry for 3.
    Await(edit->UpdateValueAsync(Value(3.0)));
    EXPECT_EQ(edit->Selection()->Caption(), u"p9"_s) << "ignored";
    EXPECT_EQ(edit->AdditionalOption(), edit->Selection()) << "still shown";
    EXPECT_EQ(Committed(), QStringList({u"4/updateData"_s, u"2/updateData"_s, u"p9/updateData"_s}));
}

TEST_F(SingleSelectionEditModelTest, AReRenderThatDropsTheUsersChoiceResetsItAndSaysSo) {
    // The second argument is the number left out of the options; 0 leaves out none, so the first
    // render offers 1, 2 and 3.
    const QString props = uR"(({ caption: '%1', value: 1, valueCommitted: record,
        options: [1, 2, 3].filter(n => n !== %2).map(n => ({ caption: 'P' + n, value: n })) }))"_s;
    const auto edit = EditOf(props.arg(u"Priority"_s).arg(0));
    ASSERT_EQ(edit->Style(), SingleSelectionStyle::Chips);
    edit->AssignNewSelectionAndTriggerEvents(edit->Options()[2], ValueChangedSource::User);
    // Leaves out 1, which is not the user's choice. The options are made anew, and the one with
    // the value 3 is selected without a word to the user.
    Update(*edit, props.arg(u"Priority"_s).arg(1));
    EXPECT_EQ(edit->Selection()->Caption(), u"P3"_s) << "an option of equal value takes the selection over";
    EXPECT_TRUE(views->Snackbars.isEmpty());
    // Leaves out the chosen 3. The selection becomes empty and the user is told, but the script
    // gets no commit, so only the user's own choice is recorded.
    Update(*edit, props.arg(u"Priority"_s).arg(3));
    EXPECT_EQ(SelectedId(*edit), u"none"_s);
    EXPECT_EQ(views->Snackbars, QStringList({u"The selection of \"Priority\" was reset because it is no longer in "
                                             "the list of valid options"_s}));
    EXPECT_EQ(Committed(), QStringList({u"3/user"_s})) << "an undefined value is not committed";

    // The initial value always stays among the options.
    Update(*edit, props.arg(QString()).arg(1));
    // The filter has removed 1, yet the edit puts the option of its initial value back at the end.
    // Options 2 and 3 come before it, so index 0 below is P2.
    EXPECT_EQ(edit->Options().last()->Caption(), u"P1"_s);
    edit->AssignNewSelectionAndTriggerEvents(edit->Options()[0], ValueChangedSource::User);
    // Leaves out the chosen 2. The caption is empty now, and the message must read well without a
    // name in it.
    Update(*edit, props.arg(QString()).arg(2));
    EXPECT_EQ(views->Snackbars.last(),
              u"The selection was reset because it is no longer in the list of valid options"_s);
}

// A render may give the chosen option's id another value: the value chosen is then no longer offered.
TEST_F(SingleSelectionEditModelTest, ARenderThatGivesTheChosenOptionAnotherValueResetsTheChoiceAndSaysSo) {
    const QString props = uR"(({ caption: 'Priority', value: 1, valueCommitted: record,
        options: [{ id: 'a', caption: 'A', value: 1 }, { id: 'b', caption: 'B', value: %1 }] }))"_s;
    const auto edit = EditOf(props.arg(2));
    edit->AssignNewSelectionAndTriggerEvents(edit->Options()[1], ValueChangedSource::User);
    // The id 'b' stays while its value goes from 2 to 3. Were the id enough to keep the choice,
    // the edit would hold a 3 that the user never picked.
    Update(*edit, props.arg(3));
    EXPECT_EQ(SelectedId(*edit), u"none"_s);
    EXPECT_TRUE(edit->Value().IsUndefined()) << "no value that no option offers";
    EXPECT_EQ(views->Snackbars.size(), 1);
    EXPECT_EQ(Committed(), QStringList({u"2/user"_s}));
}

TEST_F(SingleSelectionEditModelTest, AnOptionWhoseValueIsAnObjectIsKnownByItsContentOnEveryRender) {
    // Each render reads the script's objects anew, so only their content says which option a value is.
    js.Load(u"var kinds = [{ code: 'A', rate: [1, 2] }, { code: 'B', rate: [1, 3] }]"_s);
    // The two objects differ in the code and in the last number of a nested array, and the initial
    // value is the second of them.
    const QString props = uR"(({ caption: 'Kind', value: kinds[1], valueCommitted: record,
        options: kinds.map(kind => ({ caption: kind.code, value: kind })) }))"_s;
    const auto edit = EditOf(props);
    // Still two: had the initial object not been recognised among the options, an additional one
    // would have been appended for it.
    EXPECT_EQ(edit->Options().size(), 2);
    EXPECT_EQ(edit->Selection(), edit->Options()[1]);
    edit->AssignNewSelectionAndTriggerEvents(edit->Options()[0], ValueChangedSource::User);
    // The same script objects come in as new values. The choice must find its option again,
    // without a third option, a message or a commit.
    Update(*edit, props);
    EXPECT_EQ(edit->Options().size(), 2);
    EXPECT_EQ(edit->Selection()->Caption(), u"A"_s);
    EXPECT_TRUE(views->Snackbars.isEmpty());
    EXPECT_EQ(Committed(), QStringList({uR"({"code":"A","rate":[1.0,2.0]}/user)"_s})) << "the render commits nothing";
}

TEST_F(SingleSelectionEditModelTest, ACheckboxClearedSelectsTheOptionThatIsNotTrueAndObeysTheReadOnlyFlagLive) {
    const QString props = uR"(({ caption: 'Customer present', readOnly: %1, valueCommitted: record,
        options: [{ caption: 'Yes', value: true }, { caption: ' ', value: null }] }))"_s;
    const auto edit = EditOf(props.arg(u"false"_s));
    ASSERT_EQ(edit->Style(), SingleSelectionStyle::Checkbox);
    // The script gave no value here, and a box has no undecided state, so the option that is not
    // true is selected from the start.
    EXPECT_TRUE(edit->Value().IsNull()) << "an initial value that is not true selects the other option";
    edit->HandleCheckboxChange(true);
    // Clearing the box commits the null of the other option, which is recorded as nothing before
    // the slash.
    edit->HandleCheckboxChange(false);
    EXPECT_TRUE(edit->Value().IsNull());
    EXPECT_EQ(Committed(), QStringList({u"True/user"_s, u"/user"_s}));

    // The flag is taken from the latest render, on an edit that already exists. The change in
    // between is ignored, so the next one that counts is the third commit.
    Update(*edit, props.arg(u"true"_s));
    edit->HandleCheckboxChange(true);
    EXPECT_TRUE(edit->Value().IsNull()) << "read-only";
    Update(*edit, props.arg(u"false"_s));
    edit->HandleCheckboxChange(true);
    EXPECT_EQ(Committed().size(), 3);

    // The checkbox keyword makes its own two options.
    const auto checkbox =
        EditOf(u"({ caption: 'Done', label: 'Work finished', value: true, valueCommitted: record })"_s, false, true);
    EXPECT_EQ(SelectedId(*checkbox), u"true"_s);
    // The keyword's `label` becomes the caption of the true option, while `caption` names the edit
    // as a whole.
    EXPECT_EQ(Make<SelectionCheckboxViewModel>(checkbox)->CaptionOfTrueOption(), u"Work finished"_s);
    checkbox->HandleCheckboxChange(false);
    EXPECT_EQ(SelectedId(*checkbox), u"false"_s);
    EXPECT_EQ(Committed().last(), u"False/user"_s);
    // Its value is a flag, and nothing else passes for one.
    EXPECT_THROWS(EditOf(u"({ value: 'true' })"_s, false, true), ScriptOptionException,
                  "The option 'value' must be true or false; it is a text.");
    // Null is accepted where other types are refused, and it selects false.
    EXPECT_EQ(SelectedId(*EditOf(u"({ value: null })"_s, false, true)), u"false"_s);
    // So is a value that the script pushes, which the box must show.
    Await(checkbox->UpdateValueAsync(Value(true)));
    EXPECT_THROWS(Await(checkbox->UpdateValueAsync(Value(1.0))), ScriptOptionException,
                  "The option 'value' must be true or false; it is a number.");
    // The refused number must leave the box as it was, and not tick or clear it.
    EXPECT_EQ(SelectedId(*checkbox), u"true"_s);
    Await(checkbox->UpdateValueAsync(Value::Null()));
    EXPECT_EQ(SelectedId(*checkbox), u"false"_s);
    // Looks at the last two commits only. The refused 1 left none between them, and the pushed
    // null was committed as False.
    EXPECT_EQ(Committed().mid(Committed().size() - 2), QStringList({u"True/updateData"_s, u"False/updateData"_s}));
}

TEST_F(SingleSelectionEditModelTest, TappingTheChosenChipClearsItOnlyWhereAnEmptySelectionIsAllowed) {
    for (const bool allowed : {true, false}) {
        // The script's list of commits is shared by all the edits of a test, so it is emptied
        // before the next round.
        js.Eval(u"committed = []"_s);
        const auto edit = EditOf(uR"(({ isEmptySelectionAllowed: %1, value: 'a', valueCommitted: record,
            options: [{ caption: 'A', value: 'a' }, { caption: 'B', value: 'b' }] }))"_s.arg(allowed ? u"true"_s
                                                                                                     : u"false"_s));
        // The tap goes through the option's own command, as a view would send it. The option 'a'
        // is already selected, so the tap either clears it and commits null or does nothing.
        edit->Options()[0]->Clicked()->Execute({});
        EXPECT_EQ(SelectedId(*edit), allowed ? u"none"_s : edit->Options()[0]->Id());
        EXPECT_EQ(Committed(), allowed ? QStringList({u"/user"_s}) : QStringList()) << allowed;
    }

    // A read-only edit's options ignore a tap, whatever its view lets through.
    js.Eval(u"committed = []"_s);
    const auto locked = EditOf(uR"(({ isEmptySelectionAllowed: true, readOnly: true, value: 'a', valueCommitted: record,
        options: [{ id: 'a', caption: 'A', value: 'a' }, { id: 'b', caption: 'B', value: 'b' }] }))"_s);
    // Taps both options: on 'a' the tap would clear the selection, on 'b' it would move it, and
    // neither may happen.
    for (const auto& option : locked->Options())
        option->Clicked()->Execute({});
    EXPECT_EQ(SelectedId(*locked), u"a"_s);
    EXPECT_TRUE(Committed().isEmpty());
}

TEST_F(SingleSelectionEditModelTest, ADropdownWithAnEmptySelectionStartsWithNotSelectedAndAWatermarkOnlyWithoutIt) {
    const auto empty =
        EditOf(u"({ style: 'dropdown', isEmptySelectionAllowed: true, options: [{ caption: 'A', value: 1 }] })"_s);
    // An extra first option stands for the empty selection and is selected at the start. Its own
    // caption fills the field, so no watermark is needed.
    EXPECT_EQ(IdsOf(empty->Options()).first(), u"nothingSelectedOption"_s);
    EXPECT_EQ(SelectedId(*empty), u"nothingSelectedOption"_s);
    EXPECT_TRUE(empty->WaterMarkText().isNull());
    // An option whose value is null is still an ordinary option: it is not selected for a missing
    // value, so the watermark asks for a choice, and nothing is added to the two options.
    const auto plain =
        EditOf(u"({ style: 'dropdown', options: [{ caption: 'A', value: null }, { caption: 'B', value: 1 }] })"_s);
    EXPECT_EQ(plain->WaterMarkText(), u"Please select…"_s);
    EXPECT_EQ(plain->Options().size(), 2);
    // With no options at all there is nothing to ask the user to select.
    EXPECT_TRUE(EditOf(u"({ caption: 'P', options: [] })"_s, true)->WaterMarkText().isNull());
}

TEST_F(SingleSelectionEditModelTest, AListThatFailedToOpenOpensAtTheNextRequest) {
    // The first request fails and the second succeeds, as the counter is used up by then.
    views->Failures = 1;
    const auto edit = EditOf(u"({ caption: 'P', options: [{ caption: 'A', value: 'a' }] })"_s, true);
    const auto viewModel = Make<SelectionDropdownViewModel>(edit);
    DropdownEditController controller;
    controller.SetViewModel(viewModel.get());
    controller.open();
    RunQueuedWork();
    EXPECT_FALSE(controller.IsOpen());
    // A failed opening must also end the state of being in progress, or the next request would be
    // taken for one that is still running.
    EXPECT_FALSE(controller.IsSettingInProgress());
    controller.open();
    RunQueuedWork();
    EXPECT_TRUE(controller.IsOpen());
    EXPECT_TRUE(edit->IsFocused());
    controller.close();
    RunQueuedWork();
    EXPECT_FALSE(controller.IsOpen());
    EXPECT_FALSE(edit->IsFocused());
    // Two requests were counted, one of them failed, and so only one menu could be closed.
    EXPECT_EQ(views->Shown, 2);
    EXPECT_EQ(views->Closed, 1);

    // A second request while open closes rather than opening another list; a view that goes closes its list.
    {
        DropdownEditController other;
        other.SetViewModel(viewModel.get());
        other.toggle();
        // Sent while the list is still opening, before the queued work has run. It must join the
        // request under way, so the count rises from 2 to 3 and not to 4.
        other.open();
        RunQueuedWork();
        EXPECT_EQ(views->Shown, 3);
        other.toggle();
        RunQueuedWork();
        EXPECT_FALSE(other.IsOpen());
        // Opens the list once more and leaves it open, so that the controller's destruction at the
        // end of the block has something to close.
        other.toggle();
        RunQueuedWork();
    }
    EXPECT_EQ(views->Shown, 4);
    // One menu was closed by the first controller, one by the second toggle, and one as the
    // controller went. No queued work runs before this check, so the last closing must start at
    // once.
    EXPECT_EQ(views->Closed, 3);
}

TEST_F(SingleSelectionEditModelTest, AChoiceInAListThatARenderMadeReadOnlyMeanwhileChangesNothing) {
    const QString props = uR"(({ caption: 'P', readOnly: %1, value: 'a', valueCommitted: record,
        options: [{ id: 'a', caption: 'A', value: 'a' }, { id: 'b', caption: 'B', value: 'b' }] }))"_s;
    const auto edit = EditOf(props.arg(u"false"_s), true);
    const auto viewModel = Make<SelectionDropdownViewModel>(edit);
    DropdownEditController controller;
    controller.SetViewModel(viewModel.get());
    controller.open();
    RunQueuedWork();
    ASSERT_TRUE(controller.IsOpen());
    // The list opened while the edit could be changed, so checking the flag only on opening would
    // not be enough.
    Update(*edit, props.arg(u"true"_s));
    // The choice still closes the list, but the selection and the value must both stay at 'a'.
    controller.List()->ChooseImpl(edit->Options()[1].get());
    RunQueuedWork();
    EXPECT_FALSE(controller.IsOpen());
    EXPECT_EQ(SelectedId(*edit), u"a"_s);
    EXPECT_EQ(edit->Value().ToString(), u"a"_s);
}

// A script's render may replace the options while the user is in the open list: the highlight stays with its option,
// a row of an option that the render gave another id chooses the option of its value, and a row whose value the
// render dropped chooses nothing and leaves the list open with what is offered now.
TEST_F(SingleSelectionEditModelTest, AChoiceInAListThatARenderReplacedMeanwhileTakesOnlyAnOptionStillOffered) {
    const QString props = u"({ caption: 'P', value: 'a', valueCommitted: record, options: [%1] })"_s;
    const QString a = u"{ id: 'a', caption: 'A', value: 'a' }"_s;
    const QString b = u"{ id: 'b', caption: 'B', value: 'b' }"_s;
    const QString c = u"{ id: 'c', caption: 'C', value: 'c' }"_s;
    const QString z = u"{ id: 'z', caption: 'Z', value: 'z' }"_s;
    const auto edit = EditOf(props.arg(QStringList{a, b, c}.join(u',')), true);
    const auto viewModel = Make<SelectionDropdownViewModel>(edit);
    DropdownEditController controller;
    controller.SetViewModel(viewModel.get());
    controller.open();
    RunQueuedWork();
    ASSERT_TRUE(controller.IsOpen());
    // The highlight starts at the selected 'a', index 0, and moves to 'b', index 1.
    controller.moveHighlight(1);
    Update(*edit, props.arg(QStringList{z, a, b, c}.join(u',')));
    // The render put 'z' in front, so 'b' is now at index 2. A highlight kept by index would have
    // stood on 'a', and the next step would have chosen that.
    EXPECT_EQ(controller.List()->HighlightedIndex(), 2);
    controller.chooseHighlighted();
    RunQueuedWork();
    EXPECT_EQ(SelectedId(*edit), u"b"_s);

    controller.open();
    RunQueuedWork();
    // The reopened list starts at the selected 'b', index 2, so this highlights 'c' at index 3.
    controller.moveHighlight(1);
    // The shared pointer keeps the option alive after the render drops it, so its address can
    // still be passed on as a tap from an old row.
    const SelectionOptionPtr dropped = edit->Options()[3];
    ASSERT_EQ(dropped->Id(), u"c"_s);
    Update(*edit, props.arg(QStringList{z, a, b}.join(u',')));
    // The highlighted option is gone and no neighbour takes its place; the -1 makes the next call
    // choose nothing.
    EXPECT_EQ(controller.List()->HighlightedIndex(), -1);
    controller.chooseHighlighted();
    // A tap that was on its way to the old row. Its value is offered no more, so the list stays
    // open with the three current options.
    controller.List()->ChooseImpl(dropped.get());
    RunQueuedWork();
    ASSERT_TRUE(controller.IsOpen()) << "the tap was not taken";
    EXPECT_EQ(controller.List()->Options().size(), 3);
    EXPECT_EQ(SelectedId(*edit), u"b"_s);
    EXPECT_EQ(edit->Value().ToString(), u"b"_s);

    // Taken before the render that changes the id from 'a' to 'a2' but keeps the value, so the old
    // option can be found again only by its value.
    const SelectionOptionPtr renamed = edit->Options()[1];
    ASSERT_EQ(renamed->Id(), u"a"_s);
    Update(*edit, props.arg(QStringList{z, u"{ id: 'a2', caption: 'A', value: 'a' }"_s, b}.join(u',')));
    controller.List()->ChooseImpl(renamed.get());
    RunQueuedWork();
    EXPECT_FALSE(controller.IsOpen());
    EXPECT_EQ(SelectedId(*edit), u"a2"_s);
    // Only the two choices that were taken are committed: 'b' from the highlight and 'a' from the
    // renamed row. The dropped 'c' left no trace.
    EXPECT_EQ(js.Eval(u"committed.map(([value]) => value).join()"_s).ToString(), u"b,a"_s);
}

TEST_F(SingleSelectionEditModelTest, AReRenderOfAHugeListKeepsEachOptionAndTakesNoLongerThanTheFirstRender) {
    // With 100000 entries, a search from the start for each one would need about 100000 × 100000 /
    // 2, or 5 billion, comparisons, far beyond the limit set below.
    js.Run(u"globalThis.many = Array.from({ length: 100000 }, (_, i) => ({ id: 'o' + i, caption: 'Part ' + i, "
           u"value: 'v' + i }))"_s);
    const QString props = u"({ options: many, value: 'v99999' })"_s;
    // The process's processor time, not the clock's: a busy machine stalls either render by seconds, but what each
    // render computes stays the same.
    const std::clock_t start = std::clock();
    // The first measure includes making the edit and its options; the second covers the render
    // alone, on an edit that has them already.
    const auto edit = EditOf(props, true);
    const std::clock_t first = std::clock() - start;
    const SelectionOptionPtr last = edit->Options().back();
    const std::clock_t again = std::clock();
    Update(*edit, props);
    // Each entry finds its option by id at once; a search per entry made this many times the first render.
    EXPECT_LT(std::clock() - again, 2 * first);
    // The very same object, not just an equal one: a render that changes nothing keeps the
    // options, so what a view holds of them remains current.
    EXPECT_EQ(edit->Options().back(), last);
    EXPECT_EQ(edit->Selection(), last);
}

// An edit that the script gave no value starts on what its selection gives; a render adds no option for that.
TEST_F(SingleSelectionEditModelTest, AnEditWithoutValueStartsOnItsUntouchedChoiceAndARenderAddsNoOptionForIt) {
    const QString three = u"options: [{ id: 'a', caption: 'A', value: 1 }, { id: 'b', caption: 'B', value: 2 }]"_s;
    struct Case {
        QString Props;
        bool Checkbox;
        QString Value;
        QStringList Ids;
    };
    // The missing value reads as null where an empty selection is allowed, as undefined where it
    // is not, and as false for the checkbox keyword, which always has a selected option.
    for (const Case& c : {Case{u"isEmptySelectionAllowed: true, options: [{ id: 't', caption: 'Y', value: true }]"_s,
                               false,
                               u"null"_s,
                               {u"t"_s}},
                          Case{u"isEmptySelectionAllowed: true, "_s + three, false, u"null"_s, {u"a"_s, u"b"_s}},
                          Case{three, false, u"undefined"_s, {u"a"_s, u"b"_s}},
                          Case{u"label: 'Y'"_s, true, u"false"_s, {u"true"_s, u"false"_s}}}) {
        SCOPED_TRACE(c.Props.toStdString());
        const QString props = u"({ "_s + c.Props + u" })"_s;
        const auto edit = EditOf(props, false, c.Checkbox);
        // The second render is the one at risk: looking up the current null or undefined among the
        // options finds nothing, and an additional option could be added for it.
        Update(*edit, props);
        const Value value = edit->Value();
        // AsBool is asked last, once undefined and null are ruled out, which leaves the flag of
        // the checkbox keyword.
        EXPECT_EQ(value.IsUndefined() ? u"undefined"_s
                  : value.IsNull()    ? u"null"_s
                                      : (value.AsBool() ? u"true"_s : u"false"_s),
                  c.Value);
        EXPECT_EQ(IdsOf(edit->Options()), c.Ids);
        EXPECT_EQ(SelectedId(*edit), c.Checkbox ? u"false"_s : u"none"_s);
        // A start value that the edit chose by itself must not pass for something the user
        // entered.
        EXPECT_FALSE(edit->HoldsUserInput());
    }
}

} // namespace
} // namespace Korvid
