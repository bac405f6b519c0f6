#include "ui/edits/multilevel/MultiDropdownEditModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/core/ExpectThrows.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/FakeApplicationConfiguration.h"
#include "ui/edits/EditsTest.h"
#include "ui/edits/multilevel/MultiDropdownEditViewModels.h"
#include "ui/elements/base/VirtualCustomElementModel.h"

namespace Korvid {
namespace {

/// A fault by its kind, part and cause. Both kinds have a fuse, each with causes of its own; "Other" has no parts.
constexpr char Faults[] = R"([
    { caption: 'Electrical', value: 'elec', options: [
        { caption: 'Fuse', value: 'fuse', options: [{ caption: 'Blown', value: 'blown' }, { caption: 'Loose', value: 'loose' }] },
        { caption: 'Cable', value: 'cable', options: [{ caption: 'Cut', value: 'cut' }] }] },
    { caption: 'Mechanical', value: 'mech', options: [
        { caption: 'Fuse', value: 'fuse', options: [{ caption: 'Worn', value: 'worn' }] },
        { caption: 'Belt', value: 'belt', options: [] }] },
    { caption: 'Other', value: 'other' },
])";

class MultiDropdownEditModelTest : public EditsTest {
protected:
    MultiDropdownEditModelTest() {
        js.Load(R"(
            var heard = [];
            const text = values => values.map(v => v === undefined ? '-' : v === null ? 'null' : v).join(',');
            function input(values, source) { heard.push('input ' + text(values) + ' ' + source); }
            function commit(values, source) { heard.push('commit ' + text(values) + ' ' + source); })");
    }

    std::shared_ptr<MultiDropdownEditModel> EditOf(const QString& values, const QString& more = {}) {
        auto edit = Make<MultiDropdownEditModel>();
        Update(*edit, Definition(values, more));
        return edit;
    }

    static QString Definition(const QString& values, const QString& more = {}) {
        return uR"(({ options: %1, values: %2, inputChanged: input, valueCommitted: commit, %3
            dropDowns: [{ id: 'kind', caption: 'Kind' }, { id: 'part', caption: 'Part' },
                        { id: 'cause', caption: 'Cause' }] }))"_s.arg(QString::fromUtf8(Faults), values, more);
    }

    /// Each level's value, "-" for undefined.
    static QString ValuesOf(const MultiDropdownEditModel& edit) {
        QStringList values;
        for (const Value& value : edit.Value().AsList())
            values.append(value.IsUndefined() ? u"-"_s : value.IsNull() ? u"null"_s : value.ToString());
        return values.join(u',');
    }

    /// The id and caption of a level's selection, "none" without one.
    static QString SelectedAt(const MultiDropdownEditModel& edit, qsizetype level) {
        const auto selection = edit.DropdownModels()[level]->Selection();
        return selection ? selection->Id() + u' ' + selection->Caption() : u"none"_s;
    }

    static QStringList CaptionsAt(const MultiDropdownEditModel& edit, qsizetype level) {
        QStringList captions;
        for (const auto& option : edit.DropdownModels()[level]->Options())
            captions.append(option->Caption());
        return captions;
    }

    void Choose(const MultiDropdownEditModel& edit, qsizetype level, const QString& caption) {
        const auto dropdown = edit.DropdownModels()[level];
        for (const auto& option : dropdown->Options())
            if (option->Caption() == caption)
                return dropdown->AssignNewSelectionAndTriggerEvents(option, ValueChangedSource::User);
        FAIL() << caption.toStdString();
    }

    /// What the script heard since the last call, once it has heard `count` calls.
    QStringList Heard(int count) {
        WaitUntil([&] { return js.Eval(u"heard.length"_s).AsInt32() >= count; });
        RunQueuedWork();
        QStringList texts;
        for (const Value& text : js.Eval(u"heard.splice(0)"_s).AsList())
            texts.append(text.AsString());
        return texts;
    }

    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewServices{Service::ViewServices, views};
};

TEST_F(MultiDropdownEditModelTest, ASiblingKeepsADeeperChoiceOnlyWhereItsOwnBranchHoldsIt) {
    const auto edit = EditOf(u"['elec', 'fuse', 'blown']"_s);
    EXPECT_EQ(ValuesOf(*edit), u"elec,fuse,blown"_s);
    EXPECT_TRUE(edit->IsCurrentValueEqualsInitialValue());
    EXPECT_EQ(CaptionsAt(*edit, 2), QStringList({u"Blown"_s, u"Loose"_s}));

    // The fuse stays, but under the mechanical fuse the causes are its own, and "Blown" is none of them.
    Choose(*edit, 0, u"Mechanical"_s);
    EXPECT_EQ(ValuesOf(*edit), u"mech,fuse,-"_s);
    EXPECT_EQ(CaptionsAt(*edit, 2), QStringList({u"Worn"_s}));
    EXPECT_EQ(Heard(1), QStringList({u"input mech,fuse,- user"_s})) << "nothing is committed while a cause is missing";
    Choose(*edit, 2, u"Worn"_s);
    EXPECT_EQ(Heard(2), QStringList({u"input mech,fuse,worn user"_s, u"commit mech,fuse,worn user"_s}));

    // An option without children resets the later levels, which say so.
    Choose(*edit, 0, u"Other"_s);
    EXPECT_EQ(ValuesOf(*edit), u"other,-,-"_s);
    for (const qsizetype level : {1, 2}) {
        EXPECT_TRUE(edit->DropdownModels()[level]->ReadOnly());
        EXPECT_EQ(edit->DropdownModels()[level]->LastValidationResult()->AssistiveText, u"No options available"_s);
    }
    EXPECT_EQ(Heard(2), QStringList({u"input other,-,- user"_s, u"commit other,-,- user"_s}));
}

TEST_F(MultiDropdownEditModelTest, APushedArrayIsWalkedLevelByLevelAndCommittedOnceWithUpdateData) {
    const auto edit = EditOf(u"['elec', 'fuse', 'blown']"_s);
    Await(edit->UpdateValueAsync(js.Snapshot(u"['elec', 'cable', 'cut']"_s)));
    EXPECT_EQ(ValuesOf(*edit), u"elec,cable,cut"_s);
    EXPECT_EQ(Heard(3), QStringList({u"input elec,cable,blown updateData"_s, u"input elec,cable,cut updateData"_s,
                                     u"commit elec,cable,cut updateData"_s}));

    // An entry that the script leaves undefined clears that level and the later ones, and commits nothing.
    Await(edit->UpdateValueAsync(js.Snapshot(u"['mech', undefined]"_s)));
    EXPECT_EQ(ValuesOf(*edit), u"mech,-,-"_s);
    EXPECT_EQ(Heard(1), QStringList({u"input mech,cable,cut updateData"_s}));

    // A value that the level has no option for becomes its additional option.
    Await(edit->UpdateValueAsync(js.Snapshot(u"['elec', 'gearbox']"_s)));
    EXPECT_EQ(ValuesOf(*edit), u"elec,gearbox,-"_s);
    EXPECT_EQ(edit->DropdownModels()[1]->AdditionalOption()->Id(), u"[-]"_s);
    // A refused push changes nothing, not even the option that shows the last one.
    EXPECT_THROWS(Await(edit->UpdateValueAsync(js.Snapshot(u"['elec', 3]"_s))), JsApiInvalidUsageException,
                  "must be an array with string/null/undefined values.");
    EXPECT_EQ(ValuesOf(*edit), u"elec,gearbox,-"_s);
    EXPECT_EQ(edit->DropdownModels()[1]->AdditionalOption(), edit->DropdownModels()[1]->Selection());
}

TEST_F(MultiDropdownEditModelTest, AReRenderHandsItsOptionsToTheFirstLevelAndKeepsEveryChoice) {
    const auto edit = EditOf(u"['mech', 'fuse', 'worn']"_s);
    Update(*edit, Definition(u"[]"_s).replace(u"caption: 'Mechanical'"_s, u"caption: 'Mechanics'"_s));
    EXPECT_EQ(CaptionsAt(*edit, 0), QStringList({u"Electrical"_s, u"Mechanics"_s, u"Other"_s}));
    EXPECT_EQ(ValuesOf(*edit), u"mech,fuse,worn"_s);
    EXPECT_TRUE(SelectedAt(*edit, 0).endsWith(u" Mechanics"_s)) << SelectedAt(*edit, 0).toStdString();

    // Options that no longer carry a choice leave it as a stored value is left: shown, and saved as it was.
    Update(*edit, Definition(u"[]"_s).replace(u"{ caption: 'Worn', value: 'worn' }"_s, QString()));
    EXPECT_EQ(ValuesOf(*edit), u"mech,fuse,worn"_s);
    EXPECT_EQ(SelectedAt(*edit, 2), u"[-] worn"_s);
    EXPECT_FALSE(edit->DropdownModels()[2]->ReadOnly());
    EXPECT_TRUE(edit->IsCurrentValueEqualsInitialValue());

    const auto stored = EditOf(u"['other', 'gearbox']"_s);
    Update(*stored, Definition(u"[]"_s));
    EXPECT_EQ(ValuesOf(*stored), u"other,gearbox,-"_s);
    EXPECT_EQ(SelectedAt(*stored, 1), u"[-] gearbox"_s);
    EXPECT_TRUE(stored->DropdownModels()[2]->ReadOnly());
    EXPECT_EQ(Heard(0), QStringList()) << "a render tells the script nothing, as nothing changed";

    // A choice of the user is still cleared where the new branch does not hold it.
    Choose(*stored, 0, u"Electrical"_s);
    EXPECT_EQ(ValuesOf(*stored), u"elec,-,-"_s);
}

TEST_F(MultiDropdownEditModelTest, TheEditIsValidExactlyWhileEveryLevelIs) {
    // The page saves only a valid edit: a render that opens a level still to choose makes the edit invalid at once.
    const auto edit = EditOf(u"['other']"_s);
    EXPECT_TRUE(edit->IsValid());
    Update(*edit, Definition(u"[]"_s).replace(u"value: 'other' }"_s,
                                              u"value: 'other', options: [{ caption: 'Noise', value: 'noise' }] }"_s));
    ASSERT_EQ(CaptionsAt(*edit, 1), QStringList({u"Noise"_s}));
    EXPECT_FALSE(edit->DropdownModels()[1]->IsValid());
    EXPECT_FALSE(edit->IsValid());
    Choose(*edit, 1, u"Noise"_s);
    EXPECT_TRUE(edit->IsValid());
    EXPECT_EQ(ValuesOf(*edit), u"other,noise,-"_s);
}

TEST_F(MultiDropdownEditModelTest, EveryLevelFollowsTheEditsReadOnlyFlagAndItsOptionsAtEachRender) {
    const auto readOnlyAt = [](const MultiDropdownEditModel& edit) {
        QList<bool> flags;
        for (const auto& level : edit.DropdownModels())
            flags.append(level->ReadOnly());
        return flags;
    };
    const auto edit = EditOf(u"['elec', 'fuse', 'blown']"_s);
    EXPECT_EQ(readOnlyAt(*edit), QList<bool>({false, false, false}));
    // The order is completed: nothing can be chosen any more, at any level.
    Update(*edit, Definition(u"[]"_s, u"readOnly: true,"_s));
    EXPECT_EQ(readOnlyAt(*edit), QList<bool>({true, true, true}));
    Update(*edit, Definition(u"[]"_s, u"readOnly: true,"_s));
    EXPECT_EQ(readOnlyAt(*edit), QList<bool>({true, true, true}));
    Update(*edit, Definition(u"[]"_s));
    EXPECT_EQ(readOnlyAt(*edit), QList<bool>({false, false, false}));
    EXPECT_EQ(readOnlyAt(*EditOf(u"['elec', 'fuse', 'blown']"_s, u"readOnly: true,"_s)),
              QList<bool>({true, true, true}));

    // A first level without options opens once a render gives it some.
    const auto empty = Make<MultiDropdownEditModel>();
    const QString levels = u"dropDowns: [{ id: 'kind' }, { id: 'part' }]"_s;
    Update(*empty, u"({ options: [], %1 })"_s.arg(levels));
    EXPECT_EQ(readOnlyAt(*empty), QList<bool>({true, true}));
    Update(*empty, u"({ options: %1, %2 })"_s.arg(QString::fromUtf8(Faults), levels));
    EXPECT_EQ(readOnlyAt(*empty), QList<bool>({false, true}));
    Choose(*empty, 0, u"Electrical"_s);
    EXPECT_EQ(readOnlyAt(*empty), QList<bool>({false, false}));

    // On a read-only page, a level that a render adds is read-only as well, though the walk gives it options.
    const auto grown = Make<MultiDropdownEditModel>();
    Update(*grown, Definition(u"['elec', 'fuse']"_s).replace(u"{ id: 'cause', caption: 'Cause' }"_s, QString()));
    ASSERT_EQ(grown->DropdownModels().size(), 2);
    grown->SetParentReadOnly(true);
    Update(*grown, Definition(u"[]"_s));
    EXPECT_EQ(readOnlyAt(*grown), QList<bool>({true, true, true}));
}

TEST_F(MultiDropdownEditModelTest, AStoredValueWithoutOptionsIsShownAndMisuseIsRefusedWithItsMessage) {
    const auto edit = EditOf(u"['other', 'gearbox']"_s);
    EXPECT_EQ(ValuesOf(*edit), u"other,gearbox,-"_s);
    EXPECT_EQ(SelectedAt(*edit, 1), u"[-] gearbox"_s);

    const auto noOptions = Make<MultiDropdownEditModel>();
    EXPECT_THROWS(Update(*noOptions, u"({ dropDowns: [{}] })"_s), JsApiInvalidUsageException,
                  "Options of a multi-dropdown must be defined.");
    EXPECT_THROWS(Update(*noOptions, u"({ options: [], dropDowns: [] })"_s), JsApiInvalidUsageException,
                  "Dropdowns of a multi-dropdown must be defined.");
    EXPECT_EQ(ValuesOf(*EditOf(u"['elec', 'fuse', 'blown', 'extra']"_s)), u"elec,fuse,blown"_s)
        << "the surplus is left";
    const auto verifying = std::make_shared<FakeApplicationConfiguration>();
    verifying->VerifiesDuplicatedIds = true;
    const ScopedService configuration{Service::ApplicationConfiguration, verifying};
    EXPECT_THROWS(EditOf(u"['elec', 'fuse', 'blown', 'extra']"_s), JsApiInvalidUsageException,
                  "More default values are given than dropdowns available.");
    EXPECT_THROWS(EditOf(u"['elec', 3]"_s), JsApiInvalidUsageException,
                  "A new or selected value for a multi dropdown edit must be an array with string/null/undefined "
                  "values.");
}

TEST_F(MultiDropdownEditModelTest, ALevelIsFoundByItsIdAndALevelWithoutOneIsNamedAsMissing) {
    const auto edit = Make<MultiDropdownEditModel>();
    Update(*edit, uR"(({ options: [], dropDowns: [{ id: 'kind' }, {}] }))"_s);
    const auto viewModel =
        Make<MultiDropdownEditViewModel>(std::make_shared<VirtualCustomElementModel>(u"fault"_s, edit), edit);
    EXPECT_EQ(viewModel->GetEditById({}), viewModel.get());
    EXPECT_EQ(viewModel->GetEditById(u"[-]"_s), viewModel->Dropdowns()[1].get());
    EXPECT_THROWS(viewModel->GetEditById(u"cause"_s), InvalidOperationException,
                  "Id 'cause' does not match the Id's of the Edits, Refer to the documentation for assistance.");
}

TEST_F(MultiDropdownEditModelTest, AnUntouchedEditHoldsNoInputWhicheverWayItsValuesSayNothingIsChosen) {
    // The page's close guard asks only where an edit holds what the user changed.
    for (const QString& values : {u"undefined"_s, u"null"_s, u"[]"_s, u"['elec']"_s, u"['elec', 'fuse', 'blown']"_s}) {
        SCOPED_TRACE(values.toStdString());
        const auto edit = EditOf(values);
        EXPECT_TRUE(edit->IsCurrentValueEqualsInitialValue());
        EXPECT_FALSE(edit->HoldsUserInput());
        Choose(*edit, 0, u"Mechanical"_s);
        EXPECT_TRUE(edit->HoldsUserInput());
    }
}

} // namespace
} // namespace Korvid
