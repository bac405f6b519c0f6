/*
 * Tests the edit in which an engineer and a customer both sign, through its models and through a
 * window. Each signer has a name entry and a signature entry: the name must be there before the
 * pad opens, and the edit's value holds an object per signer, or null for one that the script left
 * out. `Update` plays a later run of the page script, which changes definitions and original
 * values but not what the user has typed or drawn. `Flags` turns the fault marks of both signers
 * into one text to compare.
 */
#include "foundation/values/Json.h"
#include "ui/edits/signature/ShownSignatureEditTest.h"
#include "ui/edits/signature/pair/SignatureEditViewModel.h"

#include <QAccessible>

namespace Korvid {
namespace {

/// The engineer given by name, the customer to type theirs.
constexpr auto Handover = uR"(({ title: 'Handover', icon: 'stock-Signature',
    engineer: { id: 'engineerSignature', name: 'Sam Porter', legalNotice: 'Work done as ordered.' },
    customer: { id: 'customerSignature', legalNotice: 'I accept the work.' } }))";

class SignatureEditTest : public ShownSignatureEditTest<SignatureEditModel, SignatureEditViewModel> {
protected:
    SignatureEditTest() : ShownSignatureEditTest(u"handover"_s, u"SignatureEditView"_s) {}

    static QString Json(const Value& value) { return ToJsonString(value); }

    /// The flags that validation left: which entries say that they are at fault.
    static QString Flags(const SignatureEditModel& edit) {
        // Both signers are read without a null check: the edit has a model for each even when the
        // script gives only one, as in `{ customer: {} }`. The engineer comes first and a name
        // before a signature, so a customer lacking both gives "customer.name customer.signature".
        QStringList flags;
        for (const auto& [name, signer] :
             {std::pair{u"engineer"_s, edit.SignatureEngineer()}, std::pair{u"customer"_s, edit.SignatureCustomer()}}) {
            if (signer->EntryName()->ShowError())
                flags.append(name + u".name"_s);
            if (signer->EntrySignature()->HasError())
                flags.append(name + u".signature"_s);
        }
        return flags.join(u' ');
    }
};

TEST_F(SignatureEditTest, AnUntouchedSignerIsUnchangedHoweverTheScriptSaysNoneOrGivesItsSignature) {
    // The texts bring their own commas and `id` follows them, so the empty one still leaves a
    // well-formed object.
    for (const QString& signature :
         {u""_s, u"signature: null,"_s, u"signature: '',"_s, u"name: null, signature: '',"_s}) {
        const auto edit = EditOf(u"({ customer: { "_s + signature + u" id: 'c' } })"_s);
        EXPECT_TRUE(edit->IsCurrentValueEqualsInitialValue()) << signature.toStdString();
        // An engineer that the script leaves out is null in the value, while a customer without a
        // name has an empty string and, without a signature, null. The original value must read
        // the same, or an untouched edit would count as changed.
        EXPECT_EQ(Json(edit->CurrentValue()), R"({"engineer":null,"customer":{"name":"","signature":null}})");
        EXPECT_EQ(Json(edit->OriginalValue()), Json(edit->CurrentValue()));
    }
    // Shown trimmed, or not at all as no PNG: still what the script gave, and nothing for the page to ask about.
    for (
        const QString& signature :
        {u"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAAC0lEQVR4nGNgAAIAAAUAAXpeqz8AAAAASUVORK5CYII= "_s,
         u"data:image/jpeg;base64,/9j/4AAQ"_s}) {
        const auto edit = EditOf(u"({ customer: { id: 'c', name: 'Dana', signature: '"_s + signature + u"' } })"_s);
        EXPECT_TRUE(edit->IsCurrentValueEqualsInitialValue()) << signature.toStdString();
    }
}

TEST_F(SignatureEditTest, ValidationFlagsWhatIsMissingUnlessTheEditIsReadOnlyByItselfOrThroughItsPage) {
    struct Case {
        QString Props;
        bool Valid;
        QString Flags;
    };
    for (const Case& c : {
             Case{u"({ customer: {} })"_s, false, u"customer.name customer.signature"_s},
             Case{u"({ customer: { optional: true } })"_s, true, u""_s},
             // The engineer's entry is never optional, though the engineer is.
             Case{u"({ engineer: { optional: true }, customer: { optional: true } })"_s, true, u"engineer.name"_s},
             Case{u"({ engineer: { name: 'Sam' } })"_s, false, u"engineer.signature"_s},
             Case{u"({ readOnly: true, customer: {} })"_s, true, u""_s},
         }) {
        // `IsValid` is asked before `Flags`, since the flags are what validation leaves behind.
        // The two can differ: an optional engineer without a name is flagged, yet the edit is
        // valid.
        const auto edit = EditOf(c.Props);
        EXPECT_EQ(edit->IsValid(), c.Valid) << c.Props.toStdString();
        EXPECT_EQ(Flags(*edit), c.Flags) << c.Props.toStdString();
    }
    // Here the read-only state comes from the page and not from the edit's own `readOnly`, and it
    // must have the same outcome.
    const auto page = EditOf(u"({ customer: {} })"_s);
    page->SetParentReadOnly(true);
    EXPECT_TRUE(page->IsValid());
    EXPECT_EQ(Flags(*page), "");
}

TEST_F(SignatureEditTest, ANameThatIsMissingOpensNoPadAndTheEngineersHiddenEntryShowsWithItsFault) {
    const auto edit = Show(u"({ engineer: { name: '' }, customer: { id: 'customerSignature' } })"_s);
    // Before a tap the line under the entry is only a hint; the refused tap turns it into the
    // fault 'Field is required'.
    EXPECT_EQ(window_.TextOf("customer.entryName.assistiveText"), "Please enter name before signing");
    window_.Click("customerSignature");
    window_.Settle();
    EXPECT_FALSE(window_.IsShown("SignaturePad"));
    EXPECT_EQ(window_.TextOf("customer.entryName.assistiveText"), "Field is required");

    const auto named = Show(QString::fromUtf16(Handover));
    EXPECT_FALSE(window_.IsShown("engineer.entryName.entry"));
    // The engineer's entry is hidden because the script gave the name, so nothing can be typed
    // into it and the model is emptied directly. The tap must then bring the entry up, or the user
    // would have no place to mend the name.
    named->SignatureEngineer()->EntryName()->SetTypedName({});
    window_.Click("engineerSignature");
    window_.Settle();
    EXPECT_FALSE(window_.IsShown("SignaturePad"));
    EXPECT_TRUE(window_.IsShown("engineer.entryName.entry"));
    EXPECT_EQ(window_.TextOf("engineer.entryName.assistiveText"), "Field is required");
}

TEST_F(SignatureEditTest, SigningShowsTheReducedSignatureThatTheValueCarriesAndLeavesTheOtherSigner) {
    const auto edit = Show(QString::fromUtf16(Handover));
    EXPECT_FALSE(window_.IsShown("engineer.entryName.entry"));
    EXPECT_EQ(window_.TextOf("TitleWithIcon"), "Handover");
    // Measured while the line still holds its hint, to compare once it is blank. A line that
    // collapsed would shift what lies below it as the user types.
    const qreal lineHeight = window_.Property("customer.entryName.assistiveText", "height").toReal();
    window_.ReplaceText("customer.entryName.entry", u"Dana Whitfield"_s);
    EXPECT_EQ(window_.TextOf("customer.entryName.assistiveText"), "");
    EXPECT_EQ(window_.Property("customer.entryName.assistiveText", "height").toReal(), lineHeight)
        << "the line keeps its height when it says nothing";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window_.Find(u"customer.entryName.entry"_s))
                  ->text(QAccessible::Description),
              "")
        << "a screen reader hears no blank description";
    window_.Click("customerSignature");
    signing_.Draw();
    EXPECT_EQ(window_.TextOf("signerName"), "Dana Whitfield");
    EXPECT_EQ(window_.TextOf("legalNotice"), "I accept the work.");
    signing_.Done();
    WaitUntil([&] { return window_.IsShown("customer.signaturePad.image"); });

    const QString signature = edit->CurrentValue()[u"customer"][u"signature"].AsString();
    EXPECT_LE(signature.size(), 130000);
    EXPECT_EQ(Signing::SizeOf(signature), QSize(800, 600));
    EXPECT_EQ(edit->CurrentValue()[u"customer"][u"name"].AsString(), "Dana Whitfield");
    EXPECT_FALSE(window_.IsShown("customer.signaturePad.label"));
    EXPECT_EQ(window_.TextOf("engineer.signaturePad.label"), "Tap here to sign");
    EXPECT_FALSE(edit->IsValid());
    EXPECT_EQ(Flags(*edit), "engineer.signature");
    WaitUntil([&] { return window_.Property("customer.signaturePad.image", "status").toInt() == 1; }); // Image.Ready
    window_.SaveInBothThemes(u"edits/customer-and-engineer-signature"_s);

    // Closing the pad changes nothing.
    window_.Click("engineerSignature");
    // The engineer does draw here, so what the back button throws away is a real signature and not
    // an empty pad.
    signing_.Draw();
    window_.Click(window_.Find(u"backButton"_s, window_.Find(u"SignaturePad"_s)));
    window_.WaitUntilGone("SignaturePad");
    RunQueuedWork();
    EXPECT_TRUE(edit->CurrentValue()[u"engineer"][u"signature"].IsNull());
    EXPECT_EQ(edit->CurrentValue()[u"customer"][u"signature"].AsString(), signature);
}

TEST_F(SignatureEditTest, ARerunKeepsTypedNamesAndTheCapturedSignatureWhileTheAreaAndPadFollowItsIdAndLegalNotice) {
    const auto edit = Show(QString::fromUtf16(Handover));
    window_.ReplaceText("customer.entryName.entry", u"Dana Whitfield"_s);
    window_.Click("customerSignature");
    signing_.Draw();
    signing_.Done();
    WaitUntil([&] { return window_.IsShown("customer.signaturePad.image"); });
    const QString captured = edit->SignatureCustomer()->EntrySignature()->SourceBase64();

    const QString stored =
        u"data:image/png;base64,"_s +
        QString::fromLatin1(QByteArray(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg=="));
    // `arg` fills every `%1`, so both signers are given the same stored signature. The engineer,
    // who has not signed, takes it; the customer, who has, keeps the captured one.
    Update(*edit, uR"(({ engineer: { id: 'engineerSignature', name: 'Sam Porter', signature: '%1' },
        customer: { id: 'acceptance', name: 'D. Whitfield', signature: '%1', legalNotice: 'I accept it all.' } }))"_s
                      .arg(stored));
    window_.Settle();
    EXPECT_EQ(edit->SignatureCustomer()->EntrySignature()->SourceBase64(), captured);
    EXPECT_EQ(edit->SignatureEngineer()->EntrySignature()->SourceBase64(), stored);
    EXPECT_FALSE(window_.IsShown("engineer.signaturePad.label"));
    EXPECT_EQ(window_.TextOf("customer.entryName.entry"), "Dana Whitfield");
    // The original follows the latest run while the entry keeps what was typed, so the two differ
    // and the edit counts as changed.
    EXPECT_EQ(edit->OriginalValue()[u"customer"][u"name"].AsString(), "D. Whitfield");
    EXPECT_FALSE(edit->IsCurrentValueEqualsInitialValue());

    // The area goes by the id of this run.
    window_.Click("acceptance");
    signing_.Draw(2);
    EXPECT_EQ(window_.TextOf("legalNotice"), "I accept it all.");
    window_.PressKey(Qt::Key_Escape);
    window_.WaitUntilGone("SignaturePad");
}

TEST_F(SignatureEditTest, AFailedReductionKeepsTheSignatureAsDrawn) {
    const auto edit = Show(QString::fromUtf16(Handover));
    // Set before signing, so that the reduction to 800 by 600 fails. The signature must then stay
    // at the size it was drawn instead of being lost, and the ink check rules out a blank picture.
    signing_.Images->Fail = true;
    window_.Click("engineerSignature");
    signing_.Draw();
    signing_.Done();
    WaitUntil([&] { return window_.IsShown("engineer.signaturePad.image"); });
    const QString signature = edit->CurrentValue()[u"engineer"][u"signature"].AsString();
    EXPECT_NE(Signing::SizeOf(signature), QSize(800, 600));
    EXPECT_GT(Signing::InkIn(signature), 100);
}

TEST_F(SignatureEditTest, ANameEntryEndsItsFocusOnDoneOrCancelAndCancelBringsBackTheNameSavedLast) {
    const auto edit = EditOf(u"({ customer: { id: 'c', name: 'Dana' } })"_s);
    EntryNameModel& entry = *edit->SignatureCustomer()->EntryName();
    int ended = 0;
    QList<ValidationResultOption> heard;
    // Subscribed after the edit is built, so results from its first update are not in `heard`.
    const Subscription listening = entry.LastValidationResultChanged.Subscribe(
        [&](const std::optional<ValidationResult>& result) { heard.append(result->Status); });

    entry.OnFocused([&] { ++ended; });
    entry.SetTypedName(u""_s);
    // Leaving the focus saves the name, here an empty one over the script's 'Dana', which is why
    // the cancel below goes back to "" and not to 'Dana'.
    entry.OnUnfocused();
    entry.OnFocused([&] { ++ended; });
    entry.SetTypedName(u"Dana Whitfield"_s);
    Await(entry.CancelButtonClickedAsync());
    EXPECT_EQ(entry.Name().Current(), "");
    EXPECT_TRUE(entry.ShowError());
    // Cancel has already ended the focus once; done and the entry's own loss of focus add one
    // each, which makes 3. After `OnUnfocused` the callback is no longer called, so one more done
    // leaves the count at 3.
    entry.DoneButtonClicked();
    entry.NotifyLeftFocus();
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(heard, (QList{ValidationResultOption::Valid, ValidationResultOption::Invalid}));
    entry.OnUnfocused();
    entry.DoneButtonClicked();
    EXPECT_EQ(ended, 3);
    EXPECT_TRUE(entry.GetIsToolbarVisible() && !entry.GetIsClearButtonVisible() && !entry.GetIsToggleButtonVisible());

    // A storage saved before any definition takes the first one as the value to go back to.
    TemporaryEditInputStorage<QString> storage;
    storage.Save();
    storage.Prepare(u"Sam"_s);
    EXPECT_EQ(storage.Last(), "Sam");
}

TEST_F(SignatureEditTest, ReadOnlyThroughItsPageTheEntriesAndAreasTakeNoInput) {
    const auto edit = Show(QString::fromUtf16(Handover));
    edit->SetParentReadOnly(true);
    window_.Settle();
    EXPECT_FALSE(viewModel_->IsEnabled());
    window_.Click("customerSignature");
    window_.Settle();
    RunQueuedWork();
    EXPECT_FALSE(window_.IsShown("SignaturePad"));
    // The view model is also asked directly, past the area that takes no tap, so the refusal to
    // open the pad has to be its own.
    Await(viewModel_->CaptureAsync(edit->SignatureCustomer(), false));
    EXPECT_FALSE(window_.IsShown("SignaturePad"));
    // The customer has no name, yet neither the tap nor the direct call may leave a fault on a
    // read-only edit.
    EXPECT_EQ(Flags(*edit), "");
    EXPECT_TRUE(window_.Property("customer.entryName.entry", "readOnly").toBool());
}

} // namespace
} // namespace Korvid
